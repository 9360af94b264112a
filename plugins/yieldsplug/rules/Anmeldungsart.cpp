// The kind of declaration: a block is either a withholding-tax
// registration (KapEAnm) for a year and month or the registration of a
// payment under section 36a (AnmZahl36a), never both, and each carries only
// what belongs to it.
#include "rules/Abschnitte.h"
#include "rules/EinzelRegel.h"
#include "rules/R_tazu_kapestinvstg_jahresvers_2024.h"

namespace tazu_kapestinvstg_jahresvers_2024 {

using namespace morvelrules_48_0;
using R = R_tazu_kapestinvstg_jahresvers_2024;

namespace {

// The fields a payment registration must leave empty, in the rule's order.
ReferenceList verboteneFelderZahlung36a(const EinzelRegel& r) {
    // The amounts come from betrag, so they follow kZeilen, while the other fields are named
    // singly. With three lines a section adds 3 times 4 = 12 entries, the five sections 60, and
    // the 23 single names bring the list to 83. KapEAnm is not in it because
    // Kapertrag_P36a_nichtgemeinsam already reports both boxes together, and
    // LetzterTagGeschaeftsjahr is not because a payment registration may carry it.
    ReferenceList liste = r.felder({"AnmKJ", "Monat", "AuslSteuern"});
    const auto zeilen = [&](const Abschnitt& a) {
        for (int z = 0; z < kZeilen; ++z) {
            for (const char* teil : {kVorAbstandnahme, kBasis, kSteuer, kZuschlag}) {
                liste.push_back(r.feld(betrag(z, teil, a)));
            }
        }
    };
    const auto dazu = [&](std::initializer_list<std::string> namen) {
        for (const std::string& n : namen) liste.push_back(r.feld(n));
    };
    dazu({"Geschaeftsjahr_0", "AusschuettungsDat_0", "AusschuettungsBeschlDat_0"});
    zeilen(kSchlussausschuettung);
    // The suffixes run separately for each name: the first interim distribution has
    // ZwischenAusschuettungZeitraum_0 but AusschuettungsDat_1, since AusschuettungsDat_0 belongs
    // to the final distribution.
    dazu({"ZwischenAusschuettungZeitraum_0", "AusschuettungsDat_1", "AusschuettungsBeschlDat_1"});
    zeilen(kZwischenausschuettung1);
    dazu({"ZwischenAusschuettungZeitraum_1", "AusschuettungsDat_2", "AusschuettungsBeschlDat_2"});
    zeilen(kZwischenausschuettung2);
    dazu({"Geschaeftsjahr_1", "EndeTagGeschaeftsjahr", "AusschuettungTeilaus", "ThesaurierungsBeschlDat"});
    zeilen(kThesaurierung);
    dazu({"Veraeusserungsdatum", "AnzVeraeusserungen"});
    zeilen(kVeraeusserung);
    // These five amounts lie outside the line pattern that zeilen builds, so they have to be
    // listed by name.
    dazu({"P50Abs1S2Nr2", "P50Abs1S2Nr2St", "P50Abs1S2Nr2Sz", "AbzugsbetragSt", "AbzugsbetragSz"});
    return liste;
}

}  // namespace

// One test covers both halves of the message: no box ticked and both boxes ticked are each "not
// exactly one". The other rules here test one box at a time and leave this conflict to this rule.
void R::mvk_Kapertrag_P36a_nichtgemeinsam(MainValidatorController& ctrl, const Indizes&) const {
    EinzelRegel r(ctrl, validierung(), "/KapEStInvStG/Kapertrag_P36a_nichtgemeinsam", kFehlerRegel, "KapEAnm");
    const ReferenceList kaesten = r.felder({"KapEAnm", "AnmZahl36a"});
    r.melde("160085435",
            "Die Ankreuzfelder $KapEAnm@-2@1@1$ und $AnmZahl36a@-2@1@1$ dürfen nicht gemeinsam angegeben werden. Es "
            "muss jedoch ein Feld angegeben werden.",
            [&](const IterationState& s) { return holds(ctrl.notExactlyOneGiven(s, kaesten)); });
}

void R::mvk_Kapertrag_keine_Leermeldung(MainValidatorController& ctrl, const Indizes&) const {
    EinzelRegel r(ctrl, validierung(), "/KapEStInvStG/Kapertrag_keine_Leermeldung", kFehlerRegel, "KapEAnm");
    const ReferenceList anmeldung = r.felder({"KapEAnm", "AnmKJ", "Monat"});
    const ReferenceList abschnitte[] = {{r.gruppe(kSchlussausschuettung.pfad)},
                                        {r.gruppe(kZwischenausschuettung1.pfad)},
                                        {r.gruppe(kZwischenausschuettung2.pfad)},
                                        {r.gruppe(kThesaurierung.pfad)},
                                        {r.gruppe(kVeraeusserung.pfad)}};
    // The lambda captures the locals by reference, as in the other rules, so it may run only while
    // this method is active.
    r.melde("160085494",
            "Es wurden Angaben zur Kapitalertragsteuer-Anmeldung nach § 50 und § 53 Absatz 3 Satz 1 InvStG gemacht, es "
            "wurden jedoch keine entsprechenden Beträge erklärt.",
            [&](const IterationState& s) {
                // One of the three fields is enough to count as a registration, so a lone Monat
                // without any section is reported as well.
                if (!holds(ctrl.anyGiven(s, anmeldung))) return false;
                // The first section that holds something ends the search without a message; the
                // rule reports only if all five are empty.
                for (const ReferenceList& abschnitt : abschnitte) {
                    if (!holds(ctrl.allAbsent(s, abschnitt))) return false;
                }
                return true;
            });
}

// Counterpart to P36aErlaubteFelder: the last day of the fiscal year belongs to the payment
// registration, so its presence next to KapEAnm is the error. The date itself is not read.
void R::mvk_KapertragmitAnmZtr(MainValidatorController& ctrl, const Indizes&) const {
    EinzelRegel r(ctrl, validierung(), "/KapEStInvStG/KapertragmitAnmZtr", kFehlerRegel, "KapEAnm");
    const ReferenceList kapEAnm = r.felder({"KapEAnm"});
    const ReferenceList letzterTag = r.felder({"LetzterTagGeschaeftsjahr"});
    r.melde("160085437",
            "Bei einer Kapitalertragsteuer-Anmeldung dürfen keine Angaben im Feld $LetzterTagGeschaeftsjahr@-2@1@1@1$ "
            "gemacht werden.",
            [&](const IterationState& s) {
                return holds(ctrl.allGiven(s, kapEAnm)) && holds(ctrl.allGiven(s, letzterTag));
            });
}

void R::mvk_KapertragohneKjundMon(MainValidatorController& ctrl, const Indizes&) const {
    EinzelRegel r(ctrl, validierung(), "/KapEStInvStG/KapertragohneKjundMon", kFehlerRegel, "AnmKJ");
    const ReferenceList kapEAnm = r.felder({"KapEAnm"});
    const ReferenceList zeitraum = r.felder({"AnmKJ", "Monat"});
    r.melde("160085436",
            "Bei einer Kapitalertragsteuer-Anmeldung müssen in den Feldern $AnmKJ@-2@1@1@1$ und $Monat@-2@1@1@1$ "
            "Angaben gemacht werden.",
            [&](const IterationState& s) {
                // One missing field suffices: with AnmKJ given and Monat empty the rule still
                // reports, and it does so on AnmKJ.
                return holds(ctrl.allGiven(s, kapEAnm)) && holds(ctrl.anyAbsent(s, zeitraum));
            });
}

void R::mvk_Monatsmeldung_nichtInZukunft(MainValidatorController& ctrl, const Indizes&) const {
    EinzelRegel r(ctrl, validierung(), "/KapEStInvStG/Monatsmeldung_nichtInZukunft", kFehlerRegel, "Monat");
    const FieldReference anmKJ = r.feld("AnmKJ");
    const FieldReference monat = r.feld("Monat");
    const ReferenceList alle{r.feld("KapEAnm"), anmKJ, monat};
    r.melde("160085461",
            "Eine Monatsanmeldung kann nur abgegeben werden, wenn der entsprechende Monat abgelaufen ist. Für "
            "angefangene, aber noch nicht abgelaufene, und für zukünftige Monate kann keine "
            "Kapitalertragsteuer-Anmeldung abgeben werden.",
            [&](const IterationState& s) {
                // All three must be present before a date or number is read; gaps in year or month
                // are left to KapertragohneKjundMon.
                if (!holds(ctrl.allGiven(s, alle))) return false;
                const IXODate heute = ctrl.getValidationDate();
                if (holds(ctrl.compareNumbers(Less, ctrl.yearOf(heute), ctrl.yearOf(ctrl.getDate(s, anmKJ))))) {
                    return true;
                }
                // The month counts only within the same year. With a validation date of 15.03.2024
                // and AnmKJ 2024, month 2 passes (3 <= 2 is false) and month 3 is reported because
                // it is still running. In January 2025 every month of 2024 passes, as the years
                // differ and the month is not compared.
                return holds(ctrl.compareNumbers(Equal, ctrl.yearOf(heute), ctrl.yearOf(ctrl.getDate(s, anmKJ)))) &&
                       holds(ctrl.compareNumbers(LessEqual, ctrl.monthOf(heute), ctrl.getNumber(s, monat)));
            });
}

// A single entry from the forbidden list triggers the message, which appears on AnmZahl36a
// whichever field was filled in. The test is for presence; no amount is compared.
void R::mvk_P36aErlaubteFelder(MainValidatorController& ctrl, const Indizes&) const {
    EinzelRegel r(ctrl, validierung(), "/KapEStInvStG/P36aErlaubteFelder", kFehlerRegel, "AnmZahl36a");
    const ReferenceList zahlung = r.felder({"AnmZahl36a"});
    const ReferenceList verboten = verboteneFelderZahlung36a(r);
    r.melde(
        "160085438",
        "Bei einer Anmeldung der Zahlung nach § 36a Absatz 4 EStG / § 31 Absatz 3 Satz 2 InvStG sind nur Angaben "
        "zum letzten Tag des Geschäftsjahres und zu den Kapitalerträgen möglich.",
        [&](const IterationState& s) { return holds(ctrl.allGiven(s, zahlung)) && holds(ctrl.anyGiven(s, verboten)); });
}

namespace {

// The rule names stand without their mvk_ prefix, and each field name equals the one its method
// passes to EinzelRegel; keep the two the same when a rule changes its reported field.
const tazu::ixo2::RuleBinding kBindungen[] = {
    TAZU_BIND_RULE(R, Kapertrag_P36a_nichtgemeinsam, "KapEAnm"),
    TAZU_BIND_RULE(R, Kapertrag_keine_Leermeldung, "KapEAnm"),
    TAZU_BIND_RULE(R, KapertragmitAnmZtr, "KapEAnm"),
    TAZU_BIND_RULE(R, KapertragohneKjundMon, "AnmKJ"),
    TAZU_BIND_RULE(R, Monatsmeldung_nichtInZukunft, "Monat"),
    TAZU_BIND_RULE(R, P36aErlaubteFelder, "AnmZahl36a"),
};

}  // namespace

// The table has static storage duration, so it outlives the call.
tazu::ixo2::TableSpan<tazu::ixo2::RuleBinding> bindungenAnmeldungsart() {
    return kBindungen;
}

}  // namespace tazu_kapestinvstg_jahresvers_2024
