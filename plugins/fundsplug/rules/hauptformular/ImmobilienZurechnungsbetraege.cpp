// Real-estate attribution amounts on Anlage FB.
#include "rules/gemeinsam/Regelquelle.h"
#include "rules/hauptformular/Kettenbausteine.h"

namespace tazu_invstg51feststellung_4 {

using namespace hauptformular;

namespace {

// The rows of this file's rules, in the order of the bodies below.
// clang-format off
const Kettenregel kKettenregeln[] = {
    {"/FB/GJF/Festst_ImmoZurechnungsbetraege/Regel_273", kFehlerRegel, Raum::anleger, "BestandImmoZurech", "10273",
     "Es wurde erklärt, dass die Immobilien-Transparenzoption nach § 33 Absatz 2 Satz 3 und Absatz 4 "
     "Satz 1 InvStG ausgeübt wurde (Vordruck InvSt 1, Zeile 12). Die Angaben zur Ermittlung und "
     "Feststellung der noch nicht zur Ausschüttung verwendeten Immobilien-Zurechnungsbeträge im Sinne "
     "des § 35 Absatz 3a InvStG zum Ende des Geschäftsjahres fehlen jedoch ($#0$. Anleger).",
     {{Test::anlegerDa, {"/FB"}},
      {Test::einesFehlt, {"BestandImmoZurech", "VJ_0", "ZuBeImmo_EB"}},
      {Test::gegebenText, {"ImmoTO"}, {"1"}}}},
    {"/FB/GJF/Festst_ImmoZurechnungsbetraege/Regel_274", kFehlerRegel, Raum::anleger, "BestandImmoZurech", "10274",
     "Es wurde erklärt, dass die Immobilien-Transparenzoption nach § 33 Absatz 2 Satz 3 und Absatz 4 Satz 1 InvStG "
     "nicht ausgeübt wurde (Vordruck InvSt 1, Zeile 12). Somit sind keine Angaben zur Ermittlung und Feststellung "
     "der noch nicht zur Ausschüttung verwendeten Immobilien-Zurechnungsbeträge im Sinne des § 35 Absatz 3a InvStG "
     "zum Ende des Geschäftsjahres zulässig ($#0$. Anleger).",
     {{Test::gegeben, {"/FB/GJF/Festst_ImmoZurechnungsbetraege"}},
      {Test::oder, {}, {},
       {{Test::gegebenText, {"ImmoTO"}, {"2"}},
        {Test::fehlt, {"ImmoTO"}}}}}},
    {"/FB/GJF/Festst_ImmoZurechnungsbetraege/ImmoZurechnungsbetraege/Regel_277", kFehlerRegel, Raum::anlegerTief,
     "ZuBeImmo_EB", "10277",
     "Das Feld wurde nicht korrekt berechnet ($#0$. Anleger).",
     {{Test::gegeben, {"ZuBeImmo_EB"}},
      {Test::gegeben, {"VJ_0"}},
      {Test::zahl, {}, {}, {}, NotEqual,
       {Betrag::feld, {"ZuBeImmo_EB"}}, {Betrag::saldo, {"VJ_0", "+GJ_0", "-Ausg_0", "-Untergehende_0"}}}}},
    {"/FB/GJF/Festst_ImmoZurechnungsbetraege/ImmoZurechnungsbetraege/Regel_297", kFehlerRegel, Raum::anlegerTief,
     "Untergehende_0", "10297",
     "Aufgrund einer Veräußerung von Spezial-Investmentanteilen im Geschäftsjahr sind die "
     "untergegangenen Immobilien-Zurechnungsbeträge anzugeben ($#0$. Anleger).",
     {{Test::fehlt, {"Untergehende_0"}},
      {Test::einesGegeben, {"Ertragsverwendung*#0"}},
      kAnteileVeraeussert,
      {Test::gegebenText, {"ImmoTO"}, {"1"}}},
     true, kVeraeusserungsfilter},
    {"/FB/GJF/Festst_ImmoZurechnungsbetraege/ImmoZurechnungsbetraege/Regel_298", kFehlerRegel, Raum::anlegerTief,
     "Untergehende_0", "10298",
     "Die untergegangenen Immobilien-Zurechnungsbeträge aufgrund der Veräußerung von Spezial-Investmentanteilen dürfen "
     "nur angegeben werden, sofern eine Veräußerung von Spezial-Investmentanteilen im Geschäftsjahr erfolgt ist ($#0$. "
     "Anleger).",
     {{Test::gegeben, {"Untergehende_0"}},
      kKeineVeraeusserung},
     true, kVeraeusserungsfilter},
    {"/FB/GJF/Festst_ImmoZurechnungsbetraege/Regel_276", kFehlerRegel, Raum::anleger, "BestandImmoZurech", "10276",
     "Das Feld wurde nicht korrekt berechnet ($#0$. Anleger).",
     {{Test::gegeben, {"BestandImmoZurech"}},
      {Test::gegeben, {"ZuBeImmo_EB"}},
      {Test::zahl, {}, {}, {}, NotEqual,
       {Betrag::feld, {"BestandImmoZurech"}}, {Betrag::feld, {"ZuBeImmo_EB"}}}}},
};
// clang-format on

}  // namespace

// Holds when the investor is there, ImmoTO is "1" and at least one of the three amounts is
// missing: with BestandImmoZurech and VJ_0 given but not ZuBeImmo_EB, the rule reports. The body
// finds its row by position, so inserting or moving a row means renumbering the bodies here.
void R_tazu_invstg51feststellung_4::mvk_Regel_273(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[0]);
}

// Counterpart of Regel_273 for an option not exercised. An absent ImmoTO counts like "2" here,
// while Regel_273 needs an explicit "1", so without ImmoTO the group may not be given at all.
void R_tazu_invstg51feststellung_4::mvk_Regel_274(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[1]);
}

// The expected value is VJ_0 + GJ_0 - Ausg_0 - Untergehende_0: 100 + 20 - 30 - 10 gives 80, so 80
// passes and 90 is reported. Without VJ_0 the row stays silent, as a missing VJ_0 is a matter for
// Regel_273.
void R_tazu_invstg51feststellung_4::mvk_Regel_277(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[2]);
}

// Asks for the lapsed amount only if fewer Anlagen ATV declare a sale after the fiscal year than
// declare a sale. With two sales, one of them after the year, 1 < 2 holds and the field is
// required; with both after the year, 2 < 2 fails and it is not.
void R_tazu_invstg51feststellung_4::mvk_Regel_297(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[3]);
}

// Counterpart of Regel_297: the field is given although there is no sale, or the two counts are
// equal, as with one sale that falls after the year. The shared step refers to the row's first
// filter, so kVeraeusserungsfilter must stay first if another is added.
void R_tazu_invstg51feststellung_4::mvk_Regel_298(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[4]);
}

// Compares the determined amount with the computed closing amount, and only if both are given. It
// doesn't check the closing amount itself; Regel_277 does that, so a wrong sum carried over
// unchanged is reported there and not here.
void R_tazu_invstg51feststellung_4::mvk_Regel_276(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[5]);
}

}  // namespace tazu_invstg51feststellung_4
