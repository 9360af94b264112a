// The identity of each Anlage WAGE entry: category, sub-category and investor
// kind together, the admissible sub-categories, the category as a number,
// three investor kinds per group, the sort order and the income of line 307.
#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "rules/gemeinsam/Regelquelle.h"
#include "ruleruntime/core/DataFilter.h"
#include "rules/gemeinsam/Positionen.h"
#include "rules/ertraege_anhaenge/Kategoriegruppen.h"
#include "rules/ertraege_anhaenge/Kettenbausteine.h"
#include "rules/ertraege_anhaenge/Sortierfolge.h"

namespace tazu_invstg51feststellung_4 {

using namespace ertraege_anhaenge;

namespace {

// The rows of this file's chain rules, in the order of the bodies below.
// clang-format off
const Kettenregel kEintragungenRegeln[] = {
    {"/FB/AT/EK/Eintragung/Regel_92", kFehlerRegel, Raum::eintrag, "Ertragskategorie", "10092",
     "Die Ertragskategorie, die Unterkategorie und die Art des Anlegers müssen stets gemeinsam "
     "angegeben werden ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::gegeben, {"/FB/AT/EK/Eintragung"}},
      {Test::einesFehlt, {"Ertragskategorie", "Unterkategorie", "Anlegerart"}}}},
    {"/FB/AT/EK/Eintragung/Regel_93", kFehlerRegel, Raum::gruppe, "LfdEK", "10093",
     "Die nach §§ 37 bis 41 Absatz 1 InvStG ermittelten Einkünfte müssen angegeben werden "
     "($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::gegeben, {"/FB/AT/EK/Eintragung"}},
      {Test::fehlt, {"LfdEK"}}}},
    {"/FB/AT/EK/Eintragung/Regel_110", kFehlerRegel, Raum::eintrag, "Unterkategorie", "10110",
     "Für die Ertragskategorie 1 bis 4, 8 bis 14 oder 16 bis 19 sind nur die Unterkategorien "
     "1, 2 und 3 zulässig ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::gegeben, {"/FB/AT/EK/Eintragung"}},
      {Test::gegeben, {"Ertragskategorie", "Unterkategorie"}},
      {Test::inListe, {"Ertragskategorie"}, kAuslandsKategorien},
      {Test::nichtInListe, {"Unterkategorie"}, {"1", "2", "3"}}}},
    {"/FB/AT/EK/Eintragung/Regel_111", kFehlerRegel, Raum::eintrag, "Unterkategorie", "10111",
     "Für die Ertragskategorie 5 oder 15 sind nur die Unterkategorien 4 und 5 zulässig ($#0$. "
     "Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::gegeben, {"/FB/AT/EK/Eintragung"}},
      {Test::gegeben, {"Ertragskategorie", "Unterkategorie"}},
      {Test::inListe, {"Ertragskategorie"}, {"5", "15"}},
      {Test::nichtInListe, {"Unterkategorie"}, {"4", "5"}}}},
    {"/FB/AT/EK/Eintragung/Regel_112", kFehlerRegel, Raum::eintrag, "Unterkategorie", "10112",
     "Für die Ertragskategorie 6 oder 7 ist nur die Unterkategorie 6 zulässig ($#0$. Anleger, "
     "$#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::gegeben, {"/FB/AT/EK/Eintragung"}},
      {Test::gegeben, {"Ertragskategorie", "Unterkategorie"}},
      {Test::inListe, {"Ertragskategorie"}, {"6", "7"}},
      {Test::text, {"Unterkategorie"}, {"6"}, {}, NotEqual}}},
    {"/FB/AT/EK/Eintragung/Regel_690a", kFehlerRegel, Raum::eintrag, "Ertragskategorie_alsZahl", "10690a",
     "Das Feld muss angegeben werden ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE).",
     {{Test::gegeben, {"Ertragskategorie"}},
      {Test::fehlt, {"Ertragskategorie_alsZahl"}}}},
};
// clang-format on

// A field of the position's entry as the walk reads it or, hier, as a row
// filter compares each entry of the Anlage ATV with it.
FieldReference eintragsfeld(const char* name, bool hier = false)
{
    // One slot per level of the path, the last for the field itself; the fourth is the entry. The
    // iteration state counts one further, so the same entry is index(4) in the rules below.
    return relativeRef(name, {kCur, kCur, 1, kCur, 1}, nullptr, hier);
}

