// The three rules on the payload as a whole: a payload carries exactly one
// kind of request or answer, and the answers and the root field "Fehler"
// come only from the tax administration. All report on "Fehler_0".
#include "rules/R_tazu_tolkextdatenhaltungcheck_1.h"
#include "ruleruntime/core/RuleFrame.h"

namespace tazu_tolkextdatenhaltungcheck_1 {

using namespace morvelrules_48_0;

namespace {

// The four helpers give the rules one common spelling of each group's path; a path changed in the
// tables has to be changed here too.
FieldReference testabruf() { return absoluteRef("/TolkExtDatenhaltungCheck/Testabruf", {1, 1}); }
FieldReference testabrufAntwort() { return absoluteRef("/TolkExtDatenhaltungCheck/TestabrufAntwort", {1, 1}); }
FieldReference statusinformation() { return absoluteRef("/TolkExtDatenhaltungCheck/Statusinformation", {1, 1}); }
FieldReference statusinformationAntwort()
{
    return absoluteRef("/TolkExtDatenhaltungCheck/StatusinformationAntwort", {1, 1});
}

}  // namespace

// Reports when neither "Fehler" nor any of the four groups is given. A payload with only "Fehler"
// does not count as empty and is left to mvk_AngabenNichtZulaessig.
void R_tazu_tolkextdatenhaltungcheck_1::mvk_KeineAngabenVorhanden(MainValidatorController& ctrl,
                                                                  const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/TolkExtDatenhaltungCheck/KeineAngabenVorhanden", kFehlerRegel);
    frame.plainSpace({-2, 1, 1}, {-2, 1, 1});
    const ReferenceList fehler{relativeRef("Fehler_0", {1, 1})};
    const ReferenceList gruppen{testabruf(), testabrufAntwort(), statusinformation(), statusinformationAntwort()};
    frame.reportWhere("Fehler_0", "KeineAngabenVorhanden", "Es wurden keine Werte eingetragen.",
                      [&](const IterationState& s) {
                          return holds(ctrl.allAbsent(s, fehler)) && holds(ctrl.allAbsent(s, gruppen));
                      });
}

// Reports when more than one kind of content is present, with the root "Fehler" counting as a kind
// of its own. It stays silent on an empty payload, so it cannot report together with
// mvk_KeineAngabenVorhanden.
void R_tazu_tolkextdatenhaltungcheck_1::mvk_TypDerAngabenNichtEindeutig(MainValidatorController& ctrl,
                                                                        const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/TolkExtDatenhaltungCheck/TypDerAngabenNichtEindeutig", kFehlerRegel);
    frame.plainSpace({-2, 1, 1}, {-2, 1, 1});
    const ReferenceList fehler{relativeRef("Fehler_0", {1, 1})};
    const ReferenceList gruppen{testabruf(), testabrufAntwort(), statusinformation(), statusinformationAntwort()};
    // All unordered pairs of the four groups, 4 * 3 / 2 = 6. Any two groups given together form
    // one of these pairs, so three or four groups need no entries of their own. A fifth group
    // would need four more pairs.
    const ReferenceList paare[] = {
        {testabruf(), testabrufAntwort()},
        {testabruf(), statusinformation()},
        {testabruf(), statusinformationAntwort()},
        {testabrufAntwort(), statusinformation()},
        {testabrufAntwort(), statusinformationAntwort()},
        {statusinformation(), statusinformationAntwort()},
    };
    frame.reportWhere("Fehler_0", "TypDerAngabenNichtEindeutig",
                      "Es wurden Werte zu verschiedenen Anfrage bzw. Antwort-Typen eingetragen.",
                      [&](const IterationState& s) {
                          // "Fehler" is not part of the pairs, so its combination with a group is
                          // tested separately. "Fehler" with Testabruf returns true here; "Fehler"
                          // alone goes on to the pairs, matches none and yields false.
                          if (holds(ctrl.allGiven(s, fehler)) && holds(ctrl.anyGiven(s, gruppen))) {
                              return true;
                          }
                          // One complete pair is enough. With Testabruf and Statusinformation
                          // given, the first pair fails and the second returns true.
                          for (const ReferenceList& paar : paare) {
                              if (holds(ctrl.allGiven(s, paar))) {
                                  return true;
                              }
                          }
                          return false;
                      });
}

// Reports as soon as the root "Fehler" or either answer group is given, whatever else the payload
// holds. It can therefore report beside the uniqueness rule: Testabruf with TestabrufAntwort
// triggers both, while Testabruf alone triggers none of the three rules.
void R_tazu_tolkextdatenhaltungcheck_1::mvk_AngabenNichtZulaessig(MainValidatorController& ctrl,
                                                                  const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/TolkExtDatenhaltungCheck/AngabenNichtZulaessig", kFehlerRegel);
    frame.plainSpace({-2, 1, 1}, {-2, 1, 1});
    const ReferenceList fehler{relativeRef("Fehler_0", {1, 1})};
    const ReferenceList antworten{testabrufAntwort(), statusinformationAntwort()};
    frame.reportWhere("Fehler_0", "AngabenNichtZulaessig",
                      "Diese Felder dürfen nur von der Finanzverwaltung genutzt werden.",
                      [&](const IterationState& s) {
                          // anyGiven matters for the answers: allGiven would let a payload with
                          // just one of the two groups pass.
                          return holds(ctrl.allGiven(s, fehler)) || holds(ctrl.anyGiven(s, antworten));
                      });
}

}  // namespace tazu_tolkextdatenhaltungcheck_1
