// The supplementary information of an Anlage WAGE entry, lines 323 to 332:
// lines demanded or forbidden by income category, sub-category and investor
// kind, and amounts held against the income use of lines 315 to 320.
#include "rules/gemeinsam/Regelquelle.h"
#include "rules/ertraege_anhaenge/Kettenbausteine.h"

namespace tazu_invstg51feststellung_4 {

using namespace ertraege_anhaenge;

namespace {

// The rows of this file's chain rules, in the order of the bodies below.
// clang-format off
const Kettenregel kAuslaendischeEinkuenfteRegeln[] = {
    {"/FB/AT/EK/Eintragung/Erg_Ang/Regel_401", kFehlerRegel, Raum::gruppe, "QST_FIKTIV", "10401",
     "Die Zeile 330 ist bei der Ertragskategorie 1 bis 4, 8 bis 14 oder 16 bis 19 und "
     "Unterkategorie 2 oder 3 anzugeben ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::fehlt, {"QST_FIKTIV"}},
      {Test::gegeben, {"Ertragskategorie", "Unterkategorie"}},
      {Test::inListe, {"Ertragskategorie"}, kAuslandsKategorien},
      {Test::inListe, {"Unterkategorie"}, {"2", "3"}},
      {Test::gegeben, {"AuslEK"}}}},
    {"/FB/AT/EK/Eintragung/Erg_Ang/Regel_403", kFehlerRegel, Raum::gruppe, "InlBetEinImmoErtMitAnspruch", "10403",
     "Die Zeile 324 ist im Fall der Ertragskategorie 5 oder 6 anzugeben ($#0$. Anleger, $#1$. "
     "Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::fehlt, {"InlBetEinImmoErtMitAnspruch"}},
      {Test::gegebenInListe, {"Ertragskategorie"}, {"5", "6"}},
      {Test::einesGegeben, {"AusgeschuettetErtrag", "VeraeusserungZufluss", "AglE"}}}},
    {"/FB/AT/EK/Eintragung/Erg_Ang/Regel_404", kFehlerRegel, Raum::gruppe, "InlBetEinImmoErtOhneAnspruch", "10404",
     "Die Zeile 326 ist im Fall der Ertragskategorie 5 oder 6 anzugeben ($#0$. Anleger, $#1$. "
     "Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::fehlt, {"InlBetEinImmoErtOhneAnspruch"}},
      {Test::gegebenInListe, {"Ertragskategorie"}, {"5", "6"}},
      {Test::einesGegeben, {"AusgeschuettetErtrag", "VeraeusserungZufluss", "AglE"}}}},
    {"/FB/AT/EK/Eintragung/Erg_Ang/Regel_405", kFehlerRegel, Raum::gruppe, "GewStmit", "10405",
     "Die Zeile 325 ist anzugeben, wenn im Fall der Ertragskategorie 5, Unterkategorie 4 und "
     "Art des Anleges 1 auch eine Eintragung in Zeile 324 vorhanden ist ($#0$. Anleger, $#1$. "
     "Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::fehlt, {"GewStmit"}},
      {Test::gegeben, {"Ertragskategorie", "Unterkategorie"}},
      {Test::gegebenText, {"Anlegerart"}, {"1"}, {}, Equal},
      {Test::gegeben, {"InlBetEinImmoErtMitAnspruch"}},
      {Test::inListe, {"Ertragskategorie"}, {"5"}},
      {Test::inListe, {"Unterkategorie"}, {"4"}}}},
    {"/FB/AT/EK/Eintragung/Erg_Ang/Regel_406", kFehlerRegel, Raum::gruppe, "GewStohne", "10406",
     "Die Zeile 327 ist anzugeben, wenn im Fall der Ertragskategorie 5, Unterkategorie 4 und "
     "Art des Anleges 1 auch eine Eintragung in Zeile 326 vorhanden ist ($#0$. Anleger, $#1$. "
     "Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::fehlt, {"GewStohne"}},
      {Test::gegeben, {"Ertragskategorie", "Unterkategorie"}},
      {Test::gegebenText, {"Anlegerart"}, {"1"}, {}, Equal},
      {Test::gegeben, {"InlBetEinImmoErtOhneAnspruch"}},
      {Test::inListe, {"Ertragskategorie"}, {"5"}},
      {Test::inListe, {"Unterkategorie"}, {"4"}}}},
    {"/FB/AT/EK/Eintragung/Erg_Ang/Regel_407", kFehlerRegel, Raum::gruppe, "GewSt8b", "10407",
     "Die Zeile 323 ist bei der Ertragskategorie 3 und Art des Anleges 1 anzugeben ($#0$. "
     "Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::fehlt, {"GewSt8b"}},
      {Test::gegeben, {"Ertragskategorie"}},
      {Test::gegebenText, {"Anlegerart"}, {"1"}, {}, Equal},
      {Test::inListe, {"Ertragskategorie"}, {"3"}},
      {Test::einesGegeben, {"AusgeschuettetErtrag", "VeraeusserungZufluss", "AglE"}}}},
    {"/FB/AT/EK/Eintragung/Erg_Ang/Regel_408", kFehlerRegel, Raum::gruppe, "GewSt8b", "10408",
     "Der Betrag in Zeile 323 darf nicht größer als die Summe der Beträge laut den Zeilen 315, "
     "317 und 318 sein ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::gegeben, {"GewSt8b"}},
      {Test::einesGegeben, {"AusgeschuettetErtrag", "VeraeusserungZufluss", "AglE"}},
      {Test::zahl, {}, {}, {}, Greater,
       {Betrag::feld, {"GewSt8b"}},
       {Betrag::saldo, {"AusgeschuettetErtrag", "+VeraeusserungZufluss", "+AglE"}}}}},
    {"/FB/AT/EK/Eintragung/Erg_Ang/Regel_409", kFehlerRegel, Raum::gruppe, "AuslEK", "10409",
     "Die Zeile 328 ist im Fall der Ertragskategorie 1 bis 4, 8 bis 14 oder 16 bis 19 und "
     "Unterkategorie 2 oder 3 anzugeben ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::fehlt, {"AuslEK"}},
      {Test::gegeben, {"Ertragskategorie", "Unterkategorie"}},
      {Test::inListe, {"Ertragskategorie"}, kAuslandsKategorien},
      {Test::inListe, {"Unterkategorie"}, {"2", "3"}},
      {Test::einesGegeben, {"AusgeschuettetErtrag", "VeraeusserungZufluss", "AglE", "Zufluss15"}}}},
    {"/FB/AT/EK/Eintragung/Erg_Ang/Regel_410", kFehlerRegel, Raum::gruppe, "AuslSt", "10410",
     "Die Zeile 329 ist bei der Ertragskategorie 1 bis 4, 8 bis 14 oder 16 bis 19 und "
     "Unterkategorie 2 anzugeben ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::fehlt, {"AuslSt"}},
      {Test::gegeben, {"Ertragskategorie", "Unterkategorie"}},
      {Test::inListe, {"Ertragskategorie"}, kAuslandsKategorien},
      {Test::inListe, {"Unterkategorie"}, {"2"}},
      {Test::gegeben, {"AuslEK"}}}},
    {"/FB/AT/EK/Eintragung/Erg_Ang/Regel_411", kFehlerRegel, Raum::gruppe, "AbzFaehigeAuslSt", "10411",
     "Die Zeile 331 ist bei der Ertragskategorie 1 bis 4, 8 bis 14 oder 16 bis 19 und "
     "Unterkategorie 2 anzugeben ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::fehlt, {"AbzFaehigeAuslSt"}},
      {Test::gegeben, {"Ertragskategorie", "Unterkategorie"}},
      {Test::inListe, {"Ertragskategorie"}, kAuslandsKategorien},
      {Test::inListe, {"Unterkategorie"}, {"2"}},
      {Test::einesGegeben, {"AusgeschuettetErtrag", "VeraeusserungZufluss", "AglE", "Zufluss15"}}}},
    {"/FB/AT/EK/Eintragung/Erg_Ang/Regel_412", kFehlerRegel, Raum::gruppe, "AuslSt", "10412",
     "Eine Angabe zu der anrechenbaren ausländischen Steuer (Zeile 329) ist nur bei der "
     "Ertragskategorie 1 bis 4, 8 bis 14 oder 16 bis 19 und Unterkategorie 2 zulässig ($#0$. "
     "Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::gegeben, {"AuslSt"}},
      {Test::gegeben, {"Ertragskategorie", "Unterkategorie"}},
      {Test::oder, {}, {}, {
        {Test::nichtInListe, {"Ertragskategorie"}, kAuslandsKategorien},
        {Test::text, {"Unterkategorie"}, {"2"}, {}, NotEqual}}}}},
    {"/FB/AT/EK/Eintragung/Erg_Ang/Regel_413", kFehlerRegel, Raum::gruppe, "AbzFaehigeAuslSt", "10413",
     "Die Zeile 331 ist nur bei der Ertragskategorie 1 bis 4, 8 bis 14 oder 16 bis 19 zulässig "
     "($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::gegeben, {"AbzFaehigeAuslSt"}},
      {Test::gegebenNichtInListe, {"Ertragskategorie"}, kAuslandsKategorien}}},
    {"/FB/AT/EK/Eintragung/Erg_Ang/Regel_441", kFehlerRegel, Raum::gruppe, "InlBetEinImmoErtMitAnspruch", "10441",
     "Die Beträge laut den Zeilen 324 und 326 müssen zusammengerechnet der Summe der Beträge "
     "laut den Zeilen 315, 317 und 318 entsprechen ($#0$. Anleger, $#1$. Anlage ATV, $#3$. "
     "Anlage WAGE).",
     {{Test::gegeben, {"InlBetEinImmoErtMitAnspruch"}},
      {Test::gegeben, {"InlBetEinImmoErtOhneAnspruch"}},
      {Test::einesGegeben, {"AusgeschuettetErtrag", "VeraeusserungZufluss", "AglE"}},
      {Test::zahl, {}, {}, {}, NotEqual,
       {Betrag::saldo, {"InlBetEinImmoErtMitAnspruch", "+InlBetEinImmoErtOhneAnspruch"}},
       {Betrag::summe, {"AusgeschuettetErtrag", "VeraeusserungZufluss", "AglE"}}}}},
    {"/FB/AT/EK/Eintragung/Erg_Ang/Regel_442", kFehlerRegel, Raum::gruppe, "AuslEK", "10442",
     "Der Betrag in Zeile 328 darf nicht größer sein als die Summe der Beträge laut den Zeilen "
     "315, 317, 318 und 320 ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::gegeben, {"AuslEK"}},
      {Test::einesGegeben, {"AusgeschuettetErtrag", "VeraeusserungZufluss", "AglE", "Zufluss15"}},
      {Test::zahl, {}, {}, {}, Greater,
       {Betrag::feld, {"AuslEK"}},
       {Betrag::summe, {"AusgeschuettetErtrag", "VeraeusserungZufluss", "AglE", "Zufluss15"}}}}},
    {"/FB/AT/EK/Eintragung/Erg_Ang/Regel_443", kFehlerRegel, Raum::gruppe, "AuslEK", "10443",
     "Im Fall der Veräußerung sind bei der Ertragskategorie 8, 9, 10 oder 11 bis 14 mangels "
     "Vorliegen ausgeschütteter oder ausschüttungsgleicher Erträge (Zeilen 315, 317, 318 und "
     "320) keine Angaben zu den ausländischen Einkünften und ausländischen Steuern (Zeile 328 "
     "bis 330) zulässig ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::einesGegeben, {"AuslEK", "AuslSt", "AbzFaehigeAuslSt", "QST_FIKTIV"}},
      {Test::gegebenText, {"Ertragsverwendung"}, {"2"}, {}, Equal},
      {Test::gegebenInListe, {"Ertragskategorie"}, kBestandsKategorien}}},
    {"/FB/AT/EK/Eintragung/Erg_Ang/Regel_444", kFehlerRegel, Raum::gruppe, "ImmoErtraegevonZSIFanDSIF", "10444",
     "Der Betrag laut Zeile 332 muss der Summe der Beträge laut den Zeilen 315, 317 und 318 "
     "entsprechen ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::gegeben, {"ImmoErtraegevonZSIFanDSIF"}},
      {Test::einesGegeben, {"AusgeschuettetErtrag", "VeraeusserungZufluss", "AglE"}},
      {Test::zahl, {}, {}, {}, NotEqual,
       {Betrag::feld, {"ImmoErtraegevonZSIFanDSIF"}},
       {Betrag::summe, {"AusgeschuettetErtrag", "VeraeusserungZufluss", "AglE"}}}}},
};
// clang-format on

}  // namespace

