#ifndef TAZU_INVSTG51FESTSTELLUNG_4_RULES_ERTRAEGE_ANHAENGE_SORTIERFOLGE_H
#define TAZU_INVSTG51FESTSTELLUNG_4_RULES_ERTRAEGE_ANHAENGE_SORTIERFOLGE_H

#include <optional>
#include <vector>

#include "ruleruntime/core/FieldReference.h"
#include "ruleruntime/core/IterationState.h"
#include "ruleruntime/core/RuntimeController.h"

// The sort order of the Anlage WAGE entries of one Anlage ATV: an entry is
// out of order where an earlier one has a greater investor kind, the same
// kind and a greater category number, or the same kind and category number
// and a greater sub-category. The row filters of the order rule ask this at
// every entry against every other; where each entry that holds anything
// holds all three as texts, the runtime's comparisons of them are plain
// (a number that is not one is never greater, texts are equal as they
// stand), and one pass over the Anlage's entries gives every verdict.
namespace tazu_invstg51feststellung_4::ertraege_anhaenge {

struct Sortierfelder {
    const morvelrules_48_0::FieldReference& anlegerart;  // each at the entry of the state
    const morvelrules_48_0::FieldReference& kategorieZahl;
    const morvelrules_48_0::FieldReference& unterkategorie;
    const morvelrules_48_0::ReferenceList& eintragung;  // the entry itself
    int bis;                                            // the last entry the row filters compare with
};

// For the Anlage ATV of the entry position s (the entry's index at state
// index 4), whether each of its entries (from the first) is out of order;
// nothing where an entry holds only some of the three fields, or one as an
// empty text, or reading them raised: there the row filters decide.
std::optional<std::vector<bool>> sortierverstoesse(const morvelrules_48_0::RuntimeController& ctrl,
                                                   const morvelrules_48_0::IterationState& s,
                                                   const Sortierfelder& felder);

}  // namespace tazu_invstg51feststellung_4::ertraege_anhaenge

#endif
