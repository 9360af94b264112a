#ifndef TAZU_INVSTG51FESTSTELLUNG_4_GEMEINSAM_FESTSTELLUNGSBAUSTEINE_H
#define TAZU_INVSTG51FESTSTELLUNG_4_GEMEINSAM_FESTSTELLUNGSBAUSTEINE_H

#include <cstdint>
#include <utility>
#include <vector>

#include "ruleruntime/core/FieldReference.h"
#include "ruleruntime/core/IXORationalNumber.h"
#include "ruleruntime/core/IXOString.h"
#include "ruleruntime/core/IterationState.h"
#include "ruleruntime/core/RuleFrame.h"
#include "ruleruntime/core/RuntimeController.h"
#include "rules/gemeinsam/Zeilenbefunde.h"

// What the rules on the determinations and on the tax bases of an annex
// ATV share: the spaces of (investor, annex) positions, the kinds of
// reference they read, the switch pairs that tell whether a fund gain
// counts as determined, the shapes of their test chains and their five
// texts. Everything here is built per rule call on the caller's frame;
// nothing is kept but the text a switch read last.
namespace tazu_invstg51feststellung_4::gemeinsam {

// The texts. "$#0$" and "$#1$" stand for the Anleger and the Anlage ATV of
// the reported position.
// A field differs from the value derived from the income rows.
inline constexpr char kTextAbleitung[] =
    "Das Feld wurde aus den Angaben zu den nach den Wirkungen beim Anleger gegliederten Einkünften fehlerhaft "
    "abgeleitet ($#0$. Anleger, $#1$. Anlage ATV).";
// A field is missing although its sources are given.
inline constexpr char kTextPflicht[] = "Das Feld muss angegeben werden ($#0$. Anleger, $#1$. Anlage ATV).";
// A field is given although none of its sources is.
inline constexpr char kTextVerbot[] = "Das Feld darf nicht angegeben werden ($#0$. Anleger, $#1$. Anlage ATV).";
// Only one member of a transfer pair is given.
inline constexpr char kTextUebertrag[] =
    "Bei einem Übertragsfeld muss das Ziel und das Quellfeld stets gemeinsam angegeben werden ($#0$. Anleger, "
    "$#1$. Anlage ATV).";
// A computed field differs from its computation.
inline constexpr char kTextSumme[] = "Das Feld wurde falsch berechnet ($#0$. Anleger, $#1$. Anlage ATV).";

// Every (investor, annex ATV) position, at most 150 investors and 366
// annexes, restricted by the call's index vector; false: the rule does
// nothing.
bool anlagenAtv(morvelrules_48_0::RuleFrame& frame, const std::vector<long>& indexes);
// The same, and within each annex ATV every income row (at most 180).
bool anlagenAtvZeilen(morvelrules_48_0::RuleFrame& frame, const std::vector<long>& indexes);

// A field of the annex ATV at the position (/FB/AT/...), three layers
// below the annex.
morvelrules_48_0::FieldReference anlagefeld(const char* name);
// A column of the income row under test, read by a row filter.
morvelrules_48_0::FieldReference zeilenspalte(const char* name);
// A field of the main form, one for all investors.
morvelrules_48_0::FieldReference hauptformularfeld(const char* name);
// A field of the investor at the position (/FB/Allgemein/...).
morvelrules_48_0::FieldReference anlegerfeld(const char* name);

// One switch of a fund gain, which keeps the text it read last: a
// derivation asks its switches at every position, and one position after
// the other mostly names the same field (the main form's always, the
// investor's at each of the investor's Anlagen), whose text stays the same
// as long as the data does.
class Schalter {
public:
    explicit Schalter(morvelrules_48_0::FieldReference feld) : feld(std::move(feld)) {}