// The position's entry itself, the same two ways.
FieldReference eintragung(bool hier = false)
{
    // One slot shorter than a field's template, because the path ends at the entry. The rules use
    // it to ask whether an entry holds anything and to compare the places of two entries.
    return absoluteRef("/FB/AT/EK/Eintragung", {kCur, kCur, 1, kCur}, nullptr, hier);
}

// A field of each entry of the Anlage ATV that the filter lets through (in
// a group of the entry: inGruppe), as the list the runtime's tests take.
ReferenceList jedeEintragung(const char* name, const DataFilter& filter, bool inGruppe = false)
{
    // The entry slot runs from 1 to 180 instead of staying at the current entry. A field in a
    // group below the entry, such as LfdEK, needs one slot more. The filter goes in by address, so
    // the callers keep it in a local variable that lives until their reportWhere has returned.
    return {inGruppe ? relativeRef(name, {kCur, kCur, 1, {1, 180}, 1, 1}, &filter)
                     : relativeRef(name, {kCur, kCur, 1, {1, 180}, 1}, &filter)};
}

}  // namespace

// Applies as soon as the entry holds anything, so an entry with other data but none of the three
// fields is reported too. The report is placed at Ertragskategorie whichever of them is missing.
void R_tazu_invstg51feststellung_4::mvk_Regel_92(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kEintragungenRegeln[0]);
}

// LfdEK lies in a group below the entry, hence Raum::gruppe here and the extra slot when Regel_446
// reads it.
void R_tazu_invstg51feststellung_4::mvk_Regel_93(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kEintragungenRegeln[1]);
}

// Needs both fields, since a missing one is already reported by Regel_92. Category 3 with
// sub-category 4, for example, is reported here. Regel_110, Regel_111 and Regel_112 divide the
// categories among themselves, so a category added to one list must not stand in another.
void R_tazu_invstg51feststellung_4::mvk_Regel_110(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kEintragungenRegeln[2]);
}

// Category 15 with sub-category 1 is reported, 15 with 4 or 5 is not.
void R_tazu_invstg51feststellung_4::mvk_Regel_111(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kEintragungenRegeln[3]);
}

// With one admissible sub-category a plain text comparison replaces the list: category 7 with
// sub-category 5 is reported.
void R_tazu_invstg51feststellung_4::mvk_Regel_112(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kEintragungenRegeln[4]);
}

