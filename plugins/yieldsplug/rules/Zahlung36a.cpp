// The registration of a payment under section 36a (4): its marker, the
// last day of the fiscal year in the data type's year, and the payment of
// 15 percent of its base.
#include "rules/EinzelRegel.h"
#include "rules/R_tazu_kapestinvstg_jahresvers_2024.h"

namespace tazu_kapestinvstg_jahresvers_2024 {

using namespace morvelrules_48_0;
using R = R_tazu_kapestinvstg_jahresvers_2024;

// Starts from the marker: once AnmZahl36a is given, a single missing entry among the last day, the
// base and the amount is enough to report. The message is placed on the marker and does not tell
// which of the three is absent.
void R::mvk_P36afehlendeFelder(MainValidatorController& ctrl, const Indizes&) const {
    EinzelRegel r(ctrl, validierung(), "/KapEStInvStG/P36afehlendeFelder", kFehlerRegel, "AnmZahl36a");
    const ReferenceList zahlung = r.felder({"AnmZahl36a"});
    const ReferenceList noetig = r.felder({"LetzterTagGeschaeftsjahr", "ZahlungP36aAbs4", "ZahlungP36aAbs4St"});
    r.melde(
        "160085439",
        "Bei einer Anmeldung der Zahlung nach § 36a Absatz 4 EStG / § 31 Absatz 3 Satz 2 InvStG sind Angaben zum "
        "letzten Tag des Geschäftsjahres und zu den Kapitalerträgen notwendig.",
        [&](const IterationState& s) { return holds(ctrl.allGiven(s, zahlung)) && holds(ctrl.anyAbsent(s, noetig)); });
}

// The counterpart of P36afehlendeFelder: entries in the payment section while the marker is empty.
// One rule needs the marker given and the other needs it absent, so the two cannot report the same
// declaration together.
void R::mvk_Zahlung36aAbs4_ohne_AnmZahl36a(MainValidatorController& ctrl, const Indizes&) const {
    EinzelRegel r(ctrl, validierung(), "/KapEStInvStG/Zahlung36aAbs4_ohne_AnmZahl36a", kFehlerRegel, "AnmZahl36a");
    // A path to a whole group, not a field, which is why it comes from gruppe and is tested with
    // allGiven2 below, where the field lists use allGiven.
    const ReferenceList gruppe{r.gruppe("/KapEStInvStG/Anm_Zahlung_P31_3")};
    const ReferenceList zahlung = r.felder({"AnmZahl36a"});
    r.melde(
        "160085460",
        "Es wurden Angaben im Bereich \"Zahlung des unterbliebenen / erstatteten Steuerabzugs auf Kapitalerträge "
        "im Sinne des § 43 Absatz 1 Satz 1 Nummer 1a und des § 36a Absatz 1 Satz 4 EStG nach § 36a Absatz 4 EStG "
        "(15 %)\" getätigt, es wurde aber nicht angegeben, dass es sich um eine Anmeldung der Zahlung nach § 36a "
        "Absatz 4 EStG / § 31 Absatz 3 Satz 2 InvStG handelt (das Feld $AnmZahl36a@-2@1@1$ wurde nicht gesetzt).",
        [&](const IterationState& s) { return holds(ctrl.allGiven2(s, gruppe)) && holds(ctrl.allAbsent(s, zahlung)); });
}

// Checks the payment against 15 percent of its base, rounded down to whole euros and without the
// tolerance that the surcharge rules allow.
void R::mvk_ZahlungP36aAbs4_15Prozent(MainValidatorController& ctrl, const Indizes&) const {
    EinzelRegel r(ctrl, validierung(), "/KapEStInvStG/Anm_Zahlung_P31_3/P31_3/ZahlungP36aAbs4_15Prozent", kFehlerRegel,
                  "ZahlungP36aAbs4St");
    const FieldReference steuer = r.feld("ZahlungP36aAbs4St");
    const FieldReference basis = r.feld("ZahlungP36aAbs4");
    const ReferenceList steuerListe{steuer};
    const ReferenceList basisListe{basis};
    r.melde("160085453",
            "Der Betrag nach § 36a Absatz 4 EStG / § 31 Absatz 3 Satz 2 InvStG muss 15 Prozent der "
            "Bemessungsgrundlage betragen.",
            [&](const IterationState& s) {
                // The order matters: both presence tests come before the numbers are read. A base
                // of zero ends the check, so whatever amount stands beside it is not reported
                // here. A base of 1234 gives 185.10 and, with no decimals kept, 185; an amount of
                // 186 is reported, and so is 185.10.
                return holds(ctrl.allGiven(s, steuerListe)) && holds(ctrl.allGiven(s, basisListe)) &&
                       holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, basis), zahl("0"))) &&
                       holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, steuer),
                                                 ctrl.roundFloor(ctrl.getNumber(s, basis).multiply(zahl("0.15")), 0)));
            });
}

void R::mvk_ZahlungP36aAbs4_LetzterTagGeschaeftsjahr_Falsch(MainValidatorController& ctrl, const Indizes&) const {
    EinzelRegel r(ctrl, validierung(),
                  "/KapEStInvStG/Anm_Zahlung_P31_3/ZahlungP36aAbs4_LetzterTagGeschaeftsjahr_Falsch", kFehlerRegel,
                  "LetzterTagGeschaeftsjahr");
    const FieldReference letzterTag = r.feld("LetzterTagGeschaeftsjahr");
    const ReferenceList letzterTagListe{letzterTag};
    r.melde("160085466", "Der letzte Tag des Geschäftsjahres muss im Zeitraum des aktuellen Veranlagungsjahres liegen.",
            [&](const IterationState& s) {
                // Without a date there is no year to compare; the missing day is left to
                // P36afehlendeFelder, which asks for it when the marker is set.
                if (!holds(ctrl.allGiven(s, letzterTagListe))) return false;
                // Earlier or later than the data type's year, hence every other year is reported.
                // With 2024 as that year, 31 December 2024 passes and 30 June 2023 does not. Only
                // the year counts, so the day need not be the end of a month.
                return holds(ctrl.compareNumbers(Less, ctrl.yearOf(ctrl.getDate(s, letzterTag)), r.vz())) ||
                       holds(ctrl.compareNumbers(Greater, ctrl.yearOf(ctrl.getDate(s, letzterTag)), r.vz()));
            });
}

namespace {

// The field in a row is the one its method hands to EinzelRegel as the reported field; keep the
// two equal when either changes.
const tazu::ixo2::RuleBinding kBindungen[] = {
    TAZU_BIND_RULE(R, P36afehlendeFelder, "AnmZahl36a"),
    TAZU_BIND_RULE(R, Zahlung36aAbs4_ohne_AnmZahl36a, "AnmZahl36a"),
    TAZU_BIND_RULE(R, ZahlungP36aAbs4_15Prozent, "ZahlungP36aAbs4St"),
    TAZU_BIND_RULE(R, ZahlungP36aAbs4_LetzterTagGeschaeftsjahr_Falsch, "LetzterTagGeschaeftsjahr"),
};

}  // namespace

tazu::ixo2::TableSpan<tazu::ixo2::RuleBinding> bindungenZahlung36a() {
    return kBindungen;
}

}  // namespace tazu_kapestinvstg_jahresvers_2024
