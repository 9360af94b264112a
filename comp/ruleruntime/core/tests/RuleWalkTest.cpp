#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "ContextFixture.h"
#include "ruleruntime/core/FilterPredicate.h"
#include "ruleruntime/core/RuleFrame.h"

namespace morvelrules_48_0 {
namespace {

using testing_support::ContextFixture;
using testing_support::Entry;

// A row filter that reads through the controller, the way generated
// FP_filterCond<k> classes do: rows whose Art is not "X".
class FP_filterCond0 : public FilterPredicate {
public:
    FP_filterCond0(MainValidatorController* c, const FieldReference* art) : c(c), art(art) {}
    bool evaluate(const IterationState& s) const override {
        return !holds(c->compareStringLiteral(Equal, c->getString(s, *art), "X"));
    }

private:
    MainValidatorController* c;
    const FieldReference* art;
};

// A filter that fails on the second investor: stands for any runtime error
// inside a rule's walk.
class FailOnSecondInvestor : public FilterPredicate {
public:
    bool evaluate(const IterationState& s) const override {
        if (s.getOuter() != nullptr && s.getOuter()->index(1) == 2) throw std::runtime_error("kaputt");
        return true;
    }
};

class RuleWalkTest : public ::testing::Test, protected ContextFixture {
protected:
    void SetUp() override {
        // Investor 1: rows 10, 5, 90 (row 3 of kind X); investor 2: 20;
        // investor 3: nothing but a name.
        store("Betrag", {1, 1, 1}, "10");
        store("Betrag", {1, 2, 1}, "5");
        store("Betrag", {1, 3, 1}, "90");
        store("Art", {1, 3, 1}, "X");
        store("Betrag", {2, 1, 1}, "20");
        store("Name", {3, 1}, "N3");
        finish();
    }

    // The sum of the rows of an investor that are not of kind X must not
    // exceed 12. Written exactly as generated rules are written.
    void mvk_Regel_1(MainValidatorController& c, const std::vector<long>& indexes) const {
        RuleFrame frame(c, "/FB/Regel_1", kFehlerRegel);
        if (!frame.instanceSpace({-2, 1}, {-2, frame.cappedCount(0, 150)}).restrictTo(indexes)) return;
        const FieldReference art = relativeRef("Art", {-1, -1, 1});
        const FP_filterCond0 filter(&c, &art);
        const ReferenceList rows{relativeRef("Betrag", {-1, {1, 180}, 1}, &filter)};
        const ReferenceList investor{absoluteRef("/FB", {-1})};
        frame.reportWhere("Betrag", "10001",
                          "Die Summe ($$ $#0$. Anleger, naechster $#0+1$) ist zu hoch: $Name@-2@e@1.Wert$",
                          [&](const IterationState& s) {
                              return holds(c.allGiven2(s, investor)) &&
                                     holds(c.compareNumbers(Greater, c.summe(s, rows), IXORationalNumber("12")));
                          });
    }

