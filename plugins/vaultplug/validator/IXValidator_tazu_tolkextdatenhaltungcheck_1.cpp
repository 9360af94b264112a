#include "validator/IXValidator_tazu_tolkextdatenhaltungcheck_1.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "meta/Meta_tazu_tolkextdatenhaltungcheck_1.h"
#include "rules/R_tazu_tolkextdatenhaltungcheck_1.h"

namespace tazu_tolkextdatenhaltungcheck_1 {

using namespace morvelrules_48_0;

namespace {

// The rule set and the validation part need this data type's own meta
// object, not just any model behind the interface.
const Meta_tazu_tolkextdatenhaltungcheck_1& eigenesMeta(const IMetaDatenartVZApp& meta)
{
    const auto* eigenes = dynamic_cast<const Meta_tazu_tolkextdatenhaltungcheck_1*>(&meta);
    if (eigenes == nullptr) {
        throw std::runtime_error("Interner Fehler: Meta-Objekt hat nicht den Typ Meta_tazu_tolkextdatenhaltungcheck_1");
    }
    return *eigenes;
}

}  // namespace

IXValidator_tazu_tolkextdatenhaltungcheck_1::IXValidator_tazu_tolkextdatenhaltungcheck_1()
    : ExportedValidator(
          "Validator_tazu_tolkextdatenhaltungcheck_1",
          []() -> const IMetaDatenartVZApp& { return Meta_tazu_tolkextdatenhaltungcheck_1::getInstance(); },
          [](const IMetaDatenartVZApp& meta) { return eigenesMeta(meta).getMetaDataValidierung(); },
          [](const IMetaDatenartVZApp& meta) -> std::unique_ptr<IValidatorIntern> {
              return std::make_unique<R_tazu_tolkextdatenhaltungcheck_1>(eigenesMeta(meta));
          })
{
}

boost::any IXValidator_tazu_tolkextdatenhaltungcheck_1::getWert(const std::string& key) const
{
    if (key == "Datenart") {
        return std::string("TolkExtDatenhaltungCheck");
    }
    if (key == "AppVersion") {
        return std::string("1");
    }
    if (key == "Version") {
        return std::string("2.0");
    }
    if (key == "Anwendung") {
        return std::string("tazu");
    }
    if (key == "BranchUrsprung") {
        return std::string();
    }
    if (key == "Dezimaltrenner") {
        return '.';
    }
    if (key == "VZbasiert") {
        return false;
    }
    if (key == "A12DV") {
        return true;
    }
    if (key == "VZ") {
        return boost::any();
    }
    throw std::runtime_error("Der Schlüssel wird nicht unterstützt!");
}

}  // namespace tazu_tolkextdatenhaltungcheck_1
