/*
 * Connects the probe's meta object and rule class to the shared ExportedValidator and answers
 * property queries by key. The constructor only passes three callables, which the base invokes on
 * first use, and getWert answers from constants without touching that state.
 */
#include "ProbeDatenart.h"

#include "ruleruntime/meta/ILogger.h"
#include "ruleruntime/meta/IMetaDataValidierung.h"
#include "ruleruntime/meta/MetaDatenartVZApp.h"
#include "ruleruntime/meta/ValidationCommand.h"

#include <stdexcept>

namespace tazu_probe_1 {

using namespace morvelrules_48_0;

namespace {

// The static_cast is unchecked: meta must really be a MetaDatenartVZApp, otherwise the behaviour
// is undefined.
IMetaDataValidierung* validierungOf(const IMetaDatenartVZApp& meta) {
    // The probe's meta object is the runtime's model itself; its validation
    // part is handed to every run unchanged.
    return const_cast<MetaDatenartVZApp&>(static_cast<const MetaDatenartVZApp&>(meta)).getMetaDataValidierung();
}

} // namespace

IXValidator_tazu_probe_1::IXValidator_tazu_probe_1()
    : ExportedValidator("Validator_tazu_probe_1", &probeMeta, &validierungOf,
                        [](const IMetaDatenartVZApp&) { return std::make_unique<R_tazu_probe_1>(); }) {}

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
    // A known key without a value: the caller gets an empty any and must test for it before a
    // cast, whereas an unknown key throws.
    if (key == "VZ")
        return boost::any();
    throw std::runtime_error("Der Schlüssel wird nicht unterstützt!");
}

} // namespace tazu_probe_1
