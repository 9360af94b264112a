#ifndef TAZU_TOLKEXTDATENHALTUNGCHECK_1_R_H
#define TAZU_TOLKEXTDATENHALTUNGCHECK_1_R_H

#include <vector>

#include "tazuixo2/ruleset/TableRuleSet.h"

namespace tazu_tolkextdatenhaltungcheck_1 {

class Meta_tazu_tolkextdatenhaltungcheck_1;

// The rule set of TolkExtDatenhaltungCheck version 1: three error rules on
// the payload as a whole, written here, and one mandatory-field rule per
// explicitly mandatory field, run by the kit from the catalog.
class R_tazu_tolkextdatenhaltungcheck_1 : public tazu::ixo2::TableRuleSet {
public:
    using Indizes = std::vector<long>;

    explicit R_tazu_tolkextdatenhaltungcheck_1(const Meta_tazu_tolkextdatenhaltungcheck_1& meta);

    // Rules on the payload as a whole (rules/GesamtRegeln.cpp).
    void mvk_KeineAngabenVorhanden(morvelrules_48_0::MainValidatorController& ctrl, const Indizes& indizes) const;
    void mvk_TypDerAngabenNichtEindeutig(morvelrules_48_0::MainValidatorController& ctrl,
                                         const Indizes& indizes) const;
    void mvk_AngabenNichtZulaessig(morvelrules_48_0::MainValidatorController& ctrl, const Indizes& indizes) const;
};

// The catalog, bindings and run lists (rules/RegelTabellen.cpp).
const tazu::ixo2::RuleSetTables& regelTabellen();

}  // namespace tazu_tolkextdatenhaltungcheck_1

#endif
