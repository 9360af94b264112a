// The bases after exemption and the mandatory data of a section: a base
// that is not 0 needs a tax that is not 0, declared amounts need the
// section's dates, the adviser's yes field and data go together, and the
// last day of the fiscal year lies in the year chosen as fiscal year.
#include "rules/Abschnitte.h"
#include "rules/EinzelRegel.h"
#include "rules/R_tazu_kapestinvstg_jahresvers_2024.h"

namespace tazu_kapestinvstg_jahresvers_2024 {

using namespace morvelrules_48_0;
using R = R_tazu_kapestinvstg_jahresvers_2024;

namespace {

// The sentence is joined from adjacent string literals, so the argument must itself be a literal;
// a variable would not compile. The blank after the name is part of the text that follows, so the
// argument needs none.
#define TAZU_BMG_TEXT(abschnitt)                                               \
    "Da bei der " abschnitt                                                    \
    " die Bemessungsgrundlage nach Abstandnahme ungleich 0 € ist, darf die " \
    "Kapitalertragsteuer nicht 0 € betragen."

// The first of the three lines whose base is not 0 and whose tax is 0
// reports, always on the base of line P50_Nr1.
void basisOhneSteuer(MainValidatorController& ctrl, const IMetaDataValidierung& meta, const char* regelPfad,
                     const char* id, const Abschnitt& abschnitt, const char* text) {
    // The name is kept in a local variable because r receives a bare pointer into it. Declared
    // before r, the string outlives it; a temporary would be gone at the end of the statement.
    const std::string treffer = betrag(0, kBasis, abschnitt);
    EinzelRegel r(ctrl, meta, regelPfad, kFehlerRegel, treffer.c_str());
    ReferenceList basen;
    ReferenceList steuern;
    // Both lists are filled in the same pass, so basen[z] and steuern[z] belong to the same line.
    // The check below relies on this pairing.
    for (int z = 0; z < kZeilen; ++z) {
        basen.push_back(r.feld(betrag(z, kBasis, abschnitt)));
        steuern.push_back(r.feld(betrag(z, kSteuer, abschnitt)));
    }
    r.melde(id, text, [&](const IterationState& s) {
        // The guard covers the three bases together, not line by line. A section without any base
        // ends here; once one is given, the lines are compared in turn.
        if (!holds(ctrl.anyGiven(s, basen))) return false;
        for (int z = 0; z < kZeilen; ++z) {
            if (holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, basen[z]), zahl("0"))) &&
                holds(ctrl.compareNumbers(Equal, ctrl.getNumber(s, steuern[z]), zahl("0")))) {
                return true;
            }
        }
        return false;
    });
}

// Some of a section's data missing while one of its three lines holds an
// amount; the first field of the list is the reported one.
void pflichtBeiBetraegen(MainValidatorController& ctrl, const IMetaDataValidierung& meta, const char* regelPfad,
                         const char* id, const Abschnitt& abschnitt, std::initializer_list<std::string> pflicht,
                         const char* text) {
    // The list must not be empty, since its first element is dereferenced. Its order matters as
    // well: moving another field to the front moves the message to that field.
    EinzelRegel r(ctrl, meta, regelPfad, kFehlerRegel, pflicht.begin()->c_str());
    const ReferenceList felder = r.felder(pflicht);
    ReferenceList gruppen;
    // The amounts are tested by group, one for each line, so any entry in a line's group makes the
    // section's data mandatory.
    for (int z = 0; z < kZeilen; ++z) gruppen.push_back(r.gruppe(gruppenPfad(z, abschnitt)));
    r.melde(id, text, [&](const IterationState& s) {
        // Both conditions are needed. If two of three mandatory fields are filled and one line
        // holds an amount, the rule reports; if no line holds anything, incomplete data passes
        // here.
        return holds(ctrl.anyAbsent(s, felder)) && holds(ctrl.anyGiven(s, gruppen));
    });
}

}  // namespace

// The section constant selects the fields, while path, id and the name in the text are passed
// separately. All four must denote the same section, here the final distribution.
void R::mvk_BMGnachAbUngleichNull_Schlussausschuettung(MainValidatorController& ctrl, const Indizes&) const {
    basisOhneSteuer(ctrl, validierung(),
                    "/KapEStInvStG/KapEStAnm/Schlussausschuettung/P50_Nr1/BMGnachAbUngleichNull_Schlussausschuettung",
                    "160085500", kSchlussausschuettung, TAZU_BMG_TEXT("Schlussausschüttung"));
}

void R::mvk_BMGnachAbUngleichNull_Thesaurierung(MainValidatorController& ctrl, const Indizes&) const {
    basisOhneSteuer(ctrl, validierung(),
                    "/KapEStInvStG/KapEStAnm/Thesaurierung/P50_Nr1/BMGnachAbUngleichNull_Thesaurierung", "160085503",
                    kThesaurierung, TAZU_BMG_TEXT("Thesaurierung"));
}

