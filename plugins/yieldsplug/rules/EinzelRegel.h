#ifndef TAZU_KAPESTINVSTG_JAHRESVERS_2024_EINZELREGEL_H
#define TAZU_KAPESTINVSTG_JAHRESVERS_2024_EINZELREGEL_H

#include <initializer_list>
#include <string>

#include "ruleruntime/core/IXORationalNumber.h"
#include "ruleruntime/core/RuleFrame.h"

namespace morvelrules_48_0 {
class IMetaDataValidierung;
}

namespace tazu_kapestinvstg_jahresvers_2024 {

// The frame of a rule of this data type. Nothing in the payload repeats,
// so every rule evaluates one position: -2 followed by a 1 for each step of
// its reported field's path. References name a field by its unique name or
// a group by its path, each with a 1 for every step below the root layer;
// the depth comes from the meta model, so no rule writes it down.
class EinzelRegel {
public:
    EinzelRegel(morvelrules_48_0::MainValidatorController& ctrl, const morvelrules_48_0::IMetaDataValidierung& meta,
                const char* regelPfad, morvelrules_48_0::RuleKind kind, const char* trefferFeld);

    morvelrules_48_0::FieldReference feld(const std::string& uniqueName) const;
    morvelrules_48_0::FieldReference gruppe(const std::string& pfad) const;
    morvelrules_48_0::ReferenceList felder(std::initializer_list<std::string> uniqueNames) const;

    // The data type's year ("VZ" of the meta model) as a number, asked anew
    // at every use.
    morvelrules_48_0::IXORationalNumber vz() const;
    // The whole number of the first four characters of a field (0 unless
    // all four are digits).
    morvelrules_48_0::IXORationalNumber jahrAusText(const morvelrules_48_0::IterationState& s,
                                                    const morvelrules_48_0::FieldReference& ref) const;

    // Reports the hit at the reported field where the chain holds; a
    // runtime error in the chain becomes one evaluation-error report.
    template <typename Chain>
    void melde(const char* id, const char* text, Chain chain) {
        frame.reportWhere(treffer, id, text, chain);
    }

private:
    morvelrules_48_0::MainValidatorController& ctrl;
    const morvelrules_48_0::IMetaDataValidierung& meta;
    morvelrules_48_0::RuleFrame frame;
    std::string treffer;
};

// n("1"): a number from its decimal text.
inline morvelrules_48_0::IXORationalNumber zahl(const char* text) {
    return morvelrules_48_0::IXORationalNumber(text);
}

}  // namespace tazu_kapestinvstg_jahresvers_2024

#endif
