// Lines 332b to 332d of an Anlage WAGE entry, tied to the two declarations on
// whether the fund treaty gain was determined for the investor.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/ertraege_anhaenge/OhneGewinn.h"
#include "rules/ertraege_anhaenge/Teilsumme.h"
#include "rules/ertraege_anhaenge/Kettenbausteine.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace ertraege_anhaenge;

namespace {

// The rows of this file's chain rules, in the order of the bodies below.
// clang-format off
const Kettenregel kKettenregeln[] = {
    {"/FB/AT/EK/Eintragung/Erg_Ang_ohne_AbkG/Regel_827", kFehlerRegel, Raum::gruppe, "AuslEK_AbkG", "10827",
     "Der Betrag in Zeile 332b darf nicht größer sein als die in den ausgeschütteten und "
     "ausschüttungsgleichen Erträgen enthaltenen Anleger-Abkommensgewinne laut Zeile 327a "
     "($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::gegebenText, {"AbkommensgewinnErmittelt"}, {"2"}, {}, Equal},
      {Test::gegebenText, {"Fonds_Abkommensgewinn_Anlegerindividuell"}, {"2"}, {}, Equal},
      {Test::gegeben, {"AuslEK_AbkG", "AnlegerAbkommensgewinne"}},
      {Test::zahl, {}, {}, {}, Greater, {Betrag::feld, {"AuslEK_AbkG"}}, {Betrag::feld, {"AnlegerAbkommensgewinne"}}}}},
    {"/FB/AT/EK/Eintragung/Erg_Ang_ohne_AbkG/Regel_831", kFehlerRegel, Raum::gruppe, "AuslSt_AbkG", "10831",
     "Eine Angabe zu der anrechenbaren ausländischen Steuer (Zeile 332c) ist nur bei der "
     "Ertragskategorie 9 oder 9a und Unterkategorie 2 zulässig ($#0$. Anleger, $#1$. Anlage "
     "ATV, $#3$. Anlage WAGE).",
     {{Test::gegeben, {"AuslSt_AbkG"}},
      {Test::gegebenText, {"AbkommensgewinnErmittelt"}, {"2"}, {}, Equal},
      {Test::gegebenText, {"Fonds_Abkommensgewinn_Anlegerindividuell"}, {"2"}, {}, Equal},
      {Test::oder, {}, {}, {
        {Test::nichtInListe, {"Ertragskategorie"}, {"9", "9a"}},
        {Test::nichtInListe, {"Unterkategorie"}, {"2"}}}},
      {Test::gegeben, {"AuslEK_AbkG"}}}},
};
// clang-format on


// The rows of this file's rules, in the order of the bodies below.
const OhneGewinnRegel kOhneAbkommensgewinnRegeln[] = {
    {"/FB/AT/EK/Eintragung/Erg_Ang_ohne_AbkG/Regel_822", Frage::GruppeTrotzErmittlung, &kOhneAbkommensgewinn,
     "AuslEK_AbkG", "10822",
     "Es wurde erklärt, dass der Fonds-Abkommensgewinn für den Anleger ermittelt und bekannt gemacht wurde. Eine "
     "Angabe in den Zeilen 332b, 332c und 332d ist daher nicht zulässig (($#0$. Anleger, $#1$. Anlage ATV, $#3$. "
     "Anlage WAGE)."},
    {"/FB/AT/EK/Eintragung/Erg_Ang_ohne_AbkG/Regel_823", Frage::VeraeusserungKategorie9, &kOhneAbkommensgewinn,
     "AuslEK_AbkG", "10823",
     "Im Fall der Veräußerung sind bei der Ertragskategorie 9 mangels Vorliegen ausgeschütteter oder "
     "ausschüttungsgleicher Erträge (Zeilen 315, 317, 318 und 320) keine Angaben zu den ausländischen "
     "Anleger-Abkommensgewinnen und ausländischen Steuern (Zeile 332b bis 332d) zulässig ($#0$. Anleger, $#1$. Anlage "
     "ATV, $#3$. Anlage WAGE)."},
    {"/FB/AT/EK/Eintragung/Erg_Ang_ohne_AbkG/Regel_824", Frage::EinkuenfteOhneSteuer, &kOhneAbkommensgewinn,
     "AuslEK_AbkG", "10824",
     "Die ausländischen Einkünfte und die anrechenbare ausländische Steuer müssen stets gemeinsam angegeben werden "
     "($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE)."},
    {"/FB/AT/EK/Eintragung/Erg_Ang_ohne_AbkG/Regel_825", Frage::EinkuenfteFehlen, &kOhneAbkommensgewinn, "AuslEK_AbkG",
     "10825",
     "Es wurde erklärt, dass der Fonds-Abkommensgewinn für den Anleger nicht ermittelt und bekannt gemacht wurde. Die "
     "Zeile 332b ist daher bei der Ertragskategorie 9 oder 9a und Unterkategorie 2 oder 3 anzugeben ($#0$. Anleger, "
     "$#1$. Anlage ATV, $#3$. Anlage WAGE)."},
    {"/FB/AT/EK/Eintragung/Erg_Ang_ohne_AbkG/Regel_826", Frage::EinkuenfteUnzulaessig, &kOhneAbkommensgewinn,
     "AuslEK_AbkG", "10826",
     "Angaben zu den ausländischen Anleger-Abkommensgewinnen (Zeile 332b) sind nur bei der Ertragskategorie 9 oder 9a "
     "und Unterkategorie 2 oder 3 zulässig ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE)."},
    {"/FB/AT/EK/Eintragung/Erg_Ang_ohne_AbkG/Regel_830", Frage::SteuerFehlt, &kOhneAbkommensgewinn, "AuslSt_AbkG",
     "10830",
     "Es wurde erklärt, dass der Fonds-Abkommensgewinn für den Anleger nicht ermittelt und bekannt gemacht wurde. Die "
     "Zeile 332c ist daher bei der Ertragskategorie 9 oder 9a und Unterkategorie 2 anzugeben ($#0$. Anleger, $#1$. "
     "Anlage ATV, $#3$. Anlage WAGE)."},
    {"/FB/AT/EK/Eintragung/Erg_Ang_ohne_AbkG/Regel_834", Frage::AbzugsfaehigeFehlt, &kOhneAbkommensgewinn,
     "AbzFaehige_AuslSt_AbkG", "10834",
     "Es wurde erklärt, dass der Fonds-Abkommensgewinn für den Anleger nicht ermittelt und bekannt gemacht wurde. Die "
     "Zeile 332d ist daher bei der Ertragskategorie 9 oder 9a und Unterkategorie 2 anzugeben ($#0$. Anleger, $#1$. "
     "Anlage ATV, $#3$. Anlage WAGE)."},
    {"/FB/AT/EK/Eintragung/Erg_Ang_ohne_AbkG/Regel_835", Frage::AbzugsfaehigeUnzulaessig, &kOhneAbkommensgewinn,
     "AbzFaehige_AuslSt_AbkG", "10835",
     "Eine Angabe zu der abzuziehenden ausländischen Steuer (Zeile 332d) ist nur bei der Ertragskategorie 9 oder 9a "
     "zulässig ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE)."},
};

