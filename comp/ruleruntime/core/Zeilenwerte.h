#ifndef MORVELRULES_CORE_ZEILENWERTE_H
#define MORVELRULES_CORE_ZEILENWERTE_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "ruleruntime/core/IterationState.h"
#include "ruleruntime/core/LayerRange.h"
#include "ruleruntime/core/RationalNumber.h"
#include "ruleruntime/core/RuntimeController.h"

namespace morvelrules_48_0 {

class FieldReference;
class IterationSpace;

// The number a number comparison reads, or none when it is undefined or
// invalid: a comparison with it never holds. An empty value counts as the
// 0 it reads as; its marks make a verdict unknown at most, which passes.
// The row's side and the rule position's side read numbers this one way.
bool zahlOf(const RuntimeController& ctrl, const IterationState& state, const FieldReference& ref,
            RationalNumber& out);
// The position number a position test reads, or none when it is unknown
// (a comparison with it never holds).
bool positionOf(const RuntimeController& ctrl, const IterationState& state, const FieldReference& ref, int& out);

// The rows of one filtered space, walked once, and what the row filters
// read at them: a column for each field and way of reading it (as a text,
// a number or the row's position), each row read the first time a filter
// asks for it. Every filter that works out its selection of the same
// space while the data stays the same shares the rows and the columns,
// so the filters of one rule, which mostly compare the same fields, read
// each field of a row once.
class Zeilenwerte {
public:
    enum class Art { Text, Zahl, Position };
    static constexpr std::uint32_t kKeiner = 0xffffffffu;

    // One field read one way at every row. A text column numbers the
    // texts it has read: equal texts, equal numbers.
    class Spalte {
    public:
        // The number of the row's text, or kKeiner when it is empty or
        // undefined.
        std::uint32_t textNummer(const RuntimeController& ctrl, const FieldReference& ref, std::size_t zeile);
        // The row's number, or null when it is undefined or invalid.
        const RationalNumber* zahl(const RuntimeController& ctrl, const FieldReference& ref, std::size_t zeile);
        // The row's position in its layer; false when it is unknown.
        bool position(const RuntimeController& ctrl, const FieldReference& ref, std::size_t zeile, int& out);
        // The number of a text read at some row, or kKeiner.
        std::uint32_t nummerVon(const std::string& text) const;

    private:
        friend class Zeilenwerte;
        Spalte(const Zeilenwerte& raum, const FieldReference& ref, Art art, const IterationState* aussen);
        // Reads row i once; false when its value cannot be used.
        bool lies(const RuntimeController& ctrl, const FieldReference& ref, std::size_t zeile);
        bool passt(const FieldReference& ref, Art art) const;
        bool gleichesFeld(const Spalte& andere) const;

        const Zeilenwerte& raum;
        Art art;
        // What names the field: two references alike in these read the
        // same value at a row.
        std::string pfad;
        int kind;
        LayerSpec ersteSchicht;
        std::vector<LayerSpec> schichten;
        std::string variante;
        // Set for a column of one filter alone: the rule's position its
        // reads see as the outer state.
        const IterationState* aussen;
        bool eigen;
        // The values read at the rows, for a text or number column: shared
        // with the column of the same field read the other way, so that a
        // field read as a text and as a number is looked up once per row.
        struct Rohwerte {
            std::vector<bool> gelesen;
            std::vector<RuntimeController::FieldText> werte;
        };
        std::shared_ptr<Rohwerte> roh;
        // Per row: 0 not read yet, 1 read and usable, -1 read and unusable.
        std::vector<signed char> stand;
        std::vector<std::uint32_t> nummern;
        std::vector<RationalNumber> zahlen;
        std::vector<int> positionen;
        std::unordered_map<std::string, std::uint32_t> texte;
        IterationState probe;
    };

    const std::vector<IterationState>& zeilen() const { return rows; }
    // The column of the reference read that way: shared where the
    // reference reads only the row (no outer state, index template,
    // repetition or filter), else one of the caller's own, whose reads see
    // aussen as the rule's position.
    Spalte& spalte(const FieldReference& ref, Art art, const IterationState* aussen);

    // The rows and columns of the space (its filter aside) for the
    // controller's present data: those kept for the run when the same
    // space was asked for lately, else newly walked.
    static std::shared_ptr<Zeilenwerte> fuer(const RuntimeController& ctrl, const IterationSpace& space);

private:
    class Lauf;
    Zeilenwerte() = default;
    bool gleicherRaum(const IterationSpace& space) const;

    std::vector<int> unten;
    std::vector<int> oben;
    std::string schluessel;
    const void* index = nullptr;
    int wildcard = -1;
    std::vector<IterationState> rows;
    std::vector<std::unique_ptr<Spalte>> spalten;
};

}  // namespace morvelrules_48_0

#endif
