#ifndef TAZU_INVSTG51FESTSTELLUNG_4_GEMEINSAM_ZEILENBEFUNDE_H
#define TAZU_INVSTG51FESTSTELLUNG_4_GEMEINSAM_ZEILENBEFUNDE_H

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "ruleruntime/core/IXORationalNumber.h"
#include "ruleruntime/core/IterationState.h"
#include "ruleruntime/core/LayerRange.h"
#include "ruleruntime/core/RationalNumber.h"
#include "ruleruntime/core/RuntimeController.h"
#include "ruleruntime/core/ValidationContext.h"
#include "ruleruntime/core/ValidationResultType.h"

// What the income rows chosen by the Eintragungstabelle hold at each
// (investor, Anlage) position of one validation run: whether a column
// carries a value in some chosen row, whether it carries none, and the
// sums of lists of such columns. The derivations and their companions ask
// the same columns of the same rows again and again, each at every
// position; the first ask of the run asks the controller, every later one
// takes the answer from here.
//
// Each answer is the controller's own for that column (or list) at that
// position; a list of columns combines its columns' answers as the
// controller's test does, one column after the other in the list's order.
// Everything is forgotten whenever the data changes (the context's
// generation moves) or another controller asks.
namespace tazu_invstg51feststellung_4::gemeinsam {

class Zeilenbefunde : public morvelrules_48_0::ValidationContext::RunCache {
public:
    class Liste;

    Zeilenbefunde() = default;
    Zeilenbefunde(const Zeilenbefunde&) = delete;
    Zeilenbefunde& operator=(const Zeilenbefunde&) = delete;

    // The findings of the controller's run, made at its first ask; null
    // when the controller reads no context.
    static Zeilenbefunde* desLaufs(const morvelrules_48_0::RuntimeController& ctrl);

private:
    // A sum as the controller returned it: its value and its marks.
    struct Summe {
        morvelrules_48_0::RationalNumber wert;
        unsigned char marken = 0;  // 0: not yet asked
    };
    // What tells one position from another: its indexes and its key.
    struct Stelle {
        std::vector<int> indexe;
        std::string schluessel;
        bool operator==(const Stelle& o) const { return indexe == o.indexe && schluessel == o.schluessel; }
    };
    struct StelleHash {
        std::size_t operator()(const Stelle& s) const;
    };

    // What the controller reads of a column: the number of its rows'
    // chain in the table, its kind, how it resolves the current index,
    // its layers, its display variant and its path.
    struct Spalte {
        int kette = -1;
        int art = 0;
        bool aussen = false;
        morvelrules_48_0::LayerSpec erste;
        std::vector<morvelrules_48_0::LayerSpec> ebenen;
        std::string variante;
        std::string pfad;
        // Whether the reference, whose rows the chain chooses, reads this
        // column.
        bool liest(int kette, const morvelrules_48_0::FieldReference& ref) const;
    };
    static std::size_t spaltenHash(int kette, const morvelrules_48_0::FieldReference& ref);

    // The number of the reference's column, the same for the whole run;
    // -1 when the reference is no column of rows chosen by the table.
    int spaltennummer(const morvelrules_48_0::RuntimeController& ctrl, const morvelrules_48_0::FieldReference& ref);
    // The number of a list of columns, the same for the whole run.
    int listennummer(const std::vector<int>& spalten);
    // The number of the position, counted in the order met; forgets every
    // finding first when the data or the controller changed.
    std::size_t position(const morvelrules_48_0::RuntimeController& ctrl, const morvelrules_48_0::IterationState& pos);
    // Whether column k's path holds no value at all, known once the
    // controller has answered one ask of the column without raising:
    // then none of its rows carries a value at any position, and its
    // rows' filters, which test the rows' texts against literals, read
    // without raising.
    bool ohneWerte(int spalte) const {
        return static_cast<std::size_t>(spalte) < werteJe.size() && werteJe[static_cast<std::size_t>(spalte)] == 1;
    }
    void gefragt(const morvelrules_48_0::RuntimeController& ctrl, int spalte,
                 const morvelrules_48_0::FieldReference& ref);
    signed char& gegeben(int spalte, std::size_t p) {
        return eintrag(gegebenJe, spalte, p, static_cast<signed char>(-1));
    }
    signed char& fehlend(int spalte, std::size_t p) {
        return eintrag(fehlendJe, spalte, p, static_cast<signed char>(-1));
    }
    Summe& summe(int liste, std::size_t p) { return eintrag(summenJe, liste, p, Summe()); }

