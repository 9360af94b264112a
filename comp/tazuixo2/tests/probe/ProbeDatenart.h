#ifndef TAZU_IXO2_TESTS_PROBE_PROBEDATENART_H
#define TAZU_IXO2_TESTS_PROBE_PROBEDATENART_H

// A small hand-written data type ("Probe", version 1) that exercises the
// frame end to end: a meta model with a repeating container, an index
// field, an inserted-field marker, first-page fields and an empty
// container, and a rule set with one mandatory field, one error rule and
// one hint rule.

#include "ruleruntime/meta/IIXValidator.h"
#include "ruleruntime/meta/IMetaDatenartVZApp.h"
#include "ruleruntime/meta/IValidatorIntern.h"

#include "tazuixo2/validator/ExportedValidator.h"

#include <memory>

namespace tazu_probe_1 {

// The process-wide meta model (reader and writer included).
const morvelrules_48_0::IMetaDatenartVZApp& probeMeta();

class R_tazu_probe_1 : public morvelrules_48_0::IValidatorIntern {
public:
    void checkPreliminary(morvelrules_48_0::MainValidatorController& ctrl) const override;
    void checkAll(morvelrules_48_0::MainValidatorController& ctrl,
                  const morvelrules_48_0::ValidierungsModus& modus) const override;
    void checkPartial(morvelrules_48_0::MainValidatorController& ctrl,
                      const morvelrules_48_0::ValidierungsModus& modus,
                      const std::map<std::string, morvelrules_48_0::RtInternalIdentifier>& felder) const override;

private:
    void mvk_Name_req(morvelrules_48_0::MainValidatorController& ctrl) const;
    void mvk_AnlegerNr(morvelrules_48_0::MainValidatorController& ctrl) const;
    void mvk_Bemerkung(morvelrules_48_0::MainValidatorController& ctrl) const;
};

// The probe's exported validator, on the frame's validator pattern.
class IXValidator_tazu_probe_1 : public tazu::ixo2::ExportedValidator {
public:
    IXValidator_tazu_probe_1();
    boost::any getWert(const std::string& key) const override;
};

} // namespace tazu_probe_1

#endif
