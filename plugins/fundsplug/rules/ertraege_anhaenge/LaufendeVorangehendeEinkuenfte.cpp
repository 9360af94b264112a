// The income of the fiscal year (lines 307 to 309) and of the preceding one
// (lines 310 to 314) of an Anlage WAGE entry, and their tie to line 336.
#include "rules/gemeinsam/Regelquelle.h"
#include "rules/ertraege_anhaenge/Kettenbausteine.h"

namespace tazu_invstg51feststellung_4 {

using namespace ertraege_anhaenge;

namespace {

// The rows of this file's chain rules, in the order of the bodies below.
// clang-format off
const Kettenregel kLaufendeVorangehendeEinkuenfteRegeln[] = {
    {"/FB/AT/EK/Eintragung/Lfd/Regel_94", kFehlerRegel, Raum::gruppe, "SaldoEKVorEreignis", "10094",
     "Das Feld wurde falsch berechnet ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::gegeben, {"SaldoEKVorEreignis"}},
      {Test::einesGegeben, {"LfdEK", "Vortrag"}},
      {Test::zahl, {}, {}, {}, NotEqual,
       {Betrag::feld, {"SaldoEKVorEreignis"}},
       {Betrag::saldo, {"LfdEK", "+Vortrag"}}}}},
    {"/FB/AT/EK/Eintragung/Lfd/Regel_94a", kFehlerRegel, Raum::gruppe, "SaldoEKVorEreignis", "10094a",
     "Mangels Angabe in den Zeilen 307 und 308 dürfen die Einkünfte in Zeile 309 nicht "
     "angegeben werden ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::gegeben, {"SaldoEKVorEreignis"}},
      {Test::fehlt, {"Vortrag", "LfdEK"}}}},
    {"/FB/AT/EK/Eintragung/Lfd/Regel_94b", kFehlerRegel, Raum::gruppe, "SaldoEKVorEreignis", "10094b",
     "Das Feld muss angegeben werden ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::fehlt, {"SaldoEKVorEreignis"}},
      {Test::einesGegeben, {"LfdEK", "Vortrag"}}}},
    {"/FB/AT/EK/Eintragung/Lfd/Regel_95", kFehlerRegel, Raum::gruppe, "Vortrag", "10095",
     "Für die Ertragskategorie 1 bis 7, 8a, 9a, 10a oder 15 bis 19 wurde ein Bestand der noch "
     "nicht zur Ausschüttung verwendeten positiven Erträge zum Ende des vorangegangenen "
     "Geschäftsjahres angegeben. Einen solchen kann es jedoch bei einer dieser "
     "Ertragskategorien nicht geben. Ein Bestand der noch nicht ausgeglichenen negativen "
     "Erträge zum Ende des vorangegangenen Geschäftsjahres ist mit negativem Vorzeichen "
     "einzutragen ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::gegeben, {"/FB/AT/EK/Eintragung/Lfd"}},
      {Test::gegeben, {"Vortrag"}},
      {Test::zahl, {}, {}, {}, Greater, {Betrag::feld, {"Vortrag"}}, kNull},
      {Test::nichtInListe, {"Ertragskategorie"}, kBestandsKategorien}}},
    {"/FB/AT/EK/Eintragung/Lfd/Regel_439", kFehlerRegel, Raum::gruppe, "Vortrag", "10439",
     "Bei der Ertragskategorie 8, 9, 10 oder 11 bis 14 ist der Bestand der noch nicht zur "
     "Ausschüttung verwendeten positiven Erträge oder noch nicht nach § 41 InvStG "
     "ausgeglichenen negativen Erträge zum Ende des vorangegangenen Geschäftsjahres (Zeile "
     "308) anzugeben, wenn Angaben zu den fortgeschriebenen nach §§ 37 bis 41 Absatz 1 InvStG "
     "ermittelten Einkünften der maximal fünfzehn dem Geschäftsjahr der Feststellung "
     "vorangegangenen Geschäftsjahre (Zeile 336) gemacht wurden ($#0$. Anleger, $#1$. Anlage "
     "ATV, $#3$. Anlage WAGE).",
     {{Test::fehlt, {"Vortrag"}},
      {Test::gegebenInListe, {"Ertragskategorie"}, kBestandsKategorien},
      kSchlussOderAlleAnteileOhneVorpruefung,
      {Test::einesGegeben, {"EndeGJ_0*", "Start*", "Endbestand*"}}}},
    {"/FB/AT/EK/Eintragung/Lfd/Regel_440", kFehlerRegel, Raum::gruppe, "Vortrag", "10440",
     "Bei der Ertragskategorie 8, 9, 10 oder 11 bis 14 sind Angaben zu den fortgeschriebenen "
     "nach §§ 37 bis 41 Absatz 1 InvStG ermittelten Einkünften der maximal fünfzehn dem "
     "Geschäftsjahr der Feststellung vorangegangenen Geschäftsjahre (Zeile 336) zu machen, "
     "wenn ein Bestand der noch nicht zur Ausschüttung verwendeten positiven Erträge oder noch "
     "nicht nach § 41 InvStG ausgeglichenen negativen Erträge zum Ende des vorangegangenen "
     "Geschäftsjahres (Zeile 308) angegeben wurde ($#0$. Anleger, $#1$. Anlage ATV, $#3$. "
     "Anlage WAGE).",
     {{Test::gegeben, {"Vortrag"}},
      {Test::gegebenInListe, {"Ertragskategorie"}, kBestandsKategorien},
      kSchlussOderAlleAnteileOhneVorpruefung,
      {Test::fehlt, {"EndeGJ_0*", "Start*", "Endbestand*"}}}},
    {"/FB/AT/EK/Eintragung/Vorangehend/Regel_96", kFehlerRegel, Raum::gruppe, "Verfuegbar", "10096",
     "Das Feld wurde falsch berechnet ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::gegeben, {"Verfuegbar"}},
      {Test::gegeben, {"LfdEK"}},
      {Test::einesGegeben, {"VoranAusgeschuettet", "VoranPositivWeg", "VoranNegativWeg", "VoranSchlussa"}},
      {Test::zahl, {}, {}, {}, NotEqual, {Betrag::feld, {"Verfuegbar"}}, kVerfuegbar}}},
    {"/FB/AT/EK/Eintragung/Vorangehend/Regel_96a", kFehlerRegel, Raum::gruppe, "Verfuegbar", "10096a",
     "Das Feld muss angegeben werden ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::fehlt, {"Verfuegbar"}},
      {Test::gegeben, {"LfdEK"}},
      {Test::einesGegeben, {"VoranAusgeschuettet", "VoranPositivWeg", "VoranNegativWeg", "VoranSchlussa"}}}},
    {"/FB/AT/EK/Eintragung/Vorangehend/Regel_417", kFehlerRegel, Raum::gruppe, "Verfuegbar", "10417",
     "Das Feld wurde falsch berechnet ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::gegeben, {"Verfuegbar"}},
      {Test::fehlt, {"VoranAusgeschuettet", "VoranPositivWeg", "VoranNegativWeg", "VoranSchlussa"}},
      {Test::gegeben, {"SaldoEKVorEreignis"}},
      {Test::zahl, {}, {}, {}, NotEqual, {Betrag::feld, {"Verfuegbar"}}, {Betrag::feld, {"SaldoEKVorEreignis"}}}}},
    {"/FB/AT/EK/Eintragung/Vorangehend/Regel_417a", kFehlerRegel, Raum::gruppe, "Verfuegbar", "10417a",
     "Das Feld muss angegeben werden ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::fehlt, {"Verfuegbar"}},
      {Test::gegeben, {"SaldoEKVorEreignis"}},
      {Test::fehlt, {"VoranAusgeschuettet", "VoranPositivWeg", "VoranNegativWeg", "VoranSchlussa"}}}},
    {"/FB/AT/EK/Eintragung/Vorangehend/Regel_414", kFehlerRegel, Raum::gruppe, "VoranSchlussa", "10414",
     "Die Angabe der für die Ausschüttung für das vorangegangene Geschäftsjahr verwendeten "
     "Einkünfte (Zeile 313) ist nur für die Ertragskategorie 8, 9, 10 oder 11 bis 14 zulässig "
     "($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::gegeben, {"VoranSchlussa"}},
      {Test::gegebenNichtInListe, {"Ertragskategorie"}, kBestandsKategorien}}},
};
// clang-format on

}  // namespace

