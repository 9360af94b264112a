// The attachments of a delivery as a whole and one by one: unique names,
// complete properties, size limits, file type, the feedback settings and the
// notice on how attachments are handled.
#include "rules/gemeinsam/Regelquelle.h"
#include "rules/gemeinsam/Positionen.h"
#include "rules/ertraege_anhaenge/Kettenbausteine.h"

namespace tazu_invstg51feststellung_4 {

using namespace ertraege_anhaenge;

namespace {

// The rows of this file's chain rules, in the order of the bodies below.
// clang-format off
const Kettenregel kAnhaengeRegeln[] = {
    {"/Anhaenge/Dateitypbeschraenkung_Anh_InvStG51Feststellung", kFehlerRegel, Raum::einzelneAnhaenge, "Dateityp", "Anhaenge_16",
     "Aktuell werden nur Anhänge vom Dateityp \"application/pdf\" unterstützt.",
     {{Test::gegebenText, {"Dateityp"}, {"application/pdf"}, {}, NotEqual}}},
    {"/Anhaenge/Anhaenge/Mindestens_ein_Anhang", kFehlerRegel, Raum::anhaengeGesamt, "Dateiinhalt", "Anhaenge_2",
     "Werden Anhänge verwendet, so müssen die vollständigen Daten zu mindestens einem Anhang "
     "angegeben werden.",
     {{Test::gegeben, {"/Anhaenge/Anhaenge"}},
      {Test::fehlt, {"/Anhaenge/Anhaenge/Anhang*"}}}},
    {"/Anhaenge/Anhaenge/Rueckmeldung_erforderlich", kFehlerRegel, Raum::anhaengeGesamt, "RueckmeldungGewuenscht", "Anhaenge_15",
     "Die Verwendung von Anhängen erfordert Angaben zur Rückmeldung.",
     {{Test::gegeben, {"/Anhaenge/Anhaenge"}},
      {Test::fehlt, {"/Anhaenge/Anhaenge/Rueckmeldung"}}}},
    {"/Anhaenge/Anhaenge/Dateigroesse_Anhaenge_Gesamt_ueberschritten_tazu", kFehlerRegel, Raum::anhaengeGesamt, "Dateigroesse", "Anhaenge_11",
     "Die gesamte Dateigröße aller Anhänge übersteigt die maximal zulässige gesamte Dateigröße "
     "von 38,7 MB (38.700.000 Byte).",
     {{Test::einesGegeben, {"Dateigroesse*"}},
      {Test::zahl, {}, {}, {}, Greater, {Betrag::summe, {"Dateigroesse*"}}, {Betrag::zahl, {"38700000"}}}}},
    {"/Anhaenge/Anhaenge/Anhang/Dateieigenschaften_gemeinsam_tazu", kFehlerRegel, Raum::einzelneAnhaenge, "Dateibezeichnung", "Anhaenge_3",
     "Die Felder Bezeichnung, Dateityp und Inhalt müssen gemeinsam angegeben werden.",
     {{Test::gegeben, {"/Anhaenge/Anhaenge/Anhang"}},
      {Test::teilweise, {"Dateibezeichnung", "Dateityp", "Dateiinhalt"}}}},
    {"/Anhaenge/Anhaenge/Anhang/Dateigroesse_einzelner_Anhang_ueberschritten", kFehlerRegel, Raum::einzelneAnhaenge, "Dateigroesse", "Anhaenge_10",
     "Die Dateigröße des Anhangs übersteigt die maximal zulässige Dateigröße von 10 MiB "
     "(10.485.760 Byte).",
     {{Test::gegeben, {"Dateigroesse"}},
      {Test::zahl, {}, {}, {}, Greater, {Betrag::feld, {"Dateigroesse"}}, {Betrag::zahl, {"10485760"}}}}},
    {"/Anhaenge/Anhaenge/Verarbeitung_Anhaenge_HW", kHinweisRegel, Raum::anhaengeGesamt, "Dateibezeichnung", "Anhaenge_9",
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
     {{Test::gegeben, {"/Anhaenge/Anhaenge"}},
      {Test::einesGegeben, {"/Anhaenge/Anhaenge/Anhang*"}}}},
};
// clang-format on

}  // namespace

// Only a type that is given and differs is reported, for example "image/png". A missing type
// passes here and is left to mvk_Dateieigenschaften_gemeinsam_tazu, which notices when the other
// properties are there without it.
void R_tazu_invstg51feststellung_4::mvk_Dateitypbeschraenkung_Anh_InvStG51Feststellung(MainValidatorController& ctrl, const Indizes& indexes) const
{
    // The rows are addressed by position, and two rules of this file, mvk_Bezeichnung_eindeutig
    // and mvk_Rueckmeldung_ist_nicht_True, are written out by hand and have no row. The indices
    // therefore do not match a plain count of the methods.
    pruefeKette(ctrl, indexes, kAnhaengeRegeln[0]);
}

// Written out because it compares the repetitions of one field with each other instead of testing
// fields against fixed values. It looks at the list as a whole: the names "a", "b", "a" contain a
// duplicate and make the condition true, without saying which attachments share the name. The
// constraint in Anhangschema.cpp walks the attachments one by one and marks those concerned.
void R_tazu_invstg51feststellung_4::mvk_Bezeichnung_eindeutig(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/Anhaenge/Anhaenge/Bezeichnung_eindeutig", kFehlerRegel);
    anhaengeGesamt(frame);
    // The third position entry spans attachments 1 to 20. The name reference below spans the same
    // range, and the two have to be changed together: if only one were widened, the presence test
    // and the comparison would look at different sets of attachments.
    const FieldReference alleAnhaenge = absoluteRef("/Anhaenge/Anhaenge/Anhang", {1, 1, {1, 20}});
    const ReferenceList alleAnhaengeOnly{alleAnhaenge};
    // The extra fourth entry addresses the field inside the attachment. Because the third entry is
    // a range and not the current index, a single evaluation sees the names of all the attachments
    // in it.
    const FieldReference alleDateibezeichnungen = relativeRef("Dateibezeichnung", {1, 1, {1, 20}, 1});
    const ReferenceList alleDateibezeichnungenOnly{alleDateibezeichnungen};
    frame.reportWhere("Dateibezeichnung", "Anhaenge_1",
                      "Die Bezeichnung des Anhangs muss innerhalb einer Datenlieferung eindeutig sein.",
                      [&](const IterationState& s) {
                          // Without any attachment there is nothing to compare, so the rule ends
                          // here and stays silent.
                          if (!holds(ctrl.anyGiven(s, alleAnhaengeOnly))) return false;
                          return holds(ctrl.hasDuplicateValues(s, alleDateibezeichnungenOnly));
                      });
}

// Catches a container that was opened but holds no attachment in any repetition. Only the presence
// of an attachment counts here; whether its properties are complete is decided by
// mvk_Dateieigenschaften_gemeinsam_tazu.
void R_tazu_invstg51feststellung_4::mvk_Mindestens_ein_Anhang(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAnhaengeRegeln[1]);
}

