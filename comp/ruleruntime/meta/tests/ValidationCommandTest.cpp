/*
 * Tests the validation command from end to end: values go in, a formal check filters and reports
 * on them, and depending on the check mode the rules run on what is left. Most tests build data
 * with daten, choose mode and rule kind with modus, and run the command on the shared test model.
 * They then compare the findings with the expected keys and texts, and the records of the rule set
 * and the logger with the expected control flow. Partial validation gets a set of identifiers as
 * well, which limits the fields that are checked and ruled on.
 */
#include "ruleruntime/meta/ValidationCommand.h"

#include <string>
#include <vector>

#include <boost/algorithm/string/replace.hpp>
#include <gtest/gtest.h>

#include "ruleruntime/core/RtExternalIdentifier.h"
#include "ruleruntime/formats/DefaultFehlerLookup.h"
#include "ruleruntime/meta/DatenImpl.h"
#include "ruleruntime/meta/ErgebnisFacade.h"
#include "RecordingLogger.h"
#include "TestDatenart.h"
#include "TestRegelwerk.h"

namespace morvelrules_48_0 {
namespace {

using test::RecordingLogger;
using test::TestartMeta;
using test::TestRegelwerk;

// Built on first use and then shared by all tests in this program, so a test must not change the
// model.
const TestartMeta& meta() {
    static const TestartMeta m;
    return m;
}

// The pointer is not const although the model is; changes made through it would reach every later
// test.
IMetaDataValidierung* validierung() {
    return meta().model.getMetaDataValidierung();
}

// The frame's sink drops test identification numbers in a test case and
// counts only what it keeps.
class TestfallErgebnis : public ErgebnisFacade {
public:
    // Drops only the test id finding and passes the rest on, so getEintraege of the base class
    // shows what was kept.
    void fuegeFehlerEin(const std::string& regelId, const std::string& schluessel, const IIdentifier* id,
                        const std::string& text) override {
        if (schluessel != "testIDNummer") ErgebnisFacade::fuegeFehlerEin(regelId, schluessel, id, text);
    }
};

struct Wert {
    std::string path;
    std::vector<int> indexes;
    std::string value;
    // -2 stands for no Usb number.
    int usb = -2;
};

DatenImpl daten(const std::vector<Wert>& werte) {
    DatenImpl d;
    for (const Wert& w : werte) {
        const RtExternalIdentifier id(w.path, w.indexes, w.usb);
        d.addWert(&id, w.value);
    }
    return d;
}

// Mode 0 makes only the formal check, mode 1 runs the rules unless a real formal error was found,
// mode 2 runs them in any case. Rule kind 3, the default, stands for all kinds.
ValidierungsModus modus(int pruefmodus, int regelart = 3) {
    ValidierungsModus m;
    m.pruefmodus = pruefmodus;
    m.regelart = regelart;
    return m;
}

// One run with its own result, rules and log. These collect over repeated calls of validate, so a
// test that compares whole lists needs a fresh Lauf for each run.
struct Lauf {
    ErgebnisFacade ergebnis;
    TestRegelwerk regeln;
    RecordingLogger logger;

