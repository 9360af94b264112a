// Lines 332b to 332d of an Anlage WAGE entry, tied to the two declarations on
// whether the fund treaty gain was determined for the investor.
#include "rules/gemeinsam/Regelquelle.h"
#include "rules/ertraege_anhaenge/OhneGewinn.h"
#include "rules/ertraege_anhaenge/Kettenbausteine.h"

namespace tazu_invstg51feststellung_4 {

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

// The parts of the foreign income and taxes, each with its rule that they
// equal the whole and its rule that they do not exceed it.
const Teilsumme kTeilsummen[] = {
    {"AuslEK_AbkG",
     "AuslEK_TFG",
     "AuslEK",
     {"/FB/AT/EK/Eintragung/Erg_Ang_ohne_AbkG/Regel_828", "10828",
      "Die Beträge laut den Zeilen 332b und 332e müssen zusammengerechnet dem Betrag laut Zeile 328 entsprechen ($#0$. "
      "Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE)."},
     {"/FB/AT/EK/Eintragung/Erg_Ang_ohne_AbkG/Regel_829", "10829",
      "Die Beträge laut den Zeilen 332b und 332e dürfen zusammengerechnet nicht größer sein als der Betrag laut Zeile "
      "328 ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE)."}},
    {"AuslSt_AbkG",
     "AuslSt_TFG",
     "AuslSt",
     {"/FB/AT/EK/Eintragung/Erg_Ang_ohne_AbkG/Regel_832", "10832",
      "Die Beträge laut den Zeilen 332c und 332f müssen zusammengerechnet dem Betrag laut Zeile 329 entsprechen ($#0$. "
      "Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE)."},
     {"/FB/AT/EK/Eintragung/Erg_Ang_ohne_AbkG/Regel_833", "10833",
      "Die Beträge laut den Zeilen 332c und 332f dürfen zusammengerechnet nicht größer sein als der Betrag laut Zeile "
      "329 ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE)."}},
    {"AbzFaehige_AuslSt_AbkG",
     "AbzFaehige_AuslSt_TFG",
     "AbzFaehigeAuslSt",
     {"/FB/AT/EK/Eintragung/Erg_Ang_ohne_AbkG/Regel_836", "10836",
      "Die Beträge laut den Zeilen 332d und 332g müssen zusammengerechnet dem Betrag laut Zeile 331 entsprechen ($#0$. "
      "Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE)."},
     {"/FB/AT/EK/Eintragung/Erg_Ang_ohne_AbkG/Regel_837", "10837",
      "Die Beträge laut den Zeilen 332d und 332g dürfen zusammengerechnet nicht größer sein als der Betrag laut Zeile "
      "331 ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE)."}},
};

}  // namespace

// Fires when both declarations are given as 2, both amounts are present and AuslEK_AbkG is
// strictly greater than AnlegerAbkommensgewinne. With 500 against 400 it reports at AuslEK_AbkG;
// 400 against 400 passes, because the row compares with Greater.
void R_tazu_invstg51feststellung_4::mvk_Regel_827(MainValidatorController& ctrl, const Indizes& indexes) const
{
    // The index is positional: row 0 carries id 10827 and row 1 carries 10831. A row inserted
    // before them makes this body run another rule unless the indexes here and in Regel_831 move
    // along.
    pruefeKette(ctrl, indexes, kKettenregeln[0]);
}

// Needs 332b, 332e and 328 all given, so a missing part leaves this rule silent. With 328 at 100,
// parts of 60 and 30 break it, while 60 and 40 pass.
void R_tazu_invstg51feststellung_4::mvk_Regel_828(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeTeilsumme(ctrl, indexes, kTeilsummen[0], Teilsummenregel::gleich);
}

// One given part is enough here, which covers entries that Regel_828 skips. With 328 at 100, a
// lone 332b of 120 breaks this rule alone, 70 and 50 break both rules, and 60 and 30 break
// Regel_828 alone.
void R_tazu_invstg51feststellung_4::mvk_Regel_829(MainValidatorController& ctrl, const Indizes& indexes) const
{
    // Shares row 0 with Regel_828; the last argument picks the question and with it the message. A
    // change to the row's three field names therefore changes both rules.
    pruefeTeilsumme(ctrl, indexes, kTeilsummen[0], Teilsummenregel::hoechstens);
}

// The two list tests sit under one "oder", so a single mismatch is enough: category 9 with
// subcategory 3 is reported, 9a with 2 is not. The chain also wants AuslEK_AbkG given, so a tax
// amount without the income does not fire it.
void R_tazu_invstg51feststellung_4::mvk_Regel_831(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kKettenregeln[1]);
}

// Compares 332c plus 332f with 329. A mismatch is reported at AuslSt_AbkG, the row's first part,
// even when the wrong figure was entered in 332f.
void R_tazu_invstg51feststellung_4::mvk_Regel_832(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeTeilsumme(ctrl, indexes, kTeilsummen[1], Teilsummenregel::gleich);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_833(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeTeilsumme(ctrl, indexes, kTeilsummen[1], Teilsummenregel::hoechstens);
}

// The whole is the field AbzFaehigeAuslSt, spelled without the underscore that both parts have
// after AbzFaehige; the row's strings have to keep that difference.
void R_tazu_invstg51feststellung_4::mvk_Regel_836(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeTeilsumme(ctrl, indexes, kTeilsummen[2], Teilsummenregel::gleich);
}

// Reaching the total is allowed: with 331 at 80, parts of 50 and 30 pass and parts of 50 and 40
// are reported.
void R_tazu_invstg51feststellung_4::mvk_Regel_837(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeTeilsumme(ctrl, indexes, kTeilsummen[2], Teilsummenregel::hoechstens);
}

}  // namespace tazu_invstg51feststellung_4
