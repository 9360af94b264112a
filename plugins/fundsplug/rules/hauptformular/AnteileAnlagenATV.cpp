// The share counts of form InvSt 1 against the sums of the share counts
// that the investors' Anlagen ATV report for the same use of income.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/hauptformular/Vergleiche.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;

namespace {

// A statement of form InvSt 1 that selects the rule: the field is given
// and, where a literal is named, has that answer.
struct Angabe {
    const char* feld;
    const char* wert;  // nullptr: the field only has to be given
};

// A share count of form InvSt 1 that should equal the sum of the investors'
// share counts in the Anlagen ATV with the given use of income.
struct Anteilssumme {
    // Path of the rule, handed to the RuleFrame.
    const char* pfad;
    const char* gesamt;   // the form's share count, also the reported field
    const char* anteile;  // the share count of each Anlage ATV
    // Answer that an Anlage ATV must have in its field Ertragsverwendung for its shares to count;
    // the other Anlagen are left out of the sum.
    const char* ertragsverwendung;
    // Has to name a field in every row: unlike zweite, it is turned into a reference without a
    // test for nullptr.
    Angabe erste;
    Angabe zweite;  // feld nullptr: none
    const char* id;
    const char* text;
};

// The methods below pick their row by position, so the order must not change without them. Rows 0
// and 3 share their statements and differ in the share count they add up, Zuflusszeitpunkt or
// Zurechnungszeitpunkt; rows 1 and 4 form the same kind of pair. Row 2 stands alone and compares
// with AAntGJE.
const Anteilssumme kAnteilssummen[] = {
    {"/InvSt1/Ertragsverw/Regel_226",
     "AAnt_0",
     "AnteileAnlegerErtragsverwendung_Zuflusszeitpunkt",
     "3",
     {"Schlussausschuettung", "1"},
     {"Teilauss", "2"},
     "10226",
     "Die Anzahl der Anteile zum Zuflusszeitpunkt (Anlage ATV, Zeile 105) aller an der Schlussausschüttung "
     "beteiligter Anleger ist in der Regel kumuliert gleich groß der Gesamtzahl der Anteile zum Zeitpunkt der "
     "Beschlussfassung über die Ausschüttung (InvSt 1, Zeile 23)."},
    {"/InvSt1/Ertragsverw/Regel_235",
     "AAnt_0",
     "AnteileAnlegerErtragsverwendung_Zurechnungszeitpunkt",
     "5",
     {"Teilauss", "1"},
     {"Teilauss_Art", nullptr},
     "10235",
     "Die Anzahl der Anteile zum Zurechnungszeitpunkt (Anlage ATV, Zeile 104) aller an der Teilausschüttung "
     "beteiligter Anleger muss kumuliert gleich groß der Gesamtzahl der Anteile zum Zeitpunkt der Beschlussfassung "
     "über die Ausschüttung (InvSt 1, Zeile 23) sein."},
    {"/InvSt1/Ertragsverw/Regel_238",
     "AAntGJE",
     "AnteileAnlegerErtragsverwendung_Zurechnungszeitpunkt",
     "4",
     {"Schlussausschuettung", "2"},
     {nullptr, nullptr},
     "10238",
     "Die Anzahl der Anteile zum Zurechnungszeitpunkt und zum Zuflusszeitpunkt (Anlage ATV, Zeile 104 und 105) "
     "aller an der Thesaurierung beteiligter Anleger muss kumuliert gleich groß der Gesamtzahl der ausgegebenen "
     "Anteilen zum Ende des Geschäftsjahres (InvSt 1, Zeile 24) sein."},
    {"/InvSt1/Ertragsverw/Regel_398",
     "AAnt_0",
     "AnteileAnlegerErtragsverwendung_Zurechnungszeitpunkt",
     "3",
     {"Schlussausschuettung", "1"},
     {"Teilauss", "2"},
     "10398",
     "Die Anzahl der Anteile zum Zurechnungszeitpunkt (Anlage ATV, Zeile 104) aller an der Schlussausschüttung "
     "beteiligter Anleger muss kumuliert gleich groß der Gesamtzahl der Anteile zum Zeitpunkt der Beschlussfassung "
     "über die Ausschüttung (InvSt 1, Zeile 23) sein."},
    {"/InvSt1/Ertragsverw/Regel_399",
     "AAnt_0",
     "AnteileAnlegerErtragsverwendung_Zuflusszeitpunkt",
     "5",
     {"Teilauss", "1"},
     {"Teilauss_Art", nullptr},
     "10399",
     "Die Anzahl der Anteile zum Zuflusszeitpunkt (Anlage ATV, Zeile 105) aller an der Teilausschüttung beteiligter "
     "Anleger ist in der Regel kumuliert gleich groß der Gesamtzahl der Anteile zum Zeitpunkt der Beschlussfassung "
     "über die Ausschüttung (InvSt 1, Zeile 23)."},
};

// feld and liste must name the same field: the presence test takes a list, the text comparison a
// single reference. With wert nullptr a given field is enough, as for Teilauss_Art; with "1" the
// field must also hold that answer.
bool angabeGemacht(const MainValidatorController& ctrl, const IterationState& s, const FieldReference& feld,
                   const ReferenceList& liste, const char* wert) {
    return holds(ctrl.allGiven(s, liste)) &&
           (wert == nullptr || holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, feld), wert)));
}