// Covers the three regular lines of the sale section. The separate amount P50Abs1S2Nr2 is checked
// by BMGnachAbUngleichNull_Veraeusserung, so a sale can draw a message from each of the two rules.
void R::mvk_BMGnachAbUngleichNull_Veraeusserung_Nr1(MainValidatorController& ctrl, const Indizes&) const {
    basisOhneSteuer(ctrl, validierung(),
                    "/KapEStInvStG/KapEStAnm/Veraeusserung/P50_Nr1/BMGnachAbUngleichNull_Veraeusserung_Nr1",
                    "160085078", kVeraeusserung, TAZU_BMG_TEXT("Veräußerung"));
}

// Here the method suffix matches the section number, _1 with kZwischenausschuettung1, unlike the
// BedingtePflichtfelder methods below, which count from 0.
void R::mvk_BMGnachAbUngleichNull_Zwischenausschuettung_1(MainValidatorController& ctrl, const Indizes&) const {
    basisOhneSteuer(
        ctrl, validierung(),
        "/KapEStInvStG/KapEStAnm/Zwischenausschuettung_1/P50_Nr1/BMGnachAbUngleichNull_Zwischenausschuettung_1",
        "160085501", kZwischenausschuettung1, TAZU_BMG_TEXT("Zwischenausschüttung 1"));
}

void R::mvk_BMGnachAbUngleichNull_Zwischenausschuettung_2(MainValidatorController& ctrl, const Indizes&) const {
    basisOhneSteuer(
        ctrl, validierung(),
        "/KapEStInvStG/KapEStAnm/Zwischenausschuettung_2/P50_Nr1/BMGnachAbUngleichNull_Zwischenausschuettung_2",
        "160085523", kZwischenausschuettung2, TAZU_BMG_TEXT("Zwischenausschüttung 2"));
}

// P50Abs1S2Nr2 is a single base with its own tax field, so the loop over the lines does not apply
// and the comparison is written out. The text is the same as in the _Nr1 rule; id and path tell
// the two messages apart.
void R::mvk_BMGnachAbUngleichNull_Veraeusserung(MainValidatorController& ctrl, const Indizes&) const {
    EinzelRegel r(ctrl, validierung(),
                  "/KapEStInvStG/KapEStAnm/Veraeusserung/P50_Nr2/BMGnachAbUngleichNull_Veraeusserung", kFehlerRegel,
                  "P50Abs1S2Nr2");
    const FieldReference basis = r.feld("P50Abs1S2Nr2");
    const FieldReference steuer = r.feld("P50Abs1S2Nr2St");
    const ReferenceList basisListe{basis};
    r.melde("160085504", TAZU_BMG_TEXT("Veräußerung"), [&](const IterationState& s) {
        // Only the base is tested for presence. A base of 1000 with tax 0 reports; a base of 0
        // passes whatever the tax is.
        return holds(ctrl.allGiven(s, basisListe)) &&
               holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, basis), zahl("0"))) &&
               holds(ctrl.compareNumbers(Equal, ctrl.getNumber(s, steuer), zahl("0")));
    });
}

// The final distribution's fields all carry index 0. The list starts with the resolution date, so
// the message appears there even if another of the three is the missing one, and although the text
// names the fiscal year first.
void R::mvk_BedingtePflichtfelder_Schlussausschuettung(MainValidatorController& ctrl, const Indizes&) const {
    pflichtBeiBetraegen(
        ctrl, validierung(), "/KapEStInvStG/KapEStAnm/Schlussausschuettung/BedingtePflichtfelder_Schlussausschuettung",
        "160085441", kSchlussausschuettung, {"AusschuettungsBeschlDat_0", "AusschuettungsDat_0", "Geschaeftsjahr_0"},
        "Die Felder $Geschaeftsjahr_0@-2@1@1@1@1$, $AusschuettungsDat_0@-2@1@1@1@1$ und "
        "$AusschuettungsBeschlDat_0@-2@1@1@1@1$ sind anzugeben, wenn dazugehörige Beträge erklärt "
        "wurden.");
}

// Two fields are enough for the retention. Its resolution date is not demanded here;
// AusschuettungTeilaus_angegeben_ThesaurierungsBeschlDat_nicht asks for it once a distribution
// date is given.
void R::mvk_BedingtePflichtfelder_Thesaurierung(MainValidatorController& ctrl, const Indizes&) const {
    pflichtBeiBetraegen(ctrl, validierung(),
                        "/KapEStInvStG/KapEStAnm/Thesaurierung/BedingtePflichtfelder_Thesaurierung", "160085445",
                        kThesaurierung, {"Geschaeftsjahr_1", "EndeTagGeschaeftsjahr"},
                        "Die Felder $Geschaeftsjahr_1@-2@1@1@1@1$ und $EndeTagGeschaeftsjahr@-2@1@1@1@1$ sind "
                        "anzugeben, wenn dazugehörige Beträge erklärt wurden.");
}

