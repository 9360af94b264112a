// The chain of the special-investment income totals of each Anlage ATV: the
// total before corrections is the sum of the distributed and the deemed
// distributed income, the total is what remains of it after the parts
// stated beside it, and the determination takes the total over.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/anlegerdaten/BetragsAbleitung.h"
#include "rules/anlegerdaten/Regelbausteine.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace anlegerdaten;

namespace {

const char* const kTextFalschBerechnet = "Das Feld wurde falsch berechnet ($#0$. Anleger, $#1$. Anlage ATV).";
const char* const kTextUebertrag =
    "Bei einem Übertragsfeld muss das Ziel und das Quellfeld stets gemeinsam angegeben werden ($#0$. Anleger, $#1$. "
    "Anlage ATV).";

// What a rule of the chain checks of its field against its sources.
enum class Glied {
    Summe,      // the field is the sum of the sources, where one of them is given
    Differenz,  // the field is the first source less the parts, where it is given
    Gleich,     // the field equals its one source, where both are given
    Paar,       // the field and its source are given together or not at all
    Pflicht,    // the field must be given where the sources are
    Verbot      // the field must not be given where the sources are not
};

// Pflicht and Verbot: whether one given source (of several) or the one
// source is asked for.
enum class Quellen { eine, alle };

struct Kettenglied {
    const char* pfad;
    Glied glied;
    const char* feld;  // also the reported field
    const char* id;
    const char* text;
    tazu::ixo2::TableSpan<const char*> quellen;
    Quellen vorhanden = Quellen::alle;
    tazu::ixo2::TableSpan<const char*> teile = {};  // Differenz
};

const char* const kAusgeschuettetUndAusschuettungsgleich[] = {"KSt_ausgeschuetteteE", "KSt_agE"};
const char* const kVorKorrektur[] = {"KSt_SPIF_ErtraegeVorKorr"};
const char* const kErtraege0[] = {"KSt_SPIF_Ertraege_0"};
// The parts taken off the total before corrections, in the order they are
// subtracted.
const char* const kTeile[] = {"KSt_P8bAbs1KStG",
                              "KSt_P8bAbs2KStG",
                              "KSt_InlBetEinMitAnspruch",
                              "KSt_InlBetEinOhneAnspruch",
                              "KSt_InlImmoErtMitAnspruch",
                              "KSt_InlImmoErtOhneAnspruch",
                              "KSt_DBAsteuerfrei",
                              "KSt_DBAsteuerfreiKapErtaege",
                              "KSt_IF_Ertraege_Aktienfonds",
                              "KSt_IF_Ertraege_Mischfonds",
                              "KSt_IF_Ertraege_Immofonds",
                              "KSt_IF_Ertraege_AuslImmofonds",
                              "KSt_AbkG_TFG",
                              "KSt_AbzFaehigeAuslSt"};

const Kettenglied kKette[] = {
    {"/FB/AT/BGrl/KStLfd/Regel_152", Glied::Summe, "KSt_SPIF_ErtraegeVorKorr", "10152", kTextFalschBerechnet,
     kAusgeschuettetUndAusschuettungsgleich},
    {"/FB/AT/BGrl/KStLfd/Regel_152a", Glied::Pflicht, "KSt_SPIF_ErtraegeVorKorr", "10152a", kTextMussAngegebenWerden,
     kAusgeschuettetUndAusschuettungsgleich, Quellen::eine},
    {"/FB/AT/BGrl/KStLfd/Regel_152b", Glied::Verbot, "KSt_SPIF_ErtraegeVorKorr", "10152b",
     kTextDarfNichtAngegebenWerden, kAusgeschuettetUndAusschuettungsgleich},
    {"/FB/AT/BGrl/KStLfd/Regel_167", Glied::Differenz, "KSt_SPIF_Ertraege_0", "10167", kTextFalschBerechnet,
     kVorKorrektur, Quellen::alle, kTeile},
    {"/FB/AT/BGrl/KStLfd/Regel_167a", Glied::Pflicht, "KSt_SPIF_Ertraege_0", "10167a", kTextMussAngegebenWerden,
     kVorKorrektur},
    {"/FB/AT/BGrl/KStLfd/Regel_167b", Glied::Verbot, "KSt_SPIF_Ertraege_0", "10167b", kTextDarfNichtAngegebenWerden,
     kVorKorrektur},
    {"/FB/AT/Feststellungen/KjP/Regel_168", Glied::Gleich, "KSt_SPIF_Ertraege_1", "10168", kTextFalschBerechnet,
     kErtraege0},
    {"/FB/AT/Feststellungen/KjP/Regel_168ab", Glied::Paar, "KSt_SPIF_Ertraege_1", "10168ab", kTextUebertrag,
     kErtraege0},
};

FieldReference anlagefeld(const char* name) {
    return relativeRef(name, {kCur, kCur, 1, 1, 1});
}

void pruefeGlied(MainValidatorController& ctrl, const std::vector<long>& indexes, const Kettenglied& regel) {
    RuleFrame frame(ctrl, regel.pfad, kFehlerRegel);
    if (!jeAnlageAtv(frame, indexes, Feldtiefe::untergruppe)) return;
    const FieldReference feld = anlagefeld(regel.feld);
    const FieldReference ersteQuelle = anlagefeld(regel.quellen.data[0]);
    const ReferenceList feldListe{feld};
    ReferenceList quellen;
    for (const char* q : regel.quellen) quellen.push_back(anlagefeld(q));
    std::vector<FieldReference> teile;
    for (const char* t : regel.teile) teile.push_back(anlagefeld(t));
    const auto gegeben = [&](const IterationState& s) {
        return regel.vorhanden == Quellen::eine ? holds(ctrl.anyGiven(s, quellen)) : holds(ctrl.allGiven(s, quellen));
    };
    switch (regel.glied) {
        case Glied::Summe:
            frame.reportWhere(regel.feld, regel.id, regel.text, [&](const IterationState& s) {
                if (!(holds(ctrl.allGiven(s, feldListe)) && holds(ctrl.anyGiven(s, quellen)))) return false;
                const IXORationalNumber abgeleitet = ctrl.summe(s, quellen);
                return zahlVergleich(ctrl, s, feld, NotEqual, abgeleitet);
            });
            break;
        case Glied::Differenz:
            frame.reportWhere(regel.feld, regel.id, regel.text, [&](const IterationState& s) {
                if (!(holds(ctrl.allGiven(s, feldListe)) && holds(ctrl.allGiven(s, quellen)))) return false;
                IXORationalNumber abgeleitet = ctrl.getNumber(s, ersteQuelle);
                for (const FieldReference& teil : teile) abgeleitet = abgeleitet.subtract(ctrl.getNumber(s, teil));
                return zahlVergleich(ctrl, s, feld, NotEqual, abgeleitet);
            });
            break;
        case Glied::Gleich:
            frame.reportWhere(regel.feld, regel.id, regel.text, [&](const IterationState& s) {
                return holds(ctrl.allGiven(s, feldListe)) && holds(ctrl.allGiven(s, quellen)) &&
                       zahlVergleich(ctrl, s, feld, NotEqual, ersteQuelle);
            });
            break;
        case Glied::Paar: {
            const ReferenceList paar{feld, ersteQuelle};
            frame.reportWhere(regel.feld, regel.id, regel.text,
                              [&](const IterationState& s) { return holds(ctrl.partlyGiven(s, paar)); });
            break;
        }
        case Glied::Pflicht:
            frame.reportWhere(regel.feld, regel.id, regel.text, [&](const IterationState& s) {
                return holds(ctrl.allAbsent(s, feldListe)) && gegeben(s);
            });
            break;
        case Glied::Verbot:
            frame.reportWhere(regel.feld, regel.id, regel.text, [&](const IterationState& s) {
                return holds(ctrl.allGiven(s, feldListe)) && holds(ctrl.allAbsent(s, quellen));
            });
            break;
    }
}

}  // namespace

void R_tazu_invstg51feststellung_4::mvk_Regel_152(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeGlied(ctrl, indexes, kKette[0]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_152a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeGlied(ctrl, indexes, kKette[1]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_152b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeGlied(ctrl, indexes, kKette[2]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_167(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeGlied(ctrl, indexes, kKette[3]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_167a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeGlied(ctrl, indexes, kKette[4]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_167b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeGlied(ctrl, indexes, kKette[5]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_168(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeGlied(ctrl, indexes, kKette[6]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_168ab(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeGlied(ctrl, indexes, kKette[7]);
}

}  // namespace tazu_invstg51feststellung_4
