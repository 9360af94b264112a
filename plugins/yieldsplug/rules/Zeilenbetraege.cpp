// The amount lines of the income sections: a section with dates but no
// amounts, and a line given only in part.
#include <string>

#include "rules/Abschnitte.h"
#include "rules/EinzelRegel.h"
#include "rules/R_tazu_kapestinvstg_jahresvers_2024.h"

namespace tazu_kapestinvstg_jahresvers_2024 {

using namespace morvelrules_48_0;
using R = R_tazu_kapestinvstg_jahresvers_2024;

namespace {

// The section's identifying data given, none of its three lines.
void ohneBetraege(MainValidatorController& ctrl, const IMetaDataValidierung& meta, const char* regelPfad,
                  const char* id, const Abschnitt& abschnitt, std::initializer_list<std::string> angaben,
                  const char* treffer, const char* text) {
    // One identifying entry is enough to expect amounts, and content in one of the lines is enough
    // to satisfy the rule. Whether that line is complete is not asked here; zeileGemeinsam does
    // that.
    EinzelRegel r(ctrl, meta, regelPfad, kFehlerRegel, treffer);
    const ReferenceList daten = r.felder(angaben);
    ReferenceList gruppen;
    // The lines are collected as group paths, so the amount fields need not be listed one by one.
    // gruppenPfad also builds the paths for zeileGemeinsam, which keeps both rule families on the
    // same lines.
    for (int z = 0; z < kZeilen; ++z) gruppen.push_back(r.gruppe(gruppenPfad(z, abschnitt)));
    r.melde(id, text, [&](const IterationState& s) {
        return holds(ctrl.anyGiven(s, daten)) && holds(ctrl.allAbsent(s, gruppen));
    });
}

// The four amounts of one line given only in part. Member n is filed under
// the group's path with its own number; the reported field is the income
// before exemption, or the base where teil says so.
void zeileGemeinsam(MainValidatorController& ctrl, const IMetaDataValidierung& meta, int nummer, const char* id,
                    const Abschnitt& abschnitt, int zeile, const char* teil) {
    const std::string regelPfad = gruppenPfad(zeile, abschnitt) + "/FelderGemeinsamAngeben_" + std::to_string(nummer);
    // Both strings are named locals declared before r, because r receives only their c_str()
    // pointers. Being destroyed after r, they outlive it; temporaries in the constructor call
    // would already be gone when melde runs.
    const std::string treffer = betrag(zeile, teil, abschnitt);
    EinzelRegel r(ctrl, meta, regelPfad.c_str(), kFehlerRegel, treffer.c_str());
    // The list always holds the same four amounts, whatever teil says: teil chooses only where the
    // message appears, not what is tested.
    const ReferenceList zeilenbetraege =
        r.felder({betrag(zeile, kVorAbstandnahme, abschnitt), betrag(zeile, kBasis, abschnitt),
                  betrag(zeile, kSteuer, abschnitt), betrag(zeile, kZuschlag, abschnitt)});
    // Only a mixture is reported. With all four amounts filled or all four empty the line passes;
    // with base and tax given but no surcharge it does not. A section left wholly without amounts
    // is the business of ohneBetraege.
    r.melde(id, "Es müssen alle Felder in einer Zeile befüllt sein.",
            [&](const IterationState& s) { return holds(ctrl.partlyGiven(s, zeilenbetraege)); });
}

}  // namespace

// The message is placed on the fiscal year even if only one of the two dates was filled in, so the
// reported field may itself be empty.
void R::mvk_FehlendeBetraege_Schlussausschuettung(MainValidatorController& ctrl, const Indizes&) const {
    ohneBetraege(ctrl, validierung(),
                 "/KapEStInvStG/KapEStAnm/Schlussausschuettung/FehlendeBetraege_Schlussausschuettung", "160085446",
                 kSchlussausschuettung, {"Geschaeftsjahr_0", "AusschuettungsDat_0", "AusschuettungsBeschlDat_0"},
                 "Geschaeftsjahr_0",
                 "Es wurden Angaben zu einer Schlussausschüttung gemacht, es wurden jedoch keine entsprechenden "
                 "Beträge angegeben.");
}

// Here the fiscal year ends in 1, while the other two entries exist once in the form and carry no
// number.
void R::mvk_FehlendeBetraege_Thesaurierung(MainValidatorController& ctrl, const Indizes&) const {
    ohneBetraege(
        ctrl, validierung(), "/KapEStInvStG/KapEStAnm/Thesaurierung/FehlendeBetraege_Thesaurierung", "160085449",
        kThesaurierung, {"Geschaeftsjahr_1", "EndeTagGeschaeftsjahr", "ThesaurierungsBeschlDat"}, "Geschaeftsjahr_1",
        "Es wurden Angaben zur Thesaurierung gemacht, es wurden jedoch keine entsprechenden Beträge angegeben.");
}

// Reports on the disposal date although the number of disposals stands first in the list; the
// order of the list has no bearing on the reported field.
void R::mvk_FehlendeBetraege_Veraeusserung(MainValidatorController& ctrl, const Indizes&) const {
    ohneBetraege(
        ctrl, validierung(), "/KapEStInvStG/KapEStAnm/Veraeusserung/FehlendeBetraege_Veraeusserung", "160085496",
        kVeraeusserung, {"AnzVeraeusserungen", "Veraeusserungsdatum"}, "Veraeusserungsdatum",
        "Es wurden Angaben zu einer Veräußerung gemacht, es wurden jedoch keine entsprechenden Beträge angegeben.");
}

// Within this one rule the numbers differ by field: the two distribution dates end in 1, the
// period ends in 0, and the amounts of the same section end in 3. Take each name as it stands and
// do not carry a number over from its neighbour.
void R::mvk_FehlendeBetraege_Zwischenausschuettung_0(MainValidatorController& ctrl, const Indizes&) const {
    ohneBetraege(ctrl, validierung(),
                 "/KapEStInvStG/KapEStAnm/Zwischenausschuettung_1/FehlendeBetraege_Zwischenausschuettung", "160085447",
                 kZwischenausschuettung1,
                 {"AusschuettungsBeschlDat_1", "AusschuettungsDat_1", "ZwischenAusschuettungZeitraum_0"},
                 "ZwischenAusschuettungZeitraum_0",
                 "Es wurden Angaben zu einer Zwischenausschüttung 1 gemacht, es wurden jedoch keine entsprechenden "
                 "Beträge angegeben.");
}

// The same offsets one step on: dates with 2, period with 1, amounts with 4, all under the path
// Zwischenausschuettung_2.
void R::mvk_FehlendeBetraege_Zwischenausschuettung_1(MainValidatorController& ctrl, const Indizes&) const {
    ohneBetraege(ctrl, validierung(),
                 "/KapEStInvStG/KapEStAnm/Zwischenausschuettung_2/FehlendeBetraege_Zwischenausschuettung", "160085520",
                 kZwischenausschuettung2,
                 {"AusschuettungsBeschlDat_2", "AusschuettungsDat_2", "ZwischenAusschuettungZeitraum_1"},
                 "ZwischenAusschuettungZeitraum_1",
                 "Es wurden Angaben zu einer Zwischenausschüttung 2 gemacht, es wurden jedoch keine entsprechenden "
                 "Beträge angegeben.");
}

// The one member that reports on the base, P50Abs1S2Nr1_0; the others report on the income before
// exemption. Its binding row names the base as well, so changing the last argument means changing
// that row.
void R::mvk_FelderGemeinsamAngeben_1(MainValidatorController& ctrl, const Indizes&) const {
    zeileGemeinsam(ctrl, validierung(), 1, "160085409", kSchlussausschuettung, 0, kBasis);
}

// The number before the section is the line, counted from 0: here 1 stands for the line of
// P33Abs1bis3undP6Abs4, and 2 in the next member for P33Abs4undP6Abs5.
void R::mvk_FelderGemeinsamAngeben_2(MainValidatorController& ctrl, const Indizes&) const {
    zeileGemeinsam(ctrl, validierung(), 2, "160085410", kSchlussausschuettung, 1, kVorAbstandnahme);
}

void R::mvk_FelderGemeinsamAngeben_3(MainValidatorController& ctrl, const Indizes&) const {
    zeileGemeinsam(ctrl, validierung(), 3, "160085411", kSchlussausschuettung, 2, kVorAbstandnahme);
}

void R::mvk_FelderGemeinsamAngeben_4(MainValidatorController& ctrl, const Indizes&) const {
    zeileGemeinsam(ctrl, validierung(), 4, "160085412", kZwischenausschuettung1, 0, kVorAbstandnahme);
}

void R::mvk_FelderGemeinsamAngeben_5(MainValidatorController& ctrl, const Indizes&) const {
    zeileGemeinsam(ctrl, validierung(), 5, "160085413", kZwischenausschuettung1, 1, kVorAbstandnahme);
}

void R::mvk_FelderGemeinsamAngeben_6(MainValidatorController& ctrl, const Indizes&) const {
    zeileGemeinsam(ctrl, validierung(), 6, "160085414", kZwischenausschuettung1, 2, kVorAbstandnahme);
}

// The numbering goes from 6 to 10 in this source, so a member's number is no index into the
// binding table or the sections.
void R::mvk_FelderGemeinsamAngeben_10(MainValidatorController& ctrl, const Indizes&) const {
    zeileGemeinsam(ctrl, validierung(), 10, "160085419", kThesaurierung, 0, kVorAbstandnahme);
}

void R::mvk_FelderGemeinsamAngeben_11(MainValidatorController& ctrl, const Indizes&) const {
    zeileGemeinsam(ctrl, validierung(), 11, "160085420", kThesaurierung, 1, kVorAbstandnahme);
}

void R::mvk_FelderGemeinsamAngeben_12(MainValidatorController& ctrl, const Indizes&) const {
    zeileGemeinsam(ctrl, validierung(), 12, "160085421", kThesaurierung, 2, kVorAbstandnahme);
}

// The disposals' ids lie apart from the accumulation's run of 160085419 to 160085421; they were
// not formed by counting on.
void R::mvk_FelderGemeinsamAngeben_13(MainValidatorController& ctrl, const Indizes&) const {
    zeileGemeinsam(ctrl, validierung(), 13, "160085077", kVeraeusserung, 0, kVorAbstandnahme);
}

void R::mvk_FelderGemeinsamAngeben_14(MainValidatorController& ctrl, const Indizes&) const {
    zeileGemeinsam(ctrl, validierung(), 14, "160085081", kVeraeusserung, 1, kVorAbstandnahme);
}

void R::mvk_FelderGemeinsamAngeben_15(MainValidatorController& ctrl, const Indizes&) const {
    zeileGemeinsam(ctrl, validierung(), 15, "160085083", kVeraeusserung, 2, kVorAbstandnahme);
}

// Members 16 to 18 cover the second interim distribution, away from members 4 to 6 for the first.
// With them each of the five sections has its three lines covered.
void R::mvk_FelderGemeinsamAngeben_16(MainValidatorController& ctrl, const Indizes&) const {
    zeileGemeinsam(ctrl, validierung(), 16, "160085522", kZwischenausschuettung2, 0, kVorAbstandnahme);
}

void R::mvk_FelderGemeinsamAngeben_17(MainValidatorController& ctrl, const Indizes&) const {
    zeileGemeinsam(ctrl, validierung(), 17, "160085526", kZwischenausschuettung2, 1, kVorAbstandnahme);
}

void R::mvk_FelderGemeinsamAngeben_18(MainValidatorController& ctrl, const Indizes&) const {
    zeileGemeinsam(ctrl, validierung(), 18, "160085528", kZwischenausschuettung2, 2, kVorAbstandnahme);
}

namespace {

const tazu::ixo2::RuleBinding kBindungen[] = {
    TAZU_BIND_RULE(R, FehlendeBetraege_Schlussausschuettung, "Geschaeftsjahr_0"),
    TAZU_BIND_RULE(R, FehlendeBetraege_Thesaurierung, "Geschaeftsjahr_1"),
    TAZU_BIND_RULE(R, FehlendeBetraege_Veraeusserung, "Veraeusserungsdatum"),
    TAZU_BIND_RULE(R, FehlendeBetraege_Zwischenausschuettung_0, "ZwischenAusschuettungZeitraum_0"),
    TAZU_BIND_RULE(R, FehlendeBetraege_Zwischenausschuettung_1, "ZwischenAusschuettungZeitraum_1"),
    TAZU_BIND_RULE(R, FelderGemeinsamAngeben_1, "P50Abs1S2Nr1_0"),
    TAZU_BIND_RULE(R, FelderGemeinsamAngeben_2, "P50Abs1S2Nr1iVmP33Abs1bis3undP6Abs4_VorAbstandnahme_0"),
    TAZU_BIND_RULE(R, FelderGemeinsamAngeben_3, "P50Abs1S2Nr1iVmP33Abs4undP6Abs5_VorAbstandnahme_0"),
    TAZU_BIND_RULE(R, FelderGemeinsamAngeben_4, "P50Abs1S2Nr1_VorAbstandnahme_3"),
    TAZU_BIND_RULE(R, FelderGemeinsamAngeben_5, "P50Abs1S2Nr1iVmP33Abs1bis3undP6Abs4_VorAbstandnahme_3"),
    TAZU_BIND_RULE(R, FelderGemeinsamAngeben_6, "P50Abs1S2Nr1iVmP33Abs4undP6Abs5_VorAbstandnahme_3"),
    TAZU_BIND_RULE(R, FelderGemeinsamAngeben_10, "P50Abs1S2Nr1_VorAbstandnahme_1"),
    TAZU_BIND_RULE(R, FelderGemeinsamAngeben_11, "P50Abs1S2Nr1iVmP33Abs1bis3undP6Abs4_VorAbstandnahme_1"),
    TAZU_BIND_RULE(R, FelderGemeinsamAngeben_12, "P50Abs1S2Nr1iVmP33Abs4undP6Abs5_VorAbstandnahme_1"),
    TAZU_BIND_RULE(R, FelderGemeinsamAngeben_13, "P50Abs1S2Nr1_VorAbstandnahme_2"),
    TAZU_BIND_RULE(R, FelderGemeinsamAngeben_14, "P50Abs1S2Nr1iVmP33Abs1bis3undP6Abs4_VorAbstandnahme_2"),
    TAZU_BIND_RULE(R, FelderGemeinsamAngeben_15, "P50Abs1S2Nr1iVmP33Abs4undP6Abs5_VorAbstandnahme_2"),
    TAZU_BIND_RULE(R, FelderGemeinsamAngeben_16, "P50Abs1S2Nr1_VorAbstandnahme_4"),
    TAZU_BIND_RULE(R, FelderGemeinsamAngeben_17, "P50Abs1S2Nr1iVmP33Abs1bis3undP6Abs4_VorAbstandnahme_4"),
    TAZU_BIND_RULE(R, FelderGemeinsamAngeben_18, "P50Abs1S2Nr1iVmP33Abs4undP6Abs5_VorAbstandnahme_4"),
};

}  // namespace

tazu::ixo2::TableSpan<tazu::ixo2::RuleBinding> bindungenZeilenbetraege() {
    return kBindungen;
}

}  // namespace tazu_kapestinvstg_jahresvers_2024