void R_tazu_invstg51feststellung_4::mvk_Regel_94(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kLaufendeVorangehendeEinkuenfteRegeln[0]);
}

// Covers the case that Regel_94 leaves out: the total is given while both of its operands are
// absent. The fehlt step needs both to be missing, so a single one of them is enough to keep this
// rule silent.
void R_tazu_invstg51feststellung_4::mvk_Regel_94a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kLaufendeVorangehendeEinkuenfteRegeln[1]);
}

// Completes the set with Regel_94 and Regel_94a: the total is absent though an operand is given.
// Where total and operands are all absent, none of the three reports.
void R_tazu_invstg51feststellung_4::mvk_Regel_94b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kLaufendeVorangehendeEinkuenfteRegeln[2]);
}

// Reports a carry-forward above zero for a category outside kBestandsKategorien. There 50 is
// reported, while 0 and -50 pass, since the comparison is strictly Greater. The category is not
// asked first whether it is given, unlike in Regel_439 and Regel_440.
void R_tazu_invstg51feststellung_4::mvk_Regel_95(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kLaufendeVorangehendeEinkuenfteRegeln[3]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_439(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kLaufendeVorangehendeEinkuenfteRegeln[4]);
}

// The reverse of Regel_439: the carry-forward is given, but the breakdown is wholly empty. The
// category and sale conditions are the same in both rows and have to change together, so that the
// two lines continue to require each other. A single value in the breakdown silences this rule.
void R_tazu_invstg51feststellung_4::mvk_Regel_440(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kLaufendeVorangehendeEinkuenfteRegeln[5]);
}

