#ifndef TAZU_INVSTG51FESTSTELLUNG_4_GEMEINSAM_EINTRAGUNGSTABELLE_H
#define TAZU_INVSTG51FESTSTELLUNG_4_GEMEINSAM_EINTRAGUNGSTABELLE_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "ruleruntime/core/DataFilter.h"
#include "ruleruntime/core/FieldReference.h"
#include "ruleruntime/core/IXOString.h"
#include "ruleruntime/core/IterationSpace.h"
#include "ruleruntime/core/IterationState.h"
#include "ruleruntime/core/RuntimeController.h"
#include "ruleruntime/core/ValidationContext.h"
#include "rules/gemeinsam/Feldtexte.h"

// The income rows of the Anlagen ATV of one validation run, with the
// texts of their category, subcategory and investor kind, and the rows
// each chain of tests on those texts chooses. The weighted and amount
// derivations (some hundred rules) all ask the same rows of the same
// Anlage with a few dozen chains; the table works each of them out at the
// first ask and every later rule call of the run takes it from here.
//
// The run's context keeps the table, so it never outlives the data it
// was read from. Rows, texts and choices are forgotten whenever the data
// changes (the context's generation moves) or another controller asks;
// the columns and the chains' numbers stay, as they depend on no data.
namespace tazu_invstg51feststellung_4::gemeinsam {

class Eintragungstabelle : public morvelrules_48_0::ValidationContext::RunCache {
public:
    Eintragungstabelle();
    Eintragungstabelle(const Eintragungstabelle&) = delete;
    Eintragungstabelle& operator=(const Eintragungstabelle&) = delete;

    // The table of the controller's run, made at its first ask; null when
    // the controller reads no context.
    static Eintragungstabelle* desLaufs(const morvelrules_48_0::RuntimeController& ctrl);

    // Column k: 0 category, 1 subcategory, 2 investor kind, each the row's
    // own field, read by a row filter.
    const morvelrules_48_0::FieldReference& spalte(int k) const { return spalten[k]; }

    // The number of the chain, the same for every chain that asks the
    // same; -1 when a test of it is not strIs, strIsNot, inList or
    // notInList of one of the three columns.
    int nummer(const morvelrules_48_0::FilterChain& chain);

    // The entries [anfang, ende) of a list of rows: those the tests of a
    // chain leave.
    struct Wahl {
        const std::vector<morvelrules_48_0::IterationState>* zeilen = nullptr;
        std::size_t anfang = 0;
        std::size_t ende = 0;
    };

    // The rows of the space at which no test of chain k yields
    // ResultFalse, in the space's order. The chain's tests read the row
    // alone, so the rule's position (the space's outer state) changes
    // nothing. The list stays valid until the data changes.
    Wahl auswahl(const morvelrules_48_0::RuntimeController& ctrl, int k, const morvelrules_48_0::IterationSpace& space);

private:
    // A chain by number: its tests, per test the column it reads and the
    // test's verdict by the number of the text read (-1: not yet asked,
    // 0: ResultFalse, 1: any other).
    struct Kette {
        morvelrules_48_0::FilterChain tests;
        std::vector<int> spalten;
        std::vector<std::vector<signed char>> urteile;
    };
    // The texts read in one column, each once, numbered in the order met:
    // a plain text (neither empty nor undefined) is found by its text, any
    // other by its signature.
    struct Texte {
        std::unordered_map<std::string, int> nummern;
        std::unordered_map<std::string, int> besondere;
        std::vector<morvelrules_48_0::IXOString> liste;
    };
    // What tells one filtered space from another: the bounds, the fixed
    // key, the instance index and the wildcard layer. The rows of the walk
    // and the texts read at them are the same at every position of a rule.
    struct Raum {
        std::vector<int> unten;
        std::vector<int> oben;
        std::string schluessel;
        const void* index = nullptr;
        int wildcard = -1;
        // Whether this is the key of the space, read off it in place.
        bool von(const morvelrules_48_0::IterationSpace& space) const;
        bool operator==(const Raum& o) const {
            return wildcard == o.wildcard && index == o.index && unten == o.unten && oben == o.oben &&
                   schluessel == o.schluessel;
        }
    };
    struct RaumHash {
        std::size_t operator()(const Raum& r) const;
    };
    // A list of rows a chain chose that is not one stretch of the space's
    // rows, kept by the rows' numbers; chains that choose the same rows
    // share it.
    struct Geteilt {
        std::uint64_t hash = 0;
        std::vector<std::uint32_t> nummern;
        std::unique_ptr<std::vector<morvelrules_48_0::IterationState>> zeilen;
    };
    // The rows of one space in its order, the numbers of the texts read so
    // far (-1: not read) and the rows each chain chose (zeilen null: not
    // yet asked): a stretch of alle where they follow each other, which
    // sorted data mostly gives, else a list of their own.
    //
    // A row whose first indexes, as far as the columns read them, are
    // those of a row of another space (the rows and a group below each of
    // them) reads its texts there: vorlage is that space, vorlagenZeile the
    // row there (kKeineZeile: none).
    struct Zeilen {
        std::vector<morvelrules_48_0::IterationState> alle;
        std::vector<int> texte[3];
        std::vector<Wahl> gewaehlt;
        std::vector<Geteilt> listen;
        Zeilen* vorlage = nullptr;
        std::vector<std::uint32_t> vorlagenZeile;
        // The space asked right after this one the last time another was
        // asked after it: the rules walk the same positions in the same
        // order, so it is mostly the one asked next again.
        std::pair<const Raum, Zeilen>* naechster = nullptr;