// Runs one row of the table. The message appears when the form's statements select the rule, at
// least one matching Anlage reports shares, and their sum differs from the form's count. Every row
// is raised as kHinweisRegel, whereas Regel_434 and Regel_688 use kFehlerRegel.
void pruefeAnteilssumme(MainValidatorController& ctrl, const Anteilssumme& zeile) {
    RuleFrame frame(ctrl, zeile.pfad, kHinweisRegel);
    // The sum spans all investors, so the rule is left out of a partial validation and the callers
    // ignore their indexes.
    if (frame.isPartialValidation()) return;
    // Lower and upper bounds are equal, which gives one check for the whole form; investors and
    // Anlagen are covered by the ranges in the share references.
    frame.plainSpace({kAlle, 1, 1, 1}, {kAlle, 1, 1, 1});
    // The two kCur positions correspond to the ranges {1, 150} and {1, 366} of the share counts,
    // so each count is judged by the Ertragsverwendung of its own Anlage.
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    // One filter serves the presence test and one the sum. Both must carry the same condition, or
    // the test would vouch for other Anlagen than those added up.
    const DataFilter FP_filterCond0(ctrl, {strIs(ertragsverwendung, zeile.ertragsverwendung)});
    const DataFilter FP_filterCond1(ctrl, {strIs(ertragsverwendung, zeile.ertragsverwendung)});
    const FieldReference gesamt = relativeRef(zeile.gesamt, {1, 1, 1});
    const FieldReference erste = relativeRef(zeile.erste.feld, {1, 1, 1});
    // A row without a second statement reuses erste merely to have a valid reference; the
    // condition below checks zeile.zweite.feld first and then never evaluates it.
    const FieldReference zweite = zeile.zweite.feld != nullptr ? relativeRef(zeile.zweite.feld, {1, 1, 1}) : erste;
    const FieldReference anteileFilter0 = relativeRef(zeile.anteile, {{1, 150}, {1, 366}, 1, 1}, &FP_filterCond0);
    const FieldReference anteileFilter1 = relativeRef(zeile.anteile, {{1, 150}, {1, 366}, 1, 1}, &FP_filterCond1);
    const ReferenceList gesamtListe{gesamt};
    const ReferenceList ersteListe{erste};
    const ReferenceList zweiteListe{zweite};
    const ReferenceList anteileFilter0Liste{anteileFilter0};
    const ReferenceList anteileFilter1Liste{anteileFilter1};
    frame.reportWhere(zeile.gesamt, zeile.id, zeile.text, [&](const IterationState& s) {
        // Example for row 0: AAnt_0 is 1000 and two Anlagen with answer "3" hold 600 and 300. The
        // sum 900 differs and is reported; a further Anlage with answer "4" and 100 shares would
        // not change that. Without any matching share count anyGiven fails, so a form with no such
        // Anlagen is not measured against an empty sum.
        return holds(ctrl.allGiven(s, gesamtListe)) && angabeGemacht(ctrl, s, erste, ersteListe, zeile.erste.wert) &&
               (zeile.zweite.feld == nullptr || angabeGemacht(ctrl, s, zweite, zweiteListe, zeile.zweite.wert)) &&
               holds(ctrl.anyGiven(s, anteileFilter0Liste)) &&
               holds(vergleicheZahlen(ctrl, NotEqual, {ctrl.getNumber(s, gesamt), ctrl.summe(s, anteileFilter1Liste)}));
    });
}

}  // namespace

