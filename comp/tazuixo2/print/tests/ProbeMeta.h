#pragma once

#include "ruleruntime/meta/IIXValidator.h"

#include <memory>

namespace tazu::print2::testing {

// A validator of a small data type "Probe": a main form with name, date,
// yes/no and enumeration fields and a repeated group of investors with a
// number index field and an amount, and accounts ordered by an
// enumeration index field with a start value.
class ProbeValidator final : public morvelrules_48_0::IIXValidator {
public:
    ProbeValidator();
    ~ProbeValidator() override;
    void checkAll(morvelrules_48_0::IDaten*, const morvelrules_48_0::ApplikationsBedingungen&,
                  morvelrules_48_0::IErgebnis*, morvelrules_48_0::ValidierungsModus*,
                  morvelrules_48_0::ILogger*) override {}
    void check(morvelrules_48_0::IDaten*, const morvelrules_48_0::IdentifierSet&,
               const morvelrules_48_0::ApplikationsBedingungen&, morvelrules_48_0::IErgebnis*,
               morvelrules_48_0::ValidierungsModus*, morvelrules_48_0::ILogger*) override {}
    const morvelrules_48_0::IMetaDatenartVZApp* getMetaDaten() const override;
    boost::any getWert(const std::string&) const override { return {}; }

private:
    std::unique_ptr<morvelrules_48_0::IMetaDatenartVZApp> meta_;
};

} // namespace tazu::print2::testing