        std::size_t anzahl() const { return alle.size(); }
        // The list of the rows numbered in nummern, made at the first ask.
        const std::vector<morvelrules_48_0::IterationState>& liste(const std::vector<std::uint32_t>& nummern);
    };

    static constexpr std::uint32_t kKeineZeile = 0xffffffffu;

    // Points the rows of z at the rows of v with the same first indexes.
    void verknuepfe(Zeilen& z, Zeilen& v) const;
    // Forgets every row when the data or the controller is another than
    // the rows were read from.
    void pruefeStand(const morvelrules_48_0::RuntimeController& ctrl);
    Zeilen& zeilenFuer(const morvelrules_48_0::IterationSpace& space);
    // The entry of a space not among those asked last, from the table or
    // made now; zuletzt[1] is the space asked before it.
    std::pair<const Raum, Zeilen>* gesucht(const morvelrules_48_0::IterationSpace& space);
    // The number of the text of column k in row i, read at the first ask.
    int text(const morvelrules_48_0::RuntimeController& ctrl, Zeilen& z, int k, std::size_t i,
             const morvelrules_48_0::IterationSpace& space);
    // The text of column k at the row in probe, as the run's Feldtexte
    // keep it where they do.
    morvelrules_48_0::IXOString lies(const morvelrules_48_0::RuntimeController& ctrl, int k);
    // Keeps in zeilennummern the rows of it at which test n of the chain
    // does not yield ResultFalse; their texts are read at the first ask.
    void pruefe(const morvelrules_48_0::RuntimeController& ctrl, Kette& kette, std::size_t n, Zeilen& z,
                const morvelrules_48_0::IterationSpace& space);

    const morvelrules_48_0::FieldReference spalten[3];
    // Per column the state index of the row the run's Feldtexte keep its
    // texts by (-1: they keep none).
    int eintragsstelle[3] = {-1, -1, -1};
    // Per column the texts of the Feldtexte found last.
    Feldtexte::Merkstelle merkstellen[3];
    // How many first indexes of a row the columns read (0: rows are never
    // pointed at one another).
    std::size_t praefix = 0;
    std::vector<Kette> ketten;
    std::unordered_map<std::string, int> nummern;
    Texte texte[3];
    std::unordered_map<Raum, Zeilen, RaumHash> zeilen;
    // The spaces asked last, the latest first: the filters of a rule ask
    // for the same space one after the other, or for the rows and for a
    // group below them in turn, and a rule's calls walk an investor's
    // Anlagen one after the other, so those are found without building a
    // key. The second is always the space asked before the latest.
    static constexpr std::size_t kZuletzt = 4;
    std::pair<const Raum, Zeilen>* zuletzt[kZuletzt] = {};
    // Scratch: the key of the space asked and the signature of a chain or
    // the key of a text, their storage reused.
    Raum suche;
    std::string signatur;
    // Scratch: the numbers of the rows a chain chooses and the row a text
    // is read at.
    std::vector<std::uint32_t> zeilennummern;
    morvelrules_48_0::IterationState probe;
};

}  // namespace tazu_invstg51feststellung_4::gemeinsam

#endif
