// Lines 332e to 332g of an Anlage WAGE entry, tied to the two declarations on
// whether the fund partial-exemption gain was determined for the investor.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/ertraege_anhaenge/OhneGewinn.h"
#include "rules/ertraege_anhaenge/Kettenbausteine.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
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


// The rows of this file's rules, in the order of the bodies below.
const OhneGewinnRegel kOhneTeilfreistellungsgewinnRegeln[] = {
    {"/FB/AT/EK/Eintragung/Erg_Ang_ohne_TFG/Regel_838", Frage::GruppeTrotzErmittlung, &kOhneTeilfreistellungsgewinn,
     "AuslEK_TFG", "10838",
     "Es wurde erklärt, dass der Fonds-Teilfreistellungsgewinn für den Anleger ermittelt und bekannt gemacht wurde. "
     "Eine Angabe in den Zeilen 332e, 332f und 332g ist daher nicht zulässig (($#0$. Anleger, $#1$. Anlage ATV, $#3$. "
     "Anlage WAGE)."},
    {"/FB/AT/EK/Eintragung/Erg_Ang_ohne_TFG/Regel_839", Frage::VeraeusserungKategorie9, &kOhneTeilfreistellungsgewinn,
     "AuslEK_TFG", "10839",
     "Im Fall der Veräußerung sind bei der Ertragskategorie 9 mangels Vorliegen ausgeschütteter oder "
     "ausschüttungsgleicher Erträge (Zeilen 315, 317, 318 und 320) keine Angaben zu den ausländischen "
     "Anleger-Teilfreistellungsgewinnen und ausländischen Steuern (Zeile 332e bis 332g) zulässig ($#0$. Anleger, $#1$. "
     "Anlage ATV, $#3$. Anlage WAGE)."},
    {"/FB/AT/EK/Eintragung/Erg_Ang_ohne_TFG/Regel_840", Frage::EinkuenfteOhneSteuer, &kOhneTeilfreistellungsgewinn,
     "AuslEK_TFG", "10840",
     "Die ausländischen Einkünfte und die anrechenbare ausländische Steuer müssen stets gemeinsam angegeben werden "
     "($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE)."},
    {"/FB/AT/EK/Eintragung/Erg_Ang_ohne_TFG/Regel_841", Frage::EinkuenfteFehlen, &kOhneTeilfreistellungsgewinn,
     "AuslEK_TFG", "10841",
     "Es wurde erklärt, dass der Fonds-Teilfreistellungsgewinn für den Anleger nicht ermittelt und bekannt gemacht "
     "wurde. Die Zeile 332e ist daher bei der Ertragskategorie 9 oder 9a und Unterkategorie 2 oder 3 anzugeben ($#0$. "
     "Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE)."},
    {"/FB/AT/EK/Eintragung/Erg_Ang_ohne_TFG/Regel_842", Frage::EinkuenfteUnzulaessig, &kOhneTeilfreistellungsgewinn,
     "AuslEK_TFG", "10842",
     "Angaben zu den ausländischen Anleger-Teilfreistellungsgewinnen (Zeile 332e) sind nur bei der Ertragskategorie 9 "
     "oder 9a und Unterkategorie 2 oder 3 zulässig ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE)."},
    {"/FB/AT/EK/Eintragung/Erg_Ang_ohne_TFG/Regel_844", Frage::SteuerFehlt, &kOhneTeilfreistellungsgewinn, "AuslSt_TFG",
     "10844",
     "Es wurde erklärt, dass der Fonds-Teilfreistellungsgewinn für den Anleger nicht ermittelt und bekannt gemacht "
     "wurde. Die Zeile 332f ist daher bei der Ertragskategorie 9 oder 9a und Unterkategorie 2 anzugeben ($#0$. "
     "Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE)."},
    {"/FB/AT/EK/Eintragung/Erg_Ang_ohne_TFG/Regel_846", Frage::AbzugsfaehigeFehlt, &kOhneTeilfreistellungsgewinn,
     "AbzFaehige_AuslSt_TFG", "10846",
     "Es wurde erklärt, dass der Fonds-Teilfreistellungsgewinn für den Anleger nicht ermittelt und bekannt gemacht "
     "wurde. Die Zeile 332g ist daher bei der Ertragskategorie 9 oder 9a und Unterkategorie 2 anzugeben ($#0$. "
     "Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE)."},
    {"/FB/AT/EK/Eintragung/Erg_Ang_ohne_TFG/Regel_847", Frage::AbzugsfaehigeUnzulaessig, &kOhneTeilfreistellungsgewinn,
     "AbzFaehige_AuslSt_TFG", "10847",
     "Eine Angabe zu der abzuziehenden ausländischen Steuer (Zeile 332g) ist nur bei der Ertragskategorie 9 oder 9a "
     "zulässig ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE)."},
};

}  // namespace

void R_tazu_invstg51feststellung_4::mvk_Regel_838(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeOhneGewinn(ctrl, indexes, kOhneTeilfreistellungsgewinnRegeln[0]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_839(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeOhneGewinn(ctrl, indexes, kOhneTeilfreistellungsgewinnRegeln[1]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_840(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeOhneGewinn(ctrl, indexes, kOhneTeilfreistellungsgewinnRegeln[2]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_841(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeOhneGewinn(ctrl, indexes, kOhneTeilfreistellungsgewinnRegeln[3]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_842(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeOhneGewinn(ctrl, indexes, kOhneTeilfreistellungsgewinnRegeln[4]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_843(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kKettenregeln[0]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_844(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeOhneGewinn(ctrl, indexes, kOhneTeilfreistellungsgewinnRegeln[5]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_845(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kKettenregeln[1]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_846(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeOhneGewinn(ctrl, indexes, kOhneTeilfreistellungsgewinnRegeln[6]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_847(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeOhneGewinn(ctrl, indexes, kOhneTeilfreistellungsgewinnRegeln[7]);
}

}  // namespace tazu_invstg51feststellung_4
