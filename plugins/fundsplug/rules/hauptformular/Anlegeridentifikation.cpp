// The identification of each investor on Anlage FB, unique across the
// declaration, and the fund-wide determinations each investor must carry.
#include "rules/gemeinsam/Regelquelle.h"
#include "rules/hauptformular/Vergleiche.h"

namespace tazu_invstg51feststellung_4 {

namespace {

// A field that identifies an investor: it may hold its value at no other
// investor of the declaration. The rules of this kind differ only in the
// field, the id and the message.
struct AnlegerMerkmal {
    // Path under which the rule frame is opened. The rows are filled by position and all four
    // members have the same type, so swapping two of them would still compile.
    const char* regelPfad;
    const char* feld;  // unique name; also the reported field
    // Error id handed to the report; in the rows below it is the rule number plus 10000, as in 418
    // and "10418".
    const char* id;
    // Message for the user, in which $#0$ marks the place of the investor's number.
    const char* text;
};

// Reports each investor whose value of the field also stands at another
// investor. The row filter admits the other investors' rows with the same
// text, so the filtered reference is given exactly where a twin exists.
void pruefeEindeutigesMerkmal(MainValidatorController& ctrl, const std::vector<long>& indexes,
                              const AnlegerMerkmal& merkmal) {
    RuleFrame frame(ctrl, merkmal.regelPfad, kFehlerRegel);
    // A twin can stand at any other investor, so the check is left out altogether when only a part
    // of the declaration is being validated.
    if (frame.isPartialValidation()) return;
    if (!frame.instanceSpace({kAlle, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1}).restrictTo(indexes)) return;
    // The references come in two kinds. Those with true as last argument stay on the investor
    // being checked, the others follow the row the filter is looking at; the filter below compares
    // one kind with the other.
    const FieldReference fbGruppe = absoluteRef("/FB", {kCur});
    const FieldReference fbGruppeAussen = absoluteRef("/FB", {kCur}, nullptr, true);
    const FieldReference merkmalAussen = relativeRef(merkmal.feld, {kCur, 1, 1}, nullptr, true);
    const FieldReference merkmalZeile = relativeRef(merkmal.feld, {kCur, 1, 1});
    // Without the position condition each investor with a value would find itself as its own twin.
    // With the values A, B, A, investor 1 finds row 3 and investor 3 finds row 1, so both are
    // reported, while investor 2 finds nothing.
    const DataFilter FP_filterCond0(ctrl, {comparePositions(fbGruppe, NotEqual, fbGruppeAussen),
                                           compareStrings(merkmalAussen, Equal, merkmalZeile)});
    // The range 1 to 150 matches the cap of the instance space above; if one is raised, the other
    // has to follow, or twins in the added rows go unnoticed. The reference holds the address of
    // the filter, which therefore has to be declared before it and live as long.
    const FieldReference merkmalFilter0 = relativeRef(merkmal.feld, {{1, 150}, 1, 1}, &FP_filterCond0);
    const ReferenceList merkmalFilter0Liste{merkmalFilter0};
    frame.reportWhere(merkmal.feld, merkmal.id, merkmal.text, [&](const IterationState& s) {
        // The investor must exist at the current index, and one matching row is enough. Three
        // investors with the same value thus give three messages, one at each, and not one for
        // each pair.
        return holds(ctrl.elementExistsAt("FB", s.index(1), kAlle, s, fbGruppe)) &&
               holds(ctrl.anyGiven(s, merkmalFilter0Liste));
    });
}

// The rows of the identifying fields, in the order of the bodies below.
const AnlegerMerkmal kMerkmale[] = {
    {"/FB/Regel_418", "Steuernummer_0", "10418",
     "Bei zwei oder mehr Anlegern wurde dieselbe Steuernummer angeben ($#0$. Anleger)."},
    {"/FB/Regel_419", "W_IdNr", "10419",
     "Die Wirtschafts-Identifikationsnummer des Anlegers muss eindeutig sein ($#0$. Anleger)."},
    {"/FB/Regel_420", "ISIN_0", "10420", "Die ISIN des Anlegers muss eindeutig sein ($#0$. Anleger)."},
    {"/FB/Regel_422", "IdNr", "10422", "Die Identifikationsnummer des Anlegers muss eindeutig sein ($#0$. Anleger)."},
    {"/FB/Regel_423", "AuslId", "10423",
     "Das ausländische eindeutige Identifikationsmerkmal des Anlegers muss eindeutig sein ($#0$. Anleger)."},
    {"/FB/Regel_424", "SteuernummerAlt", "10424",
     "Die bisherige Steuernummer des Anlegers muss eindeutig sein ($#0$. Anleger)."},
    {"/FB/Regel_693", "Namenszeile1", "10693",
     "Bei zwei oder mehr Anlegern wurde derselbe Name angeben ($#0$. Anleger)."},
};

// The rows of this file's rules that test single statements.
// clang-format off
const Kettenregel kKettenregeln[] = {
    {"/FB/Regel_203", kFehlerRegel, Raum::anleger, "ImmoErtraegevonZSIFanAnlegerdesDSIF", "10203",
     "Es wurde erklärt, dass die Immobilien-Transparenzoption ausgeübt wurde. Die Angabe zu der "
     "diesbezüglichen Feststellung fehlt jedoch ($#0$. Anleger).",
     {{Test::anlegerDa, {"/FB"}},
      {Test::fehlt, {"/FB/GJF/Festst_P33Abs2u4"}},
      {Test::gegeben, {"ImmoTO"}},
      {Test::text, {"ImmoTO"}, {"1"}}}},
};
// clang-format on

}  // namespace

// A hint and not an error, in contrast to the other rules here. It is raised when a fund profit is
// declared as determined, for all investors or for this one, and the investor has no BS row under
// Teilwert.
void R_tazu_invstg51feststellung_4::mvk_Regel_210(MainValidatorController& ctrl, const Indizes& indexes) const {
    RuleFrame frame(ctrl, "/FB/Regel_210", kHinweisRegel);
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), 1, 1, 1}).restrictTo(indexes))
        return;
    const FieldReference fbGruppe = absoluteRef("/FB", {kCur});
    // The three fund-wide declarations carry no kCur, so each investor is measured against the
    // same values; the three individual ones below begin with kCur and belong to the current
    // investor.
    const FieldReference abkommensgewinnErmittelt = relativeRef("AbkommensgewinnErmittelt", {1, 1, 1});
    const FieldReference aktiengewinnErmittelt = relativeRef("AktiengewinnErmittelt", {1, 1, 1});
    const FieldReference tfg = relativeRef("TFG", {1, 1, 1});
    const FieldReference fondsAktiengewinnAnlegerindividuell =
        relativeRef("Fonds_Aktiengewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const FieldReference fondsAbkommensgewinnAnlegerindividuell =
        relativeRef("Fonds_Abkommensgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    const FieldReference fondsTeilfreistellungsgewinnAnlegerindividuell =
        relativeRef("Fonds_Teilfreistellungsgewinn_Anlegerindividuell", {kCur, 1, 1, 1});
    // Spans the five possible BS rows of the current investor; a single filled one is enough to
    // satisfy the rule.
    const FieldReference bsGruppeAlle = absoluteRef("/FB/Teilwert/BS", {kCur, 1, {1, 5}});
    const ReferenceList felder1{abkommensgewinnErmittelt, aktiengewinnErmittelt, tfg};
    const ReferenceList bsGruppeAlleListe{bsGruppeAlle};
    frame.reportWhere(
        "Abkommensgewinn_Teilwert", "10210",
        "Es wurde erklärt, dass der Fonds-Aktiengewinn, der Fonds-Abkommensgewinn und/oder der "
        "Fonds-Teilfreistellungsgewinn ermittelt und bekannt gemacht wurde, jedoch wurden keine Angaben für den "
        "Teilwertansatz nach § 49 Absatz 1 Satz 2 InvStG in den Zeilen 80 bis 85 der Anlage FB eingetragen ($#0$. "
        "Anleger).",
        [&](const IterationState& s) {
            // At least one fund-wide declaration must be given before the values count, though the
            // "1" may then come from any of the six fields. AktiengewinnErmittelt "2" with
            // Fonds_Aktiengewinn_Anlegerindividuell "1" and no BS row raises the hint; with "2" in
            // all six fields it does not.
            return holds(ctrl.elementExistsAt("FB", s.index(1), kAlle, s, fbGruppe)) &&
                   holds(ctrl.anyGiven(s, felder1)) &&
                   (holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, abkommensgewinnErmittelt), "1")) ||
                    holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, aktiengewinnErmittelt), "1")) ||
                    holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, tfg), "1")) ||
                    holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, fondsAktiengewinnAnlegerindividuell),
                                                    "1")) ||
                    holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, fondsAbkommensgewinnAnlegerindividuell),
                                                    "1")) ||
                    holds(ctrl.compareStringLiteral(
                        Equal, ctrl.getString(s, fondsTeilfreistellungsgewinnAnlegerindividuell), "1"))) &&
                   holds(ctrl.allAbsent2(s, bsGruppeAlleListe));
        });
}