// Recomputes Verfuegbar by kVerfuegbar. With LfdEK 100, Vortrag 20, VoranAusgeschuettet 30,
// VoranPositivWeg 10, VoranNegativWeg 5 and VoranSchlussa 15 the steps are 120, 90, 80, 85 and 70,
// so anything but 70 is reported. LfdEK must be given, and at least one of the four preceding-year
// fields.
void R_tazu_invstg51feststellung_4::mvk_Regel_96(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kLaufendeVorangehendeEinkuenfteRegeln[6]);
}

// Asks for Verfuegbar under the conditions by which Regel_96 checks its value. If those conditions
// are changed in one row, the other has to follow, or a value could be demanded without being
// checked.
void R_tazu_invstg51feststellung_4::mvk_Regel_96a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kLaufendeVorangehendeEinkuenfteRegeln[7]);
}

// Takes the place of Regel_96 when none of the four preceding-year fields is given: nothing is
// then to be deducted, and Verfuegbar must equal SaldoEKVorEreignis. With a balance of 70, a value
// of 65 is reported. The fehlt step keeps the two computations from applying to the same entry.
void R_tazu_invstg51feststellung_4::mvk_Regel_417(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kLaufendeVorangehendeEinkuenfteRegeln[8]);
}

// The demand that goes with Regel_417. It hangs on SaldoEKVorEreignis and not on LfdEK as in
// Regel_96a, so an entry with only a carry-forward is covered once its balance is given.
void R_tazu_invstg51feststellung_4::mvk_Regel_417a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kLaufendeVorangehendeEinkuenfteRegeln[9]);
}

// Reports VoranSchlussa for a category outside kBestandsKategorien. gegebenNichtInListe needs the
// category to be given, so an entry without one is not reported here. The amount itself plays no
// part: a given 0 counts like any other value.
void R_tazu_invstg51feststellung_4::mvk_Regel_414(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kLaufendeVorangehendeEinkuenfteRegeln[10]);
}

}  // namespace tazu_invstg51feststellung_4
