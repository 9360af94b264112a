#ifndef TAZU_INVSTG51FESTSTELLUNG_4_GEMEINSAM_EINTRAGUNGSAUSWAHL_H
#define TAZU_INVSTG51FESTSTELLUNG_4_GEMEINSAM_EINTRAGUNGSAUSWAHL_H

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "ruleruntime/core/DataFilter.h"
#include "ruleruntime/core/FieldReference.h"
#include "ruleruntime/core/FilterPredicate.h"
#include "ruleruntime/core/IXOString.h"
#include "ruleruntime/core/IterationState.h"
#include "ruleruntime/core/RuntimeController.h"

// The row filters of one rule call on the income rows of an Anlage ATV that
// test only the row's category, subcategory and investor kind, each against
// literals. A rule with several such filters (one per column and term of a
// weighted sum) has every filter test the same rows; the rows' three texts
// are read here once per filtered space and each filter chooses its rows
// from them, each text read at most once. A filter answers exactly as a DataFilter of its chain: its
// evaluate is the DataFilter's, and its choice in advance tests the texts
// read as the controller's text and list tests do.
namespace tazu_invstg51feststellung_4::gemeinsam {

class Eintragungsauswahl {
public:
    explicit Eintragungsauswahl(const morvelrules_48_0::RuntimeController& ctrl);
    ~Eintragungsauswahl();
    Eintragungsauswahl(const Eintragungsauswahl&) = delete;
    Eintragungsauswahl& operator=(const Eintragungsauswahl&) = delete;

    // The columns the chains test (the row's own fields, read by a row
    // filter).
    const morvelrules_48_0::FieldReference& kategorie() const { return spalten[0]; }
    const morvelrules_48_0::FieldReference& unterkategorie() const { return spalten[1]; }
    const morvelrules_48_0::FieldReference& anlegerart() const { return spalten[2]; }

    // A filter of the chain, kept as long as this object; a chain asked
    // for before gets the same filter. The chain's tests are strIs,
    // strIsNot, inList and notInList of the three columns above. A chain
    // with any other test, or the only filter of a call, is chosen in
    // advance as its DataFilter chooses.
    const morvelrules_48_0::FilterPredicate* filter(morvelrules_48_0::FilterChain chain);

private:
    class Filter;
    using Raum = std::tuple<std::vector<int>, std::vector<int>, std::string, const void*, int>;
    // The rows of one filtered space, in the space's order, with the
    // texts of the columns read so far.
    struct Zeilen {
        std::vector<morvelrules_48_0::IterationState> zustaende;
        std::vector<morvelrules_48_0::IXOString> texte[3];
        std::vector<bool> gelesen[3];
    };

    Zeilen& zeilenFuer(const morvelrules_48_0::IterationSpace& space, const Raum& raum) const;
    // The text of column k in row i, read at the first ask.
    const morvelrules_48_0::IXOString& text(Zeilen& z, int k, std::size_t i,
                                            const morvelrules_48_0::IterationSpace& space) const;
    // Forgets the rows of other positions of the rule than the space's.
    void vergissAndere(const morvelrules_48_0::IterationSpace& space) const;

    const morvelrules_48_0::RuntimeController& ctrl;
    const morvelrules_48_0::FieldReference spalten[3];
    std::vector<std::unique_ptr<Filter>> filterliste;
    mutable std::map<Raum, Zeilen> zeilen;
    mutable std::vector<int> position;
    // The row a text is read at, its storage reused from read to read.
    mutable morvelrules_48_0::IterationState probe;
};

}  // namespace tazu_invstg51feststellung_4::gemeinsam

#endif