// The parts of the foreign income and taxes, in the order of the bodies below.
const Teilsumme kTeilsummen[] = {
    {"/FB/AT/EK/Eintragung/Erg_Ang_ohne_AbkG/Regel_828", true, "AuslEK_AbkG", "AuslEK_TFG", "AuslEK", "10828",
     "Die Beträge laut den Zeilen 332b und 332e müssen zusammengerechnet dem Betrag laut Zeile 328 entsprechen ($#0$. "
     "Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE)."},
    {"/FB/AT/EK/Eintragung/Erg_Ang_ohne_AbkG/Regel_829", false, "AuslEK_AbkG", "AuslEK_TFG", "AuslEK", "10829",
     "Die Beträge laut den Zeilen 332b und 332e dürfen zusammengerechnet nicht größer sein als der Betrag laut Zeile "
     "328 ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE)."},
    {"/FB/AT/EK/Eintragung/Erg_Ang_ohne_AbkG/Regel_832", true, "AuslSt_AbkG", "AuslSt_TFG", "AuslSt", "10832",
     "Die Beträge laut den Zeilen 332c und 332f müssen zusammengerechnet dem Betrag laut Zeile 329 entsprechen ($#0$. "
     "Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE)."},
    {"/FB/AT/EK/Eintragung/Erg_Ang_ohne_AbkG/Regel_833", false, "AuslSt_AbkG", "AuslSt_TFG", "AuslSt", "10833",
     "Die Beträge laut den Zeilen 332c und 332f dürfen zusammengerechnet nicht größer sein als der Betrag laut Zeile "
     "329 ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE)."},
    {"/FB/AT/EK/Eintragung/Erg_Ang_ohne_AbkG/Regel_836", true, "AbzFaehige_AuslSt_AbkG", "AbzFaehige_AuslSt_TFG",
     "AbzFaehigeAuslSt", "10836",
     "Die Beträge laut den Zeilen 332d und 332g müssen zusammengerechnet dem Betrag laut Zeile 331 entsprechen ($#0$. "
     "Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE)."},
    {"/FB/AT/EK/Eintragung/Erg_Ang_ohne_AbkG/Regel_837", false, "AbzFaehige_AuslSt_AbkG", "AbzFaehige_AuslSt_TFG",
     "AbzFaehigeAuslSt", "10837",
     "Die Beträge laut den Zeilen 332d und 332g dürfen zusammengerechnet nicht größer sein als der Betrag laut Zeile "
     "331 ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE)."},
};

}  // namespace

void R_tazu_invstg51feststellung_4::mvk_Regel_822(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeOhneGewinn(ctrl, indexes, kOhneAbkommensgewinnRegeln[0]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_823(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeOhneGewinn(ctrl, indexes, kOhneAbkommensgewinnRegeln[1]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_824(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeOhneGewinn(ctrl, indexes, kOhneAbkommensgewinnRegeln[2]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_825(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeOhneGewinn(ctrl, indexes, kOhneAbkommensgewinnRegeln[3]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_826(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeOhneGewinn(ctrl, indexes, kOhneAbkommensgewinnRegeln[4]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_827(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kKettenregeln[0]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_828(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeTeilsumme(ctrl, indexes, kTeilsummen[0]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_829(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeTeilsumme(ctrl, indexes, kTeilsummen[1]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_830(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeOhneGewinn(ctrl, indexes, kOhneAbkommensgewinnRegeln[5]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_831(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kKettenregeln[1]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_832(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeTeilsumme(ctrl, indexes, kTeilsummen[2]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_833(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeTeilsumme(ctrl, indexes, kTeilsummen[3]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_834(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeOhneGewinn(ctrl, indexes, kOhneAbkommensgewinnRegeln[6]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_835(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeOhneGewinn(ctrl, indexes, kOhneAbkommensgewinnRegeln[7]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_836(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeTeilsumme(ctrl, indexes, kTeilsummen[4]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_837(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeTeilsumme(ctrl, indexes, kTeilsummen[5]);
}

}  // namespace tazu_invstg51feststellung_4
