// The general statements of form InvSt 1: names, the legal representative
// and the options and determinations every declaration states.
#include "rules/gemeinsam/Regelquelle.h"
#include "rules/hauptformular/Pflichtangabe.h"
#include "rules/hauptformular/Vergleiche.h"

namespace tazu_invstg51feststellung_4 {

using namespace hauptformular;

namespace {

// The rows of this file's mandatory statements, in the order of the bodies below.
const Pflichtangabe kAllgemeines[] = {
    {"/InvSt1/Allgemeines/Regel_9", "Bezeichnung", "10009",
     "Die Bezeichnung des Spezial-Investmentfonds / des Altersvorsorgevermögenfonds / der Anteilklasse muss angegeben "
     "werden.",
     nullptr, nullptr},
    {"/InvSt1/Allgemeines/Regel_10", "Bezeichnung_Vertreter", "10010",
     "Der gesetzliche Vertreter muss angegeben werden.", nullptr, nullptr},
    {"/InvSt1/Allgemeines/Regel_13", "TO", "10013",
     "Es muss eine Aussage zur Ausübung der Transparenzoption getroffen werden.", nullptr, nullptr},
    {"/InvSt1/Allgemeines/Regel_14", "WR_P33Abs1", "10014",
     "Es muss eine Aussage zur Ausübung des Wahlrechts zum Steuerabzug getroffen werden.", nullptr, nullptr},
    {"/InvSt1/Allgemeines/Regel_16", "ErmittlungAbsetzungsbetraege", "10016",
     "Es muss eine Aussage zur Ermittlung der Absetzungsbeträge getroffen werden.", nullptr, nullptr},
    {"/InvSt1/Allgemeines/Regel_17", "KStErklaerung", "10017",
     "Es muss eine Aussage zur Abgabe einer Körperschaftsteuererklärung getroffen werden.", nullptr, nullptr},
    {"/InvSt1/Allgemeines/Regel_18", "AktiengewinnErmittelt", "10018",
     "Es muss eine Aussage zur Ermittlung und Bekanntmachung des Fonds-Aktiengewinns für alle Anleger getroffen "
     "werden.",
     nullptr, nullptr},
    {"/InvSt1/Allgemeines/Regel_19", "AbkommensgewinnErmittelt", "10019",
     "Es muss eine Aussage zur Ermittlung und Bekanntmachung des Fonds-Abkommensgewinns für alle Anleger getroffen "
     "werden.",
     nullptr, nullptr},
    {"/InvSt1/Allgemeines/Regel_20", "TFG", "10020",
     "Es muss eine Aussage zur Ermittlung und Bekanntmachung des Fonds-Teilfreistellungsgewinns für alle Anleger "
     "getroffen werden.",
     nullptr, nullptr},
    {"/InvSt1/Allgemeines/Regel_800", "GewStErklaerung", "10800",
     "Es muss eine Aussage zur Abgabe einer Gewerbesteuererklärung getroffen werden.", nullptr, nullptr},
};

// The rows of this file's rules that test single statements.
// clang-format off
const Kettenregel kKettenregeln[] = {
    {"/InvSt1/Allgemeines/Regel_8", kHinweisRegel, Raum::formular, "ISIN_1", "10008",
     "Die ISIN wurde nicht angegeben. Wenn der Spezial-Investmentfonds / der "
     "Altersvorsorgevermögenfonds / die Anteilklasse über eine ISIN verfügt, muss diese auch "
     "angegeben werden.",
     {{Test::fehlt, {"ISIN_1"}}}},
    {"/InvSt1/Allgemeines/Regel_15", kHinweisRegel, Raum::formular, "ImmoTO", "10015",
     "Es wurde eine Aussage zur Ausübung der Immobilien-Transparenzoption getroffen. Eine Angabe "
     "zu Beteiligungen an Spezial-Investmentfonds und Altersvorsorgevermögenfonds fehlt jedoch.",
     {{Test::gegeben, {"ImmoTO"}},
      {Test::fehlt, {"/InvSt1/Weiteres/Spezial/SPIF*"}}}},
    {"/InvSt1/Allgemeines/Regel_15a", kFehlerRegel, Raum::formular, "ImmoTO", "10015a",
     "Bei einer Beteiligung an einem Spezial-Investmentfonds oder Altersvorsorgevermögenfonds muss "
     "eine Aussage zur Ausübung der Immobilien-Transparenzoption getroffen werden.",
     {{Test::fehlt, {"ImmoTO"}},
      {Test::einesGegeben, {"/InvSt1/Weiteres/Spezial/SPIF*"}}}},
};
// clang-format on

}  // namespace

// The index list stays unnamed because pruefePflichtangabe does not take one: the check gets only
// the controller and its row. The parameter remains so that the signature matches the other rules.
void R_tazu_invstg51feststellung_4::mvk_Regel_9(MainValidatorController& ctrl, const Indizes&) const {
    pruefePflichtangabe(ctrl, kAllgemeines[0]);
}

// Asks only for the representative's name; the row names no further field.
void R_tazu_invstg51feststellung_4::mvk_Regel_10(MainValidatorController& ctrl, const Indizes&) const {
    pruefePflichtangabe(ctrl, kAllgemeines[1]);
}

// Demands a statement on the option, whichever way it was decided. The row lists no permitted
// values.
void R_tazu_invstg51feststellung_4::mvk_Regel_13(MainValidatorController& ctrl, const Indizes&) const {
    pruefePflichtangabe(ctrl, kAllgemeines[2]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_14(MainValidatorController& ctrl, const Indizes&) const {
    pruefePflichtangabe(ctrl, kAllgemeines[3]);
}

// Covers the missing statement. Rule 426 tests the content and needs the field given, so the same
// empty field can't trigger both.
void R_tazu_invstg51feststellung_4::mvk_Regel_16(MainValidatorController& ctrl, const Indizes&) const {
    pruefePflichtangabe(ctrl, kAllgemeines[4]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_17(MainValidatorController& ctrl, const Indizes&) const {
    pruefePflichtangabe(ctrl, kAllgemeines[5]);
}

// This row and the next two ask for separate statements on three kinds of fund gain, so one given
// statement does not stand in for another.
void R_tazu_invstg51feststellung_4::mvk_Regel_18(MainValidatorController& ctrl, const Indizes&) const {
    pruefePflichtangabe(ctrl, kAllgemeines[6]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_19(MainValidatorController& ctrl, const Indizes&) const {
    pruefePflichtangabe(ctrl, kAllgemeines[7]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_20(MainValidatorController& ctrl, const Indizes&) const {
    pruefePflichtangabe(ctrl, kAllgemeines[8]);
}

// Written out by hand because it compares a code and a date, which the row tables of this file
// don't do. It reports when the determination method is "4" and the fiscal year ends too late for
// it.
void R_tazu_invstg51feststellung_4::mvk_Regel_426(MainValidatorController& ctrl, const Indizes& indexes) const {
    RuleFrame frame(ctrl, "/InvSt1/Allgemeines/Regel_426", kFehlerRegel);
    // Lower and upper bounds are the same, with each position after the first fixed at 1, so there
    // is no repeated group to walk through.
    frame.plainSpace({kAlle, 1, 1, 1}, {kAlle, 1, 1, 1});
    // The two references have index lists of different length, three positions here and two for
    // EndeGJ_1. Each must keep the length that goes with its own field.
    const FieldReference ermittlungAbsetzungsbetraege = relativeRef("ErmittlungAbsetzungsbetraege", {1, 1, 1});
    const FieldReference endeGJ1 = relativeRef("EndeGJ_1", {1, 1});
    const ReferenceList ermittlungAbsetzungsbetraegeListe{ermittlungAbsetzungsbetraege};
    const ReferenceList endeGJ1Liste{endeGJ1};
    frame.reportWhere(
        "ErmittlungAbsetzungsbetraege", "10426",
        "Eine Ermittlung der Absetzungsbeträge nach der Nichtbeanstandungsregel laut Rz. 35.37 des BMF-Schreibens vom "
        "21.05.2019, BStBl I 2019, 527, in der für das Geschäftsjahr der Feststellung gültigen Fassung ist nur "
        "zulässig für Geschäftsjahre, die vor dem 01.01.2024 enden.",
        [&](const IterationState& s) {
            // Both fields must be given before their contents are read. A missing fiscal year end
            // therefore gives no report here.
            return holds(ctrl.allGiven(s, ermittlungAbsetzungsbetraegeListe)) &&
                   holds(ctrl.allGiven(s, endeGJ1Liste)) &&
                   holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, ermittlungAbsetzungsbetraege), "4")) &&
                   holds(vergleicheDaten(ctrl, GreaterEqual,
                                         {ctrl.getDate(s, endeGJ1), ctrl.dateFromString("01.01.2024", "dd.MM.yyyy")}));
        });
}

// Takes row 9 although its body follows 426, because 426 has no row in the table.
void R_tazu_invstg51feststellung_4::mvk_Regel_800(MainValidatorController& ctrl, const Indizes&) const {
    pruefePflichtangabe(ctrl, kAllgemeines[9]);
}

// Runs as a hint, not as an error, since a fund may have no ISIN at all. From here on the index
// refers to kKettenregeln, which counts from 0 again, separately from kAllgemeines.
void R_tazu_invstg51feststellung_4::mvk_Regel_8(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[0]);
}

// Reports a statement on the real estate option when no holding is entered under the starred SPIF
// path. It is only a hint, whereas the opposite case in 15a is an error.
void R_tazu_invstg51feststellung_4::mvk_Regel_15(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[1]);
}

// One entered holding is enough to demand the statement. 15 needs ImmoTO given and this rule needs
// it absent, so at most one of the two applies to a form.
void R_tazu_invstg51feststellung_4::mvk_Regel_15a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[2]);
}

}  // namespace tazu_invstg51feststellung_4
