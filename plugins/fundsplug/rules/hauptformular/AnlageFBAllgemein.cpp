// The general part of Anlage FB: tax numbers, identifiers, entry and exit.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/gemeinsam/Kettenregel.h"
#include "rules/hauptformular/Vergleiche.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace gemeinsam;

namespace {

// The rows of this file's rules that test single statements.
// clang-format off
const Kettenregel kKettenregeln[] = {
    {"/FB/Allgemein/Regel_62", kFehlerRegel, Raum::anlegerAllgemein, "Steuernummer_0", "10062",
     "Die Steuernummer des Anlegers muss angegeben werden ($#0$. Anleger).",
     {{Test::gegeben, {"/FB/Allgemein"}},
      {Test::fehlt, {"PLZOrtAusland"}},
      {Test::gegeben, {"AnlArt"}},
      {Test::text, {"AnlArt"}, {"4"}, {}, NotEqual},
      {Test::fehlt, {"Steuernummer_0"}}}},
    {"/FB/Allgemein/Regel_63", kFehlerRegel, Raum::anlegerAllgemein, "AnlArt", "10063",
     "Die Art des Anlegers muss angegeben werden ($#0$. Anleger).",
     {{Test::gegeben, {"/FB/Allgemein"}},
      {Test::fehlt, {"AnlArt"}}}},
    {"/FB/Allgemein/Regel_64", kFehlerRegel, Raum::anlegerAllgemein, "IdNr", "10064",
     "Die Identifikationsnummer ist anzugeben, da es sich um eine natürliche Person handelt ($#0$. "
     "Anleger).",
     {{Test::gegeben, {"/FB/Allgemein"}},
      {Test::fehlt, {"IdNr"}},
      {Test::gegeben, {"AnlArt"}},
      {Test::text, {"AnlArt"}, {"3"}}}},
    {"/FB/Allgemein/Regel_65", kFehlerRegel, Raum::anlegerAllgemein, "Namenszeile1", "10065",
     "Der Name des Anlegers muss angegeben werden ($#0$. Anleger).",
     {{Test::gegeben, {"/FB/Allgemein"}},
      {Test::fehlt, {"Namenszeile1"}}}},
    {"/FB/Allgemein/Regel_66", kFehlerRegel, Raum::anlegerAllgemein, "Strasse_0", "10066",
     "Die Straße ist anzugeben ($#0$. Anleger).",
     {{Test::gegeben, {"/FB/Allgemein"}},
      {Test::fehlt, {"Strasse_0"}}}},
    {"/FB/Allgemein/Regel_67", kFehlerRegel, Raum::anlegerAllgemein, "PLZ", "10067",
     "Es muss entweder die inländische Postleitzahl und der inländische Ort oder die ausländische "
     "Postleitzahl, der ausländische Ort und der ausländische Staat angegeben werden ($#0$. "
     "Anleger).",
     {{Test::gegeben, {"/FB/Allgemein"}},
      {Test::fehlt, {"PLZ", "Ort", "PLZOrtAusland", "Staat"}}}},
    {"/FB/Allgemein/Regel_68", kFehlerRegel, Raum::anlegerAllgemein, "PLZ", "10068",
     "Die inländische Postleitzahl und der inländische Ort müssen stets gemeinsam angegeben werden "
     "($#0$. Anleger).",
     {{Test::gegeben, {"/FB/Allgemein"}},
      {Test::teilweise, {"PLZ", "Ort"}}}},
    {"/FB/Allgemein/Regel_69", kFehlerRegel, Raum::anlegerAllgemein, "PLZOrtAusland", "10069",
     "Die ausländische Postleitzahl, der ausländische Ort und der ausländische Staat müssen stets "
     "gemeinsam angegeben werden ($#0$. Anleger).",
     {{Test::gegeben, {"/FB/Allgemein"}},
      {Test::teilweise, {"PLZOrtAusland", "Staat"}}}},
    {"/FB/Allgemein/Regel_674", kFehlerRegel, Raum::anlegerAllgemein, "IdNr", "10674",
     "Die Identifikationsnummer darf nicht angegeben werden, da es sich bei dem Anleger nicht um "
     "eine natürliche Person handelt ($#0$. Anleger).",
     {{Test::gegeben, {"IdNr"}},
      {Test::gegeben, {"AnlArt"}},
      {Test::text, {"AnlArt"}, {"3"}, {}, NotEqual}}},
};
// clang-format on

}  // namespace

