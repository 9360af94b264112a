#include "tazuixo2/plugin/TableValidator.h"

#include <stdexcept>

namespace tazu::ixo2 {

using namespace morvelrules_48_0;

namespace {

// The rule set and the validation part need the data type's own meta
// object, not just any model behind the interface.
const TableMeta& tableMeta(const IMetaDatenartVZApp& meta)
{
    const auto* table = dynamic_cast<const TableMeta*>(&meta);
    if (table == nullptr) {
        throw std::runtime_error("Interner Fehler: Meta-Objekt ist kein Meta-Objekt aus Tabellen");
    }
    return *table;
}

std::string text(const char* value) { return value == nullptr ? std::string() : std::string(value); }

}  // namespace

TableValidator::TableValidator(std::string name, const DatenartBeschreibung& datenart, MetaInstance meta,
                               RuleSetFactory rules)
    : ExportedValidator(
          std::move(name), [meta]() -> const IMetaDatenartVZApp& { return meta(); },
          [](const IMetaDatenartVZApp& m) { return tableMeta(m).getMetaDataValidierung(); },
          [rules](const IMetaDatenartVZApp& m) { return rules(tableMeta(m)); }),
      datenart(datenart)
{
}

boost::any TableValidator::getWert(const std::string& key) const
{
    const DatenartBeschreibung& d = datenart;
    if (key == "Datenart") return text(d.datenart);
    if (key == "AppVersion") return text(d.appVersion);
    if (key == "Version") return text(d.version);
    if (key == "Anwendung") return text(d.anwendung);
    if (key == "BranchUrsprung") return text(d.branchUrsprung);
    if (key == "Dezimaltrenner") return d.dezimaltrenner;
    if (key == "VZbasiert") return d.vzBasiert;
    if (key == "A12DV") return d.a12dv;
    if (key == "VZ") return d.vz == 0 ? boost::any() : boost::any(std::to_string(d.vz));
    throw std::runtime_error("Der Schlüssel wird nicht unterstützt!");
}

}  // namespace tazu::ixo2