// Compares Steuernummer_0 between investors; a repetition within one investor is left to
// Regel_223. The table position ties the body to its row, as in the six bodies that follow.
void R_tazu_invstg51feststellung_4::mvk_Regel_418(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeEindeutigesMerkmal(ctrl, indexes, kMerkmale[0]);
}

// Same procedure with W_IdNr as the compared and reported field.
void R_tazu_invstg51feststellung_4::mvk_Regel_419(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeEindeutigesMerkmal(ctrl, indexes, kMerkmale[1]);
}

// Covers ISIN_0 across investors, where Regel_421 compares the ISIN fields of a single investor.
void R_tazu_invstg51feststellung_4::mvk_Regel_420(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeEindeutigesMerkmal(ctrl, indexes, kMerkmale[2]);
}

// Checks only that the IdNr is not repeated; whether an investor may or must have one depends on
// AnlArt and is decided by Regel_64 and Regel_674.
void R_tazu_invstg51feststellung_4::mvk_Regel_422(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeEindeutigesMerkmal(ctrl, indexes, kMerkmale[3]);
}

// Same procedure with AuslId; as with the other fields, the comparison is on the text as a whole.
void R_tazu_invstg51feststellung_4::mvk_Regel_423(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeEindeutigesMerkmal(ctrl, indexes, kMerkmale[4]);
}

// Compares former numbers only with former numbers of other investors. The comparison with the
// investor's own current number is made by Regel_425.
void R_tazu_invstg51feststellung_4::mvk_Regel_424(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeEindeutigesMerkmal(ctrl, indexes, kMerkmale[5]);
}

// Only Namenszeile1 is compared, so two investors that agree in this line are reported even if the
// rest of their data differs.
void R_tazu_invstg51feststellung_4::mvk_Regel_693(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeEindeutigesMerkmal(ctrl, indexes, kMerkmale[6]);
}

// Takes its row from kKettenregeln and not from kMerkmale, since it compares nothing between
// investors. With ImmoTO "1", an investor without the group Festst_P33Abs2u4 is reported; the
// message is shown at a field that the tests themselves do not read.
void R_tazu_invstg51feststellung_4::mvk_Regel_203(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[0]);
}

}  // namespace tazu_invstg51feststellung_4