// The message goes to AnzVeraeusserungen, the first in the list, also when only
// Veraeusserungsdatum is empty.
void R::mvk_BedingtePflichtfelder_Veraeusserung(MainValidatorController& ctrl, const Indizes&) const {
    pflichtBeiBetraegen(ctrl, validierung(),
                        "/KapEStInvStG/KapEStAnm/Veraeusserung/BedingtePflichtfelder_Veraeusserung", "160085510",
                        kVeraeusserung, {"AnzVeraeusserungen", "Veraeusserungsdatum"},
                        "Die Felder $Veraeusserungsdatum@-2@1@1@1@1$ und $AnzVeraeusserungen@-2@1@1@1@1$ sind "
                        "anzugeben, wenn dazugehörige Beträge erklärt wurden.");
}

// Three numberings meet here: the method ends in 0, the section is the first interim distribution,
// and its fields are AusschuettungsDat_1 and AusschuettungsBeschlDat_1 but
// ZwischenAusschuettungZeitraum_0. The field names inside the text must follow the same indices as
// the list.
void R::mvk_BedingtePflichtfelder_Zwischenausschuettung_0(MainValidatorController& ctrl, const Indizes&) const {
    pflichtBeiBetraegen(ctrl, validierung(),
                        "/KapEStInvStG/KapEStAnm/Zwischenausschuettung_1/BedingtePflichtfelder_Zwischenausschuettung",
                        "160085442", kZwischenausschuettung1,
                        {"AusschuettungsBeschlDat_1", "AusschuettungsDat_1", "ZwischenAusschuettungZeitraum_0"},
                        "Die Felder $ZwischenAusschuettungZeitraum_0@-2@1@1@1@1$, $AusschuettungsDat_1@-2@1@1@1@1$ "
                        "und $AusschuettungsBeschlDat_1@-2@1@1@1@1$ sind anzugeben, wenn dazugehörige Beträge erklärt "
                        "wurden.");
}

// Everything is one higher than in the method above: section 2, dates with index 2, period with
// index 1.
void R::mvk_BedingtePflichtfelder_Zwischenausschuettung_1(MainValidatorController& ctrl, const Indizes&) const {
    pflichtBeiBetraegen(ctrl, validierung(),
                        "/KapEStInvStG/KapEStAnm/Zwischenausschuettung_2/BedingtePflichtfelder_Zwischenausschuettung",
                        "160085519", kZwischenausschuettung2,
                        {"AusschuettungsBeschlDat_2", "AusschuettungsDat_2", "ZwischenAusschuettungZeitraum_1"},
                        "Die Felder $ZwischenAusschuettungZeitraum_1@-2@1@1@1@1$, $AusschuettungsDat_2@-2@1@1@1@1$ "
                        "und $AusschuettungsBeschlDat_2@-2@1@1@1@1$ sind anzugeben, wenn dazugehörige Beträge erklärt "
                        "wurden.");
}

// Either missing item is enough: if StBer is given and Bezeichnung_1 filled but Anschrift empty,
// the rule still reports, on StBer.
void R::mvk_Berater_Mitwirkung_BedingtesPflichtfeld(MainValidatorController& ctrl, const Indizes&) const {
    EinzelRegel r(ctrl, validierung(),
                  "/KapEStInvStG/Schlusserklaerung/Berater/Berater_Mitwirkung_BedingtesPflichtfeld", kFehlerRegel,
                  "StBer");
    const ReferenceList stBer = r.felder({"StBer"});
    const ReferenceList berater = r.felder({"Bezeichnung_1", "Anschrift"});
    r.melde(
        "111006060",
        "Sie haben angegeben, dass die Steueranmeldung unter Mitwirkung eines Angehörigen der steuerberatenden "
        "Berufe im Sinne der §§ 3 und 4 StBerG angefertigt wurde. Bitte machen Sie dazu Angaben.",
        [&](const IterationState& s) { return holds(ctrl.allGiven(s, stBer)) && holds(ctrl.anyAbsent(s, berater)); });
}

