// The income of the fiscal year (lines 307 to 309) and of the preceding one
// (lines 310 to 314) of an Anlage WAGE entry, and their tie to line 336.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "ruleruntime/core/ValueLists.h"
#include "rules/ertraege_anhaenge/Positionen.h"
#include "rules/ertraege_anhaenge/Saldo.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace ertraege_anhaenge;

void R_tazu_invstg51feststellung_4::mvk_Regel_94(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Lfd/Regel_94", kFehlerRegel);
    if (!eintraege(frame, indexes, 2)) return;
    const FieldReference saldoEKVorEreignis = relativeRef("SaldoEKVorEreignis", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList saldoEKVorEreignisOnly{saldoEKVorEreignis};
    const FieldReference lfdEK = relativeRef("LfdEK", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference vortrag = relativeRef("Vortrag", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList lfdUndVortrag{lfdEK, vortrag};
    frame.reportWhere("SaldoEKVorEreignis", "10094",
                      "Das Feld wurde falsch berechnet ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, saldoEKVorEreignisOnly))) return false;
                          if (!holds(ctrl.anyGiven(s, lfdUndVortrag))) return false;
                          const IXORationalNumber abgeleitet = Saldo(ctrl, s, lfdEK).plus(vortrag).wert();
                          return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, saldoEKVorEreignis), abgeleitet));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_94a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Lfd/Regel_94a", kFehlerRegel);
    if (!eintraege(frame, indexes, 2)) return;
    const FieldReference saldoEKVorEreignis = relativeRef("SaldoEKVorEreignis", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList saldoEKVorEreignisOnly{saldoEKVorEreignis};
    const FieldReference vortrag = relativeRef("Vortrag", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference lfdEK = relativeRef("LfdEK", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList vortragUndLfd{vortrag, lfdEK};
    frame.reportWhere("SaldoEKVorEreignis", "10094a",
                      "Mangels Angabe in den Zeilen 307 und 308 dürfen die Einkünfte in Zeile 309 nicht "
                      "angegeben werden ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, saldoEKVorEreignisOnly))) return false;
                          return holds(ctrl.allAbsent(s, vortragUndLfd));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_94b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Lfd/Regel_94b", kFehlerRegel);
    if (!eintraege(frame, indexes, 2)) return;
    const FieldReference saldoEKVorEreignis = relativeRef("SaldoEKVorEreignis", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList saldoEKVorEreignisOnly{saldoEKVorEreignis};
    const FieldReference lfdEK = relativeRef("LfdEK", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference vortrag = relativeRef("Vortrag", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList lfdUndVortrag{lfdEK, vortrag};
    frame.reportWhere("SaldoEKVorEreignis", "10094b",
                      "Das Feld muss angegeben werden ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allAbsent(s, saldoEKVorEreignisOnly))) return false;
                          return holds(ctrl.anyGiven(s, lfdUndVortrag));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_95(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Lfd/Regel_95", kFehlerRegel);
    if (!eintraege(frame, indexes, 2)) return;
    const FieldReference lfd = absoluteRef("/FB/AT/EK/Eintragung/Lfd", {kCur, kCur, 1, kCur, 1});
    const ReferenceList lfdOnly{lfd};
    const FieldReference vortrag = relativeRef("Vortrag", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList vortragOnly{vortrag};
    const IXORationalNumber null("0");
    const StringValueSet bestandsKategorien = makeValueSet("8", "9", "10", "11", "12", "13", "14");
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    frame.reportWhere("Vortrag", "10095",
                      "Für die Ertragskategorie 1 bis 7, 8a, 9a, 10a oder 15 bis 19 wurde ein Bestand der noch "
                      "nicht zur Ausschüttung verwendeten positiven Erträge zum Ende des vorangegangenen "
                      "Geschäftsjahres angegeben. Einen solchen kann es jedoch bei einer dieser "
                      "Ertragskategorien nicht geben. Ein Bestand der noch nicht ausgeglichenen negativen "
                      "Erträge zum Ende des vorangegangenen Geschäftsjahres ist mit negativem Vorzeichen "
                      "einzutragen ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, lfdOnly))) return false;
                          if (!holds(ctrl.allGiven(s, vortragOnly))) return false;
                          if (!holds(ctrl.compareNumbers(Greater, ctrl.getNumber(s, vortrag), null))) return false;
                          return holds(ctrl.isNotInList(s, ertragskategorie, bestandsKategorien));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_439(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Lfd/Regel_439", kFehlerRegel);
    if (!eintraege(frame, indexes, 2)) return;
    const FieldReference endeGJZeilen = relativeRef("EndeGJ_0", {kCur, kCur, 1, kCur, 1, {1, 15}, 1});
    const FieldReference startZeilen = relativeRef("Start", {kCur, kCur, 1, kCur, 1, {1, 15}, 1});
    const FieldReference endbestandZeilen = relativeRef("Endbestand", {kCur, kCur, 1, kCur, 1, {1, 15}, 1});
    const ReferenceList zeilen336{endeGJZeilen, startZeilen, endbestandZeilen};
    const FieldReference vortrag = relativeRef("Vortrag", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList vortragOnly{vortrag};
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const ReferenceList ertragskategorieOnly{ertragskategorie};
    const StringValueSet bestandsKategorien = makeValueSet("8", "9", "10", "11", "12", "13", "14");
    const StringValueSet werte345 = makeValueSet("3", "4", "5");
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const FieldReference veraeusserteAnteile = relativeRef("VeraeusserteAnteile", {kCur, kCur, 1, 1, 1});
    const FieldReference anteileVorVeraeusserung = relativeRef("AnteileVorVeraeusserung", {kCur, kCur, 1, 1, 1});
    const ReferenceList anteile{veraeusserteAnteile, anteileVorVeraeusserung};
    frame.reportWhere("Vortrag", "10439",
                      "Bei der Ertragskategorie 8, 9, 10 oder 11 bis 14 ist der Bestand der noch nicht zur "
                      "Ausschüttung verwendeten positiven Erträge oder noch nicht nach § 41 InvStG "
                      "ausgeglichenen negativen Erträge zum Ende des vorangegangenen Geschäftsjahres (Zeile "
                      "308) anzugeben, wenn Angaben zu den fortgeschriebenen nach §§ 37 bis 41 Absatz 1 InvStG "
                      "ermittelten Einkünften der maximal fünfzehn dem Geschäftsjahr der Feststellung "
                      "vorangegangenen Geschäftsjahre (Zeile 336) gemacht wurden ($#0$. Anleger, $#1$. Anlage "
                      "ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allAbsent(s, vortragOnly))) return false;
                          if (!holds(ctrl.allGiven(s, ertragskategorieOnly))) return false;
                          if (!holds(ctrl.isInList(s, ertragskategorie, bestandsKategorien))) return false;
                          if (!(holds(ctrl.isInList(s, ertragsverwendung, werte345)) ||
                                 (holds(ctrl.allGiven(s, anteile)) && holds(ctrl.compareNumbers(Equal, ctrl.getNumber(s, veraeusserteAnteile), ctrl.getNumber(s, anteileVorVeraeusserung)))))) return false;
                          return holds(ctrl.anyGiven(s, zeilen336));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_440(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Lfd/Regel_440", kFehlerRegel);
    if (!eintraege(frame, indexes, 2)) return;
    const FieldReference endeGJZeilen = relativeRef("EndeGJ_0", {kCur, kCur, 1, kCur, 1, {1, 15}, 1});
    const FieldReference startZeilen = relativeRef("Start", {kCur, kCur, 1, kCur, 1, {1, 15}, 1});
    const FieldReference endbestandZeilen = relativeRef("Endbestand", {kCur, kCur, 1, kCur, 1, {1, 15}, 1});
    const ReferenceList zeilen336{endeGJZeilen, startZeilen, endbestandZeilen};
    const FieldReference vortrag = relativeRef("Vortrag", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList vortragOnly{vortrag};
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const ReferenceList ertragskategorieOnly{ertragskategorie};
    const StringValueSet bestandsKategorien = makeValueSet("8", "9", "10", "11", "12", "13", "14");
    const StringValueSet werte345 = makeValueSet("3", "4", "5");
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const FieldReference veraeusserteAnteile = relativeRef("VeraeusserteAnteile", {kCur, kCur, 1, 1, 1});
    const FieldReference anteileVorVeraeusserung = relativeRef("AnteileVorVeraeusserung", {kCur, kCur, 1, 1, 1});
    const ReferenceList anteile{veraeusserteAnteile, anteileVorVeraeusserung};
    frame.reportWhere("Vortrag", "10440",
                      "Bei der Ertragskategorie 8, 9, 10 oder 11 bis 14 sind Angaben zu den fortgeschriebenen "
                      "nach §§ 37 bis 41 Absatz 1 InvStG ermittelten Einkünften der maximal fünfzehn dem "
                      "Geschäftsjahr der Feststellung vorangegangenen Geschäftsjahre (Zeile 336) zu machen, "
                      "wenn ein Bestand der noch nicht zur Ausschüttung verwendeten positiven Erträge oder noch "
                      "nicht nach § 41 InvStG ausgeglichenen negativen Erträge zum Ende des vorangegangenen "
                      "Geschäftsjahres (Zeile 308) angegeben wurde ($#0$. Anleger, $#1$. Anlage ATV, $#3$. "
                      "Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, vortragOnly))) return false;
                          if (!holds(ctrl.allGiven(s, ertragskategorieOnly))) return false;
                          if (!holds(ctrl.isInList(s, ertragskategorie, bestandsKategorien))) return false;
                          if (!(holds(ctrl.isInList(s, ertragsverwendung, werte345)) ||
                                 (holds(ctrl.allGiven(s, anteile)) && holds(ctrl.compareNumbers(Equal, ctrl.getNumber(s, veraeusserteAnteile), ctrl.getNumber(s, anteileVorVeraeusserung)))))) return false;
                          return holds(ctrl.allAbsent(s, zeilen336));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_96(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Vorangehend/Regel_96", kFehlerRegel);
    if (!eintraege(frame, indexes, 2)) return;
    const FieldReference verfuegbar = relativeRef("Verfuegbar", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList verfuegbarOnly{verfuegbar};
    const FieldReference lfdEK = relativeRef("LfdEK", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList lfdEKOnly{lfdEK};
    const FieldReference voranAusgeschuettet = relativeRef("VoranAusgeschuettet", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference voranPositivWeg = relativeRef("VoranPositivWeg", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference voranNegativWeg = relativeRef("VoranNegativWeg", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference voranSchlussa = relativeRef("VoranSchlussa", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList vorangehendeZeilen{voranAusgeschuettet, voranPositivWeg, voranNegativWeg, voranSchlussa};
    const FieldReference vortrag = relativeRef("Vortrag", {kCur, kCur, 1, kCur, 1, 1});
    frame.reportWhere("Verfuegbar", "10096",
                      "Das Feld wurde falsch berechnet ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, verfuegbarOnly))) return false;
                          if (!holds(ctrl.allGiven(s, lfdEKOnly))) return false;
                          if (!holds(ctrl.anyGiven(s, vorangehendeZeilen))) return false;
                          const IXORationalNumber abgeleitet = Saldo(ctrl, s, lfdEK).plus(vortrag).minus(voranAusgeschuettet).minus(voranPositivWeg).plus(voranNegativWeg).minus(voranSchlussa).wert();
                          return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, verfuegbar), abgeleitet));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_96a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Vorangehend/Regel_96a", kFehlerRegel);
    if (!eintraege(frame, indexes, 2)) return;
    const FieldReference verfuegbar = relativeRef("Verfuegbar", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList verfuegbarOnly{verfuegbar};
    const FieldReference lfdEK = relativeRef("LfdEK", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList lfdEKOnly{lfdEK};
    const FieldReference voranAusgeschuettet = relativeRef("VoranAusgeschuettet", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference voranPositivWeg = relativeRef("VoranPositivWeg", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference voranNegativWeg = relativeRef("VoranNegativWeg", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference voranSchlussa = relativeRef("VoranSchlussa", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList vorangehendeZeilen{voranAusgeschuettet, voranPositivWeg, voranNegativWeg, voranSchlussa};
    frame.reportWhere("Verfuegbar", "10096a",
                      "Das Feld muss angegeben werden ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allAbsent(s, verfuegbarOnly))) return false;
                          if (!holds(ctrl.allGiven(s, lfdEKOnly))) return false;
                          return holds(ctrl.anyGiven(s, vorangehendeZeilen));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_417(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Vorangehend/Regel_417", kFehlerRegel);
    if (!eintraege(frame, indexes, 2)) return;
    const FieldReference verfuegbar = relativeRef("Verfuegbar", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList verfuegbarOnly{verfuegbar};
    const FieldReference voranAusgeschuettet = relativeRef("VoranAusgeschuettet", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference voranPositivWeg = relativeRef("VoranPositivWeg", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference voranNegativWeg = relativeRef("VoranNegativWeg", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference voranSchlussa = relativeRef("VoranSchlussa", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList vorangehendeZeilen{voranAusgeschuettet, voranPositivWeg, voranNegativWeg, voranSchlussa};
    const FieldReference saldoEKVorEreignis = relativeRef("SaldoEKVorEreignis", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList saldoEKVorEreignisOnly{saldoEKVorEreignis};
    frame.reportWhere("Verfuegbar", "10417",
                      "Das Feld wurde falsch berechnet ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, verfuegbarOnly))) return false;
                          if (!holds(ctrl.allAbsent(s, vorangehendeZeilen))) return false;
                          if (!holds(ctrl.allGiven(s, saldoEKVorEreignisOnly))) return false;
                          return holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, verfuegbar), ctrl.getNumber(s, saldoEKVorEreignis)));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_417a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Vorangehend/Regel_417a", kFehlerRegel);
    if (!eintraege(frame, indexes, 2)) return;
    const FieldReference verfuegbar = relativeRef("Verfuegbar", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList verfuegbarOnly{verfuegbar};
    const FieldReference saldoEKVorEreignis = relativeRef("SaldoEKVorEreignis", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList saldoEKVorEreignisOnly{saldoEKVorEreignis};
    const FieldReference voranAusgeschuettet = relativeRef("VoranAusgeschuettet", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference voranPositivWeg = relativeRef("VoranPositivWeg", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference voranNegativWeg = relativeRef("VoranNegativWeg", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference voranSchlussa = relativeRef("VoranSchlussa", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList vorangehendeZeilen{voranAusgeschuettet, voranPositivWeg, voranNegativWeg, voranSchlussa};
    frame.reportWhere("Verfuegbar", "10417a",
                      "Das Feld muss angegeben werden ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allAbsent(s, verfuegbarOnly))) return false;
                          if (!holds(ctrl.allGiven(s, saldoEKVorEreignisOnly))) return false;
                          return holds(ctrl.allAbsent(s, vorangehendeZeilen));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_414(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Vorangehend/Regel_414", kFehlerRegel);
    if (!eintraege(frame, indexes, 2)) return;
    const FieldReference voranSchlussa = relativeRef("VoranSchlussa", {kCur, kCur, 1, kCur, 1, 1});
    const ReferenceList voranSchlussaOnly{voranSchlussa};
    const FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    const ReferenceList ertragskategorieOnly{ertragskategorie};
    const StringValueSet bestandsKategorien = makeValueSet("8", "9", "10", "11", "12", "13", "14");
    frame.reportWhere("VoranSchlussa", "10414",
                      "Die Angabe der für die Ausschüttung für das vorangegangene Geschäftsjahr verwendeten "
                      "Einkünfte (Zeile 313) ist nur für die Ertragskategorie 8, 9, 10 oder 11 bis 14 zulässig "
                      "($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, voranSchlussaOnly))) return false;
                          if (!holds(ctrl.allGiven(s, ertragskategorieOnly))) return false;
                          return holds(ctrl.isNotInList(s, ertragskategorie, bestandsKategorien));
                      });
}

}  // namespace tazu_invstg51feststellung_4
