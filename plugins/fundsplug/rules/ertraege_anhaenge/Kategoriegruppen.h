#ifndef TAZU_INVSTG51FESTSTELLUNG_4_RULES_ERTRAEGE_ANHAENGE_KATEGORIEGRUPPEN_H
#define TAZU_INVSTG51FESTSTELLUNG_4_RULES_ERTRAEGE_ANHAENGE_KATEGORIEGRUPPEN_H

#include <cstddef>
#include <optional>
#include <vector>

#include "ruleruntime/core/FieldReference.h"
#include "ruleruntime/core/IterationState.h"
#include "ruleruntime/core/RuntimeController.h"
#include "rules/ertraege_anhaenge/Eintragstexte.h"

// The Anlage WAGE entries of one Anlage ATV by category and sub-category,
// for the rule that each category with sub-category is given for every
// investor kind: its row filters gather the entries of the same category
// and sub-category (equal as texts) and, among them, those before the
// entry. Where every entry that holds anything holds category,
// sub-category and investor kind as texts, the groups are those of the
// texts.
namespace tazu_invstg51feststellung_4::ertraege_anhaenge {

class Kategoriegruppen {
public:
    // The groups for the Anlage ATV of the entry position s; nothing where
    // the row filters must decide.
    static std::optional<Kategoriegruppen> fuer(const morvelrules_48_0::RuntimeController& ctrl,
                                                const morvelrules_48_0::IterationState& s,
                                                const morvelrules_48_0::FieldReference& ertragskategorie,
                                                const morvelrules_48_0::FieldReference& unterkategorie,
                                                const morvelrules_48_0::FieldReference& anlegerart,
                                                const morvelrules_48_0::ReferenceList& eintragung);

    // The entries (from 0) of the group of entry e, ascending; empty for an
    // entry that holds nothing or lies past the entries read.
    const std::vector<std::size_t>& gruppeVon(std::size_t e) const;

    // hasDuplicateValues of the investor kinds of the group's entries, as
    // the runtime reads them there: by number where the field is a number
    // field, else by raw text; anlegerart is the kind field the groups
    // were read with.
    bool doppelteArt(const morvelrules_48_0::RuntimeController& ctrl, const std::vector<std::size_t>& gruppe,
                     const morvelrules_48_0::FieldReference& anlegerart) const;

private:
    Kategoriegruppen() = default;

    Eintragstexte texte;      // category, sub-category, kind
    std::vector<int> gruppe;  // per entry: its group, -1 for none
    std::vector<std::vector<std::size_t>> gruppen;
};

}  // namespace tazu_invstg51feststellung_4::ertraege_anhaenge

#endif