// Checks each group of entries with the same category and sub-category once, at its first entry,
// for at least three entries and no repeated investor kind. The groups come from Kategoriegruppen
// where it can form them, otherwise from the row filters, and both ways must reach the same
// verdict.
void R_tazu_invstg51feststellung_4::mvk_Regel_149(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Regel_149", kFehlerRegel);
    // The verdict rests on comparing the entries of an Anlage with each other, so the rule stays
    // out of a partial validation, as do Regel_446 and Regel_691.
    if (frame.isPartialValidation()) return;
    if (!eintraege(frame, indexes, 1)) return;
    const FieldReference position = eintragung();
    const FieldReference positionHier = eintragung(true);
    const FieldReference ertragskategorie = eintragsfeld("Ertragskategorie");
    const FieldReference ertragskategorieHier = eintragsfeld("Ertragskategorie", true);
    const FieldReference unterkategorie = eintragsfeld("Unterkategorie");
    const FieldReference unterkategorieHier = eintragsfeld("Unterkategorie", true);
    // Lets through the earlier entries of the same group. If entries 1, 4 and 7 share category and
    // sub-category, entry 4 finds entry 1 and is passed over, while entry 1 finds none and speaks
    // for the group.
    const DataFilter FP_filterCond0(ctrl, {comparePositions(position, Less, positionHier),
                                            compareStrings(ertragskategorie, Equal, ertragskategorieHier),
                                            compareStrings(unterkategorie, Equal, unterkategorieHier)});
    // The rows of the same category and sub-category, counted and searched
    // for duplicates through one filter, which works them out once.
    const DataFilter FP_filterCond1(ctrl, {compareStrings(ertragskategorie, Equal, ertragskategorieHier),
                                            compareStrings(unterkategorie, Equal, unterkategorieHier)});
    const ReferenceList kategorieDavor = jedeEintragung("Ertragskategorie", FP_filterCond0);
    const ReferenceList anlegerartGruppe = jedeEintragung("Anlegerart", FP_filterCond1);
    const ReferenceList anlegerartDoppelt = jedeEintragung("Anlegerart", FP_filterCond1);
    const IXORationalNumber drei("3");
    const ReferenceList positionOnly{position};
    // The groups of each Anlage ATV, worked out at its first entry; none
    // where the row filters must decide.
    const FieldReference anlegerart = eintragsfeld("Anlegerart");
    // Keyed by Anleger and Anlage ATV together, because the Anlagen of different Anleger can bear
    // the same number. The map is local to the call, so no groups are carried over into another
    // run of the rule.
    std::map<std::pair<int, int>, std::optional<Kategoriegruppen>> gruppen;
    frame.reportWhere("Anlegerart", "10149",
                      "Für jede Ertragskategorie mit Unterkategorie müssen für jede Anlegerart (also immer "
                      "dreimal) Angaben gemacht werden ($#0$. Anleger, $#1$. Anlage ATV).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, positionOnly))) return false;
                          auto [anlage, neu] = gruppen.try_emplace({s.index(1), s.index(2)});
                          // True only at the first entry of an Anlage that gets this far. An empty
                          // result stays in the map as well, so an Anlage left to the row filters
                          // is not worked out again at every entry.
                          if (neu) {
                              anlage->second = Kategoriegruppen::fuer(ctrl, s, ertragskategorie, unterkategorie,
                                                                      anlegerart, positionOnly);
                          }
                          // Entries count from 1 in the state and from 0 in the groups: entry 1 is
                          // looked up as 0.
                          const auto eintrag = static_cast<std::size_t>(s.index(4) - 1);
                          // A null pointer means the Anlage has no groups, an empty group that
                          // this entry belongs to none; both go on to the row filters below.
                          const std::vector<std::size_t>* gruppe =
                              anlage->second ? &anlage->second->gruppeVon(eintrag) : nullptr;
                          if (gruppe != nullptr && !gruppe->empty()) {
                              // As the runtime's calls: allAbsent asks an earlier entry
                              // of the group strictly, countGiven first of all, and each
                              // asks the meta model whether it is an H model.
                              if (ctrl.getMeta() != nullptr) ctrl.hModelOfRun();
                              // Stands for the question to kategorieDavor in the other branch:
                              // only the first entry of a group goes on, so a faulty group is not
                              // reported once per member.
                              if (gruppe->front() != eintrag) return false;
                              // Kinds 1 and 2 alone fail by their number, 1, 1 and 2 by the
                              // duplicate, while 1, 2 and 3 pass. The size is asked first, so a
                              // short group needs no look at its investor kinds.
                              return gruppe->size() < 3 || anlage->second->doppelteArt(ctrl, *gruppe, anlegerart);
                          }
                          // The same three questions put to the runtime: no earlier entry of the
                          // group, fewer than three investor kinds, a kind given twice. A change
                          // to one branch has to be made in the other too, or the verdict would
                          // depend on which one an Anlage takes.
                          if (!holds(ctrl.allAbsent(s, kategorieDavor))) return false;
                          return (holds(ctrl.compareNumbers(Less, ctrl.countGiven(s, anlegerartGruppe), drei)) ||
                                  holds(ctrl.hasDuplicateValues(s, anlegerartDoppelt)));
                      });
}

// Compares the LfdEK amounts within a group of equal category and sub-category. There is no filter
// for earlier entries as in Regel_149, so the condition holds at every entry of a group whose
// amounts differ, not just at the first.
void R_tazu_invstg51feststellung_4::mvk_Regel_446(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Regel_446", kHinweisRegel);
    if (frame.isPartialValidation()) return;
    if (!eintraege(frame, indexes, 2)) return;
    const FieldReference ertragskategorie = eintragsfeld("Ertragskategorie");
    const FieldReference ertragskategorieHier = eintragsfeld("Ertragskategorie", true);
    const FieldReference unterkategorie = eintragsfeld("Unterkategorie");
    const FieldReference unterkategorieHier = eintragsfeld("Unterkategorie", true);
    // The rows of the same category and sub-category, asked twice through
    // one filter, which works them out once.
    const DataFilter FP_filterCond0(ctrl, {compareStrings(ertragskategorie, Equal, ertragskategorieHier),
                                            compareStrings(unterkategorie, Equal, unterkategorieHier)});
    const ReferenceList lfdEKGruppe0 = jedeEintragung("LfdEK", FP_filterCond0, true);
    const ReferenceList lfdEKGruppe1 = jedeEintragung("LfdEK", FP_filterCond0, true);
    const IXORationalNumber eins("1");
    const ReferenceList positionOnly{eintragung()};
    frame.reportWhere("LfdEK", "10446",
                      "Die für eine Ertragskategorie und Unterkategorie nach §§ 37 bis 41 Absatz 1 InvStG "
                      "ermittelten Einkünfte (vor Berücksichtigung einer unterjährigen Kürzung aufgrund der "
                      "Veräußerung der Spezial-Investmentanteile) sollten bei den Ertragskategorien 1 bis 7 und "
                      "10 bis 19 für alle Anlegerarten laut Zeile 306 gleich sein ($#0$. Anleger, $#1$. Anlage "
                      "ATV).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, positionOnly))) return false;
                          // Without any amount in the group there is nothing to compare; the
                          // missing LfdEK is the matter of Regel_93.
                          if (!holds(ctrl.anyGiven(s, lfdEKGruppe0))) return false;
                          // Counts distinct values, not entries: 100, 100 and 120 make two and are
                          // reported, three times 100 makes one and is not.
                          return holds(ctrl.compareNumbers(Greater, ctrl.numberOfDifferentNumbers(s, lfdEKGruppe1), eins));
                      });
}