// Asks only whether the Rueckmeldung element exists beside the attachments. Its content is not
// read here: the value of RueckmeldungGewuenscht is judged by mvk_Rueckmeldung_ist_nicht_True.
void R_tazu_invstg51feststellung_4::mvk_Rueckmeldung_erforderlich(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAnhaengeRegeln[2]);
}

// Adds up the sizes of all attachments and reports only a sum above 38,700,000, so exactly that
// figure still passes. Four attachments of 10,000,000 bytes each stay below the single limit of
// 10,485,760, yet together they make 40,000,000 and are reported. At least one size must be given
// before the sum is compared.
void R_tazu_invstg51feststellung_4::mvk_Dateigroesse_Anhaenge_Gesamt_ueberschritten_tazu(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAnhaengeRegeln[3]);
}

// The partial test is true when some, but not all, of the three fields are given. A name and a
// type without content are reported; an attachment with all three or with none of them passes this
// rule. The message is attached to Dateibezeichnung even if another field is the missing one.
void R_tazu_invstg51feststellung_4::mvk_Dateieigenschaften_gemeinsam_tazu(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAnhaengeRegeln[4]);
}

// Applied to each attachment on its own. The limit is binary, 10 x 1024 x 1024 = 10,485,760 bytes,
// whereas the total limit is a decimal figure. The comparison is strict, so 10,485,760 passes and
// 10,485,761 is reported. An attachment without a size is not judged.
void R_tazu_invstg51feststellung_4::mvk_Dateigroesse_einzelner_Anhang_ueberschritten(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAnhaengeRegeln[5]);
}

// A notice (kHinweisRegel) that does not depend on any mistake: it appears as soon as the
// container holds at least one attachment. Its second test is the opposite of the one in
// mvk_Mindestens_ein_Anhang, so the same delivery does not get both messages.
void R_tazu_invstg51feststellung_4::mvk_Verarbeitung_Anhaenge_HW(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kAnhaengeRegeln[6]);
}

// Accepts nothing but the value "true" once the delivery has an Anhaenge element. Both a different
// value and a missing one are reported, with the same message.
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
                          // This guard must come first. The condition below is also true for an
                          // absent value, so without the guard a delivery with no attachments at
                          // all would be told to request feedback.
                          if (!holds(ctrl.elementExistsAt("Anhaenge", 1, -2, s, anhaengeElement))) return false;
                          // Two ways to fail: the value is given but its text is not "true", such
                          // as "false", or it is absent. The presence test stands before the
                          // comparison so that the text is compared only when there is one.
                          return ((holds(ctrl.allGiven(s, rueckmeldungGewuenschtOnly)) && holds(ctrl.compareStringLiteral(NotEqual, ctrl.getString(s, rueckmeldungGewuenscht), "true"))) ||
                                 holds(ctrl.allAbsent(s, rueckmeldungGewuenschtOnly)));
                      });
}

}  // namespace tazu_invstg51feststellung_4
