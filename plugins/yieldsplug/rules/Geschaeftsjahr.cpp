// The fiscal year of the final distribution and of the retention against
// the data type's year, and the last day of the fiscal year against the
// registration month.
#include "rules/EinzelRegel.h"
#include "rules/R_tazu_kapestinvstg_jahresvers_2024.h"

namespace tazu_kapestinvstg_jahresvers_2024 {

using namespace morvelrules_48_0;
using R = R_tazu_kapestinvstg_jahresvers_2024;

namespace {

// A fiscal year after the data type's year.
void nachVZ(MainValidatorController& ctrl, const IMetaDataValidierung& meta, const char* regelPfad, const char* id,
            const char* geschaeftsjahr, const char* text) {
    EinzelRegel r(ctrl, meta, regelPfad, kFehlerRegel, geschaeftsjahr);
    const FieldReference gj = r.feld(geschaeftsjahr);
    const ReferenceList gjListe{gj};
    r.melde(id, text, [&](const IterationState& s) {
        // An empty year is not a hit. A field whose first four characters are not all digits
        // counts as 0, which is not after the data type's year, so it passes here too.
        if (!holds(ctrl.allGiven(s, gjListe))) return false;
        const IXORationalNumber vz = r.vz();
        // Strictly greater: with a data type year of 2024, 2024 passes and 2025 hits. Of a text
        // such as 2023/2024 just the 2023 counts.
        return holds(ctrl.compareNumbers(Greater, r.jahrAusText(s, gj), vz));
    });
}

}  // namespace

void R::mvk_Geschaeftsjahr_aktuellesMaxJahr_0(MainValidatorController& ctrl, const Indizes&) const {
    nachVZ(ctrl, validierung(), "/KapEStInvStG/KapEStAnm/Schlussausschuettung/Geschaeftsjahr_aktuellesMaxJahr",
           "160085427", "Geschaeftsjahr_0",
           "Das angegebene Geschäftsjahr, für das die Ausschüttung der Anmeldung gilt, kann nicht nach dem aktuellen "
           "Veranlagungsjahr liegen.");
}

// Shares its reported field with mvk_Geschaeftsjahr_falscheModulversion. That rule needs a year
// before the data type's and this one a year after it, so the two cannot hit together.
void R::mvk_Geschaeftsjahr_aktuellesMaxJahr_1(MainValidatorController& ctrl, const Indizes&) const {
    nachVZ(ctrl, validierung(), "/KapEStInvStG/KapEStAnm/Thesaurierung/Geschaeftsjahr_aktuellesMaxJahr", "160085428",
           "Geschaeftsjahr_1",
           "Das angegebene Geschäftsjahr, für das die Ausschüttung beziehungsweise die Thesaurierung der Anmeldung "
           "gilt, kann nicht nach dem aktuellen Veranlagungsjahr liegen.");
}

// The lower bound, which depends on when the fiscal year ended. With 2024 as the data type's year,
// an end on 30.09.2022 makes 2023 a hit in any month; an end on 31.12.2023 lets 2023 pass up to
// registration month 4 and makes it a hit from 5 to 12.
void R::mvk_Geschaeftsjahr_falscheModulversion(MainValidatorController& ctrl, const Indizes&) const {
    EinzelRegel r(ctrl, validierung(), "/KapEStInvStG/KapEStAnm/Thesaurierung/Geschaeftsjahr_falscheModulversion",
                  kFehlerRegel, "Geschaeftsjahr_1");
    const FieldReference gj = r.feld("Geschaeftsjahr_1");
    const FieldReference ende = r.feld("EndeTagGeschaeftsjahr");
    const FieldReference monat = r.feld("Monat");
    const ReferenceList gjListe{gj};
    r.melde("160085156",
            "Das angegebene Geschäftsjahr, für das die Ausschüttung beziehungsweise die Thesaurierung der Anmeldung "
            "gilt, kann nicht mehr als ein Jahr vor dem aktuellen Veranlagungsjahr liegen beziehungsweise kann nicht "
            "vor dem aktuellen Veranlagungsjahr liegen.",
            [&](const IterationState& s) {
                if (!holds(ctrl.allGiven(s, gjListe))) return false;
                // Lambdas, so that a value is fetched when a comparison needs it. A runtime error
                // in the chain turns into a report, and reading everything up front could raise
                // one for a value that short-circuiting would have skipped.
                const auto stichtag = [&] { return ctrl.dateFromString("01.10.2022", "dd.MM.yyyy"); };
                const auto fy = [&] { return r.jahrAusText(s, gj); };
                // Fiscal years that ended before 1 October 2022: any year
                // before the data type's.
                if (holds(ctrl.compareDates(Less, ctrl.getDate(s, ende), stichtag())) &&
                    holds(ctrl.compareNumbers(Less, fy(), r.vz()))) {
                    return true;
                }
                // Leaves without a hit when the end lies before the cut-off but the year is not
                // before the data type's, and also when neither date comparison holds.
                if (!holds(ctrl.compareDates(GreaterEqual, ctrl.getDate(s, ende), stichtag()))) return false;
                // Later ones: the year before only for registrations of
                // January to April.
                if (holds(ctrl.compareNumbers(Less, fy(), r.vz())) &&
                    holds(ctrl.compareNumbers(Equal, fy(), r.vz().subtract(zahl("1")))) &&
                    holds(ctrl.compareNumbers(GreaterEqual, ctrl.getNumber(s, monat), zahl("5"))) &&
                    holds(ctrl.compareNumbers(LessEqual, ctrl.getNumber(s, monat), zahl("12")))) {
                    return true;
                }
                // Two or more years before hits whatever the month: 2022 against 2024 is less and
                // differs from 2024 - 1 = 2023.
                return holds(ctrl.compareNumbers(Less, fy(), r.vz())) &&
                       holds(ctrl.compareNumbers(NotEqual, fy(), r.vz().subtract(zahl("1"))));
            });
}

// Months are compared just for equal years. An end in December 2023 with a registration for
// January 2024 passes, though 12 is greater than 1; an end in March 2024 hits for registration
// month 2 of 2024 and passes for month 3.
void R::mvk_GeschaeftsjahrMonat_nicht_groesser_als_Monat(MainValidatorController& ctrl, const Indizes&) const {
    EinzelRegel r(ctrl, validierung(),
                  "/KapEStInvStG/KapEStAnm/Thesaurierung/GeschaeftsjahrMonat_nicht_groesser_als_Monat", kFehlerRegel,
                  "EndeTagGeschaeftsjahr");
    const FieldReference ende = r.feld("EndeTagGeschaeftsjahr");
    const FieldReference anmKJ = r.feld("AnmKJ");
    const FieldReference monat = r.feld("Monat");
    const ReferenceList endeListe{ende};
    r.melde(
        "160085157",
        "Monat und Jahr des letzten Tages im Geschäftsjahr dürfen nicht nach dem Anmeldungsmonat und dem "
        "Anmeldungsjahr liegen.",
        [&](const IterationState& s) {
            if (!holds(ctrl.allGiven(s, endeListe))) return false;
            const auto anmeldejahr = [&] { return ctrl.yearOf(ctrl.getDate(s, anmKJ)); };
            const auto jahr = [&] { return ctrl.yearOf(ctrl.getDate(s, ende)); };
            return holds(ctrl.compareNumbers(Greater, jahr(), anmeldejahr())) ||
                   (holds(ctrl.compareNumbers(Equal, jahr(), anmeldejahr())) &&
                    holds(ctrl.compareNumbers(Greater, ctrl.monthOf(ctrl.getDate(s, ende)), ctrl.getNumber(s, monat))));
        });
}

// Splits the month distance by year. In the same year an end in March passes for registration
// month 7 (3 < 3 fails) and hits for month 8 (3 < 4). An end in January to August of the previous
// year needs no month comparison, because August to January is already five months. An end after
// the registration's year matches no branch and is left to
// mvk_GeschaeftsjahrMonat_nicht_groesser_als_Monat.
void R::mvk_Geschaeftsjahr_mehr_als_4_Monate(MainValidatorController& ctrl, const Indizes&) const {
    EinzelRegel r(ctrl, validierung(), "/KapEStInvStG/KapEStAnm/Thesaurierung/Geschaeftsjahr_mehr_als_4_Monate",
                  kFehlerRegel, "EndeTagGeschaeftsjahr");
    const FieldReference ende = r.feld("EndeTagGeschaeftsjahr");
    const FieldReference anmKJ = r.feld("AnmKJ");
    const FieldReference monat = r.feld("Monat");
    const ReferenceList endeListe{ende};
    r.melde("160085153",
            "Der Monat des letzten Tages des Geschäftsjahres (Zeile 25) darf nicht mehr als vier Monate vor dem "
            "Anmeldungsmonat (Zeile 11) liegen.",
            [&](const IterationState& s) {
                if (!holds(ctrl.allGiven(s, endeListe))) return false;
                const auto e = [&] { return ctrl.yearOf(ctrl.getDate(s, ende)); };
                const auto a = [&] { return ctrl.yearOf(ctrl.getDate(s, anmKJ)); };
                const auto m = [&] { return ctrl.monthOf(ctrl.getDate(s, ende)); };
                // Counted from the registration's year, not from the data type's year that the
                // rules above use.
                const auto vorjahr = [&] { return a().subtract(zahl("1")); };
                const auto cmp = [&](int op, const IXORationalNumber& x, const IXORationalNumber& y) {
                    return holds(ctrl.compareNumbers(op, x, y));
                };
                // The same year, more than four months before.
                if (cmp(Equal, e(), a()) && cmp(Less, m(), ctrl.getNumber(s, monat).subtract(zahl("4")))) return true;
                // Before the previous year.
                if (cmp(NotEqual, e(), a()) && cmp(Less, e(), vorjahr())) return true;
                // The previous year, September to December.
                if (cmp(NotEqual, e(), a()) && cmp(Equal, e(), vorjahr()) && cmp(Greater, m(), zahl("8")) &&
                    cmp(Less, m(), ctrl.getNumber(s, monat).add(zahl("12")).subtract(zahl("4")))) {
                    // Adding 12 to the registration month puts both months on one scale: an end in
                    // October with month 2 gives 10 < 2 + 12 - 4 = 10, which fails; month 3 gives
                    // 10 < 11 and hits.
                    return true;
                }
                // The previous year, January to August.
                return cmp(NotEqual, e(), a()) && cmp(Equal, e(), vorjahr()) && cmp(LessEqual, m(), zahl("8"));
            });
}

namespace {

// These rows are not in running order; kFehlerKapEStInvStG sets that and places the four-month
// rule ahead of the one for an end after the registration month.
const tazu::ixo2::RuleBinding kBindungen[] = {
    TAZU_BIND_RULE(R, Geschaeftsjahr_aktuellesMaxJahr_0, "Geschaeftsjahr_0"),
    TAZU_BIND_RULE(R, Geschaeftsjahr_aktuellesMaxJahr_1, "Geschaeftsjahr_1"),
    TAZU_BIND_RULE(R, Geschaeftsjahr_falscheModulversion, "Geschaeftsjahr_1"),
    TAZU_BIND_RULE(R, GeschaeftsjahrMonat_nicht_groesser_als_Monat, "EndeTagGeschaeftsjahr"),
    TAZU_BIND_RULE(R, Geschaeftsjahr_mehr_als_4_Monate, "EndeTagGeschaeftsjahr"),
};

}  // namespace

tazu::ixo2::TableSpan<tazu::ixo2::RuleBinding> bindungenGeschaeftsjahr() {
    return kBindungen;
}

}  // namespace tazu_kapestinvstg_jahresvers_2024