// Checks the stored number against the category of the same entry. No other entry is involved, so
// unlike the comparing rules it has no exit for a partial validation.
void R_tazu_invstg51feststellung_4::mvk_Regel_690(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Eintragung/Regel_690", kFehlerRegel);
    if (!eintraege(frame, indexes, 1)) return;
    // The category as a number, in the order the alternatives are tried.
    struct Kategoriezahl {
        const char* kategorie;
        const char* zahl;
    };
    // The number is ten times the category, with five added for the letter a. So 8a becomes 85 and
    // falls between 8 (80) and 9 (90), and 10a becomes 105 between 100 and 110. Regel_691 sorts by
    // these numbers, so a new category needs a value that fits its place in the order.
    static const Kategoriezahl kZahlen[] = {
        {"8a", "85"},
        {"9a", "95"},
        {"10a", "105"},
        {"1", "10"},
        {"2", "20"},
        {"3", "30"},
        {"4", "40"},
        {"5", "50"},
        {"6", "60"},
        {"7", "70"},
        {"8", "80"},
        {"9", "90"},
        {"10", "100"},
        {"11", "110"},
        {"12", "120"},
        {"13", "130"},
        {"14", "140"},
        {"15", "150"},
        {"16", "160"},
        {"17", "170"},
        {"18", "180"},
        {"19", "190"},
    };
    const FieldReference ertragskategorie = eintragsfeld("Ertragskategorie");
    const FieldReference ertragskategorieAlsZahl = eintragsfeld("Ertragskategorie_alsZahl");
    frame.reportWhere("Ertragskategorie_alsZahl", "10690",
                      "Die Berechnungsregel muss als Zahl gespeichert werden ($#0$. Anleger, $#1$. Anlage ATV, "
                      "$#3$. Anlage WAGE).",
                      [&](const IterationState& s) {
                          // Both fields given, each read once for that and for its text.
                          const std::optional<IXOString> alsZahl = ctrl.getGivenString(s, ertragskategorieAlsZahl);
                          // A category without its number is reported by Regel_690a, so this rule
                          // stays silent then.
                          if (!alsZahl) return false;
                          const std::optional<IXOString> kategorie = ctrl.getGivenString(s, ertragskategorie);
                          if (!kategorie) return false;
                          // The categories of the table differ, so at most one alternative can hold.
                          const auto z = std::find_if(std::begin(kZahlen), std::end(kZahlen), [&](const Kategoriezahl& k) {
                              return holds(ctrl.compareStringLiteral(Equal, *kategorie, k.kategorie));
                          });
                          // Category 8a stored as 80 is reported, as 85 it is not. A category that
                          // the table lacks ends the search without a match and gives no report
                          // here; the test for the end must come first, as z points to no row
                          // then.
                          return z != std::end(kZahlen) && holds(ctrl.compareStringLiteral(NotEqual, *alsZahl, z->zahl));
                      });
}

// Completes Regel_690: it reports the number missing beside a given category, while Regel_690
// judges the number once it is there.
void R_tazu_invstg51feststellung_4::mvk_Regel_690a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kEintragungenRegeln[5]);
}

