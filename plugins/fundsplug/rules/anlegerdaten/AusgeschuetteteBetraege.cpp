// The distributed amounts of the running tax bases of each Anlage ATV against
// the transparency options, the way deduction amounts are determined, the
// income use and the previous year's stock.
#include "rules/gemeinsam/Regelquelle.h"

namespace tazu_invstg51feststellung_4 {

namespace {

// The rows of this file's chain rules, in the order of the bodies below.
// clang-format off
const Kettenregel kAusgeschuetteteBetragsRegeln[] = {
    {"/FB/AT/BGrl/KStLfd/Regel_325", kFehlerRegel, Raum::anlagenATV, "KSt_ZurechBetraege", "10325",
     "Ausgeschüttete Zurechnungsbeträge im Sinne des § 35 Absatz 3 InvStG (Zeile 150, 173 und/oder "
     "193) dürfen nur bei wirksam ausgeübter Transparenzoption nach § 30 Absatz 1, 4 und 5 InvStG "
     "eingegeben werden ($#0$. Anleger, $#1$. Anlage ATV).",
     {{Test::gegeben, {"/FB/AT"}},
      {Test::einesGegeben, {"KSt_ZurechBetraege", "EStLfdBV_ZurechBetraege", "EStLfdPV_ZurechBetraege"}},
      {Test::gegebenText, {"TO"}, {"2"}}}},
    {"/FB/AT/BGrl/KStLfd/Regel_326", kFehlerRegel, Raum::anlagenATV, "KSt_ZurechBetraege", "10326",
     "Ausgeschüttete Zurechnungsbeträge im Sinne des § 35 Absatz 3 InvStG (Zeile 150, 173 und/oder "
     "193) wurden nicht angegeben, obwohl erklärt wurde, dass die Transparenzoption nach § 30 "
     "Absatz 1, 4 und 5 InvStG ausgeübt wurde ($#0$. Anleger, $#1$. Anlage ATV).",
     {{Test::gegeben, {"/FB/AT/BGrl/KStLfd"}},
      {Test::einesFehlt, {"KSt_ZurechBetraege", "EStLfdBV_ZurechBetraege", "EStLfdPV_ZurechBetraege"}},
      {Test::inListe, {"Ertragsverwendung"}, {"1", "3", "5"}},
      {Test::gegebenText, {"TO"}, {"1"}}}},
    {"/FB/AT/BGrl/KStLfd/Regel_327", kFehlerRegel, Raum::anlagenATV, "KSt_ImmoZurechBetraege", "10327",
     "Ausgeschüttete Immobilien-Zurechnungsbeträge im Sinne des § 35 Absatz 3a InvStG (Zeile 151, "
     "174 und/oder 194) dürfen nur bei wirksam ausgeübter Immobilien-Transparenzoption nach § 33 "
     "Absatz 2 Satz 3 und Absatz 4 Satz 1 InvStG eingegeben werden ($#0$. Anleger, $#1$. Anlage "
     "ATV).",
     {{Test::gegeben, {"/FB/AT"}},
      {Test::einesGegeben, {"KSt_ImmoZurechBetraege", "EStLfdBV_ImmoZurechBetraege", "EStLfdPV_ImmoZurechBetraege"}},
      {Test::oder, {}, {}, {{Test::gegebenText, {"ImmoTO"}, {"2"}}, {Test::fehlt, {"ImmoTO"}}}}}},
    {"/FB/AT/BGrl/KStLfd/Regel_328", kFehlerRegel, Raum::anlagenATV, "KSt_ImmoZurechBetraege", "10328",
     "Ausgeschüttete Immobilien-Zurechnungsbeträge im Sinne des § 35 Absatz 3a InvStG (Zeile 151, "
     "174 und/oder 194) wurden nicht angegeben, obwohl erklärt wurde, dass die "
     "Immobilien-Transparenzoption nach § 33 Absatz 2 Satz 3 und Absatz 4 Satz 1 InvStG ausgeübt "
     "wurde ($#0$. Anleger, $#1$. Anlage ATV).",
     {{Test::gegeben, {"/FB/AT/BGrl/KStLfd"}},
      {Test::einesFehlt, {"KSt_ImmoZurechBetraege", "EStLfdBV_ImmoZurechBetraege", "EStLfdPV_ImmoZurechBetraege"}},
      {Test::inListe, {"Ertragsverwendung"}, {"1", "3", "5"}},
      {Test::gegebenText, {"ImmoTO"}, {"1"}}}},
    {"/FB/AT/BGrl/KStLfd/Regel_329", kFehlerRegel, Raum::anlagenATV, "KSt_Absetzungsbetraege", "10329",
     "Ausgeschüttete Absetzungsbeträge im Sinne des § 35 Absatz 4 InvStG (Zeile 152, 175 und/oder "
     "195) dürfen nur eingegeben werden, wenn die Ermittlung der Absetzungsbeträge objektbezogen "
     "oder ertragskategoriebezogen vorgenommen wurde. Für Geschäftsjahre, die vor dem 01.01.2024 "
     "enden, können die ausgeschütteten Absetzungsbeträge im Sinne des § 35 Absatz 4 InvStG auch "
     "eingegeben werden, wenn die Ermittlung der Absetzungsbeträge nach der "
     "Nichtbeanstandungsregel laut Randziffer 35.37 des BMF-Schreibens vom 21.05.2019, BStBl I "
     "2019, 527, in der für das Geschäftsjahr der Feststellung gültigen Fassung erfolgt ($#0$. "
     "Anleger, $#1$. Anlage ATV).",
     {{Test::gegeben, {"/FB/AT"}},
      {Test::einesGegeben, {"KSt_Absetzungsbetraege", "EStLfdBV_Absetzungsbetraege", "EStLfdPV_Absetzungsbetraege"}},
      {Test::gegebenText, {"ErmittlungAbsetzungsbetraege"}, {"3"}}}},
    {"/FB/AT/BGrl/KStLfd/Regel_331", kFehlerRegel, Raum::anlagenATV, "KSt_agEderVJ", "10331",
     "Die ausgeschütteten ausschüttungsgleichen Erträge der Vorjahre können maximal der Summe der "
     "noch nicht zur Ausschüttung verwendeten ausschüttungsgleichen Erträge zum Ende des "
     "vorangegangenen Geschäftsjahres (Zeile 57) entsprechen ($#0$. Anleger, $#1$. Anlage ATV).",
     {{Test::gegeben, {"/FB/AT/BGrl/KStLfd"}},
      {Test::gegeben, {"KSt_agEderVJ"}},
      {Test::gegeben, {"KSt_VJ"}},
      {Test::zahl, {}, {}, {}, Less, {Betrag::feld, {"KSt_VJ"}}, {Betrag::feld, {"KSt_agEderVJ"}}}}},
    {"/FB/AT/BGrl/EStLfdBV/Regel_334", kFehlerRegel, Raum::anlagenATV, "EStLfdBV_agEderVJ", "10334",
     "Die ausgeschütteten ausschüttungsgleichen Erträge der Vorjahre können maximal der Summe der "
     "noch nicht zur Ausschüttung verwendeten ausschüttungsgleichen Erträge zum Ende des "
     "vorangegangenen Geschäftsjahres (Zeile 65) entsprechen ($#0$. Anleger, $#1$. Anlage ATV).",
     {{Test::gegeben, {"/FB/AT/BGrl/EStLfdBV"}},
      {Test::gegeben, {"EStLfdBV_agEderVJ"}},
      {Test::gegeben, {"NPBV_VJ"}},
      {Test::zahl, {}, {}, {}, Less, {Betrag::feld, {"NPBV_VJ"}}, {Betrag::feld, {"EStLfdBV_agEderVJ"}}}}},
    {"/FB/AT/BGrl/KStLfd/Regel_333", kFehlerRegel, Raum::anlagenATV, "KSt_ZurechBetraege", "10333",
     "Die Zeilen 150 bis 154 dürfen nur im Fall einer Zwischenausschüttung, Schlussausschüttung "
     "oder Teilausschüttung eingegeben werden ($#0$. Anleger, $#1$. Anlage ATV).",
     {{Test::gegeben, {"/FB/AT/BGrl/KStLfd"}},
      {Test::einesGegeben, {"KSt_ZurechBetraege", "KSt_ImmoZurechBetraege", "KSt_Absetzungsbetraege", "KSt_agEderVJ", "KSt_Substanzbetraege"}},
      {Test::nichtInListe, {"Ertragsverwendung"}, {"1", "3", "5"}}}},
    {"/FB/AT/BGrl/EStLfdBV/Regel_337", kFehlerRegel, Raum::anlagenATV, "EStLfdBV_ZurechBetraege", "10337",
     "Die Zeilen 173 bis 177 dürfen nur im Fall einer Zwischenausschüttung, Schlussausschüttung "
     "oder Teilausschüttung eingegeben werden ($#0$. Anleger, $#1$. Anlage ATV).",
     {{Test::gegeben, {"/FB/AT/BGrl/EStLfdBV"}},
      {Test::einesGegeben, {"EStLfdBV_ZurechBetraege", "EStLfdBV_ImmoZurechBetraege", "EStLfdBV_Absetzungsbetraege", "EStLfdBV_agEderVJ", "EStLfdBV_Substanzbetraege"}},
      {Test::nichtInListe, {"Ertragsverwendung"}, {"1", "3", "5"}}}},
};
// clang-format on


}  // namespace

// One given amount out of the three is enough when TO is "2". The error is attached to
// KSt_ZurechBetraege even if, for example, only EStLfdPV_ZurechBetraege was entered, because a row
// names a single field to report.
void R_tazu_invstg51feststellung_4::mvk_Regel_325(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAusgeschuetteteBetragsRegeln[0]);
}

