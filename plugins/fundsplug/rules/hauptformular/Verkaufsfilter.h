#ifndef TAZU_INVSTG51FESTSTELLUNG_4_HAUPTFORMULAR_VERKAUFSFILTER_H
#define TAZU_INVSTG51FESTSTELLUNG_4_HAUPTFORMULAR_VERKAUFSFILTER_H

#include "ruleruntime/core/DataFilter.h"
#include "ruleruntime/core/FieldReference.h"
#include "ruleruntime/core/RuleFrame.h"
#include "ruleruntime/core/RuntimeController.h"

// The row filter "every share sold" over an investor's Anlagen ATV, shared by
// the rules that ask whether an investor gave up all its shares: the row's
// use of income is the inflow fiction on a sale ("2") and it sold as many
// shares as it held before the sale. The references live in the owning
// rule's Verkaufsangaben, each at the candidate row.
namespace tazu_invstg51feststellung_4 {

// The candidate row's fields the filters read.
struct Verkaufsangaben {
    morvelrules_48_0::FieldReference ertragsverwendung =
        morvelrules_48_0::relativeRef("Ertragsverwendung", {morvelrules_48_0::kCur, morvelrules_48_0::kCur, 1, 1});
    morvelrules_48_0::FieldReference veraeusserteAnteile =
        morvelrules_48_0::relativeRef("VeraeusserteAnteile", {morvelrules_48_0::kCur, morvelrules_48_0::kCur, 1, 1, 1});
    morvelrules_48_0::FieldReference anteileVorVeraeusserung = morvelrules_48_0::relativeRef(
        "AnteileVorVeraeusserung", {morvelrules_48_0::kCur, morvelrules_48_0::kCur, 1, 1, 1});
    // Both share counts, for the filter that wants them given.
    morvelrules_48_0::ReferenceList beideAnteile{veraeusserteAnteile, anteileVorVeraeusserung};
};

inline morvelrules_48_0::FilterChain alleAnteileVeraeussert(const Verkaufsangaben& v) {
    using namespace morvelrules_48_0;
    return {strIs(v.ertragsverwendung, "2"), compareNumbers(v.veraeusserteAnteile, Equal, v.anteileVorVeraeusserung)};
}

// The same where both share counts must be given, so that two empty counts
// (both read as 0) do not count as a sale of everything.
inline morvelrules_48_0::FilterChain alleAnteileVeraeussertAngegeben(const Verkaufsangaben& v) {
    using namespace morvelrules_48_0;
    return {strIs(v.ertragsverwendung, "2"), allGiven(v.beideAnteile),
            compareNumbers(v.veraeusserteAnteile, Equal, v.anteileVorVeraeusserung)};
}

}  // namespace tazu_invstg51feststellung_4

#endif
