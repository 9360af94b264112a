#ifndef TAZU_INVSTG51FESTSTELLUNG_4_RULES_ANLEGERDATEN_REGELBAUSTEINE_H
#define TAZU_INVSTG51FESTSTELLUNG_4_RULES_ANLEGERDATEN_REGELBAUSTEINE_H

#include <utility>
#include <vector>

#include "ruleruntime/core/RuleFrame.h"
#include "ruleruntime/core/RuntimeController.h"
#include "ruleruntime/core/ValueLists.h"

// The tests that the rule bodies of this folder write most often, each the
// answer whether it holds. A comparison reads its right operand before its
// left one, as every rule of the set evaluates the operands of a call; a
// value computed by the rule is passed in already computed.
namespace tazu_invstg51feststellung_4::anlegerdaten {

using morvelrules_48_0::FieldReference;
using morvelrules_48_0::IterationState;
using morvelrules_48_0::IXODate;
using morvelrules_48_0::IXORationalNumber;
using morvelrules_48_0::RuntimeController;
using morvelrules_48_0::Vergleichsoperator;

// How deep below the Anlage ATV the rule's fields stand: in one of its
// groups (/FB/AT/Allgemeines/...) or in a group of a group
// (/FB/AT/BGrl/KStLfd/...).
enum class Feldtiefe { gruppe, untergruppe };

// The rule's spaces, each restricted by the call's index vector; false:
// the rule does nothing. At most 150 investors, 366 Anlagen ATV of each,
// five balance-sheet dates of each.
inline bool imRaum(morvelrules_48_0::RuleFrame& frame, const std::vector<long>& indexes, std::vector<int> unten,
                   std::vector<int> oben) {
    return frame.instanceSpace(std::move(unten), std::move(oben)).restrictTo(indexes);
}

// Every Anlage ATV of every investor.
inline bool jeAnlageAtv(morvelrules_48_0::RuleFrame& frame, const std::vector<long>& indexes, Feldtiefe tiefe) {
    using morvelrules_48_0::kAlle;
    const int anleger = frame.cappedCount(0, 150);
    const int anlagen = frame.cappedCount(1, 366);
    return tiefe == Feldtiefe::gruppe
               ? imRaum(frame, indexes, {kAlle, 1, 1, 1, 1}, {kAlle, anleger, anlagen, 1, 1})
               : imRaum(frame, indexes, {kAlle, 1, 1, 1, 1, 1}, {kAlle, anleger, anlagen, 1, 1, 1});
}

// Every investor, for the fields of an Anlage FB's groups.
inline bool jeAnleger(morvelrules_48_0::RuleFrame& frame, const std::vector<long>& indexes) {
    using morvelrules_48_0::kAlle;
    return imRaum(frame, indexes, {kAlle, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1, 1});
}

// Every balance-sheet date of every investor's part values.
inline bool jeBilanzstichtag(morvelrules_48_0::RuleFrame& frame, const std::vector<long>& indexes) {
    using morvelrules_48_0::kAlle;
    return imRaum(frame, indexes, {kAlle, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 5, 1});
}

// The field has a text and it equals the literal; an empty field fails.
inline bool textIst(const RuntimeController& ctrl, const IterationState& s, const FieldReference& a,
                    const char* literal) {
    return morvelrules_48_0::holds(ctrl.compareStringLiteral(morvelrules_48_0::Equal, ctrl.getString(s, a), literal));
}

// The field against a value of one kind, already computed, or against
// another field, whose value is read first. Wert is the kind (a date or a
// number) with the runtime's calls that read and compare it.
template <class Wert, Wert (RuntimeController::*lies)(const IterationState&, const FieldReference&) const,
          morvelrules_48_0::ValidationResultType (RuntimeController::*vergleiche)(int, const Wert&, const Wert&) const>
struct Vergleich {
    bool operator()(const RuntimeController& ctrl, const IterationState& s, const FieldReference& a,
                    Vergleichsoperator op, const Wert& rechts) const {
        return morvelrules_48_0::holds((ctrl.*vergleiche)(op, (ctrl.*lies)(s, a), rechts));
    }
    bool operator()(const RuntimeController& ctrl, const IterationState& s, const FieldReference& a,
                    Vergleichsoperator op, const FieldReference& b) const {
        const Wert rechts = (ctrl.*lies)(s, b);
        return (*this)(ctrl, s, a, op, rechts);
    }
};

inline constexpr Vergleich<IXODate, &RuntimeController::getDate, &RuntimeController::compareDates> datumVergleich{};
inline constexpr Vergleich<IXORationalNumber, &RuntimeController::getNumber, &RuntimeController::compareNumbers>
    zahlVergleich{};

}  // namespace tazu_invstg51feststellung_4::anlegerdaten

#endif
