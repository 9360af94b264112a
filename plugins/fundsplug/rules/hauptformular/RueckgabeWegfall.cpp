// Sales of shares by investors and the end of the fund status by loss of
// the conditions or by merger, against the distribution block.
#include "rules/gemeinsam/Regelquelle.h"
#include "rules/hauptformular/Pflichtangabe.h"

namespace tazu_invstg51feststellung_4 {

using namespace hauptformular;

namespace {

// The rows of this file's mandatory statements, in the order of the bodies below.
const Pflichtangabe kRueckgabeWegfall[] = {
    {"/InvSt1/Ertragsverw/Regel_76", "Rueckgabe", "10076",
     "Es muss eine Aussage darüber getroffen werden, ob von Anlegern Spezial-Investmentanteile im Geschäftsjahr "
     "veräußert wurden.",
     nullptr, nullptr},
    {"/InvSt1/Ertragsverw/Regel_248", "Rueckgabe_nachGJ", "10248",
     "Es muss eine Aussage darüber getroffen werden, ob Anleger nach Ablauf des Geschäftsjahres aber vor der "
     "Auszahlung der Ausschüttung für das Geschäftsjahr Spezial-Investmentanteile veräußert haben.",
     "Schlussausschuettung", "1"},
};

// The rows of this file's rules that test single statements.
// clang-format off
const Kettenregel kKettenregeln[] = {
    {"/InvSt1/Ertragsverw/Regel_239", kFehlerRegel, Raum::formular, "Rueckgabe", "10239",
     "Haben Anleger im Geschäftsjahr Spezial-Investmentanteile veräußert, müssen Angaben zur "
     "(Zuflussfiktion aufgrund) Veräußerung auf der Anlage ATV eingegeben werden.",
     {{Test::gegeben, {"/InvSt1/Ertragsverw"}},
      {Test::gegebenText, {"Rueckgabe"}, {"1"}},
      {Test::keinesInListe, {"Ertragsverwendung**"}, {"2"}}}},
    {"/InvSt1/Ertragsverw/Regel_248a", kFehlerRegel, Raum::formular, "Rueckgabe_nachGJ", "10248a",
     "Im Fall einer Thesaurierung darf keine Angabe zur Veräußerung von Spezial-Investmentanteilen "
     "nach Ablauf des Geschäftsjahres aber vor der Auszahlung der Ausschüttung für das "
     "Geschäftsjahr erfolgen.",
     {{Test::gegeben, {"Rueckgabe_nachGJ"}},
      {Test::gegebenText, {"Schlussausschuettung"}, {"2"}}}},
    {"/InvSt1/Ertragsverw/Regel_249", kFehlerRegel, Raum::formular, "Rueckgabe_nachGJ", "10249",
     "Im Fall einer Veräußerung von Spezial-Investmentanteilen von Anlegern nach Ablauf des "
     "Geschäftsjahres aber vor der Auszahlung der Schlussausschüttung für das Geschäftsjahr müssen "
     "Angaben zur Zuflussfiktion aufgrund Veräußerung auf der Anlage ATV eingegeben werden.",
     {{Test::gegeben, {"/InvSt1/Ertragsverw"}},
      {Test::gegebenText, {"Rueckgabe_nachGJ"}, {"1"}},
      {Test::fehlt, {"VGnachGJ**"}}}},
    {"/InvSt1/Ertragsverw/Regel_427", kFehlerRegel, Raum::formular, "Schlussausschuettung", "10427",
     "In Zeile 3 wurde erklärt, dass das Geschäftsjahr mit dem Wegfall der Voraussetzungen zur "
     "Behandlung als Spezial-Investmentfonds bzw. als Altersvorsorgevermögenfonds gemäß § 52 "
     "Absatz 1 (gegebenenfalls in Verbindung mit § 53 Absatz 3) InvStG endet. In diesem Fall kann "
     "es keine Ausschüttung nach Ablauf des Geschäftsjahres geben.",
     {{Test::gegeben, {"Schlussausschuettung"}},
      {Test::gegeben, {"WegfallSPIF"}},
      {Test::text, {"Schlussausschuettung"}, {"1"}}}},
    {"/InvSt1/Ertragsverw/Regel_428", kFehlerRegel, Raum::formular, "Schlussausschuettung", "10428",
     "In Zeile 4 wurde erklärt, dass das Geschäftsjahr mit der Verschmelzung des "
     "Spezial-Investmentfonds bzw. des Altersvorsorgevermögenfonds endet und die Verschmelzung "
     "keine steuerneutrale Verschmelzung nach § 54 in Verbindung mit § 23 InvStG ist. In diesem "
     "Fall kann es keine Ausschüttung nach Ablauf des Geschäftsjahres geben.",
     {{Test::gegeben, {"Schlussausschuettung"}},
      {Test::gegeben, {"Verschmelzung"}},
      {Test::text, {"Schlussausschuettung"}, {"1"}},
      {Test::text, {"Verschmelzung"}, {"2"}}}},
    {"/InvSt1/Ertragsverw/Regel_429", kFehlerRegel, Raum::formular, "Beschluss_0", "10429",
     "In Zeile 3 wurde erklärt, dass das Geschäftsjahr mit dem Wegfall der Voraussetzungen zur "
     "Behandlung als Spezial-Investmentfonds bzw. als Altersvorsorgevermögenfonds gemäß § 52 "
     "Absatz 1 (gegebenenfalls in Verbindung mit § 53 Absatz 3) InvStG endet. In diesem Fall sind "
     "keine Eintragungen in den Zeilen 19 bis 23 und 26 zulässig.",
     {{Test::gegebenText, {"WegfallSPIF"}, {"1"}},
      {Test::einesGegeben, {"Beschluss_0", "Auszahlung_0", "Teilauss", "Teilauss_Art", "AAnt_0", "Rueckgabe_nachGJ"}}}},
    {"/InvSt1/Ertragsverw/Regel_430", kFehlerRegel, Raum::formular, "Beschluss_0", "10430",
     "In Zeile 4 wurde erklärt, dass das Geschäftsjahr mit der Verschmelzung des "
     "Spezial-Investmentfonds bzw. des Altersvorsorgevermögenfonds endet und die Verschmelzung "
     "keine steuerneutrale Verschmelzung nach § 54 in Verbindung mit § 23 InvStG ist. In diesem "
     "Fall sind keine Eintragungen in den Zeilen 19 bis 23 und 26 zulässig.",
     {{Test::gegebenText, {"Verschmelzung"}, {"2"}},
      {Test::einesGegeben, {"Beschluss_0", "Auszahlung_0", "Teilauss", "Teilauss_Art", "AAnt_0", "Rueckgabe_nachGJ"}}}},
    {"/InvSt1/Ertragsverw/Regel_431", kFehlerRegel, Raum::formular, "Rueckgabe", "10431",
     "In Zeile 4 wurde erklärt, dass das Geschäftsjahr mit der Verschmelzung des "
     "Spezial-Investmentfonds bzw. des Altersvorsorgevermögenfonds endet und die Verschmelzung "
     "keine steuerneutrale Verschmelzung nach § 54 in Verbindung mit § 23 InvStG ist. Bei "
     "derartigen Verschmelzungen liegt ein Veräußerungsvorgang vor und es ist in Zeile 25 "
     "anzugeben, dass Spezial-Investmentanteile veräußert wurden.",
     {{Test::gegeben, {"Rueckgabe"}},
      {Test::gegeben, {"Verschmelzung"}},
      {Test::text, {"Rueckgabe"}, {"2"}},
      {Test::text, {"Verschmelzung"}, {"2"}}}},
    {"/InvSt1/Ertragsverw/Regel_432", kFehlerRegel, Raum::formular, "Rueckgabe", "10432",
     "In Zeile 3 wurde erklärt, dass das Geschäftsjahr mit dem Wegfall der Voraussetzungen zur "
     "Behandlung als Spezial-Investmentfonds bzw. als Altersvorsorgevermögenfonds gemäß § 52 "
     "Absatz 1 (gegebenenfalls in Verbindung mit § 53 Absatz 3) InvStG endet. In diesem Fall ist "
     "aufgrund der fiktiven Veräußerung im Sinne des § 52 Absatz 2 InvStG in Zeile 25 anzugeben, "
     "dass Spezial-Investmentanteile veräußert wurden.",
     {{Test::gegeben, {"Rueckgabe"}},
      {Test::gegeben, {"WegfallSPIF"}},
      {Test::text, {"Rueckgabe"}, {"2"}}}},
};
// clang-format on

}  // namespace

// Row 0 has no wennFeld, so an absent Rueckgabe is reported whatever the other statements say.
// Regel_239, Regel_431 and Regel_432 need Rueckgabe to be given, so they stay silent until this
// rule is satisfied.
void R_tazu_invstg51feststellung_4::mvk_Regel_76(MainValidatorController& ctrl, const Indizes&) const {
    pruefePflichtangabe(ctrl, kRueckgabeWegfall[0]);
}

// Asks for Rueckgabe_nachGJ only where Schlussausschuettung is "1". With "2" this row is silent
// and Regel_248a takes the opposite side, where the statement may not be made.
void R_tazu_invstg51feststellung_4::mvk_Regel_248(MainValidatorController& ctrl, const Indizes&) const {
    pruefePflichtangabe(ctrl, kRueckgabeWegfall[1]);
}

// Reported where Rueckgabe is "1" and no Ertragsverwendung** entry is "2"; one such entry is
// enough to satisfy the rule.
void R_tazu_invstg51feststellung_4::mvk_Regel_239(MainValidatorController& ctrl, const Indizes& indexes) const {
    // The index alone ties this body to its row, and it counts in kKettenregeln, not in
    // kRueckgabeWegfall. A row inserted further up the table would give the bodies after it
    // another rule's path, tests and text.
    pruefeKette(ctrl, indexes, kKettenregeln[0]);
}

// Counterpart of Regel_248: with Schlussausschuettung "2" the mere presence of Rueckgabe_nachGJ is
// reported, whether it says "1" or "2". The two rules need different answers in
// Schlussausschuettung, so they cannot both report.
void R_tazu_invstg51feststellung_4::mvk_Regel_248a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[1]);
}