    // With a sink given, the findings go there and the own ergebnis stays empty, so keys() shows
    // nothing of that run.
    void validate(const DatenImpl& d, const ValidierungsModus& m, IErgebnis* sink = nullptr) {
        ValidationCommand command(&regeln, &m, validierung(), &logger);
        command.validate(&d, {}, sink != nullptr ? *sink : ergebnis);
    }
    std::vector<std::string> keys() const {
        std::vector<std::string> out;
        for (const auto& e : ergebnis.getEintraege()) out.push_back(e.schluessel);
        return out;
    }
};

// Fills in the field name only. Texts with other placeholders, such as those for index counts and
// group indexes, need more replacements.
std::string catalogueText(int number, const std::string& xpath) {
    return boost::replace_all_copy(getRuntimeFehlertext(number), "<fieldName>", xpath);
}

TEST(FormalCheck, EachKindOfIndexUsbAndValueFindingWithCatalogueKeyAndText) {
    struct Case {
        const char* name;
        Wert wert;
        const char* key;
        int number;  // runtime text of the catalogue; 0: the format's own text
    };
    // One character more than the longest value that is still tested, 99999.
    const std::string zuLang(100000, 'x');
    const Case cases[] = {
        {"valid", {"/Kopf/Name", {1, 1}, "Max"}, "", 0},
        {"first index 0", {"/Kopf/Name", {0, 1}, "Max"}, "zuKleineLfdNummer", 66},
        {"row 0", {"/Kopf/Name", {1, 0}, "Max"}, "zuKleineZeile", 68},
        {"group index 0", {"/Person/Konto/Nummer", {1, 0, 1}, "1"}, "zuKleineKontextnummer", 81},
        {"first index too large", {"/Kopf/Name", {2, 1}, "Max"}, "zuGrosseLfdNummer", 67},
        {"row too large", {"/Person/Konto/Nummer", {1, 1, 3}, "1"}, "zuGrosseZeile", 69},
        {"group index too large", {"/Person/Konto/Nummer", {1, 3, 1}, "1"}, "zuGrosseKontextnummer", 82},
        {"index count", {"/Person/Konto/Nummer", {1, 1}, "1"}, "falscheAnzahlIndices", 80},
        {"Usb where none is", {"/Kopf/Name", {1, 1}, "Max", 1}, "usbAngegebenBeiMaxUsbNull", 73},
        {"Usb missing", {"/Usbgruppe/Wert", {1, 1}, "x", -2}, "keinUsbAngegeben", 72},
        {"Usb 0", {"/Usbgruppe/Wert", {1, 1}, "x", 0}, "zuKleinerUsb", 70},
        {"Usb too large", {"/Usbgruppe/Wert", {1, 1}, "x", 4}, "zuGrosserUsb", 71},
        {"Usb fits", {"/Usbgruppe/Wert", {1, 1}, "x", 3}, "", 0},
        {"unknown field", {"/Fremd/Feld", {2, 7}, "x"}, "feldUnbekannt", 78},
        {"empty", {"/Kopf/Name", {1, 1}, ""}, "feldLeer", 74},
        {"illegal character", {"/Kopf/Name", {1, 1}, " \x01"}, "ZeichenNichtImZeichensatz", 79},
        {"leading blank", {"/Kopf/Name", {1, 1}, " Max"}, "fuehrendesBlank", 76},
        {"trailing blank", {"/Kopf/Name", {1, 1}, "Max "}, "nachfolgendesBlank", 77},
        {"too long for any field", {"/Kopf/Name", {1, 1}, zuLang}, "wertZuLang", 75},
        {"string too long", {"/Kopf/Name", {1, 1}, "Maximilian M"}, "stringZuLang", 0},
        {"not in the list", {"/Person/Art", {1, 1}, "C"}, "stringFalschesMuster", 0},
        {"test id number", {"/Person/IdNr", {1, 1}, "01234567888"}, "testIDNummer", 0},
        {"raw content is never read", {"/Anhaenge/Anhang/Datei", {1, 1, 1}, zuLang + " \x01"}, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh run with a single value, so the finding can only come from this case.
        Lauf lauf;
        const DatenImpl d = daten({c.wert});
        lauf.validate(d, modus(0));
        const auto eintraege = lauf.ergebnis.getEintraege();
        // An empty key means that no finding is expected. The message looks at the first entry
        // only if there is one.
        if (std::string(c.key).empty()) {
            EXPECT_TRUE(eintraege.empty()) << (eintraege.empty() ? "" : eintraege[0].schluessel);
            continue;
        }
        ASSERT_EQ(eintraege.size(), 1u);
        EXPECT_EQ(eintraege[0].schluessel, c.key);
        EXPECT_EQ(eintraege[0].regelId, "formalePruefung");
        EXPECT_EQ(eintraege[0].art, 0);
        // Number 0 has no catalogue text to compare with, and 80, 81 and 82 hold placeholders
        // beyond the field name, so this comparison covers 66 to 79.
        if (c.number != 0 && c.number != 80 && c.number < 81) {
            // A finding for an unknown field names the path with indexes {0, 0} and no Usb number,
            // not with the value's own {2, 7}; the expected text has to be built the same way.
            const RtExternalIdentifier id = std::string(c.key) == "feldUnbekannt"
                                                ? RtExternalIdentifier(c.wert.path, {0, 0}, -2)
                                                : RtExternalIdentifier(c.wert.path, c.wert.indexes, c.wert.usb);
            EXPECT_EQ(eintraege[0].text, catalogueText(c.number, d.getXPath(&id)));
        }
        EXPECT_FALSE(eintraege[0].text.empty());
        // Holds for every finding, including those whose text is not compared above.
        EXPECT_EQ(eintraege[0].text.find("<fieldName>"), std::string::npos);
    }
}

// The value \x01 is neither a legal character nor in the list A, B. Which of the two findings
// appears shows whether the character test took place.
TEST(FormalCheck, EnumerationsInDisplayFormSkipTheCharacterTest) {
    ValidierungsModus m = modus(0);
    Lauf ohne;
    ohne.validate(daten({{"/Person/Art", {1, 1}, "\x01"}}), m);
    EXPECT_EQ(ohne.keys(), std::vector<std::string>{"ZeichenNichtImZeichensatz"});
    // The same mode object is used again with this one setting added, so the setting alone makes
    // the difference between the two runs.
    m.darstellungsInformation.setWert("KonvertiereEnumerationen", "j");
    Lauf mit;
    mit.validate(daten({{"/Person/Art", {1, 1}, "\x01"}}), m);
    EXPECT_EQ(mit.keys(), std::vector<std::string>{"stringFalschesMuster"});  // the list decides
}

// Three values of one field, each with another index problem: two indexes where three are
// expected, account group 3 where 2 is the highest, and account group 0. The findings come in the
// order in which the values were added.
TEST(FormalCheck, PlaceholdersOfIndexFindingsAreFilled) {
    Lauf lauf;
    lauf.validate(daten({{"/Person/Konto/Nummer", {1, 1}, "1"},
                         {"/Person/Konto/Nummer", {2, 3, 1}, "1"},
                         {"/Person/Konto/Nummer", {3, 0, 1}, "1"}}),
                  modus(0));
    const auto e = lauf.ergebnis.getEintraege();
    // Stops the test here if the number is wrong, because the lines below read entries 0 to 2.
    ASSERT_EQ(e.size(), 3u);
    std::string anzahl = getRuntimeFehlertext(80);
    boost::replace_all(anzahl, "<fieldPathName>", "/Person/Konto/Nummer");
    boost::replace_all(anzahl, "<numberOfIndicesSpecified>", "2");
    boost::replace_all(anzahl, "<numberOfIndicesExpected>", "3");
    EXPECT_EQ(e[0].text, anzahl);
    std::string gross = getRuntimeFehlertext(82);
    boost::replace_all(gross, "<groupName>", "/Person/Konto");
    boost::replace_all(gross, "<groupIndexSpecified>", "3");
    boost::replace_all(gross, "<maxGroupIndex>", "2");
    EXPECT_EQ(e[1].schluessel, "zuGrosseKontextnummer");
    EXPECT_EQ(e[1].text, gross);
    std::string klein = getRuntimeFehlertext(81);
    boost::replace_all(klein, "<groupName>", "/Person/Konto");
    boost::replace_all(klein, "<groupIndexSpecified>", "0");
    EXPECT_EQ(e[2].text, klein);
}

// Follows four values through the formal check: the note passes, while the name with first index
// 0, the overlong date and the art "C" fail.
TEST(FormalCheck, InfoLinesAndWhatReachesTheRules) {
    Lauf lauf;
    const std::string langGenug(99999, 'x');  // the longest value still tested
    lauf.validate(daten({{"/Person/Notiz", {1, 1}, "a\r\nb"},
                         {"/Kopf/Name", {0, 1}, "Max"},
                         {"/Kopf/Datum", {1, 1}, langGenug},
                         {"/Person/Art", {1, 1}, "C"}}),
                  modus(2, 2));
    // Rule kind 2: no formal finding is reported, but failing values stay out.
    EXPECT_EQ(lauf.keys(), std::vector<std::string>{"10003"});
    // The rule sees the note with its carriage return and line feed turned into a single line
    // feed.
    EXPECT_EQ(lauf.regeln.notizen, (std::vector<std::string>{"a\nb"}));
    EXPECT_FALSE(lauf.logger.contains("info", "hat formalen Fehler"));

    // The same kinds of failure with rule kind 0, where the formal findings are reported, in the
    // order of the values.
    Lauf laut;
    laut.validate(daten({{"/Kopf/Name", {0, 1}, "Max"}, {"/Person/Art", {1, 1}, "C"}}), modus(2, 0));
    EXPECT_EQ(laut.keys(), (std::vector<std::string>{"zuKleineLfdNummer", "stringFalschesMuster"}));
    EXPECT_FALSE(laut.logger.contains("info", "zuKleineLfdNummer"));  // no info line for this one

    // 99999 characters still reach the date test, which refuses them for their format; at 100000
    // the finding would be "wertZuLang".
    Lauf datum;
    datum.validate(daten({{"/Kopf/Datum", {1, 1}, langGenug}}), modus(0));
    EXPECT_EQ(datum.keys(), (std::vector<std::string>{"datumFormatFalsch"}));  // tested, not "wertZuLang"
}

// The instance index learns the Usb number and indexes of a group the
// formal check adds from the values inside it: every field and group that
// reaches the context is an instance there, under its Usb number as the
// context keeps it.
TEST(FormalCheck, EveryStoredFieldAndEnclosingGroupIsAnInstance) {
    struct Instanz {
        std::string path;
        std::vector<int> indexes;
        int usb;
    };
    // Does its checks inside checkAll because the context is reached through the controller,
    // during the run. The base class is called first, so the usual rules and records still take
    // place.
    struct Pruefer : TestRegelwerk {
        void checkAll(MainValidatorController& ctrl, const ValidierungsModus& modus) const override {
            TestRegelwerk::checkAll(ctrl, modus);
            ValidationContext& context = *ctrl.getContext();
            for (const Instanz& i : erwartet) {
                const RtInternalIdentifier id(i.path, i.indexes, i.usb);
                // Instances are looked up by the Usb number first and the indexes after it. -2
                // stays as it is, any other number is replaced by its internal index: account row
                // {3, 2, 1} without Usb gives {-2, 3, 2, 1}.
                std::vector<int> prefix{i.usb == -2 ? -2 : context.getIndexMapper().toInternalIndex(id)};
                prefix.insert(prefix.end(), i.indexes.begin(), i.indexes.end());
                const RtInternalIdentifier stored(i.path, i.indexes, prefix.front());
                // Both places have to agree: the value must be in the context and its instance in
                // the index.
                gefunden.push_back(context.hasValue(stored) && context.getInstanceIndex()->contains(prefix, -1));
            }
        }
        std::vector<Instanz> erwartet;
        mutable std::vector<bool> gefunden;
    };
    Pruefer pruefer;
    // Fields are named by their unique name, groups by their path. /Person {3} has no value of its
    // own in the data and is there only because of the account number inside it.
    pruefer.erwartet = {{"Person_Betrag", {1, 1}, -2},        {"/Person", {1}, -2},
                        {"Konto_Nummer", {3, 2, 1}, -2},      {"/Person/Konto", {3, 2}, -2},
                        {"/Person", {3}, -2},                 {"Usb_Wert", {1, 1}, 3},
                        {"/Usbgruppe", {1}, 3},               {"Usb_Wert", {1, 1}, 1},
                        {"/Usbgruppe", {1}, 1}};
    ErgebnisFacade ergebnis;
    RecordingLogger logger;
    // Usb 3 comes before Usb 1, so the order of arrival differs from the order of the numbers.
    const DatenImpl d = daten({{"/Usbgruppe/Wert", {1, 1}, "x", 3},
                               {"/Person/Konto/Nummer", {3, 2, 1}, "7"},
                               {"/Person/Betrag", {1, 1}, "12,00"},
                               {"/Usbgruppe/Wert", {1, 1}, "y", 1}});
    const ValidierungsModus m = modus(2);
    ValidationCommand command(&pruefer, &m, validierung(), &logger);
    command.validate(&d, {}, ergebnis);
    // Compares the length as well, so the test also fails if checkAll never ran and gefunden
    // stayed empty.
    EXPECT_EQ(pruefer.gefunden, std::vector<bool>(pruefer.erwartet.size(), true));
}

// A test id finding alone does not stop the rules in mode 1, but any other formal error does. The
// dropped cases show that this decision does not rest on what the sink keeps.
TEST(CheckMode, DecidesWhetherTheRulesRun) {
    const Wert fehler{"/Kopf/Name", {1, 1}, " Max"};
    const Wert testId{"/Person/IdNr", {1, 1}, "01234567888"};
    const Wert gut{"/Person/Art", {1, 1}, "A"};
    struct Case {
        const char* name;
        int pruefmodus;
        std::vector<Wert> werte;
        bool dropTestIds;
        bool rulesRun;
    };
    const Case cases[] = {
        {"mode 0 never", 0, {gut}, false, false},
        {"mode 1 clean", 1, {gut}, false, true},
        {"mode 1 formal error", 1, {fehler}, false, false},
        {"mode 1 only a test id", 1, {testId}, false, true},
        {"mode 1 only a test id, dropped", 1, {testId}, true, true},
        {"mode 1 test id and a real error", 1, {testId, fehler}, false, false},
        // The sink drops the test id; the real error must still stop the rules.
        {"mode 1 test id and a real error, dropped", 1, {testId, fehler}, true, false},
        {"mode 2 formal error", 2, {fehler}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lauf lauf;
        TestfallErgebnis testfall;
        // With the dropping sink the findings land in testfall; the checks below need only the
        // rules and the log.
        lauf.validate(daten(c.werte), modus(c.pruefmodus), c.dropTestIds ? &testfall : nullptr);
        EXPECT_EQ(lauf.regeln.ran(), c.rulesRun);
        // The preliminary check goes with the rules: once if they run, not at all if they do not.
        EXPECT_EQ(lauf.regeln.preliminary, c.rulesRun ? 1 : 0);
        EXPECT_EQ(lauf.logger.contains("info", "Starte alleRegeln"), c.rulesRun);
    }
    // The two reasons for ending early are told apart by their log lines: mode 0 by request, mode
    // 1 because of the error.
    Lauf nurFormal;
    nurFormal.validate(daten({gut}), modus(0));
    EXPECT_TRUE(nurFormal.logger.contains("info", "Ende der Plausibilitaetspruefung, da nur formale Pruefung."));
    Lauf gestoppt;
    gestoppt.validate(daten({fehler}), modus(1));
    EXPECT_TRUE(gestoppt.logger.contains("info", "Ende der Plausibilitaetspruefung, da Fehlern in der formalen Pruefung"));
}

TEST(Rules, RunForTheRequestedKindAndReportThroughTheController) {
    // Each rule finds exactly one match: the amount of the second person, the header name and the
    // note.
    const std::vector<Wert> werte{{"/Person/Betrag", {1, 1}, "12,00"},
                                  {"/Person/Betrag", {2, 1}, "1000,00"},
                                  {"/Kopf/Name", {1, 1}, "Hinweis"},
                                  {"/Person/Notiz", {1, 1}, "n"}};
    struct Case {
        int regelart;
        std::vector<std::pair<int, std::string>> hits;  // kind, message id
    };
    const Case cases[] = {
        {0, {{0, "10001"}}},
        {1, {{1, "10002"}}},
        {2, {{2, "10003"}}},
        {3, {{0, "10001"}, {1, "10002"}, {2, "10003"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.regelart);
        Lauf lauf;
        lauf.validate(daten(werte), modus(2, c.regelart));
        // The rules are called once, and kind 3 arrives as 3 rather than as three separate calls.
        EXPECT_EQ(lauf.regeln.regelarten, std::vector<int>{c.regelart});
        std::vector<std::pair<int, std::string>> hits;
        for (const auto& e : lauf.ergebnis.getEintraege()) hits.emplace_back(e.art, e.schluessel);
        EXPECT_EQ(hits, c.hits);
    }
    Lauf lauf;
    lauf.validate(daten(werte), modus(2, 0));
    const auto e = lauf.ergebnis.getEintraege();
    ASSERT_EQ(e.size(), 1u);
    // The rule reports under the unique name Person_Betrag, but the entry carries the path, and
    // $#0$ has become the person's index 2.
    EXPECT_EQ(e[0].regelId, "/Person/Betrag");
    EXPECT_EQ(e[0].text, "Betrag zu hoch (2. Person)");
    EXPECT_EQ(e[0].identifier, RtInternalIdentifier("/Person/Betrag", {2, 1}, -2));
}

// Holds the identifiers that a partial run is limited to. The set is filled with addresses of
// elements in ids, and growing ids may move these elements, so complete the list before calling
// set().
struct Partial {
    std::vector<RtExternalIdentifier> ids;
    IdentifierSet set() const {
        IdentifierSet s;
        for (const auto& id : ids) s.insert(&id);
        return s;
    }
};

// Naming /Person with index 2 selects all fields below it. The wrong art of person 1 and the
// leading blank in the header name lie outside and give no finding.
TEST(PartialValidation, ContainerNamesItsFieldsAndOnlyTheyAreChecked) {
    const DatenImpl d = daten({{"/Person/Betrag", {2, 1}, "1000,00"},
                               {"/Person/Art", {2, 1}, "C"},
                               {"/Person/Art", {1, 1}, "C"},
                               {"/Kopf/Name", {1, 1}, " Max"}});
    const Partial felder{{RtExternalIdentifier("/Person", std::vector<int>{2}, -2)}};
    Lauf lauf;
    const ValidierungsModus m = modus(2, 0);
    ValidationCommand command(&lauf.regeln, &m, validierung(), &lauf.logger);
    command.validatePartial(&d, felder.set(), {}, lauf.ergebnis);
    // Only the second person's fields were checked and ruled on.
    EXPECT_EQ(lauf.keys(), (std::vector<std::string>{"stringFalschesMuster", "10001"}));
    ASSERT_EQ(lauf.regeln.partial.size(), 1u);
    const auto& byPath = lauf.regeln.partial[0];
    std::vector<std::string> pfade;
    for (const auto& e : byPath) pfade.push_back(e.first);
    // Sorted by unique name because the rules receive a std::map. Fields without a value, such as
    // Person_IdNr, are included.
    EXPECT_EQ(pfade, (std::vector<std::string>{"Konto_Nummer", "Person_Art", "Person_Betrag", "Person_IdNr",
                                               "Person_Notiz"}));
    // The index given for the group is kept and the deeper ones are left open as 0: person 2
    // becomes {2, 0} for the amount and {2, 0, 0} for the account number.
    EXPECT_EQ(byPath.at("Person_Betrag").getIndexes(), (std::vector<int>{2, 0}));
    EXPECT_EQ(byPath.at("Konto_Nummer").getIndexes(), (std::vector<int>{2, 0, 0}));
    // Counts the formal finding only, not the rule hit 10001.
    EXPECT_TRUE(lauf.logger.contains("info", "Ende der formalen Ueberpruefung fuer relevante Felder - 1 Fehler gefunden."));
}

// Both values are valid and the amount is not "1000,00", so the run has no findings and only the
// view of the groups is tested.
TEST(PartialValidation, AContainerIsConcernedAsAWholeWithItsChildGroups) {
    const DatenImpl d = daten({{"/Person/Betrag", {2, 1}, "1,00"}, {"/Person/Konto/Nummer", {2, 1, 1}, "1"}});
    const Partial felder{{RtExternalIdentifier("/Person", std::vector<int>{2}, -2)}};
    Lauf lauf;
    const ValidierungsModus m = modus(2, 0);
    ValidationCommand command(&lauf.regeln, &m, validierung(), &lauf.logger);
    command.validatePartial(&d, felder.set(), {}, lauf.ergebnis);
    EXPECT_TRUE(lauf.ergebnis.getEintraege().empty());
    // The account group is judged before the person group, so the person
    // group finds all of its members, its child group included.
    EXPECT_EQ(lauf.regeln.personBekannt, (std::vector<bool>{false, true, false}));
}

// The amount is the only value of person 2 and it is named, yet the group does not count as
// concerned as a whole; for that the group itself has to be named.
TEST(PartialValidation, AFieldAloneDoesNotMakeItsGroupWhole) {
    const DatenImpl d = daten({{"/Person/Betrag", {2, 1}, "1000,00"}});
    const Partial felder{{RtExternalIdentifier("/Person/Betrag", {2, 1}, -2)}};
    Lauf lauf;
    const ValidierungsModus m = modus(2, 0);
    ValidationCommand command(&lauf.regeln, &m, validierung(), &lauf.logger);
    command.validatePartial(&d, felder.set(), {}, lauf.ergebnis);
    EXPECT_EQ(lauf.regeln.personBekannt, (std::vector<bool>{false, false, false}));
}

// Two identifiers of one path become one entry: equal indexes stay, differing ones become 0. {1,
// 1, 1} and {1, 2, 1} give {1, 0, 1}, which covers both account groups.
TEST(PartialValidation, IdentifiersOfOnePathMergeWhereTheyDiffer) {
    const DatenImpl d = daten({{"/Person/Konto/Nummer", {1, 1, 1}, "1"}, {"/Person/Konto/Nummer", {1, 2, 1}, "2"}});
    const Partial felder{{RtExternalIdentifier("/Person/Konto/Nummer", {1, 1, 1}, -2),
                          RtExternalIdentifier("/Person/Konto/Nummer", {1, 2, 1}, -2)}};
    Lauf lauf;
    const ValidierungsModus m = modus(2, 0);
    ValidationCommand command(&lauf.regeln, &m, validierung(), &lauf.logger);
    command.validatePartial(&d, felder.set(), {}, lauf.ergebnis);
    ASSERT_EQ(lauf.regeln.partial.size(), 1u);
    ASSERT_EQ(lauf.regeln.partial[0].size(), 1u);
    EXPECT_EQ(lauf.regeln.partial[0].at("Konto_Nummer").getIndexes(), (std::vector<int>{1, 0, 1}));
}

// With no modelled path in the set there is nothing to limit the check by, so the header name is
// checked although nobody named it. The unmodelled path gets a finding of its own.
TEST(PartialValidation, OnlyAnUnmodelledPathAdmitsEveryField) {
    const DatenImpl d = daten({{"/Kopf/Name", {1, 1}, " Max"}});
    const Partial felder{{RtExternalIdentifier("/Fremd", std::vector<int>{1}, -2)}};
    Lauf lauf;
    const ValidierungsModus m = modus(2, 0);
    ValidationCommand command(&lauf.regeln, &m, validierung(), &lauf.logger);
    command.validatePartial(&d, felder.set(), {}, lauf.ergebnis);
    EXPECT_EQ(lauf.keys(), (std::vector<std::string>{"fuehrendesBlank", "feldUnbekannt"}));
    ASSERT_EQ(lauf.regeln.partial.size(), 1u);
    // The rules are still called once, but with an empty map, so the amount rule does not run.
    EXPECT_TRUE(lauf.regeln.partial[0].empty());
}

}  // namespace
}  // namespace morvelrules_48_0

namespace morvelrules_48_0 {
namespace {

// The missing data is noticed when validation starts, not when the command is built. The null
// logger is accepted by the constructor.
TEST(ValidationCommand, WithoutDataIsAClearErrorNotACrash) {
    Lauf lauf;
    const ValidierungsModus m = modus(2);
    ValidationCommand command(&lauf.regeln, &m, validierung(), nullptr);
    EXPECT_THROW(command.validate(nullptr, {}, lauf.ergebnis), std::invalid_argument);
    ValidationCommand partial(&lauf.regeln, &m, validierung(), nullptr);
    EXPECT_THROW(partial.validatePartial(nullptr, {}, {}, lauf.ergebnis), std::invalid_argument);
    // Neither call may get as far as the rules.
    EXPECT_FALSE(lauf.regeln.ran());
}

}  // namespace
}  // namespace morvelrules_48_0

namespace morvelrules_48_0 {
namespace {

// Mode, model and rules are each required by the constructor itself, so a command that exists has
// all three. Each line leaves out one of them.
TEST(ValidationCommand, MissingModeModelOrRulesAreRefused) {
    const TestRegelwerk regeln;
    const ValidierungsModus m = modus(2);
    EXPECT_THROW(ValidationCommand(&regeln, nullptr, validierung(), nullptr), std::invalid_argument);
    EXPECT_THROW(ValidationCommand(&regeln, &m, nullptr, nullptr), std::invalid_argument);
    EXPECT_THROW(ValidationCommand(nullptr, &m, validierung(), nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace morvelrules_48_0

namespace morvelrules_48_0 {
namespace {

// The data holds Usb 1, 2 and 3. Naming only 2 makes the run a subset, naming all three does not,
// although identifiers are given in both cases.
TEST(PartialValidation, NamingSomeUsbNumbersMarksTheRunAsAUsbSubset) {
    const DatenImpl d = daten({{"/Usbgruppe/Wert", {1, 1}, "a", 1},
                               {"/Usbgruppe/Wert", {1, 1}, "b", 2},
                               {"/Usbgruppe/Wert", {1, 1}, "c", 3}});
    struct Case {
        std::vector<int> usbs;
        bool subset;
    };
    for (const Case& c : {Case{{2}, true}, Case{{1, 2, 3}, false}}) {
        Partial felder;
        for (int u : c.usbs) felder.ids.emplace_back("/Usbgruppe/Wert", std::vector<int>{1, 1}, u);
        Lauf lauf;
        const ValidierungsModus m = modus(2, 0);
        ValidationCommand command(&lauf.regeln, &m, validierung(), &lauf.logger);
        command.validatePartial(&d, felder.set(), {}, lauf.ergebnis);
        // All values are valid, so the subset mark is the only difference between the two cases.
        EXPECT_TRUE(lauf.ergebnis.getEintraege().empty());
        EXPECT_EQ(lauf.regeln.usbTeilmenge, c.subset);
    }
}

}  // namespace
}  // namespace morvelrules_48_0

namespace morvelrules_48_0 {
namespace {

// The data has no header name, so the preliminary rule finds an empty text and reports it.
TEST(Rules, FieldErrorsOfRulesGoThroughTheFormalReport) {
    Lauf lauf;
    lauf.regeln.pflichtName = true;
    lauf.validate(daten({{"/Person/Art", {1, 1}, "A"}}), modus(2, 0));
    const auto e = lauf.ergebnis.getEintraege();
    ASSERT_EQ(e.size(), 1u);
    // The entry belongs to the formal check although the rule had set /Kopf/Name as the current
    // rule, and its unique name Kopf_Name has become the path.
    EXPECT_EQ(e[0].regelId, "formalePruefung");
    EXPECT_EQ(e[0].schluessel, "mandatoryField");
    EXPECT_EQ(e[0].identifier, RtInternalIdentifier("/Kopf/Name", {1, 1}, -2));
    EXPECT_FALSE(e[0].text.empty());

    Lauf hinweise;  // rule kind 1 reports no formal errors, these included
    hinweise.regeln.pflichtName = true;
    hinweise.validate(daten({{"/Person/Art", {1, 1}, "A"}}), modus(2, 1));
    EXPECT_TRUE(hinweise.ergebnis.getEintraege().empty());
}

}  // namespace
}  // namespace morvelrules_48_0
