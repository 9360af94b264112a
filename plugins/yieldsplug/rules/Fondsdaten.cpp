// The fund's name and ISIN, and the ceiling of the withholding tax: a
// declared tax must not exceed 15 percent of its line's base after
// exemption by more than one euro.
#include "rules/Abschnitte.h"
#include "rules/EinzelRegel.h"
#include "rules/R_tazu_kapestinvstg_jahresvers_2024.h"

namespace tazu_kapestinvstg_jahresvers_2024 {

using namespace morvelrules_48_0;
using R = R_tazu_kapestinvstg_jahresvers_2024;

namespace {

// What sets one section's rule apart from the next. The section is held by reference, so it has to
// outlive the check; the callers build this struct as a temporary that lasts until
// pruefeHoechstbetrag returns.
struct Hoechstbetrag {
    const char* regelPfad;
    const char* id;
    const Abschnitt& abschnitt;
    const char* text;
};

// tax > base x 0.15 + 1, exactly on rational numbers.
ValidationResultType uebersteigt(MainValidatorController& ctrl, const IterationState& s, const FieldReference& steuer,
                                 const FieldReference& basis) {
    // The added 1 is the tolerance: a base of 1000 gives 1000 x 0.15 + 1 = 151, so a tax of 151
    // passes and 152 hits. The factor is built from decimal text because a binary floating-point
    // 0.15 would not be exact.
    const IXORationalNumber grenze = ctrl.getNumber(s, basis).multiply(zahl("0.15")).add(zahl("1"));
    return ctrl.compareNumbers(Greater, ctrl.getNumber(s, steuer), grenze);
}

// The three lines of a section in turn; the first line over the ceiling
// reports, always on the tax of line P50_Nr1.
void pruefeHoechstbetrag(MainValidatorController& ctrl, const IMetaDataValidierung& meta, const Hoechstbetrag& h) {
    // EinzelRegel keeps its own string copy of this name, so the c_str() pointer is needed just
    // for the construction.
    const std::string treffer = betrag(0, kSteuer, h.abschnitt);
    EinzelRegel r(ctrl, meta, h.regelPfad, kFehlerRegel, treffer.c_str());
    ReferenceList steuern;
    ReferenceList basen;
    // Both lists are filled in the same pass, so index z names the tax and the base of one line;
    // the comparison in the chain depends on that pairing.
    for (int z = 0; z < kZeilen; ++z) {
        steuern.push_back(r.feld(betrag(z, kSteuer, h.abschnitt)));
        basen.push_back(r.feld(betrag(z, kBasis, h.abschnitt)));
    }
    r.melde(h.id, h.text, [&](const IterationState& s) {
        // Without any declared tax there is nothing to cap. One given tax is enough to go on, and
        // the loop then visits lines whose own tax is missing too.
        if (!holds(ctrl.anyGiven(s, steuern))) return false;
        // Each tax is held against its own base, not against a sum. With bases of 1000 and 200,
        // taxes of 151 and 32 hit at the second line, where the ceiling is 200 x 0.15 + 1 = 31.
        for (int z = 0; z < kZeilen; ++z) {
            if (holds(uebersteigt(ctrl, s, steuern[z], basen[z]))) return true;
        }
        return false;
    });
}

// The message of one section, the same in every rule of the family.
#define TAZU_HOECHSTBETRAG_TEXT(abschnitt)                                                  \
    "Bei der " abschnitt                                                                    \
    " darf die Kapitalertragsteuer nicht mehr als 15 Prozent der Bemessungsgrundlage nach " \
    "Abstandnahme betragen."

}  // namespace

// The list has a single entry, so allAbsent amounts to this field being empty. The message names
// the field with its position, -2 and four ones, in the form that EinzelRegel builds for a path of
// four steps.
void R::mvk_Gesellschaft_Name_Pflichtfeld(MainValidatorController& ctrl, const Indizes&) const {
    EinzelRegel r(ctrl, validierung(), "/KapEStInvStG/Allg_Ang/Investmentfonds/Gesellschaft_Name_Pflichtfeld",
                  kFehlerRegel, "Name");
    const ReferenceList name = r.felder({"Name"});
    r.melde("160085033", "Bitte machen Sie Angaben im Feld '$Name@-2@1@1@1@1$'.",
            [&](const IterationState& s) { return holds(ctrl.allAbsent(s, name)); });
}

void R::mvk_ISIN_Pflichtfeld(MainValidatorController& ctrl, const Indizes&) const {
    EinzelRegel r(ctrl, validierung(), "/KapEStInvStG/Allg_Ang/Investmentfonds/ISIN_Pflichtfeld", kFehlerRegel, "ISIN");
    const ReferenceList isin = r.felder({"ISIN"});
    r.melde("160085462", "Bitte machen Sie Angaben im Feld '$ISIN@-2@1@1@1@1$'.",
            [&](const IterationState& s) { return holds(ctrl.allAbsent(s, isin)); });
}

// The text macro joins adjacent string literals at compile time, so its argument has to be a
// literal, not a variable.
void R::mvk_KapESt_groesser15Proz_BMGnachAb_Schlussausschuettung(MainValidatorController& ctrl, const Indizes&) const {
    pruefeHoechstbetrag(ctrl, validierung(),
                        {"/KapEStInvStG/KapEStAnm/Schlussausschuettung/P50_Nr1/"
                         "KapESt_groesser15Proz_BMGnachAb_Schlussausschuettung",
                         "160085505", kSchlussausschuettung, TAZU_HOECHSTBETRAG_TEXT("Schlussausschüttung")});
}

void R::mvk_KapESt_groesser15Proz_BMGnachAb_Thesaurierung(MainValidatorController& ctrl, const Indizes&) const {
    pruefeHoechstbetrag(ctrl, validierung(),
                        {"/KapEStInvStG/KapEStAnm/Thesaurierung/P50_Nr1/KapESt_groesser15Proz_BMGnachAb_Thesaurierung",
                         "160085508", kThesaurierung, TAZU_HOECHSTBETRAG_TEXT("Thesaurierung")});
}

// Covers the P50_Nr1 lines of the section; the single P50_Nr2 line has its own rule with the same
// message but another id.
void R::mvk_KapESt_groesser15Proz_BMGnachAb_Veraeusserung_Nr1(MainValidatorController& ctrl, const Indizes&) const {
    pruefeHoechstbetrag(
        ctrl, validierung(),
        {"/KapEStInvStG/KapEStAnm/Veraeusserung/P50_Nr1/KapESt_groesser15Proz_BMGnachAb_Veraeusserung_Nr1", "160085079",
         kVeraeusserung, TAZU_HOECHSTBETRAG_TEXT("Veräußerung")});
}

void R::mvk_KapESt_groesser15Proz_BMGnachAb_Zwischenausschuettung_1_0(MainValidatorController& ctrl,
                                                                      const Indizes&) const {
    pruefeHoechstbetrag(ctrl, validierung(),
                        {"/KapEStInvStG/KapEStAnm/Zwischenausschuettung_1/P50_Nr1/"
                         "KapESt_groesser15Proz_BMGnachAb_Zwischenausschuettung_1",
                         "160085506", kZwischenausschuettung1, TAZU_HOECHSTBETRAG_TEXT("Zwischenausschüttung 1")});
}

// The last step of the rule path is the same as in the rule for the first interim distribution;
// the step Zwischenausschuettung_2, the id and the section tell the two apart.
void R::mvk_KapESt_groesser15Proz_BMGnachAb_Zwischenausschuettung_1_1(MainValidatorController& ctrl,
                                                                      const Indizes&) const {
    pruefeHoechstbetrag(ctrl, validierung(),
                        {"/KapEStInvStG/KapEStAnm/Zwischenausschuettung_2/P50_Nr1/"
                         "KapESt_groesser15Proz_BMGnachAb_Zwischenausschuettung_1",
                         "160085524", kZwischenausschuettung2, TAZU_HOECHSTBETRAG_TEXT("Zwischenausschüttung 2")});
}

void R::mvk_KapESt_groesser15Proz_BMGnachAb_Veraeusserung(MainValidatorController& ctrl, const Indizes&) const {
    EinzelRegel r(ctrl, validierung(),
                  "/KapEStInvStG/KapEStAnm/Veraeusserung/P50_Nr2/KapESt_groesser15Proz_BMGnachAb_Veraeusserung",
                  kFehlerRegel, "P50Abs1S2Nr2St");
    const FieldReference steuer = r.feld("P50Abs1S2Nr2St");
    const FieldReference basis = r.feld("P50Abs1S2Nr2");
    const ReferenceList steuerListe{steuer};
    r.melde("160085509", TAZU_HOECHSTBETRAG_TEXT("Veräußerung"), [&](const IterationState& s) {
        // The tax comes first: if it is missing, && stops before either amount is read. The
        // ceiling is the same as for the P50_Nr1 lines, tolerance included.
        return holds(ctrl.allGiven(s, steuerListe)) && holds(uebersteigt(ctrl, s, steuer, basis));
    });
}

namespace {

// For the section rules the field is spelled out here, while the rule computes it with betrag(0,
// kSteuer, section). Both have to yield the same name, so a change to the naming in betrag affects
// this table too.
const tazu::ixo2::RuleBinding kBindungen[] = {
    TAZU_BIND_RULE(R, Gesellschaft_Name_Pflichtfeld, "Name"),
    TAZU_BIND_RULE(R, ISIN_Pflichtfeld, "ISIN"),
    TAZU_BIND_RULE(R, KapESt_groesser15Proz_BMGnachAb_Schlussausschuettung, "P50Abs1S2Nr1St_0"),
    TAZU_BIND_RULE(R, KapESt_groesser15Proz_BMGnachAb_Thesaurierung, "P50Abs1S2Nr1St_1"),
    TAZU_BIND_RULE(R, KapESt_groesser15Proz_BMGnachAb_Veraeusserung_Nr1, "P50Abs1S2Nr1St_2"),
    TAZU_BIND_RULE(R, KapESt_groesser15Proz_BMGnachAb_Zwischenausschuettung_1_0, "P50Abs1S2Nr1St_3"),
    TAZU_BIND_RULE(R, KapESt_groesser15Proz_BMGnachAb_Zwischenausschuettung_1_1, "P50Abs1S2Nr1St_4"),
    TAZU_BIND_RULE(R, KapESt_groesser15Proz_BMGnachAb_Veraeusserung, "P50Abs1S2Nr2St"),
};

}  // namespace

tazu::ixo2::TableSpan<tazu::ixo2::RuleBinding> bindungenFondsdaten() {
    return kBindungen;
}

}  // namespace tazu_kapestinvstg_jahresvers_2024
