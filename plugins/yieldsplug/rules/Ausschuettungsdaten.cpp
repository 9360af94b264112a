// The registration year and the dates of the distributions and of the
// retention: in the data type's year, in the registration month, in the
// right order relative to each other and to the fiscal year.
#include "rules/EinzelRegel.h"
#include "rules/R_tazu_kapestinvstg_jahresvers_2024.h"

namespace tazu_kapestinvstg_jahresvers_2024 {

using namespace morvelrules_48_0;
using R = R_tazu_kapestinvstg_jahresvers_2024;

namespace {

// The text spells out 2024, whereas vorVZ compares with r.vz(). A change of the data type's year
// therefore has to reach this text as well as the comparison.
constexpr const char* kTextVorVZ =
    "Mit dieser Version des MORVEL-Moduls (KapEStInvStG Anmeldejahr '2024') / diesem Formular werden nur "
    "Anmeldungen ab 01.01.2024 unterstützt. Das angegebene Datum der Ausschüttung liegt jedoch vor dem 01.01.2024.";
// Shared by the three rules that go through imAnmeldemonat, so a change of wording affects the
// final and both interim distributions.
constexpr const char* kTextAnmeldemonat =
    "Das Ausschüttungsdatum muss mit dem Anmeldungsmonat und -jahr übereinstimmen.";
constexpr const char* kTextBeschlussNachAusschuettung =
    "Das Ausschüttungsbeschlussdatum darf nicht nach dem Ausschüttungsdatum liegen.";
// Shared by two rules that read different fields: the retention compares with Geschaeftsjahr_1,
// the final distribution with Geschaeftsjahr_0.
constexpr const char* kTextVorGeschaeftsjahr =
    "Das Ausschüttungsdatum darf nicht vor dem Kalenderjahr des Geschäftsjahres liegen.";

// An interim distribution dated before the data type's year.
void vorVZ(MainValidatorController& ctrl, const IMetaDataValidierung& meta, const char* regelPfad, const char* id,
           const char* datum) {
    // The parameter datum names both the field that is tested and the field that carries the
    // message.
    EinzelRegel r(ctrl, meta, regelPfad, kFehlerRegel, datum);
    const FieldReference d = r.feld(datum);
    const ReferenceList dListe{d};
    r.melde(id, kTextVorVZ, [&](const IterationState& s) {
        // The presence test comes first so that an empty date is not read. Only years are
        // compared: with r.vz() at 2024, 31.12.2023 is reported and 01.01.2024 is not. A date in a
        // later year passes here and is left to imAnmeldemonat.
        return holds(ctrl.allGiven(s, dListe)) &&
               holds(ctrl.compareNumbers(Less, ctrl.yearOf(ctrl.getDate(s, d)), r.vz()));
    });
}

// A distribution outside the registration's year and month.
void imAnmeldemonat(MainValidatorController& ctrl, const IMetaDataValidierung& meta, const char* regelPfad,
                    const char* id, const char* datum) {
    EinzelRegel r(ctrl, meta, regelPfad, kFehlerRegel, datum);
    const FieldReference d = r.feld(datum);
    const FieldReference anmKJ = r.feld("AnmKJ");
    const FieldReference monat = r.feld("Monat");
    const ReferenceList dListe{d};
    r.melde(id, kTextAnmeldemonat, [&](const IterationState& s) {
        // The guard asks for the distribution date alone. AnmKJ and Monat are read without a
        // presence test; their absence from a withholding-tax registration has its own rule,
        // KapertragohneKjundMon.
        if (!holds(ctrl.allGiven(s, dListe))) return false;
        // Year and month must both match, so either difference reports. For AnmKJ 2024 and Monat
        // 3, 15.03.2024 passes, 15.04.2024 fails on the month, and 15.03.2023 fails on the year
        // before the month is looked at.
        return holds(ctrl.compareNumbers(NotEqual, ctrl.yearOf(ctrl.getDate(s, d)),
                                         ctrl.yearOf(ctrl.getDate(s, anmKJ)))) ||
               holds(ctrl.compareNumbers(NotEqual, ctrl.monthOf(ctrl.getDate(s, d)), ctrl.getNumber(s, monat)));
    });
}

// A resolution dated after its distribution; the distribution date goes
// into the comparison without a presence test of its own.
void beschlussNachAusschuettung(MainValidatorController& ctrl, const IMetaDataValidierung& meta, const char* regelPfad,
                                const char* id, const char* beschluss, const char* datum) {
    // The message goes to the resolution date, not to the distribution date it is compared with.
    EinzelRegel r(ctrl, meta, regelPfad, kFehlerRegel, beschluss);
    const FieldReference b = r.feld(beschluss);
    const FieldReference d = r.feld(datum);
    const ReferenceList bListe{b};
    r.melde(id, kTextBeschlussNachAusschuettung, [&](const IterationState& s) {
        // The comparison is strict, so a resolution on the day of the distribution is allowed:
        // with a distribution on 10.03.2024, a resolution on 10.03.2024 passes and one on
        // 11.03.2024 is reported.
        return holds(ctrl.allGiven(s, bListe)) &&
               holds(ctrl.compareDates(Greater, ctrl.getDate(s, b), ctrl.getDate(s, d)));
    });
}

}  // namespace

// Ties the registration to the data type's year. The distribution rules compare their dates with
// AnmKJ in turn, so this check indirectly bounds those dates too.
void R::mvk_AnmKJ_falscheModulversion(MainValidatorController& ctrl, const Indizes&) const {
    EinzelRegel r(ctrl, validierung(), "/KapEStInvStG/KapEStAnm/AnmKJ_falscheModulversion", kFehlerRegel, "AnmKJ");
    const FieldReference anmKJ = r.feld("AnmKJ");
    const ReferenceList anmKJListe{anmKJ};
    r.melde("160085465",
            "Mit dieser Version des MORVEL-Moduls (KapEStInvStG Anmeldungsjahr 2024) / diesem Formular werden nur "
            "Anmeldungen für das Kalenderjahr 2024 unterstützt.",
            [&](const IterationState& s) {
                if (!holds(ctrl.allGiven(s, anmKJListe))) return false;
                // Less or greater together mean "not equal": with r.vz() at 2024, both 2023 and
                // 2025 are reported.
                return holds(ctrl.compareNumbers(Less, ctrl.yearOf(ctrl.getDate(s, anmKJ)), r.vz())) ||
                       holds(ctrl.compareNumbers(Greater, ctrl.yearOf(ctrl.getDate(s, anmKJ)), r.vz()));
            });
}

// The method suffix is one lower than the section number: _0 checks the first interim
// distribution, whose date is AusschuettungsDat_1.
void R::mvk_AusschuettungsDat_falscheModulversion_0(MainValidatorController& ctrl, const Indizes&) const {
    vorVZ(ctrl, validierung(), "/KapEStInvStG/KapEStAnm/Zwischenausschuettung_1/AusschuettungsDat_falscheModulversion",
          "160085471", "AusschuettungsDat_1");
}

// Same shift as above: suffix _1 stands for the second interim distribution and
// AusschuettungsDat_2. Mixing up the two would put the message on the wrong section.
void R::mvk_AusschuettungsDat_falscheModulversion_1(MainValidatorController& ctrl, const Indizes&) const {
    vorVZ(ctrl, validierung(), "/KapEStInvStG/KapEStAnm/Zwischenausschuettung_2/AusschuettungsDat_falscheModulversion",
          "160085515", "AusschuettungsDat_2");
}

// Despite its name, the rule reads ThesaurierungsBeschlDat, the resolution date of the retention;
// the AusschuettungsBeschlDat fields of the distributions are not touched.
void R::mvk_AusschuettungsBeschlDat_falscheModulversion(MainValidatorController& ctrl, const Indizes&) const {
    EinzelRegel r(ctrl, validierung(),
                  "/KapEStInvStG/KapEStAnm/Thesaurierung/AusschuettungsBeschlDat_falscheModulversion", kFehlerRegel,
                  "ThesaurierungsBeschlDat");
    const FieldReference beschluss = r.feld("ThesaurierungsBeschlDat");
    const ReferenceList beschlussListe{beschluss};
    r.melde("160085470",
            "Das angegebene Datum des Ausschüttungsbeschlusses liegt mehr als 2 Jahre vor dem Veranlagungsjahr.",
            [&](const IterationState& s) {
                // The limit is counted in calendar years, not in days. With r.vz() at 2024 it is
                // 2024 - 2 = 2022, so 31.12.2021 is reported and 01.01.2022 passes.
                return holds(ctrl.allGiven(s, beschlussListe)) &&
                       holds(ctrl.compareNumbers(Less, ctrl.yearOf(ctrl.getDate(s, beschluss)),
                                                 r.vz().subtract(zahl("2"))));
            });
}

// The suffix _1 denotes the variant for the final distribution, whose date carries index 0. The
// two interim distributions use variant _2 with a further index.
void R::mvk_AusschuettungGleichAnmeldung_1(MainValidatorController& ctrl, const Indizes&) const {
    imAnmeldemonat(ctrl, validierung(), "/KapEStInvStG/KapEStAnm/Schlussausschuettung/AusschuettungGleichAnmeldung_1",
                   "160085422", "AusschuettungsDat_0");
}

void R::mvk_AusschuettungGleichAnmeldung_2_0(MainValidatorController& ctrl, const Indizes&) const {
    imAnmeldemonat(ctrl, validierung(),
                   "/KapEStInvStG/KapEStAnm/Zwischenausschuettung_1/AusschuettungGleichAnmeldung_2", "160085423",
                   "AusschuettungsDat_1");
}

// The last digit again lags behind the section: 2_1 is the second interim distribution, with
// AusschuettungsDat_2.
void R::mvk_AusschuettungGleichAnmeldung_2_1(MainValidatorController& ctrl, const Indizes&) const {
    imAnmeldemonat(ctrl, validierung(),
                   "/KapEStInvStG/KapEStAnm/Zwischenausschuettung_2/AusschuettungGleichAnmeldung_2", "160085511",
                   "AusschuettungsDat_2");
}

// Resolution and distribution date must carry the same index, here 0 for the final distribution;
// otherwise dates from different sections would be compared.
void R::mvk_AusBeschlNachAusschuettung_1(MainValidatorController& ctrl, const Indizes&) const {
    beschlussNachAusschuettung(ctrl, validierung(),
                               "/KapEStInvStG/KapEStAnm/Schlussausschuettung/AusBeschlNachAusschuettung_1", "160085429",
                               "AusschuettungsBeschlDat_0", "AusschuettungsDat_0");
}

void R::mvk_AusBeschlNachAusschuettung_2_0(MainValidatorController& ctrl, const Indizes&) const {
    beschlussNachAusschuettung(ctrl, validierung(),
                               "/KapEStInvStG/KapEStAnm/Zwischenausschuettung_1/AusBeschlNachAusschuettung_2",
                               "160085430", "AusschuettungsBeschlDat_1", "AusschuettungsDat_1");
}

// Second interim distribution, so both dates take index 2 although the method ends in 1.
void R::mvk_AusBeschlNachAusschuettung_2_1(MainValidatorController& ctrl, const Indizes&) const {
    beschlussNachAusschuettung(ctrl, validierung(),
                               "/KapEStInvStG/KapEStAnm/Zwischenausschuettung_2/AusBeschlNachAusschuettung_2",
                               "160085518", "AusschuettungsBeschlDat_2", "AusschuettungsDat_2");
}

// The check runs one way: a distribution date without a resolution date is reported, a resolution
// date without a distribution date is not. It complements
// AusschuettungTeilaus_kleiner_ThesaurierungsBeschlDat, which needs both dates, so the two do not
// report on the same state.
void R::mvk_AusschuettungTeilaus_angegeben_ThesaurierungsBeschlDat_nicht(MainValidatorController& ctrl,
                                                                         const Indizes&) const {
    EinzelRegel r(ctrl, validierung(),
                  "/KapEStInvStG/KapEStAnm/Thesaurierung/AusschuettungTeilaus_angegeben_ThesaurierungsBeschlDat_nicht",
                  kFehlerRegel, "AusschuettungTeilaus");
    const ReferenceList teilaus = r.felder({"AusschuettungTeilaus"});
    const ReferenceList beschluss = r.felder({"ThesaurierungsBeschlDat"});
    r.melde("160085532", "Das Ausschüttungsdatum wurde angegeben das Datum des Beschlusses jedoch nicht.",
            [&](const IterationState& s) {
                return holds(ctrl.allGiven(s, teilaus)) && holds(ctrl.allAbsent(s, beschluss));
            });
}

void R::mvk_AusschuettungTeilaus_kleiner_EndeTagGeschaeftsjahr(MainValidatorController& ctrl, const Indizes&) const {
    EinzelRegel r(ctrl, validierung(),
                  "/KapEStInvStG/KapEStAnm/Thesaurierung/AusschuettungTeilaus_kleiner_EndeTagGeschaeftsjahr",
                  kFehlerRegel, "AusschuettungTeilaus");
    const FieldReference teilaus = r.feld("AusschuettungTeilaus");
    const FieldReference ende = r.feld("EndeTagGeschaeftsjahr");
    const ReferenceList teilausListe{teilaus};
    r.melde("160085531",
            "Das Ausschüttungsdatum darf nicht vor dem Datum des letzten Tag des Geschäftsjahres liegen und dem auch "
            "nicht entsprechen.",
            [&](const IterationState& s) {
                // LessEqual makes the last day itself an error. With a fiscal year ending on
                // 31.12.2023, a distribution on that day is reported and one on 01.01.2024 passes.
                // The end date is read without a presence test of its own.
                return holds(ctrl.allGiven(s, teilausListe)) &&
                       holds(ctrl.compareDates(LessEqual, ctrl.getDate(s, teilaus), ctrl.getDate(s, ende)));
            });
}

// Coarser than the comparison with EndeTagGeschaeftsjahr, as it works with the chosen year instead
// of the exact last day. If Geschaeftsjahr_1 is 2023, a date in 2022 is reported here, while
// 15.03.2023 passes this rule even when the fiscal year ends later.
void R::mvk_AusschuettungTeilaus_kleiner_Geschaeftsjahr(MainValidatorController& ctrl, const Indizes&) const {
    EinzelRegel r(ctrl, validierung(),
                  "/KapEStInvStG/KapEStAnm/Thesaurierung/AusschuettungTeilaus_kleiner_Geschaeftsjahr", kFehlerRegel,
                  "AusschuettungTeilaus");
    const FieldReference teilaus = r.feld("AusschuettungTeilaus");
    const FieldReference geschaeftsjahr = r.feld("Geschaeftsjahr_1");
    const ReferenceList teilausListe{teilaus};
    r.melde("160085530", kTextVorGeschaeftsjahr, [&](const IterationState& s) {
        return holds(ctrl.allGiven(s, teilausListe)) &&
               holds(
                   ctrl.compareNumbers(Less, ctrl.yearOf(ctrl.getDate(s, teilaus)), r.jahrAusText(s, geschaeftsjahr)));
    });
}

void R::mvk_AusschuettungTeilaus_kleiner_ThesaurierungsBeschlDat(MainValidatorController& ctrl, const Indizes&) const {
    EinzelRegel r(ctrl, validierung(),
                  "/KapEStInvStG/KapEStAnm/Thesaurierung/AusschuettungTeilaus_kleiner_ThesaurierungsBeschlDat",
                  kFehlerRegel, "AusschuettungTeilaus");
    const FieldReference teilaus = r.feld("AusschuettungTeilaus");
    const FieldReference beschluss = r.feld("ThesaurierungsBeschlDat");
    // Both dates must be present here, unlike in the neighbouring rules; a missing resolution date
    // already has its own message.
    const ReferenceList beide{teilaus, beschluss};
    r.melde("160085533", "Das Ausschüttungsdatum darf nicht vor dem Datum des Beschlusses liegen.",
            [&](const IterationState& s) {
                // The comparison is strict, so distribution and resolution may fall on the same
                // day.
                return holds(ctrl.allGiven(s, beide)) &&
                       holds(ctrl.compareDates(Less, ctrl.getDate(s, teilaus), ctrl.getDate(s, beschluss)));
            });
}

// Unlike imAnmeldemonat, which demands the same month, this rule lets the retention's distribution
// lie in a later month than the registration and reports only an earlier one.
void R::mvk_AusschuettungjahrMonat_groesser_als_Monat(MainValidatorController& ctrl, const Indizes&) const {
    EinzelRegel r(ctrl, validierung(),
                  "/KapEStInvStG/KapEStAnm/Thesaurierung/AusschuettungjahrMonat_groesser_als_Monat", kFehlerRegel,
                  "AusschuettungTeilaus");
    const FieldReference teilaus = r.feld("AusschuettungTeilaus");
    const FieldReference anmKJ = r.feld("AnmKJ");
    const FieldReference monat = r.feld("Monat");
    const ReferenceList teilausListe{teilaus};
    r.melde(
        "160085534",
        "Der Anmeldungsmonat und das Anmeldungsjahr dürfen nicht nach dem Monat und dem Jahr der Ausschüttung "
        "liegen.",
        [&](const IterationState& s) {
            if (!holds(ctrl.allGiven(s, teilausListe))) return false;
            // Both helpers are lambdas, so the dates are read when they are called, which is after
            // the presence test above.
            const auto jahr = [&] { return ctrl.yearOf(ctrl.getDate(s, teilaus)); };
            const auto anmeldejahr = [&] { return ctrl.yearOf(ctrl.getDate(s, anmKJ)); };
            // Year first, then month. For AnmKJ 2024 and Monat 5, December 2023 is reported by the
            // first comparison, 30.04.2024 by the second (4 < 5), and 01.05.2024 passes. The test
            // for equal years is needed so that January 2025 is not reported merely because 1 < 5.
            return holds(ctrl.compareNumbers(Less, jahr(), anmeldejahr())) ||
                   (holds(ctrl.compareNumbers(Equal, jahr(), anmeldejahr())) &&
                    holds(ctrl.compareNumbers(Less, ctrl.monthOf(ctrl.getDate(s, teilaus)), ctrl.getNumber(s, monat))));
        });
}

// Same comparison as for the retention, but with the final distribution's pair of fields,
// AusschuettungsDat_0 and Geschaeftsjahr_0. With 2023 chosen, a date in 2022 is reported and any
// day of 2023 passes. The presence test covers the distribution date alone.
void R::mvk_AusschuettungsDat_Vor_Geschaeftsjahr(MainValidatorController& ctrl, const Indizes&) const {
    EinzelRegel r(ctrl, validierung(),
                  "/KapEStInvStG/KapEStAnm/Schlussausschuettung/AusschuettungsDat_Vor_Geschaeftsjahr", kFehlerRegel,
                  "AusschuettungsDat_0");
    const FieldReference datum = r.feld("AusschuettungsDat_0");
    const FieldReference geschaeftsjahr = r.feld("Geschaeftsjahr_0");
    const ReferenceList datumListe{datum};
    r.melde("160085106", kTextVorGeschaeftsjahr, [&](const IterationState& s) {
        return holds(ctrl.allGiven(s, datumListe)) &&
               holds(ctrl.compareNumbers(Less, ctrl.yearOf(ctrl.getDate(s, datum)), r.jahrAusText(s, geschaeftsjahr)));
    });
}

void R::mvk_AusschuettungsBeschlDat_Frist(MainValidatorController& ctrl, const Indizes&) const {
    EinzelRegel r(ctrl, validierung(), "/KapEStInvStG/KapEStAnm/Schlussausschuettung/AusschuettungsBeschlDat_Frist",
                  kFehlerRegel, "AusschuettungsBeschlDat_0");
    const FieldReference geschaeftsjahr = r.feld("Geschaeftsjahr_0");
    const FieldReference beschluss = r.feld("AusschuettungsBeschlDat_0");
    // Both fields are required, because the fiscal year goes into the start date and the
    // resolution is measured against it.
    const ReferenceList beide{geschaeftsjahr, beschluss};
    r.melde(
        "160085115",
        "Der Ausschüttungsbeschluss darf nicht mehr als vier Monate nach Ende des Kalenderjahres liegen welches als "
        "Geschäftsjahr ausgewählt wurde.",
        [&](const IterationState& s) {
            if (!holds(ctrl.allGiven(s, beide))) return false;
            // From the first of May of the fiscal year on, a year or more
            // is past the four months after its end.
            const IXODate ersterMai = ctrl.makeDate(zahl("1"), zahl("5"), ctrl.getNumber(s, geschaeftsjahr));
            // For fiscal year 2023 the count starts on 01.05.2023. A resolution on 30.04.2024 is
            // still less than a year away and passes; on 01.05.2024 the year is full and the rule
            // reports. Starting from 1 May thus puts the deadline at the end of April of the
            // following year.
            return holds(
                ctrl.compareNumbers(GreaterEqual, ctrl.yearsBetween(ersterMai, ctrl.getDate(s, beschluss)), zahl("1")));
        });
}

namespace {

// Several rules share a field, for example the five on AusschuettungTeilaus, so a field name does
// not identify an entry. Where a rule name ends in an index, take the field from the method, since
// the two numberings differ.
const tazu::ixo2::RuleBinding kBindungen[] = {
    TAZU_BIND_RULE(R, AnmKJ_falscheModulversion, "AnmKJ"),
    TAZU_BIND_RULE(R, AusschuettungsDat_falscheModulversion_0, "AusschuettungsDat_1"),
    TAZU_BIND_RULE(R, AusschuettungsDat_falscheModulversion_1, "AusschuettungsDat_2"),
    TAZU_BIND_RULE(R, AusschuettungsBeschlDat_falscheModulversion, "ThesaurierungsBeschlDat"),
    TAZU_BIND_RULE(R, AusschuettungGleichAnmeldung_1, "AusschuettungsDat_0"),
    TAZU_BIND_RULE(R, AusschuettungGleichAnmeldung_2_0, "AusschuettungsDat_1"),
    TAZU_BIND_RULE(R, AusschuettungGleichAnmeldung_2_1, "AusschuettungsDat_2"),
    TAZU_BIND_RULE(R, AusBeschlNachAusschuettung_1, "AusschuettungsBeschlDat_0"),
    TAZU_BIND_RULE(R, AusBeschlNachAusschuettung_2_0, "AusschuettungsBeschlDat_1"),
    TAZU_BIND_RULE(R, AusBeschlNachAusschuettung_2_1, "AusschuettungsBeschlDat_2"),
    TAZU_BIND_RULE(R, AusschuettungTeilaus_angegeben_ThesaurierungsBeschlDat_nicht, "AusschuettungTeilaus"),
    TAZU_BIND_RULE(R, AusschuettungTeilaus_kleiner_EndeTagGeschaeftsjahr, "AusschuettungTeilaus"),
    TAZU_BIND_RULE(R, AusschuettungTeilaus_kleiner_Geschaeftsjahr, "AusschuettungTeilaus"),
    TAZU_BIND_RULE(R, AusschuettungTeilaus_kleiner_ThesaurierungsBeschlDat, "AusschuettungTeilaus"),
    TAZU_BIND_RULE(R, AusschuettungjahrMonat_groesser_als_Monat, "AusschuettungTeilaus"),
    TAZU_BIND_RULE(R, AusschuettungsDat_Vor_Geschaeftsjahr, "AusschuettungsDat_0"),
    TAZU_BIND_RULE(R, AusschuettungsBeschlDat_Frist, "AusschuettungsBeschlDat_0"),
};

}  // namespace

// The table name is repeated in the other rule files; the unnamed namespace keeps each one local,
// and this function makes its entries reachable from outside.
tazu::ixo2::TableSpan<tazu::ixo2::RuleBinding> bindungenAusschuettungsdaten() {
    return kBindungen;
}

}  // namespace tazu_kapestinvstg_jahresvers_2024