// Row 0 applies when Schlussausschuettung is "1" and Teilauss is "2", and adds up the
// Zuflusszeitpunkt counts.
void R_tazu_invstg51feststellung_4::mvk_Regel_226(MainValidatorController& ctrl, const Indizes&) const {
    pruefeAnteilssumme(ctrl, kAnteilssummen[0]);
}

// Row 1 needs Teilauss "1" and any entry in Teilauss_Art; it adds up the Zurechnungszeitpunkt
// counts of Anlagen with answer "5".
void R_tazu_invstg51feststellung_4::mvk_Regel_235(MainValidatorController& ctrl, const Indizes&) const {
    pruefeAnteilssumme(ctrl, kAnteilssummen[1]);
}

// Row 2 has Schlussausschuettung "2" as its single condition and takes the Anlagen with answer
// "4".
void R_tazu_invstg51feststellung_4::mvk_Regel_238(MainValidatorController& ctrl, const Indizes&) const {
    pruefeAnteilssumme(ctrl, kAnteilssummen[2]);
}

// Row 3 applies under the same statements as Regel_226, so one form can receive both messages.
void R_tazu_invstg51feststellung_4::mvk_Regel_398(MainValidatorController& ctrl, const Indizes&) const {
    pruefeAnteilssumme(ctrl, kAnteilssummen[3]);
}

// Row 4 applies under the same statements as Regel_235, but with the Zuflusszeitpunkt counts.
void R_tazu_invstg51feststellung_4::mvk_Regel_399(MainValidatorController& ctrl, const Indizes&) const {
    pruefeAnteilssumme(ctrl, kAnteilssummen[4]);
}

