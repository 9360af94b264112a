// The attachments of a delivery as a whole and one by one: unique names,
// complete properties, size limits, file type, the feedback settings and the
// notice on how attachments are handled.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "ruleruntime/core/ValueLists.h"
#include "rules/ertraege_anhaenge/Positionen.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace ertraege_anhaenge;

void R_tazu_invstg51feststellung_4::mvk_Dateitypbeschraenkung_Anh_InvStG51Feststellung(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/Anhaenge/Dateitypbeschraenkung_Anh_InvStG51Feststellung", kFehlerRegel);
    if (!einzelneAnhaenge(frame, indexes)) return;
    const FieldReference dateityp = relativeRef("Dateityp", {1, 1, kCur, 1});
    const ReferenceList dateitypOnly{dateityp};
    frame.reportWhere("Dateityp", "Anhaenge_16",
                      "Aktuell werden nur Anhänge vom Dateityp \"application/pdf\" unterstützt.",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, dateitypOnly))) return false;
                          return holds(ctrl.compareStringLiteral(NotEqual, ctrl.getString(s, dateityp), "application/pdf"));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Bezeichnung_eindeutig(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/Anhaenge/Anhaenge/Bezeichnung_eindeutig", kFehlerRegel);
    anhaengeGesamt(frame);
    const FieldReference alleAnhaenge = absoluteRef("/Anhaenge/Anhaenge/Anhang", {1, 1, {1, 20}});
    const ReferenceList alleAnhaengeOnly{alleAnhaenge};
    const FieldReference alleDateibezeichnungen = relativeRef("Dateibezeichnung", {1, 1, {1, 20}, 1});
    const ReferenceList alleDateibezeichnungenOnly{alleDateibezeichnungen};
    frame.reportWhere("Dateibezeichnung", "Anhaenge_1",
                      "Die Bezeichnung des Anhangs muss innerhalb einer Datenlieferung eindeutig sein.",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.anyGiven(s, alleAnhaengeOnly))) return false;
                          return holds(ctrl.hasDuplicateValues(s, alleDateibezeichnungenOnly));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Mindestens_ein_Anhang(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/Anhaenge/Anhaenge/Mindestens_ein_Anhang", kFehlerRegel);
    anhaengeGesamt(frame);
    const FieldReference alleAnhaenge = absoluteRef("/Anhaenge/Anhaenge/Anhang", {1, 1, {1, 20}});
    const ReferenceList alleAnhaengeOnly{alleAnhaenge};
    const FieldReference anhangListe = absoluteRef("/Anhaenge/Anhaenge", {1, 1});
    const ReferenceList anhangListeOnly{anhangListe};
    frame.reportWhere("Dateiinhalt", "Anhaenge_2",
                      "Werden Anhänge verwendet, so müssen die vollständigen Daten zu mindestens einem Anhang "
                      "angegeben werden.",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, anhangListeOnly))) return false;
                          return holds(ctrl.allAbsent(s, alleAnhaengeOnly));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Rueckmeldung_erforderlich(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/Anhaenge/Anhaenge/Rueckmeldung_erforderlich", kFehlerRegel);
    anhaengeGesamt(frame);
    const FieldReference anhangListe = absoluteRef("/Anhaenge/Anhaenge", {1, 1});
    const ReferenceList anhangListeOnly{anhangListe};
    const FieldReference rueckmeldung = absoluteRef("/Anhaenge/Anhaenge/Rueckmeldung", {1, 1, 1});
    const ReferenceList rueckmeldungOnly{rueckmeldung};
    frame.reportWhere("RueckmeldungGewuenscht", "Anhaenge_15",
                      "Die Verwendung von Anhängen erfordert Angaben zur Rückmeldung.",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, anhangListeOnly))) return false;
                          return holds(ctrl.allAbsent(s, rueckmeldungOnly));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Dateigroesse_Anhaenge_Gesamt_ueberschritten_tazu(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/Anhaenge/Anhaenge/Dateigroesse_Anhaenge_Gesamt_ueberschritten_tazu", kFehlerRegel);
    anhaengeGesamt(frame);
    const FieldReference alleDateigroessen = relativeRef("Dateigroesse", {1, 1, {1, 20}, 1});
    const ReferenceList alleDateigroessenOnly{alleDateigroessen};
    const IXORationalNumber gesamtGrenze("38700000");
    frame.reportWhere("Dateigroesse", "Anhaenge_11",
                      "Die gesamte Dateigröße aller Anhänge übersteigt die maximal zulässige gesamte Dateigröße "
                      "von 38,7 MB (38.700.000 Byte).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.anyGiven(s, alleDateigroessenOnly))) return false;
                          return holds(ctrl.compareNumbers(Greater, ctrl.summe(s, alleDateigroessenOnly), gesamtGrenze));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Dateieigenschaften_gemeinsam_tazu(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/Anhaenge/Anhaenge/Anhang/Dateieigenschaften_gemeinsam_tazu", kFehlerRegel);
    if (!einzelneAnhaenge(frame, indexes)) return;
    const FieldReference anhang = absoluteRef("/Anhaenge/Anhaenge/Anhang", {1, 1, kCur});
    const ReferenceList anhangOnly{anhang};
    const FieldReference dateibezeichnung = relativeRef("Dateibezeichnung", {1, 1, kCur, 1});
    const FieldReference dateityp = relativeRef("Dateityp", {1, 1, kCur, 1});
    const FieldReference dateiinhalt = relativeRef("Dateiinhalt", {1, 1, kCur, 1});
    const ReferenceList dateieigenschaften{dateibezeichnung, dateityp, dateiinhalt};
    frame.reportWhere("Dateibezeichnung", "Anhaenge_3",
                      "Die Felder Bezeichnung, Dateityp und Inhalt müssen gemeinsam angegeben werden.",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, anhangOnly))) return false;
                          return holds(ctrl.partlyGiven(s, dateieigenschaften));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Dateigroesse_einzelner_Anhang_ueberschritten(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/Anhaenge/Anhaenge/Anhang/Dateigroesse_einzelner_Anhang_ueberschritten", kFehlerRegel);
    if (!einzelneAnhaenge(frame, indexes)) return;
    const FieldReference dateigroesse = relativeRef("Dateigroesse", {1, 1, kCur, 1});
    const ReferenceList dateigroesseOnly{dateigroesse};
    const IXORationalNumber einzelGrenze("10485760");
    frame.reportWhere("Dateigroesse", "Anhaenge_10",
                      "Die Dateigröße des Anhangs übersteigt die maximal zulässige Dateigröße von 10 MiB "
                      "(10.485.760 Byte).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, dateigroesseOnly))) return false;
                          return holds(ctrl.compareNumbers(Greater, ctrl.getNumber(s, dateigroesse), einzelGrenze));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Verarbeitung_Anhaenge_HW(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/Anhaenge/Anhaenge/Verarbeitung_Anhaenge_HW", kHinweisRegel);
    anhaengeGesamt(frame);
    const FieldReference alleAnhaenge = absoluteRef("/Anhaenge/Anhaenge/Anhang", {1, 1, {1, 20}});
    const ReferenceList alleAnhaengeOnly{alleAnhaenge};
    const FieldReference anhangListe = absoluteRef("/Anhaenge/Anhaenge", {1, 1});
    const ReferenceList anhangListeOnly{anhangListe};
    frame.reportWhere("Dateibezeichnung", "Anhaenge_9",
                      "Ihre Anhänge werden auf den Servern der Finanzverwaltung automatisiert auf schadhafte "
                      "Inhalte (zum Beispiel Viren, Trojaner, et cetera) geprüft. Zudem werden zum Schutz der "
                      "Systeme in der Finanzverwaltung aktive Inhalte (zum Beispiel interaktive Elemente, "
                      "Schaltflächen, sich selbständig aktualisierende Texte) aus allen Anhängen entfernt. "
                      "Sollte einer Ihrer Anhänge bei der Prüfung als schadhaft identifiziert werden, wird "
                      "dieser gelöscht und gelangt nicht zur Bearbeitung in das Finanzamt. Weitere Anhänge, die "
                      "nicht als schadhaft identifiziert wurden, werden nicht gelöscht. Jede Löschung eines "
                      "Anhangs wird im System der Finanzverwaltung dokumentiert und der zuständige Bearbeiter "
                      "im Finanzamt erhält die Information, dass der Anhang gelöscht wurde. Die "
                      "Finanzverwaltung kann daraufhin nochmals mit Ihnen in Kontakt treten und den Anhang "
                      "beispielsweise postalisch anfordern. Eine Kontaktaufnahme von Ihrer Seite ist daher "
                      "nicht erforderlich und führt zu keiner Beschleunigung des Prozesses. Die Löschung eines "
                      "Anhangs oder die Entfernung aktiver Elemente hat keine Auswirkung auf den Inhalt des "
                      "Formulars. Vermeiden Sie in den Anhängen zusätzliche Anträge zu stellen, Einspruch "
                      "einzulegen oder sonstige fristwahrende Dokumente zu übermitteln, da diese wegen einer "
                      "gegebenenfalls erforderlichen Löschung nicht zur Bearbeitung in das Finanzamt gelangen "
                      "und daher nicht fristwahrend sein können. Eine sichere Fristwahrung kann nur erreicht "
                      "werden, wenn sich der zusätzliche Antrag/Einspruch et cetera aus dem elektronischen "
                      "Formular ergibt. Da digitale Dokumente änderbar sind, stellen sie lediglich ein Mittel "
                      "der Glaubhaftmachung dar. Bitte verwahren Sie daher weiterhin das Original.",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, anhangListeOnly))) return false;
                          return holds(ctrl.anyGiven(s, alleAnhaengeOnly));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Rueckmeldung_ist_nicht_True(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/Anhaenge/Rueckmeldung_ist_nicht_True", kFehlerRegel);
    anhaengeGesamt(frame);
    const FieldReference anhaengeElement = absoluteRef("/Anhaenge", {1});
    const FieldReference rueckmeldungGewuenscht = relativeRef("RueckmeldungGewuenscht", {1, 1, 1, 1});
    const ReferenceList rueckmeldungGewuenschtOnly{rueckmeldungGewuenscht};
    frame.reportWhere("RueckmeldungGewuenscht", "Anhaenge_21",
                      "Bei dieser Datenart ist die automatische Morvel-Rückmeldung verpflichtend.",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.elementExistsAt("Anhaenge", 1, -2, s, anhaengeElement))) return false;
                          return ((holds(ctrl.allGiven(s, rueckmeldungGewuenschtOnly)) && holds(ctrl.compareStringLiteral(NotEqual, ctrl.getString(s, rueckmeldungGewuenscht), "true"))) ||
                                 holds(ctrl.allAbsent(s, rueckmeldungGewuenschtOnly)));
                      });
}

}  // namespace tazu_invstg51feststellung_4
