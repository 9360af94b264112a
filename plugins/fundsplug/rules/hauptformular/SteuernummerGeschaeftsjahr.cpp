// The fund's tax number and tax office, the fiscal year and the merger on
// form InvSt 1, and the Anlage FB that must accompany it.
#include "rules/gemeinsam/Regelquelle.h"
#include "rules/hauptformular/Vergleiche.h"

namespace tazu_invstg51feststellung_4 {

namespace {

// The rows of the rules on the head of form InvSt 1 that test single statements.
// clang-format off
const Kettenregel kKettenregeln[] = {
    {"/InvSt1/Regel_1", kFehlerRegel, Raum::kopf, "Steuernummer_1", "10001",
     "Die Steuernummer muss angegeben werden.",
     {{Test::fehlt, {"Steuernummer_1"}}}},
    {"/InvSt1/Regel_2", kFehlerRegel, Raum::kopf, "BeginnGJ", "10002",
     "Der Beginn und das Ende des Geschäftsjahres müssen immer angegeben werden.",
     {{Test::einesFehlt, {"BeginnGJ", "EndeGJ_1"}}}},
    {"/InvSt1/Regel_236", kHinweisRegel, Raum::kopf, "Verschmelzung", "10236",
     "Es wurde angegeben, dass das Geschäftsjahr mit der Verschmelzung des Spezial-Investmentfonds "
     "bzw. des Altervorsorgevermögenfonds endet, jedoch wurde nicht die Steuernummer des "
     "übernehmenden Rechtsträgers angegeben.",
     {{Test::gegeben, {"Verschmelzung"}},
      {Test::fehlt, {"SteuernummerVerschmelzung"}}}},
    {"/InvSt1/Regel_3", kFehlerRegel, Raum::kopf, "BeginnGJ", "10003",
     "Der Beginn des Geschäftsjahres darf nicht nach dem Ende des Geschäftsjahres liegen.",
     {{Test::gegeben, {"BeginnGJ", "EndeGJ_1"}},
      {Test::datum, {"EndeGJ_1", "BeginnGJ"}, {}, {}, Less}}},
};
// clang-format on

// The beginnings of the tax numbers of the tax offices that accept the
// declaration: a Land's two-digit number or an office's four digits.
struct Finanzamtskennung {
    // Must equal the length of anfang: a start cut to four characters can never equal a two-digit
    // number, and the entry would then accept nothing.
    int laenge;
    const char* anfang;
};

// One matching entry is enough. A number starting with 2811 is accepted through the two-digit
// "28", one starting with 9143 only through its full four digits; 9144 matches nothing.
const Finanzamtskennung kZulaessigeFinanzaemter[] = {{2, "23"},   {2, "28"},   {4, "9143"}, {4, "2647"},
                                                     {4, "2227"}, {4, "5214"}, {4, "2475"}, {4, "2460"}};

// A rule on the head of form InvSt 1 whose question does not fit a chain
// row: reported at feld where the statements named ({1, 1}) are all given
// and frage holds of their references, passed in the order named.
template <typename Frage>
void pruefeKopf(MainValidatorController& ctrl, const char* pfad, const char* feld, const char* id, const char* text,
                std::initializer_list<const char*> angaben, Frage frage) {
    // Every rule run through here is an error rule, as the severity is fixed and not a parameter.
    RuleFrame frame(ctrl, pfad, kFehlerRegel);
    frame.plainSpace({kAlle, 1, 1}, {kAlle, 1, 1});
    ReferenceList felder;
    // The order of angaben becomes the order of felder, so f[0] and f[1] in the callers' lambdas
    // follow the names in the call. Swapping two names there turns the comparison round.
    for (const char* angabe : angaben) felder.push_back(relativeRef(angabe, {1, 1}));
    // allGiven stands before frage, so a question can read its fields without testing for absent
    // ones.
    frame.reportWhere(feld, id, text,
                      [&](const IterationState& s) { return holds(ctrl.allGiven(s, felder)) && frage(s, felder); });
}

}  // namespace

// The question is put in the negative: true means that the tax number belongs to none of the
// accepted offices. An absent number is not reported here but by Regel_1.
void R_tazu_invstg51feststellung_4::mvk_FinanzamtEingeschraenkt_StNr(MainValidatorController& ctrl,
                                                                     const Indizes&) const {
    pruefeKopf(
        ctrl, "/InvSt1/FinanzamtEingeschraenkt_StNr", "Steuernummer_1", "FinanzamtEingeschraenkt_StNr",
        "Erklärungen zur gesonderten und einheitlichen Feststellung von Besteuerungsgrundlagen nach § 51 InvStG (bei "
        "Altersvorsorgevermögenfonds: in Verbindung mit § 51 Absatz 3 Satz 1 InvStG) können nur für Finanzämter in "
        "Baden-Württemberg, Bayern (Finanzamtsnummer 9143), Bremen (Finanzamtsnummern 2460 und 2475), Hamburg "
        "(Finanzamtsnummer 2227), Hessen (Finanzamtsnummer 2647), Niedersachsen und Nordrhein-Westfalen "
        "(Finanzamtsnummer 214) abgegeben werden.",
        {"Steuernummer_1"}, [&](const IterationState& s, const ReferenceList& f) {
            // Leaves with false at the first entry whose NotEqual does not hold, that is, at the
            // first matching start. Returning true inside the loop instead would report a number
            // for differing from a single entry.
            for (const Finanzamtskennung& k : kZulaessigeFinanzaemter) {
                if (!holds(ctrl.compareStringLiteral(
                        NotEqual, ctrl.getSubstring(ctrl.resolveFieldReference(s, f[0]), 0, k.laenge), k.anfang)))
                    return false;
            }
            // Reached only after the number has differed from each entry of the table.
            return true;
        });
}

// Only the year of the beginning counts: 31.12.2023 gives 2023 and is reported, 01.01.2024 gives
// 2024 and passes. The year stands both in the literal and in the message.
void R_tazu_invstg51feststellung_4::mvk_Regel_4(MainValidatorController& ctrl, const Indizes&) const {
    pruefeKopf(
        ctrl, "/InvSt1/Regel_4", "BeginnGJ", "10004",
        "Das Formular darf nur für Geschäftsjahre, die in 2024 oder danach beginnen, abgegeben werden.", {"BeginnGJ"},
        [&](const IterationState& s, const ReferenceList& f) {
            return holds(ctrl.compareNumbers(Less, ctrl.yearOf(ctrl.getDate(s, f[0])), IXORationalNumber("2024")));
        });
}

// The result depends on the validation time: validated on 15.03.2025, an end of 31.12.2025 is
// reported and one of 31.12.2024 is not.
void R_tazu_invstg51feststellung_4::mvk_Regel_6(MainValidatorController& ctrl, const Indizes&) const {
    pruefeKopf(ctrl, "/InvSt1/Regel_6", "EndeGJ_1", "10006",
               "Das Geschäftsjahresende darf nicht in der Zukunft liegen.", {"BeginnGJ", "EndeGJ_1"},
               [&](const IterationState& s, const ReferenceList& f) {
                   // Only a year whose beginning lies before its end is examined. Reversed dates
                   // are left to Regel_3, so they do not cause a second report here.
                   return holds(vergleicheDaten(ctrl, Less, {ctrl.getDate(s, f[0]), ctrl.getDate(s, f[1])})) &&
                          holds(vergleicheDaten(ctrl, Greater, {ctrl.getDate(s, f[1]), ctrl.getValidationTime()}));
               });
}

// Adds one year to the beginning and reports an end on or after that day. From 01.01.2024 the
// limit is 01.01.2025: an end of 31.12.2024 passes, 01.01.2025 is already one day too long, which
// is why the comparison is LessEqual and not Less.
void R_tazu_invstg51feststellung_4::mvk_Regel_7(MainValidatorController& ctrl, const Indizes&) const {
    pruefeKopf(ctrl, "/InvSt1/Regel_7", "EndeGJ_1", "10007", "Das Geschäftsjahr darf nicht länger als ein Jahr sein.",
               {"BeginnGJ", "EndeGJ_1"}, [&](const IterationState& s, const ReferenceList& f) {
                   return holds(vergleicheDaten(
                       ctrl, LessEqual,
                       {ctrl.addYears(ctrl.getDate(s, f[0]), IXORationalNumber("1")), ctrl.getDate(s, f[1])}));
               });
}

// Compares the two tax numbers as texts and needs both. Where the other party's number is absent
// this rule is silent, and Regel_236 gives its hint if a merger was declared.
void R_tazu_invstg51feststellung_4::mvk_Regel_661(MainValidatorController& ctrl, const Indizes&) const {
    pruefeKopf(ctrl, "/InvSt1/Regel_661", "SteuernummerVerschmelzung", "10661",
               "Im Fall der Verschmelzung darf die Steuernummer des übernehmenden Rechtsträgers nicht der Steuernummer "
               "des übertragenden Spezial-Investmentfonds bzw. des übertragenden Altersvorsorgevermögenfonds "
               "entsprechen.",
               {"SteuernummerVerschmelzung", "Steuernummer_1"}, [&](const IterationState& s, const ReferenceList& f) {
                   return holds(vergleicheTexte(ctrl, Equal, {ctrl.getString(s, f[0]), ctrl.getString(s, f[1])}));
               });
}

// Holds when the form InvSt 1 exists and no Anlage FB does. It has its own frame because it asks
// for whole groups, whereas pruefeKopf asks for given fields.
void R_tazu_invstg51feststellung_4::mvk_Regel_692(MainValidatorController& ctrl, const Indizes& indexes) const {
    RuleFrame frame(ctrl, "/InvSt1/Regel_692", kFehlerRegel);
    frame.plainSpace({kAlle, 1, 1}, {kAlle, 1, 1});
    const FieldReference invSt1Gruppe = absoluteRef("/InvSt1", {1});
    // The form is looked up at its single position, the Anlage FB over the range 1 to 150, so one
    // FB anywhere in that range satisfies the rule.
    const FieldReference fbGruppeAlle = absoluteRef("/FB", {{1, 150}});
    frame.reportWhere("Steuernummer_1", "10692", "Es muss mind. eine Anlage FB abgegeben werden.",
                      [&](const IterationState& s) {
                          return holds(ctrl.elementExistsAt("InvSt1", 1, kAlle, s, invSt1Gruppe)) &&
                                 holds(ctrl.elementMissingAt("FB", 0, kAlle, s, fbGruppeAlle));
                      });
}

// While Steuernummer_1 is absent, the tax office check and Regel_661 have nothing to compare, and
// this row reports the gap.
void R_tazu_invstg51feststellung_4::mvk_Regel_1(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[0]);
}

// One absent date is enough, and the report goes to BeginnGJ even if only EndeGJ_1 is absent.
// Regel_3, Regel_6 and Regel_7 need both dates and wait for this one.
void R_tazu_invstg51feststellung_4::mvk_Regel_2(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[1]);
}

// The one row of this table that is a hint (kHinweisRegel) and not an error. Verschmelzung only
// has to be given; its value is not looked at.
void R_tazu_invstg51feststellung_4::mvk_Regel_236(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[2]);
}

// The row names EndeGJ_1 first, so Less reads as end before beginning. Equal dates pass.
void R_tazu_invstg51feststellung_4::mvk_Regel_3(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[3]);
}

}  // namespace tazu_invstg51feststellung_4
