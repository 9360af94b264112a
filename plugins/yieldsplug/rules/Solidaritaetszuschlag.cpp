// The solidarity surcharge of every line: 5.5 percent of the line's
// withholding tax, rounded down to the cent, within one euro.
#include "rules/EinzelRegel.h"
#include "rules/R_tazu_kapestinvstg_jahresvers_2024.h"

namespace tazu_kapestinvstg_jahresvers_2024 {

using namespace morvelrules_48_0;
using R = R_tazu_kapestinvstg_jahresvers_2024;

namespace {

// The compiler joins the section name to the fixed words by merging neighbouring string literals,
// so the argument has to be a literal itself; a const char* variable would not compile. The 5,5 %
// is wording only: zuschlagFalsch carries its own 0.055, and a new rate has to be entered in both
// places.
#define TAZU_ZUSCHLAG_TEXT(abschnitt) \
    "Bei der " abschnitt " beträgt der Solidaritätszuschlag nicht 5,5 % der Kapitalertragsteuer."

// The texts name the section but not the line within it, so the three rules of one section show
// the same words. What tells their messages apart is the id and the reported field.
constexpr const char* kTextSchluss = TAZU_ZUSCHLAG_TEXT("Schlussausschüttung");
constexpr const char* kTextThesaurierung = TAZU_ZUSCHLAG_TEXT("Thesaurierung");
constexpr const char* kTextVeraeusserung = TAZU_ZUSCHLAG_TEXT("Veräußerung");
constexpr const char* kTextZwischen1 = TAZU_ZUSCHLAG_TEXT("Zwischenausschüttung 1");
constexpr const char* kTextZwischen2 = TAZU_ZUSCHLAG_TEXT("Zwischenausschüttung 2");
// Used by the Zusammenfassung rule alone. Its line is filed under the disposal section too, so it
// needs words of its own to stand out from the three rules that share kTextVeraeusserung.
constexpr const char* kTextSpezialInvestmentanteile = TAZU_ZUSCHLAG_TEXT("Veräußerung von Spezial-Investmentanteilen");

// The values in which one surcharge rule differs from the next. All five members are plain strings
// filled by position, so entries in the wrong order still compile: with steuer and zuschlag
// swapped, the tax would be tested against 5.5 percent of the surcharge and the message would land
// on the tax field.
struct Zuschlag {
    // Ends in the method's name without mvk_. For the interim distributions the closing _0 or _1
    // is dropped as well, and the section element earlier in the path keeps the two rules
    // distinct.
    const char* regelPfad;
    const char* id;
    // Has to belong to the same line and section as zuschlag, for example P50Abs1S2Nr1St_3 with
    // P50Abs1S2Nr1Sz_3. The two names are not compared here, so a mixed pair would measure one
    // line's surcharge against another line's tax.
    const char* steuer;
    const char* zuschlag;  // also the reported field
    const char* text;
};

// The one body behind all the surcharge methods, which do no more than hand over their Zuschlag.
// The condition passed to melde answers true when the declaration is at fault, not when it is
// correct. It captures this function's locals by reference, so it may only run before the function
// returns; keeping it for later would leave dangling references.
void zuschlagFalsch(MainValidatorController& ctrl, const IMetaDataValidierung& meta, const Zuschlag& z) {
    EinzelRegel r(ctrl, meta, z.regelPfad, kFehlerRegel, z.zuschlag);
    const FieldReference steuer = r.feld(z.steuer);
    const FieldReference zuschlag = r.feld(z.zuschlag);
    const ReferenceList beide{steuer, zuschlag};
    r.melde(z.id, z.text, [&](const IterationState& s) {
        // A line lacking either amount is passed over, as there is nothing to compare. In the five
        // sections such a half-filled line is caught by the FelderGemeinsamAngeben rules instead.
        // The test stands first so that the numbers below are read only from given fields.
        if (!holds(ctrl.allGiven(s, beide))) return false;
        // A tax of 123.45 gives 6.78975 and, cut to two decimals, 6.78. The rate is passed as text
        // because 0.055 has no exact binary floating-point form; a product a hair below 11.00
        // would be floored to 10.99.
        const IXORationalNumber erwartet = ctrl.roundFloor(ctrl.getNumber(s, steuer).multiply(zahl("0.055")), 2);
        // The tolerance is one euro, not one cent: for a tax of 1000.00 the expected surcharge is
        // 55.00, so 55.60 is accepted and 57.00 is reported.
        return holds(ctrl.compareNumbers(DiffersBy1, ctrl.getNumber(s, zuschlag), erwartet));
    });
}

}  // namespace

// The end of a field name gives the section: 0 final distribution, 1 accumulation, 2 disposal, 3
// first and 4 second interim distribution. The index argument stays unnamed in these methods
// because the field names alone fix what is read.
void R::mvk_FalscheBerechnung_P50Abs1S2Nr1Sz_Schlussausschuettung(MainValidatorController& ctrl, const Indizes&) const {
    zuschlagFalsch(
        ctrl, validierung(),
        {"/KapEStInvStG/KapEStAnm/Schlussausschuettung/P50_Nr1/FalscheBerechnung_P50Abs1S2Nr1Sz_Schlussausschuettung",
         "160085477", "P50Abs1S2Nr1St_0", "P50Abs1S2Nr1Sz_0", kTextSchluss});
}

void R::mvk_FalscheBerechnung_P50Abs1S2Nr1Sz_Thesaurierung(MainValidatorController& ctrl, const Indizes&) const {
    zuschlagFalsch(ctrl, validierung(),
                   {"/KapEStInvStG/KapEStAnm/Thesaurierung/P50_Nr1/FalscheBerechnung_P50Abs1S2Nr1Sz_Thesaurierung",
                    "160085489", "P50Abs1S2Nr1St_1", "P50Abs1S2Nr1Sz_1", kTextThesaurierung});
}

// Ids follow no scheme that could be counted on. The final distribution runs 160085477, 160085478,
// 160085479 over its three lines, while the disposals have 160085076, 160085080 and 160085082, so
// take an id from its own rule and never derive it from a neighbour.
void R::mvk_FalscheBerechnung_P50Abs1S2Nr1Sz_Veraeusserung(MainValidatorController& ctrl, const Indizes&) const {
    zuschlagFalsch(ctrl, validierung(),
                   {"/KapEStInvStG/KapEStAnm/Veraeusserung/P50_Nr1/FalscheBerechnung_P50Abs1S2Nr1Sz_Veraeusserung",
                    "160085076", "P50Abs1S2Nr1St_2", "P50Abs1S2Nr1Sz_2", kTextVeraeusserung});
}

// Three numberings meet here: the method ends in 0, the path says Zwischenausschuettung_1 and the
// fields end in 3. For the second interim distribution they are 1, 2 and 4. Deriving one from
// another without the offset would address a different section.
void R::mvk_FalscheBerechnung_P50Abs1S2Nr1Sz_Zwischenausschuettung_0(MainValidatorController& ctrl,
                                                                     const Indizes&) const {
    zuschlagFalsch(ctrl, validierung(),
                   {"/KapEStInvStG/KapEStAnm/Zwischenausschuettung_1/P50_Nr1/"
                    "FalscheBerechnung_P50Abs1S2Nr1Sz_Zwischenausschuettung",
                    "160085481", "P50Abs1S2Nr1St_3", "P50Abs1S2Nr1Sz_3", kTextZwischen1});
}

void R::mvk_FalscheBerechnung_P50Abs1S2Nr1Sz_Zwischenausschuettung_1(MainValidatorController& ctrl,
                                                                     const Indizes&) const {
    zuschlagFalsch(ctrl, validierung(),
                   {"/KapEStInvStG/KapEStAnm/Zwischenausschuettung_2/P50_Nr1/"
                    "FalscheBerechnung_P50Abs1S2Nr1Sz_Zwischenausschuettung",
                    "160085521", "P50Abs1S2Nr1St_4", "P50Abs1S2Nr1Sz_4", kTextZwischen2});
}

// From here on the second line of each section, filed under P50_Nr1_P33_1_3 instead of P50_Nr1.
// The section endings of the fields stay the same as for the first line.
void R::mvk_FalscheBerechnung_P50Abs1S2Nr1iVmP33Abs1bis3undP6Abs4Sz_Schlussausschuettung(MainValidatorController& ctrl,
                                                                                         const Indizes&) const {
    zuschlagFalsch(ctrl, validierung(),
                   {"/KapEStInvStG/KapEStAnm/Schlussausschuettung/P50_Nr1_P33_1_3/"
                    "FalscheBerechnung_P50Abs1S2Nr1iVmP33Abs1bis3undP6Abs4Sz_Schlussausschuettung",
                    "160085478", "P50Abs1S2Nr1iVmP33Abs1bis3undP6Abs4St_0", "P50Abs1S2Nr1iVmP33Abs1bis3undP6Abs4Sz_0",
                    kTextSchluss});
}

void R::mvk_FalscheBerechnung_P50Abs1S2Nr1iVmP33Abs1bis3undP6Abs4Sz_Thesaurierung(MainValidatorController& ctrl,
                                                                                  const Indizes&) const {
    zuschlagFalsch(ctrl, validierung(),
                   {"/KapEStInvStG/KapEStAnm/Thesaurierung/P50_Nr1_P33_1_3/"
                    "FalscheBerechnung_P50Abs1S2Nr1iVmP33Abs1bis3undP6Abs4Sz_Thesaurierung",
                    "160085490", "P50Abs1S2Nr1iVmP33Abs1bis3undP6Abs4St_1", "P50Abs1S2Nr1iVmP33Abs1bis3undP6Abs4Sz_1",
                    kTextThesaurierung});
}

void R::mvk_FalscheBerechnung_P50Abs1S2Nr1iVmP33Abs1bis3undP6Abs4Sz_Veraeusserung(MainValidatorController& ctrl,
                                                                                  const Indizes&) const {
    zuschlagFalsch(ctrl, validierung(),
                   {"/KapEStInvStG/KapEStAnm/Veraeusserung/P50_Nr1_P33_1_3/"
                    "FalscheBerechnung_P50Abs1S2Nr1iVmP33Abs1bis3undP6Abs4Sz_Veraeusserung",
                    "160085080", "P50Abs1S2Nr1iVmP33Abs1bis3undP6Abs4St_2", "P50Abs1S2Nr1iVmP33Abs1bis3undP6Abs4Sz_2",
                    kTextVeraeusserung});
}

void R::mvk_FalscheBerechnung_P50Abs1S2Nr1iVmP33Abs1bis3undP6Abs4Sz_Zwischenausschuettung_0(
    MainValidatorController& ctrl, const Indizes&) const {
    zuschlagFalsch(ctrl, validierung(),
                   {"/KapEStInvStG/KapEStAnm/Zwischenausschuettung_1/P50_Nr1_P33_1_3/"
                    "FalscheBerechnung_P50Abs1S2Nr1iVmP33Abs1bis3undP6Abs4Sz_Zwischenausschuettung",
                    "160085482", "P50Abs1S2Nr1iVmP33Abs1bis3undP6Abs4St_3", "P50Abs1S2Nr1iVmP33Abs1bis3undP6Abs4Sz_3",
                    kTextZwischen1});
}

void R::mvk_FalscheBerechnung_P50Abs1S2Nr1iVmP33Abs1bis3undP6Abs4Sz_Zwischenausschuettung_1(
    MainValidatorController& ctrl, const Indizes&) const {
    zuschlagFalsch(ctrl, validierung(),
                   {"/KapEStInvStG/KapEStAnm/Zwischenausschuettung_2/P50_Nr1_P33_1_3/"
                    "FalscheBerechnung_P50Abs1S2Nr1iVmP33Abs1bis3undP6Abs4Sz_Zwischenausschuettung",
                    "160085525", "P50Abs1S2Nr1iVmP33Abs1bis3undP6Abs4St_4", "P50Abs1S2Nr1iVmP33Abs1bis3undP6Abs4Sz_4",
                    kTextZwischen2});
}

// The third line of each section, under P50_Nr1_P33_4. Its field names differ from those of the
// second line only in the middle part, Abs4undP6Abs5 against Abs1bis3undP6Abs4, which is easily
// misread when copying.
void R::mvk_FalscheBerechnung_P50Abs1S2Nr1iVmP33Abs4undP6Abs5Sz_Schlussausschuettung(MainValidatorController& ctrl,
                                                                                     const Indizes&) const {
    zuschlagFalsch(
        ctrl, validierung(),
        {"/KapEStInvStG/KapEStAnm/Schlussausschuettung/P50_Nr1_P33_4/"
         "FalscheBerechnung_P50Abs1S2Nr1iVmP33Abs4undP6Abs5Sz_Schlussausschuettung",
         "160085479", "P50Abs1S2Nr1iVmP33Abs4undP6Abs5St_0", "P50Abs1S2Nr1iVmP33Abs4undP6Abs5Sz_0", kTextSchluss});
}

void R::mvk_FalscheBerechnung_P50Abs1S2Nr1iVmP33Abs4undP6Abs5Sz_Thesaurierung(MainValidatorController& ctrl,
                                                                              const Indizes&) const {
    zuschlagFalsch(ctrl, validierung(),
                   {"/KapEStInvStG/KapEStAnm/Thesaurierung/P50_Nr1_P33_4/"
                    "FalscheBerechnung_P50Abs1S2Nr1iVmP33Abs4undP6Abs5Sz_Thesaurierung",
                    "160085491", "P50Abs1S2Nr1iVmP33Abs4undP6Abs5St_1", "P50Abs1S2Nr1iVmP33Abs4undP6Abs5Sz_1",
                    kTextThesaurierung});
}

void R::mvk_FalscheBerechnung_P50Abs1S2Nr1iVmP33Abs4undP6Abs5Sz_Veraeusserung(MainValidatorController& ctrl,
                                                                              const Indizes&) const {
    zuschlagFalsch(ctrl, validierung(),
                   {"/KapEStInvStG/KapEStAnm/Veraeusserung/P50_Nr1_P33_4/"
                    "FalscheBerechnung_P50Abs1S2Nr1iVmP33Abs4undP6Abs5Sz_Veraeusserung",
                    "160085082", "P50Abs1S2Nr1iVmP33Abs4undP6Abs5St_2", "P50Abs1S2Nr1iVmP33Abs4undP6Abs5Sz_2",
                    kTextVeraeusserung});
}

void R::mvk_FalscheBerechnung_P50Abs1S2Nr1iVmP33Abs4undP6Abs5Sz_Zwischenausschuettung_0(MainValidatorController& ctrl,
                                                                                        const Indizes&) const {
    zuschlagFalsch(
        ctrl, validierung(),
        {"/KapEStInvStG/KapEStAnm/Zwischenausschuettung_1/P50_Nr1_P33_4/"
         "FalscheBerechnung_P50Abs1S2Nr1iVmP33Abs4undP6Abs5Sz_Zwischenausschuettung",
         "160085483", "P50Abs1S2Nr1iVmP33Abs4undP6Abs5St_3", "P50Abs1S2Nr1iVmP33Abs4undP6Abs5Sz_3", kTextZwischen1});
}

void R::mvk_FalscheBerechnung_P50Abs1S2Nr1iVmP33Abs4undP6Abs5Sz_Zwischenausschuettung_1(MainValidatorController& ctrl,
                                                                                        const Indizes&) const {
    zuschlagFalsch(
        ctrl, validierung(),
        {"/KapEStInvStG/KapEStAnm/Zwischenausschuettung_2/P50_Nr1_P33_4/"
         "FalscheBerechnung_P50Abs1S2Nr1iVmP33Abs4undP6Abs5Sz_Zwischenausschuettung",
         "160085527", "P50Abs1S2Nr1iVmP33Abs4undP6Abs5St_4", "P50Abs1S2Nr1iVmP33Abs4undP6Abs5Sz_4", kTextZwischen2});
}

// The one line outside the pattern of three lines by five sections. It occurs once, so its fields
// carry no section number, although its path lies under Veraeusserung.
void R::mvk_FalscheBerechnung_P50Abs1S2Nr2Sz_Zusammenfassung(MainValidatorController& ctrl, const Indizes&) const {
    zuschlagFalsch(ctrl, validierung(),
                   {"/KapEStInvStG/KapEStAnm/Veraeusserung/P50_Nr2/FalscheBerechnung_P50Abs1S2Nr2Sz_Zusammenfassung",
                    "160085488", "P50Abs1S2Nr2St", "P50Abs1S2Nr2Sz", kTextSpezialInvestmentanteile});
}

namespace {

// Each row repeats the field that its method reports as zuschlag. The two are separate literals
// with no check between them here, so renaming a field means changing the method and its row
// together. The name kBindungen can recur in the sibling sources because the unnamed namespace
// keeps it local to this one.
const tazu::ixo2::RuleBinding kBindungen[] = {
    TAZU_BIND_RULE(R, FalscheBerechnung_P50Abs1S2Nr1Sz_Schlussausschuettung, "P50Abs1S2Nr1Sz_0"),
    TAZU_BIND_RULE(R, FalscheBerechnung_P50Abs1S2Nr1Sz_Thesaurierung, "P50Abs1S2Nr1Sz_1"),
    TAZU_BIND_RULE(R, FalscheBerechnung_P50Abs1S2Nr1Sz_Veraeusserung, "P50Abs1S2Nr1Sz_2"),
    TAZU_BIND_RULE(R, FalscheBerechnung_P50Abs1S2Nr1Sz_Zwischenausschuettung_0, "P50Abs1S2Nr1Sz_3"),
    TAZU_BIND_RULE(R, FalscheBerechnung_P50Abs1S2Nr1Sz_Zwischenausschuettung_1, "P50Abs1S2Nr1Sz_4"),
    TAZU_BIND_RULE(R, FalscheBerechnung_P50Abs1S2Nr1iVmP33Abs1bis3undP6Abs4Sz_Schlussausschuettung,
                   "P50Abs1S2Nr1iVmP33Abs1bis3undP6Abs4Sz_0"),
    TAZU_BIND_RULE(R, FalscheBerechnung_P50Abs1S2Nr1iVmP33Abs1bis3undP6Abs4Sz_Thesaurierung,
                   "P50Abs1S2Nr1iVmP33Abs1bis3undP6Abs4Sz_1"),
    TAZU_BIND_RULE(R, FalscheBerechnung_P50Abs1S2Nr1iVmP33Abs1bis3undP6Abs4Sz_Veraeusserung,
                   "P50Abs1S2Nr1iVmP33Abs1bis3undP6Abs4Sz_2"),
    TAZU_BIND_RULE(R, FalscheBerechnung_P50Abs1S2Nr1iVmP33Abs1bis3undP6Abs4Sz_Zwischenausschuettung_0,
                   "P50Abs1S2Nr1iVmP33Abs1bis3undP6Abs4Sz_3"),
    TAZU_BIND_RULE(R, FalscheBerechnung_P50Abs1S2Nr1iVmP33Abs1bis3undP6Abs4Sz_Zwischenausschuettung_1,
                   "P50Abs1S2Nr1iVmP33Abs1bis3undP6Abs4Sz_4"),
    TAZU_BIND_RULE(R, FalscheBerechnung_P50Abs1S2Nr1iVmP33Abs4undP6Abs5Sz_Schlussausschuettung,
                   "P50Abs1S2Nr1iVmP33Abs4undP6Abs5Sz_0"),
    TAZU_BIND_RULE(R, FalscheBerechnung_P50Abs1S2Nr1iVmP33Abs4undP6Abs5Sz_Thesaurierung,
                   "P50Abs1S2Nr1iVmP33Abs4undP6Abs5Sz_1"),
    TAZU_BIND_RULE(R, FalscheBerechnung_P50Abs1S2Nr1iVmP33Abs4undP6Abs5Sz_Veraeusserung,
                   "P50Abs1S2Nr1iVmP33Abs4undP6Abs5Sz_2"),
    TAZU_BIND_RULE(R, FalscheBerechnung_P50Abs1S2Nr1iVmP33Abs4undP6Abs5Sz_Zwischenausschuettung_0,
                   "P50Abs1S2Nr1iVmP33Abs4undP6Abs5Sz_3"),
    TAZU_BIND_RULE(R, FalscheBerechnung_P50Abs1S2Nr1iVmP33Abs4undP6Abs5Sz_Zwischenausschuettung_1,
                   "P50Abs1S2Nr1iVmP33Abs4undP6Abs5Sz_4"),
    TAZU_BIND_RULE(R, FalscheBerechnung_P50Abs1S2Nr2Sz_Zusammenfassung, "P50Abs1S2Nr2Sz"),
};

}  // namespace

tazu::ixo2::TableSpan<tazu::ixo2::RuleBinding> bindungenSolidaritaetszuschlag() {
    return kBindungen;
}

}  // namespace tazu_kapestinvstg_jahresvers_2024