    template <typename T>
    T& eintrag(std::vector<std::vector<T>>& je, int k, std::size_t p, const T& leer) {
        if (je.size() <= static_cast<std::size_t>(k)) je.resize(static_cast<std::size_t>(k) + 1);
        std::vector<T>& v = je[static_cast<std::size_t>(k)];
        if (v.size() <= p) v.resize(std::max(p + 1, positionen.size()), leer);
        return v[p];
    }

    // Per column number its column, and the numbers of the columns of
    // each hash.
    std::vector<Spalte> spaltenliste;
    std::unordered_map<std::size_t, std::vector<int>> spaltenJeHash;
    std::map<std::vector<int>, int> listenNummern;
    // Per column (or list) number, per position number.
    std::vector<std::vector<signed char>> gegebenJe;
    std::vector<std::vector<signed char>> fehlendJe;
    std::vector<std::vector<Summe>> summenJe;
    // Per column number: 0 not yet asked, 1 its path holds no value, 2 it
    // holds some.
    std::vector<signed char> werteJe;
    std::unordered_map<Stelle, std::size_t, StelleHash> positionen;
    // Per position number its position. A rule call walks its positions in
    // the order of their numbers, and the next call walks the same ones
    // again: the position after the one asked last and the first of the
    // walk are tried before the table.
    std::vector<Stelle> stellen;
    // Scratch: the position looked up in the table.
    Stelle gesuchteStelle;
    // The number of the position asked last, valid while letzteGilt, and
    // of the last one the table gave, where the walk began.
    std::size_t letzteNummer = 0;
    std::size_t anfang = 0;
    bool letzteGilt = false;
};

// A list of references of one rule call as the findings answer it. The
// list must outlive this object. A list with a reference that is not a
// column of rows chosen by the table (or a controller in a partial
// validation, or data filters made to walk every row) is asked of the
// controller every time.
class Zeilenbefunde::Liste {
public:
    Liste(const morvelrules_48_0::RuntimeController& ctrl, const morvelrules_48_0::ReferenceList& refs);
    Liste(const Liste&) = delete;
    Liste& operator=(const Liste&) = delete;

    // The controller's anyGiven, allAbsent and summe of the list.
    morvelrules_48_0::ValidationResultType anyGiven(const morvelrules_48_0::IterationState& pos);
    morvelrules_48_0::ValidationResultType allAbsent(const morvelrules_48_0::IterationState& pos);
    morvelrules_48_0::IXORationalNumber summe(const morvelrules_48_0::IterationState& pos);

private:
    // The findings, or null when the controller answers every ask.
    Zeilenbefunde* befunde(const morvelrules_48_0::IterationState& pos) const;

    const morvelrules_48_0::RuntimeController& ctrl;
    const morvelrules_48_0::ReferenceList& refs;
    Zeilenbefunde* gemeinsam = nullptr;
    // A list of reference i alone, made at its first ask.
    const morvelrules_48_0::ReferenceList& einzeln(std::size_t i);

    // Per reference its column's number and a list of it alone.
    std::vector<int> spalten;
    std::vector<std::unique_ptr<morvelrules_48_0::ReferenceList>> allein;
    int liste = -1;
};

}  // namespace tazu_invstg51feststellung_4::gemeinsam

#endif