void R_tazu_invstg51feststellung_4::mvk_Regel_401(MainValidatorController& ctrl, const Indizes& indexes) const
{
    // The index is the only link between the method and its row. The rule numbers have gaps, 402
    // for instance has no row, so the index cannot be worked out from the number.
    pruefeKette(ctrl, indexes, kAuslaendischeEinkuenfteRegeln[0]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_403(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAuslaendischeEinkuenfteRegeln[1]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_404(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAuslaendischeEinkuenfteRegeln[2]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_405(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAuslaendischeEinkuenfteRegeln[3]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_406(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAuslaendischeEinkuenfteRegeln[4]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_407(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAuslaendischeEinkuenfteRegeln[5]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_408(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAuslaendischeEinkuenfteRegeln[6]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_409(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAuslaendischeEinkuenfteRegeln[7]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_410(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAuslaendischeEinkuenfteRegeln[8]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_411(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAuslaendischeEinkuenfteRegeln[9]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_412(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAuslaendischeEinkuenfteRegeln[10]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_413(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAuslaendischeEinkuenfteRegeln[11]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_441(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAuslaendischeEinkuenfteRegeln[12]);
}

// An upper limit like Regel_408, but with Zufluss15 as a fourth term, in step with Regel_409. With
// 70, 20, 10 and 50 the limit is 150; without the last term a valid amount of 120 would be
// reported. Equality passes, since the whole income may come from abroad.
void R_tazu_invstg51feststellung_4::mvk_Regel_442(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAuslaendischeEinkuenfteRegeln[13]);
}

// One filled field out of the four is enough, and the message always goes to AuslEK. The decision
// rests on the use "2" together with a category in kBestandsKategorien; the income lines named in
// the message are not read.
void R_tazu_invstg51feststellung_4::mvk_Regel_443(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAuslaendischeEinkuenfteRegeln[14]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_444(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAuslaendischeEinkuenfteRegeln[15]);
}

}  // namespace tazu_invstg51feststellung_4