// Only the answer "1" in Rueckgabe_nachGJ asks for entries; "2" asks for nothing. Where Regel_239
// looks for a certain value, this row is content once VGnachGJ** is given, whatever it holds.
void R_tazu_invstg51feststellung_4::mvk_Regel_249(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[2]);
}

// WegfallSPIF is tested for being given, not for its value, while Schlussausschuettung must be
// "1". Changing that answer to "2" ends this report but brings in Regel_231, which then objects to
// decision date, payment date and the other details of the distribution.
void R_tazu_invstg51feststellung_4::mvk_Regel_427(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[3]);
}

// Here the value of the second statement counts as well: Verschmelzung "2" with
// Schlussausschuettung "1" is reported, Verschmelzung "1" with the same answer is not, because the
// message concerns only mergers that are not tax-neutral.
void R_tazu_invstg51feststellung_4::mvk_Regel_428(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[4]);
}

// One of the six listed entries is enough. The report goes to Beschluss_0 even if that field is
// empty: WegfallSPIF "1" with only Rueckgabe_nachGJ filled in is shown there. Schlussausschuettung
// is not in the list, so this rule can report alongside Regel_427, which tests that statement.
void R_tazu_invstg51feststellung_4::mvk_Regel_429(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[5]);
}

// Tests the same six entries as Regel_429, with Verschmelzung "2" as the trigger. The two rows
// hold separate copies of the list, so an entry added to one must be added to the other for both
// to forbid the same lines.
void R_tazu_invstg51feststellung_4::mvk_Regel_430(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[6]);
}

// The two values "2" mean different things: in Rueckgabe that no shares were sold, in
// Verschmelzung that the merger is not tax-neutral. Correcting Rueckgabe to "1" ends this report
// and makes the form subject to Regel_239.
void R_tazu_invstg51feststellung_4::mvk_Regel_431(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[7]);
}

// Same contradiction as Regel_431 with WegfallSPIF as the trigger, which only has to be given.
// Rueckgabe "2" is reported, "1" passes, and an absent Rueckgabe is left to Regel_76.
void R_tazu_invstg51feststellung_4::mvk_Regel_432(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[8]);
}

}  // namespace tazu_invstg51feststellung_4