    void mvk_Regel_2(MainValidatorController& c, const std::vector<long>& indexes) const {
        RuleFrame frame(c, "/FB/Regel_2", kHinweisRegel);
        if (!frame.instanceSpace({-2, 1}, {-2, frame.cappedCount(0, 150)}).restrictTo(indexes)) return;
        const FailOnSecondInvestor failing;
        const ReferenceList rows{relativeRef("Betrag", {-1, {1, 180}, 1}, &failing)};
        frame.reportWhere("Betrag", "10002", "Treffer $#0$", [&](const IterationState& s) {
            return holds(c.compareNumbers(GreaterEqual, c.summe(s, rows), IXORationalNumber("0")));
        });
    }
};

TEST_F(RuleWalkTest, ReportsHitsWithExpandedPlaceholders) {
    mvk_Regel_1(controller, {0});
    // Investor 1: 10 + 5 (row 3 is filtered out) = 15 > 12, unknown because
    // of the filter, which still fires. Investor 2: 20 > 12. Investor 3
    // holds no rows: 0 with marks is not greater than 12.
    ASSERT_EQ(ergebnis.entries.size(), 2U);
    const Entry& first = ergebnis.entries[0];
    EXPECT_EQ(first.kind, "Fehler");
    EXPECT_EQ(first.ruleId, "/FB/Regel_1");
    EXPECT_EQ(first.key, "10001");
    EXPECT_EQ(first.path, "/FB/Zeile/Betrag");
    EXPECT_EQ(first.usb, -2);
    EXPECT_EQ(first.text, "Die Summe ($ 1. Anleger, naechster 2) ist zu hoch: ");
    EXPECT_EQ(ergebnis.entries[1].text, "Die Summe ($ 2. Anleger, naechster 3) ist zu hoch: ");
}

TEST_F(RuleWalkTest, OuterIndexVectorRestrictsOrSilencesTheRule) {
    mvk_Regel_1(controller, {2});
    ASSERT_EQ(ergebnis.entries.size(), 1U);
    EXPECT_EQ(ergebnis.entries[0].text.find("2. Anleger") != std::string::npos, true);
    ergebnis.entries.clear();
    mvk_Regel_1(controller, {151});
    mvk_Regel_1(controller, {4});
    EXPECT_TRUE(ergebnis.entries.empty());
}

TEST_F(RuleWalkTest, RuntimeErrorBecomesOneEvaluationErrorAtTheFirstPosition) {
    mvk_Regel_2(controller, {0});
    // Investor 1 hits (as a hint), investor 2 throws: one report at the
    // space's first position, and investor 3 is not visited.
    ASSERT_EQ(ergebnis.entries.size(), 2U);
    EXPECT_EQ(ergebnis.entries[0].kind, "Hinweis");
    EXPECT_EQ(ergebnis.entries[0].text, "Treffer 1");
    const Entry& failure = ergebnis.entries[1];
    EXPECT_EQ(failure.kind, "Hinweis");
    EXPECT_EQ(failure.key, "10002");
    EXPECT_EQ(failure.text, "Es trat ein Fehler beim Auswerten der Datenprüfung auf: kaputt");
    EXPECT_EQ(failure.indexes, (std::vector<int>{1}));
}

TEST_F(RuleWalkTest, PlaceholderForms) {
    const IterationState s({7, 3, 12}, "");
    EXPECT_EQ(controller.expandPlaceholders("a $#0$ b $#1$", s), "a 3 b 12");
    EXPECT_EQ(controller.expandPlaceholders("$ #0 $", s), "3");
    EXPECT_EQ(controller.expandPlaceholders("$#-1$|$#-2$|$#2$", s), "7||");
    EXPECT_EQ(controller.expandPlaceholders("kein Platzhalter", s), "kein Platzhalter");
    EXPECT_EQ(controller.expandPlaceholders("100$$", s), "100$");
    EXPECT_EQ(controller.expandPlaceholders("x $#0", s), "x 3");
    EXPECT_EQ(controller.expandPlaceholders("$#0+1$/$#5+1$", s), "13/13");
    EXPECT_EQ(controller.expandPlaceholders("$#0-99$", s), "0");
    EXPECT_EQ(controller.expandPlaceholders("$#LfdNr.AnlageNBez$", IterationState({-2, 2}, "")), "Ehefrau/Person B");
    EXPECT_EQ(controller.expandPlaceholders("$#LfdNr.AnlageNBez$", IterationState({-2, 1}, "")),
              "steuerpflichtige Person/Ehemann/Person A");
    EXPECT_EQ(controller.expandPlaceholders("[$#Usb$]", s), "[0]");
    // The position of a referenced field; its value; a placeholder that
    // names nothing shows nothing.
    EXPECT_EQ(controller.expandPlaceholders("$#Betrag@-2@e@2@1$", IterationState({-2, 1}, "")), "1");
    EXPECT_EQ(controller.expandPlaceholders("$Betrag@-2@1@2@1.Wert$", s), "5");
    EXPECT_EQ(controller.expandPlaceholders("<$Betrag@-2@x.Wert$>", s), "<>");
    // The display of a key: the state's key, else the keyed field's value.
    meta.maxIndices["Name"] = {150};
    EXPECT_EQ(controller.expandPlaceholders("$index(Name@-2@e@1)$", IterationState({-2, 3}, "K")), "K");
    EXPECT_EQ(controller.expandPlaceholders("$index(Name@-2@e@1)$", IterationState({-2, 3}, "")), "N3");
    EXPECT_EQ(controller.expandPlaceholders("$index(Name@-2@e@1)$", IterationState({-2, 1}, "")), "");
}

TEST_F(RuleWalkTest, APlaceholderWithAnEmptyLayerRangeShowsNothingAtOnce) {
    // An empty inner or middle layer under layers up to 2^31-1: the
    // reference names no field, and its expansion must not step through the
    // layers above the empty one to find that out.
    const IterationState s({-2, 1, 1}, "");
    for (const char* text :
         {"$!@1-200000000@2-1$", "$!@1-2147483647@1-2147483647@2-1$", "$!@1-2147483647@9-2@1-2147483647$",
          "$@4-46346393@4-3", "$Betrag@1-2147483647@1-2147483647@2-1@1.Wert$"}) {
        EXPECT_EQ(controller.expandPlaceholders(text, s), "") << text;
    }
}

TEST_F(RuleWalkTest, APlaceholderWhoseKeyLayerHasNoKeyShowsNothingAtOnce) {
    // At a position without a key a key layer has nothing to walk: the
    // reference names no field, however wide the layers above the key layer
    // are, and its expansion must not try each of their values to find that
    // out. At a position with a key it names the field at the first value.
    const IterationState s({-2, 1, 1}, "");
    const IterationState keyed({-2, 1, 1}, "K");
    const struct {
        const char* text;
        const char* narrow;
    } cases[] = {{"$a@1-2147483647@-6$", "$a@1-1000@-6$"},
                 {"$a@1-2147483647@1-2147483647@-6$", "$a@1-1000@1-1000@-6$"},
                 {"$a@1-2147483647@-6@1-2147483647$", "$a@1-1000@-6@1-1000$"},
                 {"$Betrag@-2@1-2147483647@-6@1.Wert$", "$Betrag@-2@1-1000@-6@1.Wert$"},
                 {"$#Betrag@-2@1-2147483647@-6@1$", "$#Betrag@-2@1-1000@-6@1$"},
                 {"$a@-6", "$a@-6"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(controller.expandPlaceholders(c.text, s), "");
        EXPECT_EQ(controller.expandPlaceholders(c.text, keyed), controller.expandPlaceholders(c.narrow, keyed));
    }
}

TEST_F(RuleWalkTest, APlaceholderWithAKeyChainTooDeepShowsNothingAtOnce) {
    // A million keys nested in one another, as a position placeholder, a
    // value placeholder and one left open: the reference is refused, and
    // reading it must neither take the square of its length nor run out of
    // stack.
    const IterationState s({-2, 1, 1}, "");
    const std::string hashes(1000000, '#');
    for (const std::string& text : {"$" + hashes + "$", "$a#" + hashes + ".Wert$", "x $#a#" + hashes}) {
        SCOPED_TRACE(text.substr(0, 8));
        EXPECT_EQ(controller.expandPlaceholders(text, s), text[0] == 'x' ? "x " : "");
    }
}

TEST_F(RuleWalkTest, RuleKindsRouteToTheirSinks) {
    const IterationState s({-2, 1}, "");
    controller.setCurrentRule("/R", 2, 0);
    controller.reportHit("Name", s, "k", "t");
    controller.setCurrentRule("/R", 1, 0);
    controller.reportHit("Name", s, "k", "t");
    ASSERT_EQ(ergebnis.entries.size(), 2U);
    EXPECT_EQ(ergebnis.entries[0].kind, "Info");
    EXPECT_EQ(ergebnis.entries[1].kind, "Hinweis");
    EXPECT_EQ(ergebnis.entries[1].path, "/FB/Name");
}

TEST_F(RuleWalkTest, MissingApplicationConditionNamesConditionAndRule) {
    controller.setCurrentRule("/FB/Regel_9", 0, 0);
    try {
        (void)controller.checkApplicationCondition("istTest", RtInternalIdentifier("Name", {1, 1}, -2));
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Applikationsbedingung 'istTest' für Regel '/FB/Regel_9' fehlt");
    }
}

}  // namespace
}  // namespace morvelrules_48_0

#include "ruleruntime/meta/IApplikationsBed.h"

namespace morvelrules_48_0 {
namespace {

class NamedCondition : public IApplikationsBed {
public:
    explicit NamedCondition(bool answer, bool fail = false) : answer(answer), fail(fail) {}
    bool evaluate(const IDaten*, const RtExternalIdentifier& id, const std::set<RtInternalIdentifier>&,
                  const std::set<RtExternalIdentifier>&, const ILogger*) const override {
        if (fail) throw std::logic_error("kaputt");
        seenPath = id.getPath();
        return answer;
    }
    mutable std::string seenPath;

private:
    bool answer;
    bool fail;
};

TEST_F(RuleWalkTest, ApplicationConditionsAnswerByName) {
    NamedCondition yes(true);
    NamedCondition no(false);
    NamedCondition broken(false, true);
    context.setApplicationConditions({{"ja", &yes}, {"nein", &no}, {"kaputt", &broken}});
    controller.setCurrentRule("/FB/Regel_3", 0, 0);
    const RtInternalIdentifier name("Name", {3, 1}, -2);
    EXPECT_EQ(controller.checkApplicationCondition("ja", name), ResultTrue);
    EXPECT_EQ(yes.seenPath, "/FB/Name");
    EXPECT_EQ(controller.checkApplicationCondition("nein", name), ResultFalse);
    // Any exception of a condition becomes the runtime error rules catch.
    try {
        (void)controller.checkApplicationCondition("kaputt", name);
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Applikationsbedingung 'kaputt' in Regel '/FB/Regel_3' wirft Exception: 'kaputt'.");
    }
}

TEST_F(RuleWalkTest, FieldErrorIsReportedAndFlagsTheField) {
    RuleFrame frame(controller, "/FB/vk_Name_req", kFehlerRegel);
    ASSERT_TRUE(frame.instanceSpace({-2, 1, 1}, {-2, frame.cappedCount(0, 150), 1}).restrictTo({0}));
    const ReferenceList group{absoluteRef("/FB", {-1})};
    const ReferenceList field{relativeRef("Name", {-1, 1})};
    frame.reportFieldErrorWhere("Name", "mandatoryField", 83, [&](const IterationState& s) {
        return holds(controller.allGiven2(s, group)) && holds(controller.allAbsent(s, field));
    });
    // Investors 1 and 2 lack their Name; investor 3 has one.
    ASSERT_EQ(ergebnis.entries.size(), 2U);
    EXPECT_EQ(ergebnis.entries[0].key, "mandatoryField");
    EXPECT_EQ(ergebnis.entries[0].path, "/FB/Name");
    EXPECT_EQ(ergebnis.entries[0].indexes, (std::vector<int>{1, 1}));
    EXPECT_FALSE(ergebnis.entries[0].text.empty());
    // The reported field now counts as present without a usable value.
    EXPECT_EQ(controller.getFieldState(RtInternalIdentifier("Name", {1, 1}, -2), false), 2);
}

}  // namespace
}  // namespace morvelrules_48_0
