#ifndef TAZU_INVSTG51FESTSTELLUNG_4_RULES_ERTRAEGE_ANHAENGE_EINTRAGSTEXTE_H
#define TAZU_INVSTG51FESTSTELLUNG_4_RULES_ERTRAEGE_ANHAENGE_EINTRAGSTEXTE_H

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "ruleruntime/core/FieldReference.h"
#include "ruleruntime/core/IterationState.h"
#include "ruleruntime/core/RuntimeController.h"

// The texts of some fields of every Anlage WAGE entry of one Anlage ATV,
// for the rules whose row filters compare the entries of an Anlage with
// each other by those fields. Where each entry that holds anything holds
// every one of the fields as a text, the filters' comparisons are plain,
// and such a rule decides each entry from these texts in one pass; else
// it leaves the Anlage to its row filters.
namespace tazu_invstg51feststellung_4::ertraege_anhaenge {

struct Eintragstexte {
    // The entries read (from the first).
    std::size_t anzahl() const { return haeltEtwas.size(); }
    // Whether entry e holds the fields; one that holds nothing takes no part.
    bool haelt(std::size_t e) const { return haeltEtwas[e] != 0; }
    // The text of field f (in the order asked) of entry e that holds them.
    const std::string& text(std::size_t e, std::size_t f) const { return texte[e * breite + f]; }

    std::size_t breite = 0;                 // the fields asked
    std::vector<std::string> texte;         // breite per entry
    std::vector<unsigned char> haeltEtwas;  // per entry
};

// The texts for the Anlage ATV of the entry position s, of the entries up
// to bis (the last one the row filters compare with); nothing where an
// entry holds the entry group or one of the fields but not every field as
// a text, where a field reads its value otherwise than by the entry's own
// identifier, or where reading raised.
std::optional<Eintragstexte> eintragstexte(const morvelrules_48_0::RuntimeController& ctrl,
                                           const morvelrules_48_0::IterationState& s,
                                           const morvelrules_48_0::ReferenceList& felder,
                                           const morvelrules_48_0::ReferenceList& eintragung, int bis);

}  // namespace tazu_invstg51feststellung_4::ertraege_anhaenge

#endif