void R_tazu_invstg51feststellung_4::mvk_Regel_223(MainValidatorController& ctrl, const Indizes& indexes) const {
    RuleFrame frame(ctrl, "/FB/Allgemein/Regel_223", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1}).restrictTo(indexes)) return;
    const FieldReference allgemeinGruppe = absoluteRef("/FB/Allgemein", {kCur, 1});
    const FieldReference steuernummer0 = relativeRef("Steuernummer_0", {kCur, 1, 1});
    const FieldReference steuernummer1 = relativeRef("Steuernummer_1", {1, 1});
    const ReferenceList allgemeinGruppeListe{allgemeinGruppe};
    const ReferenceList steuernummer0Liste{steuernummer0};
    const ReferenceList felder1{steuernummer0, steuernummer1};
    frame.reportWhere("Steuernummer_0", "10223", "Die Steuernummer muss eindeutig sein ($#0$. Anleger).",
                      [&](const IterationState& s) {
                          return holds(ctrl.allGiven2(s, allgemeinGruppeListe)) &&
                                 holds(ctrl.anyGiven(s, steuernummer0Liste)) &&
                                 holds(ctrl.hasDuplicateValues(s, felder1));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_421(MainValidatorController& ctrl, const Indizes& indexes) const {
    RuleFrame frame(ctrl, "/FB/Allgemein/Regel_421", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1}).restrictTo(indexes)) return;
    const FieldReference allgemeinGruppe = absoluteRef("/FB/Allgemein", {kCur, 1});
    const FieldReference isin0 = relativeRef("ISIN_0", {kCur, 1, 1});
    const FieldReference isin1 = relativeRef("ISIN_1", {1, 1, 1});
    const ReferenceList allgemeinGruppeListe{allgemeinGruppe};
    const ReferenceList isin0Liste{isin0};
    const ReferenceList felder1{isin0, isin1};
    frame.reportWhere("ISIN_0", "10421", "Die ISIN muss eindeutig sein ($#0$. Anleger).", [&](const IterationState& s) {
        return holds(ctrl.allGiven2(s, allgemeinGruppeListe)) && holds(ctrl.anyGiven(s, isin0Liste)) &&
               holds(ctrl.hasDuplicateValues(s, felder1));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_425(MainValidatorController& ctrl, const Indizes& indexes) const {
    RuleFrame frame(ctrl, "/FB/Allgemein/Regel_425", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1}).restrictTo(indexes)) return;
    const FieldReference steuernummerAlt = relativeRef("SteuernummerAlt", {kCur, 1, 1});
    const FieldReference steuernummer0 = relativeRef("Steuernummer_0", {kCur, 1, 1});
    const ReferenceList steuernummerAltListe{steuernummerAlt};
    const ReferenceList steuernummer0Liste{steuernummer0};
    const ReferenceList felder1{steuernummer0, steuernummerAlt};
    frame.reportWhere(
        "SteuernummerAlt", "10425",
        "Die bisherige Steuernummer darf nicht der Steuernummer des Anlegers entsprechen ($#0$. Anleger).",
        [&](const IterationState& s) {
            return holds(ctrl.anyGiven(s, steuernummerAltListe)) && holds(ctrl.anyGiven(s, steuernummer0Liste)) &&
                   holds(ctrl.hasDuplicateValues(s, felder1));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_699(MainValidatorController& ctrl, const Indizes& indexes) const {
    RuleFrame frame(ctrl, "/FB/Allgemein/ErstmaligEintruendgAustr/Regel_699", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1, 1}).restrictTo(indexes))
        return;
    const FieldReference austritt = relativeRef("Austritt", {kCur, 1, 1, 1});
    const FieldReference rueckgabe = relativeRef("Rueckgabe", {1, 1, 1});
    const FieldReference verschmelzung = relativeRef("Verschmelzung", {1, 1});
    const ReferenceList austrittListe{austritt};
    const ReferenceList rueckgabeListe{rueckgabe};
    const ReferenceList verschmelzungListe{verschmelzung};
    frame.reportWhere("Austritt", "10699",
                      "Es wurde ein Austritt angegeben, jedoch wurde in Zeile 25 erklärt, dass im Geschäftsjahr "
                      "Anleger keine Spezial-Investmentanteile veräußert haben ($#0$. Anleger).",
                      [&](const IterationState& s) {
                          return holds(ctrl.allGiven(s, austrittListe)) && holds(ctrl.allGiven(s, rueckgabeListe)) &&
                                 holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, rueckgabe), "2")) &&
                                 (holds(ctrl.allAbsent(s, verschmelzungListe)) ||
                                  (holds(ctrl.allGiven(s, verschmelzungListe)) &&
                                   holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, verschmelzung), "2"))));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_62(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[0]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_63(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[1]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_64(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[2]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_65(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[3]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_66(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[4]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_67(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[5]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_68(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[6]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_69(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[7]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_674(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[8]);
}

}  // namespace tazu_invstg51feststellung_4
