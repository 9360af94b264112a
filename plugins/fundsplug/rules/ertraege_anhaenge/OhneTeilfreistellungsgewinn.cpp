// Lines 332e to 332g of an Anlage WAGE entry, tied to the two declarations on
// whether the fund partial-exemption gain was determined for the investor.
#include "rules/gemeinsam/Regelquelle.h"
#include "rules/ertraege_anhaenge/Kettenbausteine.h"

namespace tazu_invstg51feststellung_4 {

using namespace ertraege_anhaenge;

namespace {

// The rows of this file's chain rules, in the order of the bodies below.
// clang-format off
const Kettenregel kKettenregeln[] = {
    {"/FB/AT/EK/Eintragung/Erg_Ang_ohne_TFG/Regel_843", kFehlerRegel, Raum::gruppe, "AuslEK_TFG", "10843",
     "Der Betrag in Zeile 332e darf nicht größer sein als die in den ausgeschütteten und "
     "ausschüttungsgleichen Erträgen enthaltenen Anleger-Teilfreistellungsgewinne laut Zeile "
     "327b ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::gegeben, {"AuslEK_TFG", "AnlegerTeilfreistellungsgewinne"}},
      {Test::gegebenText, {"TFG"}, {"2"}, {}, Equal},
      {Test::gegebenText, {"Fonds_Teilfreistellungsgewinn_Anlegerindividuell"}, {"2"}, {}, Equal},
      {Test::zahl, {}, {}, {}, Greater,
       {Betrag::feld, {"AuslEK_TFG"}},
       {Betrag::feld, {"AnlegerTeilfreistellungsgewinne"}}}}},
    {"/FB/AT/EK/Eintragung/Erg_Ang_ohne_TFG/Regel_845", kFehlerRegel, Raum::gruppe, "AuslSt_TFG", "10845",
     "Eine Angabe zu der anrechenbaren ausländischen Steuer (Zeile 332f) ist nur bei der "
     "Ertragskategorie 9 oder 9a und Unterkategorie 2 zulässig ($#0$. Anleger, $#1$. Anlage "
     "ATV, $#3$. Anlage WAGE).",
     {{Test::gegeben, {"AuslSt_TFG"}},
      {Test::gegebenText, {"TFG"}, {"2"}, {}, Equal},
      {Test::gegebenText, {"Fonds_Teilfreistellungsgewinn_Anlegerindividuell"}, {"2"}, {}, Equal},
      {Test::oder, {}, {}, {
        {Test::nichtInListe, {"Ertragskategorie"}, {"9", "9a"}},
        {Test::nichtInListe, {"Unterkategorie"}, {"2"}}}}}},
};
// clang-format on

}  // namespace

void R_tazu_invstg51feststellung_4::mvk_Regel_843(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kKettenregeln[0]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_845(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kKettenregeln[1]);
}

}  // namespace tazu_invstg51feststellung_4