// The reverse of Regel_325, with TO "1". It asks for one missing amount, not for all three
// missing: with KSt_ZurechBetraege and EStLfdBV_ZurechBetraege given and EStLfdPV_ZurechBetraege
// absent, the rule still reports. The income use must be "1", "3" or "5", so an annex with "4" is
// left alone, and the gate is the KStLfd group instead of the whole annex.
void R_tazu_invstg51feststellung_4::mvk_Regel_326(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAusgeschuetteteBetragsRegeln[1]);
}

// Same shape as Regel_325 for the ImmoZurechBetraege, but the option test is a nested alternative:
// ImmoTO "2" or no ImmoTO at all. An amount entered without any statement on ImmoTO is therefore
// reported too.
void R_tazu_invstg51feststellung_4::mvk_Regel_327(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAusgeschuetteteBetragsRegeln[2]);
}

// Follows Regel_326 with ImmoTO in place of TO. An absent ImmoTO does not match here, since the
// row asks for the answer "1"; that case belongs to Regel_327. So for one annex the two rules
// cannot both report, as they need different answers.
void R_tazu_invstg51feststellung_4::mvk_Regel_328(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAusgeschuetteteBetragsRegeln[3]);
}

// Reports an entered amount only for the answer "3" in ErmittlungAbsetzungsbetraege. The financial
// years mentioned in the message are an explanation for the reader; the row itself tests no date.
void R_tazu_invstg51feststellung_4::mvk_Regel_329(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAusgeschuetteteBetragsRegeln[4]);
}