// Compares AAntGJE with the VeraeusserteAnteile of those Anlagen that give a Datum_fikVG. It
// builds its own condition instead of using a table row because its filter asks for presence and
// not for an answer.
void R_tazu_invstg51feststellung_4::mvk_Regel_434(MainValidatorController& ctrl, const Indizes& indexes) const {
    RuleFrame frame(ctrl, "/InvSt1/Ertragsverw/Regel_434", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    frame.plainSpace({kAlle, 1, 1, 1}, {kAlle, 1, 1, 1});
    const FieldReference datumFikVG = relativeRef("Datum_fikVG", {kCur, kCur, 1, 1, 1});
    const ReferenceList datumFikVGListe{datumFikVG};
    // Drops share counts whose own Anlage has no Datum_fikVG. With 600 shares in a dated Anlage
    // and 400 in an undated one the sum is 600, so an AAntGJE of 1000 is reported.
    const DataFilter FP_filterCond0(ctrl, {allGiven(datumFikVGListe)});
    const FieldReference aAntGJE = relativeRef("AAntGJE", {1, 1, 1});
    const FieldReference wegfallSPIF = relativeRef("WegfallSPIF", {1, 1});
    // Without a filter, unlike the reference used for the sum: this one only serves to find out
    // whether any Anlage reports such shares at all.
    const FieldReference veraeusserteAnteileAlle = relativeRef("VeraeusserteAnteile", {{1, 150}, {1, 366}, 1, 1, 1});
    const FieldReference datumFikVGAlle = relativeRef("Datum_fikVG", {{1, 150}, {1, 366}, 1, 1, 1});
    const FieldReference veraeusserteAnteileFilter0 =
        relativeRef("VeraeusserteAnteile", {{1, 150}, {1, 366}, 1, 1, 1}, &FP_filterCond0);
    const ReferenceList aAntGJEListe{aAntGJE};
    const ReferenceList wegfallSPIFListe{wegfallSPIF};
    const ReferenceList veraeusserteAnteileAlleListe{veraeusserteAnteileAlle};
    const ReferenceList datumFikVGAlleListe{datumFikVGAlle};
    const ReferenceList veraeusserteAnteileFilter0Liste{veraeusserteAnteileFilter0};
    frame.reportWhere(
        "AAntGJE", "10434",
        "In Zeile 3 wurde erklärt, dass das Geschäftsjahr mit dem Wegfall der Voraussetzungen zur Behandlung als "
        "Spezial-Investmentfonds bzw. als Altersvorsorgevermögenfonds gemäß § 52 Absatz 1 (gegebenenfalls in "
        "Verbindung mit § 53 Absatz 3) InvStG endet. Die Anzahl der ausgegebenen Anteile zum Ende des Geschäftsjahres "
        "muss der Summe der insgesamt nach § 52 Absatz 2 InvStG als veräußert geltenden Anteile (Zeile 139 der Anlage "
        "ATV) entsprechen.",
        [&](const IterationState& s) {
            // WegfallSPIF only has to be given; its content is not read. The two anyGiven tests
            // are independent of each other and may be met by different Anlagen, while the sum
            // requires share count and date in the same one.
            return holds(ctrl.allGiven(s, aAntGJEListe)) && holds(ctrl.allGiven(s, wegfallSPIFListe)) &&
                   holds(ctrl.anyGiven(s, veraeusserteAnteileAlleListe)) &&
                   holds(ctrl.anyGiven(s, datumFikVGAlleListe)) &&
                   holds(vergleicheZahlen(
                       ctrl, NotEqual, {ctrl.getNumber(s, aAntGJE), ctrl.summe(s, veraeusserteAnteileFilter0Liste)}));
        });
}

// Checks each Zwischenausschüttung separately: the Zurechnungszeitpunkt counts of the Anlagen
// dated on the day of its resolution must add up to its AAnt_1. With AAnt_1 at 500, matching
// Anlagen of 200 and 300 pass, and 100 shares dated otherwise are not counted.
void R_tazu_invstg51feststellung_4::mvk_Regel_688(MainValidatorController& ctrl, const Indizes& indexes) const {
    RuleFrame frame(ctrl, "/InvSt1/Ertragsverw/Regel_688", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    // The running position is the fourth, capped at 25, and not the investor; it is the one the
    // message shows as $#2$.
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1}, {kAlle, 1, 1, frame.cappedCount(2, 25), 1}).restrictTo(indexes))
        return;
    const FieldReference zwaDatum = relativeRef("ZWA_Datum", {kCur, kCur, 1, 1});
    // Same field and indexes as beschluss1 below, but with the additional flag set, for use inside
    // the filter. There the date of the running Zwischenausschüttung is held against the ZWA_Datum
    // of each Anlage.
    const FieldReference beschluss1Aussen = relativeRef("Beschluss_1", {1, 1, kCur, 1}, nullptr, true);
    const DataFilter FP_filterCond0(ctrl, {compareDates(zwaDatum, Equal, beschluss1Aussen)});
    const FieldReference beschluss1 = relativeRef("Beschluss_1", {1, 1, kCur, 1});
    const FieldReference anteileAnlegerErtragsverwendungZurechnungszeitpunktFilter0 = relativeRef(
        "AnteileAnlegerErtragsverwendung_Zurechnungszeitpunkt", {{1, 150}, {1, 366}, 1, 1}, &FP_filterCond0);
    const FieldReference aAnt1 = relativeRef("AAnt_1", {1, 1, kCur, 1});
    const ReferenceList beschluss1Liste{beschluss1};
    const ReferenceList anteileAnlegerErtragsverwendungZurechnungszeitpunktFilter0Liste{
        anteileAnlegerErtragsverwendungZurechnungszeitpunktFilter0};
    frame.reportWhere(
        "AAnt_1", "10688",
        "Die Anzahl der Anteile zum Zurechnungszeitpunkt (Zeile 104 der Anlage ATV) aller an der jeweiligen "
        "Zwischenausschüttung beteiligter Anleger muss kumuliert den insgesamt ausgegebenen Anteilen zum Zeitpunkt der "
        "Beschlussfassung über die jeweilige Zwischenausschüttung entsprechen ($#2$. Zwischenausschüttung).",
        [&](const IterationState& s) {
            // Only Beschluss_1 is tested for presence. The comparison is therefore also made for a
            // Zwischenausschüttung to which no Anlage matches.
            return holds(ctrl.allGiven(s, beschluss1Liste)) &&
                   holds(
                       vergleicheZahlen(ctrl, NotEqual,
                                        {ctrl.summe(s, anteileAnlegerErtragsverwendungZurechnungszeitpunktFilter0Liste),
                                         ctrl.getNumber(s, aAnt1)}));
        });
}

}  // namespace tazu_invstg51feststellung_4
