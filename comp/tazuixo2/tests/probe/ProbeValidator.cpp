#include "ProbeDatenart.h"

#include "ruleruntime/meta/ILogger.h"
#include "ruleruntime/meta/IMetaDataValidierung.h"
#include "ruleruntime/meta/MetaDatenartVZApp.h"
#include "ruleruntime/meta/ValidationCommand.h"

#include <stdexcept>

namespace tazu_probe_1 {

using namespace morvelrules_48_0;

namespace {

IMetaDataValidierung* validierung() {
    const auto& meta = static_cast<const MetaDatenartVZApp&>(probeMeta());
    return const_cast<MetaDatenartVZApp&>(meta).getMetaDataValidierung();
}

template <class Lauf>
void protokolliert(const ILogger* logger, const char* operation, Lauf&& lauf) {
    try {
        lauf();
    } catch (const std::exception& e) {
        if (logger && logger->isErrorEnabled())
            logger->error(std::string("Unerwarteter Fehler in Validator_tazu_probe_1::") + operation + "(): " +
                          e.what());
        throw;
    }
}

} // namespace

IXValidator_tazu_probe_1::IXValidator_tazu_probe_1() = default;
IXValidator_tazu_probe_1::~IXValidator_tazu_probe_1() = default;

void IXValidator_tazu_probe_1::init() const {
    boost::call_once(once, [this] {
        probeMeta();
        regelwerk = std::make_unique<R_tazu_probe_1>();
    });
}

void IXValidator_tazu_probe_1::checkAll(IDaten* daten, const ApplikationsBedingungen& bedingungen,
                                        IErgebnis* ergebnis, ValidierungsModus* modus, ILogger* logger) {
    protokolliert(logger, "checkAll", [&] {
        init();
        ValidationCommand command(regelwerk.get(), modus, validierung(), logger);
        command.validate(daten, bedingungen, *ergebnis);
    });
}

void IXValidator_tazu_probe_1::check(IDaten* daten, const IdentifierSet& felder,
                                     const ApplikationsBedingungen& bedingungen, IErgebnis* ergebnis,
                                     ValidierungsModus* modus, ILogger* logger) {
    protokolliert(logger, "check", [&] {
        init();
        ValidationCommand command(regelwerk.get(), modus, validierung(), logger);
        command.validatePartial(daten, felder, bedingungen, *ergebnis);
    });
}

const IMetaDatenartVZApp* IXValidator_tazu_probe_1::getMetaDaten() const {
    init();
    return &probeMeta();
}

boost::any IXValidator_tazu_probe_1::getWert(const std::string& key) const {
    if (key == "Datenart")
        return std::string("Probe");
    if (key == "AppVersion")
        return std::string("1");
    if (key == "Version")
        return std::string("1.0");
    if (key == "BranchUrsprung")
        return std::string();
    if (key == "VZbasiert")
        return false;
    if (key == "A12DV")
        return true;
    if (key == "VZ")
        return boost::any();
    throw std::runtime_error("Der Schlüssel wird nicht unterstützt!");
}

} // namespace tazu_probe_1
