#ifndef TAZU_INVSTG51FESTSTELLUNG_4_HAUPTFORMULAR_VERKAUFSFILTER_H
#define TAZU_INVSTG51FESTSTELLUNG_4_HAUPTFORMULAR_VERKAUFSFILTER_H

#include "ruleruntime/core/DataFilter.h"
#include "ruleruntime/core/FieldReference.h"
#include "ruleruntime/core/RuntimeController.h"

// The row filter "every share sold" over an investor's Anlagen ATV, shared by
// the rules that ask whether an investor gave up all its shares: the row's
// use of income is the inflow fiction on a sale ("2") and it sold as many
// shares as it held before the sale. The references are the owning rule's,
// each at the candidate row (cur, cur, 1, 1 and cur, cur, 1, 1, 1).
namespace tazu_invstg51feststellung_4 {

inline morvelrules_48_0::FilterChain alleAnteileVeraeussert(
    const morvelrules_48_0::FieldReference& ertragsverwendung,
    const morvelrules_48_0::FieldReference& veraeusserteAnteile,
    const morvelrules_48_0::FieldReference& anteileVorVeraeusserung)
{
    using namespace morvelrules_48_0;
    return {strIs(ertragsverwendung, "2"), compareNumbers(veraeusserteAnteile, Equal, anteileVorVeraeusserung)};
}

// The same where both share counts must be given, so that two empty counts
// (both read as 0) do not count as a sale of everything. beideAnteile holds
// the two count references.
inline morvelrules_48_0::FilterChain alleAnteileVeraeussertAngegeben(
    const morvelrules_48_0::FieldReference& ertragsverwendung,
    const morvelrules_48_0::FieldReference& veraeusserteAnteile,
    const morvelrules_48_0::FieldReference& anteileVorVeraeusserung,
    const morvelrules_48_0::ReferenceList& beideAnteile)
{
    using namespace morvelrules_48_0;
    return {strIs(ertragsverwendung, "2"), allGiven(beideAnteile),
            compareNumbers(veraeusserteAnteile, Equal, anteileVorVeraeusserung)};
}

}  // namespace tazu_invstg51feststellung_4

#endif
