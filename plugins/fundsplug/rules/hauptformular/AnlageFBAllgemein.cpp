// The general part of Anlage FB: tax numbers, identifiers, entry and exit.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/hauptformular/Vergleiche.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;

void R_tazu_invstg51feststellung_4::mvk_Regel_62(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/Allgemein/Regel_62", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1}).restrictTo(indexes)) return;
    const FieldReference allgemeinGruppe = absoluteRef("/FB/Allgemein", {kCur, 1});
    const FieldReference plzOrtAusland = relativeRef("PLZOrtAusland", {kCur, 1, 1});
    const FieldReference anlArt = relativeRef("AnlArt", {kCur, 1, 1});
    const FieldReference steuernummer0 = relativeRef("Steuernummer_0", {kCur, 1, 1});
    const ReferenceList allgemeinGruppeListe{allgemeinGruppe};
    const ReferenceList plzOrtAuslandListe{plzOrtAusland};
    const ReferenceList anlArtListe{anlArt};
    const ReferenceList steuernummer0Liste{steuernummer0};
    frame.reportWhere("Steuernummer_0", "10062", "Die Steuernummer des Anlegers muss angegeben werden ($#0$. Anleger).",
                      [&](const IterationState& s) {
                          return holds(ctrl.allGiven2(s, allgemeinGruppeListe)) &&
                                 holds(ctrl.allAbsent(s, plzOrtAuslandListe)) && holds(ctrl.allGiven(s, anlArtListe)) &&
                                 holds(ctrl.compareStringLiteral(NotEqual, ctrl.getString(s, anlArt), "4")) &&
                                 holds(ctrl.allAbsent(s, steuernummer0Liste));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_63(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/Allgemein/Regel_63", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1}).restrictTo(indexes)) return;
    const FieldReference allgemeinGruppe = absoluteRef("/FB/Allgemein", {kCur, 1});
    const FieldReference anlArt = relativeRef("AnlArt", {kCur, 1, 1});
    const ReferenceList allgemeinGruppeListe{allgemeinGruppe};
    const ReferenceList anlArtListe{anlArt};
    frame.reportWhere(
        "AnlArt", "10063", "Die Art des Anlegers muss angegeben werden ($#0$. Anleger).", [&](const IterationState& s) {
            return holds(ctrl.allGiven2(s, allgemeinGruppeListe)) && holds(ctrl.allAbsent(s, anlArtListe));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_64(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/Allgemein/Regel_64", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1}).restrictTo(indexes)) return;
    const FieldReference allgemeinGruppe = absoluteRef("/FB/Allgemein", {kCur, 1});
    const FieldReference idNr = relativeRef("IdNr", {kCur, 1, 1});
    const FieldReference anlArt = relativeRef("AnlArt", {kCur, 1, 1});
    const ReferenceList allgemeinGruppeListe{allgemeinGruppe};
    const ReferenceList idNrListe{idNr};
    const ReferenceList anlArtListe{anlArt};
    frame.reportWhere(
        "IdNr", "10064",
        "Die Identifikationsnummer ist anzugeben, da es sich um eine natürliche Person handelt ($#0$. Anleger).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven2(s, allgemeinGruppeListe)) && holds(ctrl.allAbsent(s, idNrListe)) &&
                   holds(ctrl.allGiven(s, anlArtListe)) &&
                   holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, anlArt), "3"));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_65(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/Allgemein/Regel_65", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1}).restrictTo(indexes)) return;
    const FieldReference allgemeinGruppe = absoluteRef("/FB/Allgemein", {kCur, 1});
    const FieldReference namenszeile1 = relativeRef("Namenszeile1", {kCur, 1, 1});
    const ReferenceList allgemeinGruppeListe{allgemeinGruppe};
    const ReferenceList namenszeile1Liste{namenszeile1};
    frame.reportWhere("Namenszeile1", "10065", "Der Name des Anlegers muss angegeben werden ($#0$. Anleger).",
                      [&](const IterationState& s) {
                          return holds(ctrl.allGiven2(s, allgemeinGruppeListe)) &&
                                 holds(ctrl.allAbsent(s, namenszeile1Liste));
                      });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_66(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/Allgemein/Regel_66", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1}).restrictTo(indexes)) return;
    const FieldReference allgemeinGruppe = absoluteRef("/FB/Allgemein", {kCur, 1});
    const FieldReference strasse0 = relativeRef("Strasse_0", {kCur, 1, 1});
    const ReferenceList allgemeinGruppeListe{allgemeinGruppe};
    const ReferenceList strasse0Liste{strasse0};
    frame.reportWhere("Strasse_0", "10066", "Die Straße ist anzugeben ($#0$. Anleger).", [&](const IterationState& s) {
        return holds(ctrl.allGiven2(s, allgemeinGruppeListe)) && holds(ctrl.allAbsent(s, strasse0Liste));
    });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_67(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/Allgemein/Regel_67", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1}).restrictTo(indexes)) return;
    const FieldReference allgemeinGruppe = absoluteRef("/FB/Allgemein", {kCur, 1});
    const FieldReference plz = relativeRef("PLZ", {kCur, 1, 1});
    const FieldReference ort = relativeRef("Ort", {kCur, 1, 1});
    const FieldReference plzOrtAusland = relativeRef("PLZOrtAusland", {kCur, 1, 1});
    const FieldReference staat = relativeRef("Staat", {kCur, 1, 1});
    const ReferenceList allgemeinGruppeListe{allgemeinGruppe};
    const ReferenceList felder1{plz, ort, plzOrtAusland, staat};
    frame.reportWhere(
        "PLZ", "10067",
        "Es muss entweder die inländische Postleitzahl und der inländische Ort oder die ausländische Postleitzahl, der ausländische Ort und der ausländische Staat angegeben werden ($#0$. Anleger).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven2(s, allgemeinGruppeListe)) && holds(ctrl.allAbsent(s, felder1));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_68(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/Allgemein/Regel_68", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1}).restrictTo(indexes)) return;
    const FieldReference allgemeinGruppe = absoluteRef("/FB/Allgemein", {kCur, 1});
    const FieldReference plz = relativeRef("PLZ", {kCur, 1, 1});
    const FieldReference ort = relativeRef("Ort", {kCur, 1, 1});
    const ReferenceList allgemeinGruppeListe{allgemeinGruppe};
    const ReferenceList felder1{plz, ort};
    frame.reportWhere(
        "PLZ", "10068",
        "Die inländische Postleitzahl und der inländische Ort müssen stets gemeinsam angegeben werden ($#0$. Anleger).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven2(s, allgemeinGruppeListe)) && holds(ctrl.partlyGiven(s, felder1));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_69(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/Allgemein/Regel_69", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1}).restrictTo(indexes)) return;
    const FieldReference allgemeinGruppe = absoluteRef("/FB/Allgemein", {kCur, 1});
    const FieldReference plzOrtAusland = relativeRef("PLZOrtAusland", {kCur, 1, 1});
    const FieldReference staat = relativeRef("Staat", {kCur, 1, 1});
    const ReferenceList allgemeinGruppeListe{allgemeinGruppe};
    const ReferenceList felder1{plzOrtAusland, staat};
    frame.reportWhere(
        "PLZOrtAusland", "10069",
        "Die ausländische Postleitzahl, der ausländische Ort und der ausländische Staat müssen stets gemeinsam angegeben werden ($#0$. Anleger).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven2(s, allgemeinGruppeListe)) && holds(ctrl.partlyGiven(s, felder1));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_223(MainValidatorController& ctrl, const Indizes& indexes) const
{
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

void R_tazu_invstg51feststellung_4::mvk_Regel_421(MainValidatorController& ctrl, const Indizes& indexes) const
{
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

void R_tazu_invstg51feststellung_4::mvk_Regel_425(MainValidatorController& ctrl, const Indizes& indexes) const
{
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

void R_tazu_invstg51feststellung_4::mvk_Regel_674(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/Allgemein/Regel_674", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1}).restrictTo(indexes)) return;
    const FieldReference idNr = relativeRef("IdNr", {kCur, 1, 1});
    const FieldReference anlArt = relativeRef("AnlArt", {kCur, 1, 1});
    const ReferenceList idNrListe{idNr};
    const ReferenceList anlArtListe{anlArt};
    frame.reportWhere(
        "IdNr", "10674",
        "Die Identifikationsnummer darf nicht angegeben werden, da es sich bei dem Anleger nicht um eine natürliche Person handelt ($#0$. Anleger).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, idNrListe)) && holds(ctrl.allGiven(s, anlArtListe)) &&
                   holds(ctrl.compareStringLiteral(NotEqual, ctrl.getString(s, anlArt), "3"));
        });
}

void R_tazu_invstg51feststellung_4::mvk_Regel_699(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/Allgemein/ErstmaligEintruendgAustr/Regel_699", kFehlerRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1, 1}).restrictTo(indexes))
        return;
    const FieldReference austritt = relativeRef("Austritt", {kCur, 1, 1, 1});
    const FieldReference rueckgabe = relativeRef("Rueckgabe", {1, 1, 1});
    const FieldReference verschmelzung = relativeRef("Verschmelzung", {1, 1});
    const ReferenceList austrittListe{austritt};
    const ReferenceList rueckgabeListe{rueckgabe};
    const ReferenceList verschmelzungListe{verschmelzung};
    frame.reportWhere(
        "Austritt", "10699",
        "Es wurde ein Austritt angegeben, jedoch wurde in Zeile 25 erklärt, dass im Geschäftsjahr Anleger keine Spezial-Investmentanteile veräußert haben ($#0$. Anleger).",
        [&](const IterationState& s) {
            return holds(ctrl.allGiven(s, austrittListe)) && holds(ctrl.allGiven(s, rueckgabeListe)) &&
                   holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, rueckgabe), "2")) &&
                   (holds(ctrl.allAbsent(s, verschmelzungListe)) ||
                    (holds(ctrl.allGiven(s, verschmelzungListe)) &&
                     holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, verschmelzung), "2"))));
        });
}

}  // namespace tazu_invstg51feststellung_4
