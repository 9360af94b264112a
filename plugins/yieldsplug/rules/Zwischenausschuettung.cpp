// The dates of the interim distributions and of the sale: a period of at
// most one year that ends no later than its distribution, a distribution
// date for every period, and a sale no later than the registration month.
#include "rules/EinzelRegel.h"
#include "rules/R_tazu_kapestinvstg_jahresvers_2024.h"

namespace tazu_kapestinvstg_jahresvers_2024 {

using namespace morvelrules_48_0;
using R = R_tazu_kapestinvstg_jahresvers_2024;

namespace {

// Each rule is a condition handed to melde that is true when the declaration breaks the rule, not
// when it keeps it. Three file-local helpers hold the conditions on interim distributions and take
// a pair of field names plus path and number, so both distributions run through the same code. The
// mvk_ methods supply those arguments; the one on the sale date has its own condition. The table
// at the end ties each method to a field and is handed out by the last function.
struct Zwischenausschuettung {
    const char* zeitraum;  // the period, a date range
    const char* datum;     // the distribution date
};

// The suffixes are offset: period fields count from 0, date fields from 1. Period _0 therefore
// belongs with date _1, and pairing equal suffixes would compare the wrong distributions.
constexpr Zwischenausschuettung kErste{"ZwischenAusschuettungZeitraum_0", "AusschuettungsDat_1"};
constexpr Zwischenausschuettung kZweite{"ZwischenAusschuettungZeitraum_1", "AusschuettungsDat_2"};

// Reports a period whose end is strictly later than the distribution date. A period ending on 30
// June passes with a distribution on 30 June and is reported with one on 29 June.
void endeNachAusschuettung(MainValidatorController& ctrl, const IMetaDataValidierung& meta, const char* regelPfad,
                           const char* id, const Zwischenausschuettung& z, const char* text) {
    EinzelRegel r(ctrl, meta, regelPfad, kFehlerRegel, z.zeitraum);
    const FieldReference zeitraum = r.feld(z.zeitraum);
    const FieldReference datum = r.feld(z.datum);
    const ReferenceList beide{zeitraum, datum};
    r.melde(id, text, [&](const IterationState& s) {
        // Both fields must be given before either date is read; a period without a date is left to
        // datumPflicht.
        return holds(ctrl.allGiven(s, beide)) &&
               holds(ctrl.compareDates(Greater, ctrl.getDateRangeEnd(ctrl.resolveFieldReference(s, zeitraum)),
                                       ctrl.getDate(s, datum)));
    });
}

// Works in one direction: a period without a date is reported, a date without a period is not. The
// rule is set up on the date field, the one to be filled in, while the other two helpers use the
// period field.
void datumPflicht(MainValidatorController& ctrl, const IMetaDataValidierung& meta, const char* regelPfad,
                  const char* id, const Zwischenausschuettung& z) {
    EinzelRegel r(ctrl, meta, regelPfad, kFehlerRegel, z.datum);
    const ReferenceList zeitraum = r.felder({z.zeitraum});
    const ReferenceList datum = r.felder({z.datum});
    r.melde(id, "Bitte machen Sie Angaben zum Ausschüttungsdatum.", [&](const IterationState& s) {
        return holds(ctrl.allGiven(s, zeitraum)) && holds(ctrl.allAbsent(s, datum));
    });
}

// A period of more than one year, counting its first and its last day.
void zeitraumHoechstensEinJahr(MainValidatorController& ctrl, const IMetaDataValidierung& meta, const char* regelPfad,
                               const char* id, const Zwischenausschuettung& z) {
    EinzelRegel r(ctrl, meta, regelPfad, kFehlerRegel, z.zeitraum);
    const FieldReference zeitraum = r.feld(z.zeitraum);
    const ReferenceList zeitraumListe{zeitraum};
    r.melde(id, "Der Zeitraum einer Zwischenausschüttung darf nicht mehr als ein Jahr betragen.",
            [&](const IterationState& s) {
                // Ends the rule before the lambdas below resolve the range, so start and end are
                // read only from a given period.
                if (!holds(ctrl.allGiven(s, zeitraumListe))) return false;
                const auto beginn = [&] { return ctrl.getDateRangeStart(ctrl.resolveFieldReference(s, zeitraum)); };
                const auto ende = [&] { return ctrl.getDateRangeEnd(ctrl.resolveFieldReference(s, zeitraum)); };
                const auto cmp = [&](int op, const IXORationalNumber& x, const IXORationalNumber& y) {
                    return holds(ctrl.compareNumbers(op, x, y));
                };
                // The year before the end's year is the only start year that needs a look at month
                // and day. For an end in 2024 it is 2023.
                const auto vorjahrDesEndes = [&] { return ctrl.yearOf(ende()).subtract(zahl("1")); };
                // A start two or more calendar years back is always too long, for example 2022
                // against an end in 2024.
                if (cmp(Less, ctrl.yearOf(beginn()), vorjahrDesEndes())) return true;
                // What passes this line starts in the year before the end. A period within one
                // calendar year leaves here unreported, since it cannot exceed a year.
                if (!cmp(Equal, ctrl.yearOf(beginn()), vorjahrDesEndes())) return false;
                if (cmp(Less, ctrl.monthOf(beginn()), ctrl.monthOf(ende()))) return true;
                // With equal months the day decides, and adding 1 turns "less" into "less or
                // equal" because both end days count. From 15 March 2023 to 14 March 2024 is
                // exactly a year: 15 is not below 15, no report. Ending on 15 March gives 15 below
                // 16 and is reported.
                return cmp(Equal, ctrl.yearOf(beginn()), vorjahrDesEndes()) &&
                       cmp(Equal, ctrl.monthOf(beginn()), ctrl.monthOf(ende())) &&
                       cmp(Less, ctrl.dayOf(beginn()), ctrl.dayOf(ende()).add(zahl("1")));
            });
}

}  // namespace

// Compares year and month only; the day of the sale plays no part. For year 2024 and month 11, a
// sale on 30 November 2024 passes, while 1 December 2024 and 15 January 2025 are reported.
void R::mvk_Veraeusserungsdatum_nicht_nach_Anmeldemonat(MainValidatorController& ctrl, const Indizes&) const {
    EinzelRegel r(ctrl, validierung(),
                  "/KapEStInvStG/KapEStAnm/Veraeusserung/Veraeusserungsdatum_nicht_nach_Anmeldemonat", kFehlerRegel,
                  "Veraeusserungsdatum");
    const FieldReference datum = r.feld("Veraeusserungsdatum");
    const FieldReference anmKJ = r.feld("AnmKJ");
    const FieldReference monat = r.feld("Monat");
    const ReferenceList datumListe{datum};
    r.melde("160085529", "Das Veräußerungsdatum darf nicht nach dem Anmeldemonat '$Monat@-2@1@1@1$' liegen.",
            [&](const IterationState& s) {
                if (!holds(ctrl.allGiven(s, datumListe))) return false;
                const auto jahr = [&] { return ctrl.yearOf(ctrl.getDate(s, datum)); };
                // AnmKJ is read as a date of which only the year is used, whereas Monat is read as
                // a plain number.
                const auto anmeldejahr = [&] { return ctrl.yearOf(ctrl.getDate(s, anmKJ)); };
                // The month counts only when the years are equal. Without that condition a sale in
                // December 2023 would be reported against November 2024.
                return holds(ctrl.compareNumbers(Greater, jahr(), anmeldejahr())) ||
                       (holds(ctrl.compareNumbers(Greater, ctrl.monthOf(ctrl.getDate(s, datum)),
                                                  ctrl.getNumber(s, monat))) &&
                        holds(ctrl.compareNumbers(Equal, jahr(), anmeldejahr())));
            });
}

// The method suffix counts from 0 like the period fields, while the rule path and the message
// count from 1: _0 here is Zwischenausschuettung_1 and kErste.
void R::mvk_ZwischenAusschuettungZeitraumEnde_groesser_AusschuettungsDat_0(MainValidatorController& ctrl,
                                                                           const Indizes&) const {
    endeNachAusschuettung(
        ctrl, validierung(),
        "/KapEStInvStG/KapEStAnm/Zwischenausschuettung_1/ZwischenAusschuettungZeitraumEnde_groesser_AusschuettungsDat",
        "160085112", kErste, "Das Endedatum der Zwischenausschüttung 1 darf nicht nach dem Ausschüttungsdatum liegen.");
}

void R::mvk_ZwischenAusschuettungZeitraumEnde_groesser_AusschuettungsDat_1(MainValidatorController& ctrl,
                                                                           const Indizes&) const {
    endeNachAusschuettung(
        ctrl, validierung(),
        "/KapEStInvStG/KapEStAnm/Zwischenausschuettung_2/ZwischenAusschuettungZeitraumEnde_groesser_AusschuettungsDat",
        "160085513", kZweite,
        "Das Endedatum der Zwischenausschüttung 2 darf nicht nach dem Ausschüttungsdatum liegen.");
}

void R::mvk_ZwischenAusschuettungsDatum_Pflicht_0(MainValidatorController& ctrl, const Indizes&) const {
    datumPflicht(ctrl, validierung(),
                 "/KapEStInvStG/KapEStAnm/Zwischenausschuettung_1/ZwischenAusschuettungsDatum_Pflicht", "160085068",
                 kErste);
}

void R::mvk_ZwischenAusschuettungsDatum_Pflicht_1(MainValidatorController& ctrl, const Indizes&) const {
    datumPflicht(ctrl, validierung(),
                 "/KapEStInvStG/KapEStAnm/Zwischenausschuettung_2/ZwischenAusschuettungsDatum_Pflicht", "160085512",
                 kZweite);
}

void R::mvk_Zwischenausschuettung_Zeitraum_0(MainValidatorController& ctrl, const Indizes&) const {
    zeitraumHoechstensEinJahr(ctrl, validierung(),
                              "/KapEStInvStG/KapEStAnm/Zwischenausschuettung_1/Zwischenausschuettung_Zeitraum",
                              "160085114", kErste);
}

void R::mvk_Zwischenausschuettung_Zeitraum_1(MainValidatorController& ctrl, const Indizes&) const {
    zeitraumHoechstensEinJahr(ctrl, validierung(),
                              "/KapEStInvStG/KapEStAnm/Zwischenausschuettung_2/Zwischenausschuettung_Zeitraum",
                              "160085514", kZweite);
}

namespace {

// The field named in each row is the one the rule's own EinzelRegel is set up on: the period for
// the end and length rules, the date for the mandatory ones. Change both together.
const tazu::ixo2::RuleBinding kBindungen[] = {
    TAZU_BIND_RULE(R, Veraeusserungsdatum_nicht_nach_Anmeldemonat, "Veraeusserungsdatum"),
    TAZU_BIND_RULE(R, ZwischenAusschuettungZeitraumEnde_groesser_AusschuettungsDat_0,
                   "ZwischenAusschuettungZeitraum_0"),
    TAZU_BIND_RULE(R, ZwischenAusschuettungZeitraumEnde_groesser_AusschuettungsDat_1,
                   "ZwischenAusschuettungZeitraum_1"),
    TAZU_BIND_RULE(R, ZwischenAusschuettungsDatum_Pflicht_0, "AusschuettungsDat_1"),
    TAZU_BIND_RULE(R, ZwischenAusschuettungsDatum_Pflicht_1, "AusschuettungsDat_2"),
    TAZU_BIND_RULE(R, Zwischenausschuettung_Zeitraum_0, "ZwischenAusschuettungZeitraum_0"),
    TAZU_BIND_RULE(R, Zwischenausschuettung_Zeitraum_1, "ZwischenAusschuettungZeitraum_1"),
};

}  // namespace

// The table has static storage duration, so it outlives the returned span.
tazu::ixo2::TableSpan<tazu::ixo2::RuleBinding> bindungenZwischenausschuettung() {
    return kBindungen;
}

}  // namespace tazu_kapestinvstg_jahresvers_2024