// The reverse direction: adviser data without StBer, where one of the two fields is enough. Since
// one rule needs StBer given and the other needs it absent, the two messages exclude each other.
void R::mvk_Berater_Mitwirkung_BedingtesPflichtfeld_Versus(MainValidatorController& ctrl, const Indizes&) const {
    EinzelRegel r(ctrl, validierung(),
                  "/KapEStInvStG/Schlusserklaerung/Berater/Berater_Mitwirkung_BedingtesPflichtfeld_Versus",
                  kFehlerRegel, "StBer");
    const ReferenceList stBer = r.felder({"StBer"});
    const ReferenceList berater = r.felder({"Bezeichnung_1", "Anschrift"});
    r.melde(
        "111006061",
        "Sie haben Angaben zur Mitwirkung eines Angehörigen der steuerberatenden Berufe im Sinne der §§ 3 und 4 "
        "StBerG gemacht. Bitte geben Sie an, ob die Steueranmeldung unter Mitwirkung eines Angehörigen der "
        "steuerberatenden Berufe im Sinne der §§ 3 und 4 StBerG angefertigt wurde.",
        [&](const IterationState& s) { return holds(ctrl.allAbsent(s, stBer)) && holds(ctrl.anyGiven(s, berater)); });
}

void R::mvk_EndeTagGeschaeftsjahr_Ungleich_Geschaeftsjahr(MainValidatorController& ctrl, const Indizes&) const {
    EinzelRegel r(ctrl, validierung(),
                  "/KapEStInvStG/KapEStAnm/Thesaurierung/EndeTagGeschaeftsjahr_Ungleich_Geschaeftsjahr", kFehlerRegel,
                  "EndeTagGeschaeftsjahr");
    // EndeTagGeschaeftsjahr is also the lower limit for AusschuettungTeilaus in the distribution
    // rules, so a wrong year here shifts that comparison too.
    const FieldReference ende = r.feld("EndeTagGeschaeftsjahr");
    const FieldReference geschaeftsjahr = r.feld("Geschaeftsjahr_1");
    const ReferenceList endeListe{ende};
    r.melde("160085109",
            "Das Datum zum letzten Tag des Geschäftsjahres muss ein Datum sein und innerhalb des als Geschäftsjahr "
            "ausgewählten Kalenderjahres liegen.",
            [&](const IterationState& s) {
                // The year must match exactly, while day and month are free. With 2023 chosen,
                // 30.06.2023 passes, and 30.06.2022 and 30.06.2024 are both reported. An empty end
                // date is left to BedingtePflichtfelder_Thesaurierung, which asks for it as soon
                // as amounts are declared.
                return holds(ctrl.allGiven(s, endeListe)) &&
                       holds(ctrl.compareNumbers(NotEqual, ctrl.yearOf(ctrl.getDate(s, ende)),
                                                 r.jahrAusText(s, geschaeftsjahr)));
            });
}

namespace {

// For the mandatory-data rules the bound field is the first element of the list their method
// passes on. If that list is reordered, the entry here has to follow.
const tazu::ixo2::RuleBinding kBindungen[] = {
    TAZU_BIND_RULE(R, BMGnachAbUngleichNull_Schlussausschuettung, "P50Abs1S2Nr1_0"),
    TAZU_BIND_RULE(R, BMGnachAbUngleichNull_Thesaurierung, "P50Abs1S2Nr1_1"),
    TAZU_BIND_RULE(R, BMGnachAbUngleichNull_Veraeusserung_Nr1, "P50Abs1S2Nr1_2"),
    TAZU_BIND_RULE(R, BMGnachAbUngleichNull_Zwischenausschuettung_1, "P50Abs1S2Nr1_3"),
    TAZU_BIND_RULE(R, BMGnachAbUngleichNull_Zwischenausschuettung_2, "P50Abs1S2Nr1_4"),
    TAZU_BIND_RULE(R, BMGnachAbUngleichNull_Veraeusserung, "P50Abs1S2Nr2"),
    TAZU_BIND_RULE(R, BedingtePflichtfelder_Schlussausschuettung, "AusschuettungsBeschlDat_0"),
    TAZU_BIND_RULE(R, BedingtePflichtfelder_Thesaurierung, "Geschaeftsjahr_1"),
    TAZU_BIND_RULE(R, BedingtePflichtfelder_Veraeusserung, "AnzVeraeusserungen"),
    TAZU_BIND_RULE(R, BedingtePflichtfelder_Zwischenausschuettung_0, "AusschuettungsBeschlDat_1"),
    TAZU_BIND_RULE(R, BedingtePflichtfelder_Zwischenausschuettung_1, "AusschuettungsBeschlDat_2"),
    TAZU_BIND_RULE(R, Berater_Mitwirkung_BedingtesPflichtfeld, "StBer"),
    TAZU_BIND_RULE(R, Berater_Mitwirkung_BedingtesPflichtfeld_Versus, "StBer"),
    TAZU_BIND_RULE(R, EndeTagGeschaeftsjahr_Ungleich_Geschaeftsjahr, "EndeTagGeschaeftsjahr"),
};

}  // namespace

// The returned span refers to a table with static storage duration, so callers may use it after
// this function has returned.
tazu::ixo2::TableSpan<tazu::ixo2::RuleBinding> bindungenBemessungsgrundlagen() {
    return kBindungen;
}

}  // namespace tazu_kapestinvstg_jahresvers_2024