// The comparison is written from the stock's side: the error is KSt_VJ less than KSt_agEderVJ. A
// stock of 500 with 600 distributed is reported, while 500 with 500 passes because Less is strict.
// Both fields are first required to be given, so an absent stock is not treated as zero and leads
// to no report from this rule.
void R_tazu_invstg51feststellung_4::mvk_Regel_331(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAusgeschuetteteBetragsRegeln[5]);
}

// The same check for the EStLfdBV group, but the stock field is called NPBV_VJ and does not carry
// the prefix of the amount. The subscripts do not follow the rule numbers here: Regel_334 is row 6
// and Regel_333 is row 7, so sorting the table by number would swap the two rules.
void R_tazu_invstg51feststellung_4::mvk_Regel_334(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAusgeschuetteteBetragsRegeln[6]);
}

// Covers five amounts of the KSt column, two more kinds than the option rules above: KSt_agEderVJ
// and KSt_Substanzbetraege. Any one of them is reported when the income use is outside "1", "3"
// and "5". For example, KSt_Substanzbetraege with the use "4" is an error, with the use "5" it is
// not.
void R_tazu_invstg51feststellung_4::mvk_Regel_333(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAusgeschuetteteBetragsRegeln[7]);
}

// The counterpart of Regel_333 for the five EStLfdBV amounts, behind its own group. The list of
// income uses is repeated in both rows and in Regel_326 and Regel_328, so a new kind of
// distribution has to be added in all four.
void R_tazu_invstg51feststellung_4::mvk_Regel_337(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAusgeschuetteteBetragsRegeln[8]);
}

}  // namespace tazu_invstg51feststellung_4
