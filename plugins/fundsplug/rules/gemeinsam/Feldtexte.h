#ifndef TAZU_INVSTG51FESTSTELLUNG_4_GEMEINSAM_FELDTEXTE_H
#define TAZU_INVSTG51FESTSTELLUNG_4_GEMEINSAM_FELDTEXTE_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ruleruntime/core/FieldReference.h"
#include "ruleruntime/core/IXOString.h"
#include "ruleruntime/core/IterationState.h"
#include "ruleruntime/core/RuntimeController.h"
#include "ruleruntime/core/TextArena.h"
#include "ruleruntime/core/ValidationContext.h"

// The texts the run read of fields of the Anlage WAGE entries: the entry
// table reads category, sub-category and investor kind of the income rows,
// and the rules that compare an Anlage's entries with each other read some
// of the same fields of the same entries. A field's text at an entry is the
// same for each of them as long as the data stays the same.
//
// The run's context keeps the texts, so they never outlive the data they
// were read from; they are forgotten whenever the data changes (the
// context's generation moves) or another controller asks.
namespace tazu_invstg51feststellung_4::gemeinsam {

class Feldtexte : public morvelrules_48_0::ValidationContext::RunCache {
public:
    // A text of a field at one entry, read at the first ask; raised: the
    // reading raised a std::exception. Its characters stand in the run's
    // store of texts (behalte), so that the many texts of a large run take
    // little room.
    struct Text {
        bool gelesen = false;
        bool raised = false;
        bool empty = false;
        bool undefined = false;
        std::uint32_t laenge = 0;
        const char* zeichen = nullptr;

        bool isEmptyOrUndefined() const { return empty || undefined; }
        std::string_view getText() const { return std::string_view(zeichen, laenge); }
        morvelrules_48_0::IXOString alsString() const {
            return morvelrules_48_0::IXOString(std::string(getText()), empty, undefined);
        }
    };

    // Keeps the string in t, its characters in the run's store of texts.
    void behalte(Text& t, const morvelrules_48_0::IXOString& text);

    // The texts of the controller's run, fresh for its data; null when the
    // controller reads no context.
    static Feldtexte* desLaufs(const morvelrules_48_0::RuntimeController& ctrl);

    // Where a field's identifier at a position takes just the position's
    // indexes on some of the field's layers (its plan is direct and names
    // neither a key nor a template nor the outer state), the last of those
    // is the entry's, the others name the Anlage: the state index of the
    // entry, or -1 for any other field.
    static int eintragsstelle(const morvelrules_48_0::FieldReference& feld);

    // The texts of the field at the entries of the Anlage of the position
    // (the position's entry does not count), one per entry from the first;
    // null where the field's eintragsstelle is -1, the position does not
    // reach it or names a semantic index on one of the field's layers.
    std::vector<Text>* spalte(const morvelrules_48_0::FieldReference& feld,
                              const morvelrules_48_0::IterationState& pos);

    // What a caller that asks for one field only, again and again, keeps
    // of the texts found last: mostly those of the same Anlage again.
    struct Merkstelle {
        std::uint64_t stand = 0;  // 0: none kept
        std::vector<int> stelle;
        std::vector<Text>* texte = nullptr;
    };
    // spalte(feld, pos) for the caller's one field, trying the texts kept
    // in merk first and keeping those found there.
    std::vector<Text>* spalte(const morvelrules_48_0::FieldReference& feld, const morvelrules_48_0::IterationState& pos,
                              Merkstelle& merk);

    // Grows the texts to hold entry n (from 1), with room for more.
    static void fasse(std::vector<Text>& texte, std::size_t n);

private:
    struct Spalte {
        morvelrules_48_0::FieldReference feld;
        std::vector<int> stelle;  // the Anlage's indexes the field takes
        std::vector<Text> texte;
    };

    // Fills suche with the indexes of the position that name the field's
    // Anlage; false where spalte gives null.
    bool anlageVon(const morvelrules_48_0::FieldReference& feld, const morvelrules_48_0::IterationState& pos);
    std::vector<Text>* gefunden(const morvelrules_48_0::FieldReference& feld);

    std::vector<std::unique_ptr<Spalte>> spalten;
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> nachHash;
    std::vector<int> suche;  // scratch: the indexes asked
    // The characters of the texts kept.
    morvelrules_48_0::TextArena zeichenVorrat{16 * 1024};
    // Counts the times every text was forgotten, from 1: a Merkstelle of
    // another count holds nothing.
    std::uint64_t stand = 1;
};

}  // namespace tazu_invstg51feststellung_4::gemeinsam

#endif