    // ctrl.getString(pos, the switch's field).
    const morvelrules_48_0::IXOString& text(const morvelrules_48_0::RuntimeController& ctrl,
                                            const morvelrules_48_0::IterationState& pos) const;

private:
    morvelrules_48_0::FieldReference feld;
    // The indexes the field's identifier takes from the position asked
    // (planIndizes), and from the position whose text is kept, read by the
    // controller from the context at its generation (no controller:
    // nothing is kept).
    mutable std::vector<int> stelle;
    mutable std::vector<int> gelesen;
    mutable morvelrules_48_0::IXOString gelesenerText;
    mutable const morvelrules_48_0::RuntimeController* frager = nullptr;
    mutable const morvelrules_48_0::ValidationContext* kontext = nullptr;
    mutable std::uint64_t stand = 0;
};

// A fund gain's two switches: the main form's for all investors and the
// investor's own.
struct Schalterpaar {
    Schalter hauptformular;
    Schalter anleger;
};

Schalterpaar aktiengewinn();
Schalterpaar abkommensgewinn();
Schalterpaar teilfreistellungsgewinn();

// Determined: the main form's switch is "1", or else the investor's is.
bool ermittelt(const morvelrules_48_0::RuntimeController& ctrl, const morvelrules_48_0::IterationState& pos,
               const Schalterpaar& schalter);
// Not determined: both switches are "2".
bool nichtErmittelt(const morvelrules_48_0::RuntimeController& ctrl, const morvelrules_48_0::IterationState& pos,
                    const Schalterpaar& schalter);

// The switch test of a derivation that reads no switch.
inline bool ohneSchalter(const morvelrules_48_0::IterationState&) {
    return true;
}

// A field of the annex ATV a derivation or its companions test, and the
// list of it alone.
struct Anlagenfeld {
    explicit Anlagenfeld(const char* name) : feld(anlagefeld(name)), ziel{feld} {}
    morvelrules_48_0::FieldReference feld;
    morvelrules_48_0::ReferenceList ziel;
};

// The derivation: where the field is given, the switches fit and some
// counted row carries a value, the field must equal the expected value.
// The expected value is computed before the field is read.
template <typename Schalter, typename Erwartet>
void pruefeAbleitung(morvelrules_48_0::RuleFrame& frame, const char* feldname, const char* id, const Anlagenfeld& feld,
                     Schalter schalter, Zeilenbefunde::Liste& vorhanden, Erwartet erwartet) {
    using namespace morvelrules_48_0;
    MainValidatorController& ctrl = frame.controller();
    frame.reportWhere(feldname, id, kTextAbleitung, [&](const IterationState& pos) {
        if (!holds(ctrl.allGiven(pos, feld.ziel)) || !schalter(pos) || !holds(vorhanden.anyGiven(pos))) {
            return false;
        }
        const IXORationalNumber soll = erwartet(pos);
        const IXORationalNumber ist = ctrl.getNumber(pos, feld.feld);
        return holds(ctrl.compareNumbers(NotEqual, ist, soll));
    });
}

// The same for a list of references made by the call.
template <typename Schalter, typename Erwartet>
void pruefeAbleitung(morvelrules_48_0::RuleFrame& frame, const char* feldname, const char* id, Schalter schalter,
                     const morvelrules_48_0::ReferenceList& vorhanden, Erwartet erwartet) {
    const Anlagenfeld feld(feldname);
    Zeilenbefunde::Liste gezaehlt(frame.controller(), vorhanden);
    pruefeAbleitung(frame, feldname, id, feld, schalter, gezaehlt, erwartet);
}

// The must rule: the field is absent although some counted row carries a
// value.
void pruefePflicht(morvelrules_48_0::RuleFrame& frame, const char* feldname, const char* id, const Anlagenfeld& feld,
                   Zeilenbefunde::Liste& vorhanden);
void pruefePflicht(morvelrules_48_0::RuleFrame& frame, const char* feldname, const char* id,
                   const morvelrules_48_0::ReferenceList& vorhanden);
// The must-not rule: the field is given although no counted row carries
// a value.
void pruefeVerbot(morvelrules_48_0::RuleFrame& frame, const char* feldname, const char* id, const Anlagenfeld& feld,
                  Zeilenbefunde::Liste& vorhanden);
void pruefeVerbot(morvelrules_48_0::RuleFrame& frame, const char* feldname, const char* id,
                  const morvelrules_48_0::ReferenceList& vorhanden);

}  // namespace tazu_invstg51feststellung_4::gemeinsam

// The determinations' rules name these blocks by the folder they came from.
namespace tazu_invstg51feststellung_4::ermittlungen {
using namespace gemeinsam;
}  // namespace tazu_invstg51feststellung_4::ermittlungen

#endif