// Reports an entry that has some earlier entry with a greater key, the key being investor kind,
// then category number, then sub-category. The verdicts come from sortierverstoesse where it can
// give them, otherwise from three row filters.
void R_tazu_invstg51feststellung_4::mvk_Regel_691(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/FB/AT/EK/Regel_691", kFehlerRegel);
    if (frame.isPartialValidation()) return;
    if (!eintraege(frame, indexes, 1)) return;
    const FieldReference anlegerart = eintragsfeld("Anlegerart");
    const FieldReference anlegerartHier = eintragsfeld("Anlegerart", true);
    const FieldReference position = eintragung();
    const FieldReference positionHier = eintragung(true);
    const FieldReference kategorieZahl = eintragsfeld("Ertragskategorie_alsZahl");
    const FieldReference kategorieZahlHier = eintragsfeld("Ertragskategorie_alsZahl", true);
    const FieldReference unterkategorie = eintragsfeld("Unterkategorie");
    const FieldReference unterkategorieHier = eintragsfeld("Unterkategorie", true);
    // An entry before the position that the order puts after it: of a
    // greater investor kind, of the same kind and a greater category, or of
    // both the same and a greater sub-category.
    const DataFilter FP_filterCond0(ctrl, {compareNumbers(anlegerart, Greater, anlegerartHier),
                                            comparePositions(position, Less, positionHier)});
    // The category counts only within the same investor kind. Kind 1 with 190 followed by kind 2
    // with 10 is in order, because the change of kind starts the categories afresh.
    const DataFilter FP_filterCond1(ctrl, {compareStrings(anlegerart, Equal, anlegerartHier),
                                            compareNumbers(kategorieZahl, Greater, kategorieZahlHier),
                                            comparePositions(position, Less, positionHier)});
    // Needs kind and category number equal before the sub-categories are compared. "Greater" is
    // strict, so two entries with the same three values are no breach of the order; such
    // duplicates are found by Regel_149.
    const DataFilter FP_filterCond2(ctrl, {compareNumbers(unterkategorie, Greater, unterkategorieHier),
                                            compareStrings(anlegerart, Equal, anlegerartHier),
                                            compareStrings(kategorieZahl, Equal, kategorieZahlHier),
                                            comparePositions(position, Less, positionHier)});
    const ReferenceList anlegerartDavor = jedeEintragung("Anlegerart", FP_filterCond0);
    const ReferenceList kategorieZahlDavor = jedeEintragung("Ertragskategorie_alsZahl", FP_filterCond1);
    const ReferenceList unterkategorieDavor = jedeEintragung("Unterkategorie", FP_filterCond2);
    const ReferenceList positionOnly{position};
    // The verdicts of each Anlage ATV's entries, worked out at its first
    // entry; none where the row filters must decide.
    const Sortierfelder sortierfelder{anlegerart, kategorieZahl, unterkategorie, positionOnly, 180};
    std::map<std::pair<int, int>, std::optional<std::vector<bool>>> verstoesse;
    frame.reportWhere("Ertragskategorie_alsZahl", "10691",
                      "Die Anlagen WAGE müssen nach den Anlegerarten, Ertragskategorien und Unterkategorien "
                      "dergestalt aufsteigend sortiert sein, dass zunächst alle Anlagen WAGE für die Anlegerart "
                      "1 mit einer aufsteigenden Sortierung der Ertragskategorien und innerhalb jeder "
                      "Ertragskategorie mit einer aufsteigenden Sortierung der Unterkategorien erfolgen. Nach "
                      "demselben Schema sind dann die Anlegerarten 2 und 3 zu sortieren ($#0$. Anleger, $#1$. "
                      "Anlage ATV).",
                      [&](const IterationState& s) {
                          if (!holds(ctrl.allGiven(s, positionOnly))) return false;
                          auto [anlage, neu] = verstoesse.try_emplace({s.index(1), s.index(2)});
                          // Runs once per Anlage ATV, with the state of the first entry that holds
                          // anything, and gives the verdicts for its entries together.
                          if (neu) anlage->second = sortierverstoesse(ctrl, s, sortierfelder);
                          const auto eintrag = static_cast<std::size_t>(s.index(4) - 1);
                          // An entry beyond the end of the verdicts goes to the row filters
                          // instead of being read out of range. The cast is needed because an
                          // element of vector<bool> is a proxy object, and the lambda's return
                          // statements must agree on bool.
                          if (anlage->second && eintrag < anlage->second->size())
                              return static_cast<bool>((*anlage->second)[eintrag]);
                          // One hit in any of the three lists is enough. With (1, 80, 1), (1, 100,
                          // 1) and (1, 85, 2) the third entry is reported, since 100 stands before
                          // its 85; the second is not.
                          return (holds(ctrl.anyGiven(s, anlegerartDavor)) || holds(ctrl.anyGiven(s, kategorieZahlDavor)) ||
                                  holds(ctrl.anyGiven(s, unterkategorieDavor)));
                      });
}

}  // namespace tazu_invstg51feststellung_4
