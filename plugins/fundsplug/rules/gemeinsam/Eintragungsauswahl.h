#ifndef TAZU_INVSTG51FESTSTELLUNG_4_GEMEINSAM_EINTRAGUNGSAUSWAHL_H
#define TAZU_INVSTG51FESTSTELLUNG_4_GEMEINSAM_EINTRAGUNGSAUSWAHL_H

#include <memory>
#include <vector>

#include "ruleruntime/core/DataFilter.h"
#include "ruleruntime/core/FieldReference.h"
#include "ruleruntime/core/FilterPredicate.h"
#include "ruleruntime/core/RuntimeController.h"

// The row filters of one rule call on the income rows of an Anlage ATV that
// test only the row's category, subcategory and investor kind, each against
// literals. Such filters choose their rows from the run's Eintragungstabelle,
// which reads the rows' three texts once per Anlage for the whole run and
// keeps what each chain chooses for every later rule call. A filter answers
// exactly as a DataFilter of its chain: its evaluate is the DataFilter's,
// and its choice in advance tests the texts read as the controller's text
// and list tests do.
namespace tazu_invstg51feststellung_4::gemeinsam {

class Eintragungstabelle;

class Eintragungsauswahl {
public:
    explicit Eintragungsauswahl(const morvelrules_48_0::RuntimeController& ctrl);
    ~Eintragungsauswahl();
    Eintragungsauswahl(const Eintragungsauswahl&) = delete;
    Eintragungsauswahl& operator=(const Eintragungsauswahl&) = delete;

    // The columns the chains test (the row's own fields, read by a row
    // filter).
    const morvelrules_48_0::FieldReference& kategorie() const;
    const morvelrules_48_0::FieldReference& unterkategorie() const;
    const morvelrules_48_0::FieldReference& anlegerart() const;

    // A filter of the chain, kept as long as this object; a chain asked
    // for before gets the same filter. The chain's tests are strIs,
    // strIsNot, inList and notInList of the three columns above. A chain
    // with any other test is chosen in advance as its DataFilter chooses.
    const morvelrules_48_0::FilterPredicate* filter(morvelrules_48_0::FilterChain chain);

    // The number of the chain a filter made here chooses its rows by in
    // the table, when the filter asks the controller's and the table's
    // rows; -1 for every other filter.
    static int kettennummer(const morvelrules_48_0::FilterPredicate* filter,
                            const morvelrules_48_0::RuntimeController& ctrl, const Eintragungstabelle& tabelle);

private:
    class Filter;

    const morvelrules_48_0::RuntimeController& ctrl;
    // A controller without a context has a table of this call's own.
    std::unique_ptr<Eintragungstabelle> eigeneTabelle;
    Eintragungstabelle* tabelle;
    std::vector<std::unique_ptr<Filter>> filterliste;
};

}  // namespace tazu_invstg51feststellung_4::gemeinsam

#endif
