/*
 * Feeds small XML payloads to EXMLReader and checks what arrives: values keyed by path and index
 * list, version and kind, alias values, retrieval ids, and findings. Most tests go through the
 * read helper, which points a LeseZiel at the members of one ReadResult, and then query that
 * result by wert, has or keys. Findings are collected in a list while reading goes on, whereas
 * unreadable or empty input surfaces as an exception. Payloads come from fixtures where the layout
 * matters as a whole, and from literals where the test needs to show each element.
 */
#include "ruleruntime/meta/EXMLReader.h"

#include <chrono>
#include <functional>
#include <utility>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ruleruntime/core/RtExternalIdentifier.h"
#include "ruleruntime/formats/NamesInMessages.h"
#include "ruleruntime/meta/DatenImpl.h"
#include "ruleruntime/meta/XMLException.h"
#include "RecordingLogger.h"
#include "TestDoubles.h"

namespace morvelrules_48_0 {
namespace {

using test::readFixture;

// Owns the objects that a LeseZiel refers to by raw pointer, so it has to outlive the read call.
// Use a new one for each payload, since the size checks count whatever the map holds.
struct ReadResult {
    DatenImpl daten;
    DatenImpl alias;
    test::Steuerung steuerung;
    test::TolkDaten tolk;
    std::vector<LeseMeldung> meldungen;

    // The index list has one entry per path step, so "/G/F" with {2, 1} means the first F under
    // the second G. The third constructor argument must be -2 as in the keys the reader stores, or
    // the lookup finds nothing.
    std::string wert(const std::string& path, std::vector<int> indexes) const {
        const RtExternalIdentifier id(path, std::move(indexes), -2);
        return daten.getWert(&id);
    }
    // Asks for the key itself and not for its text, so a leaf stored with an empty value counts as
    // present. Use this where a test has to tell an empty value from a missing one.
    bool has(const std::string& path, std::vector<int> indexes) const {
        return daten.getWerte().count(RtExternalIdentifier(path, std::move(indexes), -2)) != 0;
    }
    // Keeps the order of reporting and any repeated key, so comparing the result with a list also
    // checks order and number of the findings.
    std::vector<std::string> keys() const {
        std::vector<std::string> out;
        for (const auto& m : meldungen) out.push_back(m.schluessel);
        return out;
    }
};

// The readers of the three data types, by their settings.
EXMLReader nestedReader() { return EXMLReader("InvStG51Feststellung", "", false, "", true, false); }
// Unlike with nestedReader, the root is the first path step, under the name "Wurzel" whatever the
// element is called, so each index list begins with the root's own 1. The last flag switches on
// the reading of Tolk attributes, and the one before it refuses a second top-level element.
EXMLReader rootReader() { return EXMLReader("Default", "", true, "Wurzel", false, true); }

// The default of no logger suits all tests but the one on debug output.
void read(const EXMLReader& reader, const std::string& text, ReadResult& r,
          const ILogger* logger = nullptr) {
    LeseZiel ziel;
    ziel.steuerung = &r.steuerung;
    ziel.daten = &r.daten;
    ziel.aliasDaten = &r.alias;
    ziel.tolkDaten = &r.tolk;
    // The reader takes a non-const logger. The one logger passed in by this suite is a non-const
    // object, so writing to it through the cast pointer is well defined.
    reader.read(text, ziel, const_cast<ILogger*>(logger), &r.meldungen);
}

TEST(EXMLReader, LeavesGetPathAndOneCounterPerLevelThatRestartsPerParent) {
    ReadResult r;
    read(nestedReader(), readFixture("reader-nested.xml"), r);
    EXPECT_EQ(r.wert("/G/F", {1, 1}), "a");
    EXPECT_EQ(r.wert("/G/F", {2, 1}), "b");
    EXPECT_EQ(r.wert("/G/F", {2, 2}), "c");
    EXPECT_EQ(r.wert("/G/H/X", {2, 1, 1}), "1");
    EXPECT_EQ(r.wert("/G/H/X", {2, 2, 1}), "2");
    EXPECT_EQ(r.wert("/G/H/X", {3, 1, 1}), "3");  // H restarts at 1 under the third G
    EXPECT_TRUE(r.has("/G/H/Y", {2, 2, 1}));      // an empty leaf has the empty value
    EXPECT_FALSE(r.has("/G", {1}));               // elements with children carry no value
    EXPECT_FALSE(r.has("/G/H", {2, 1}));
    // Six leaves with text and the empty Y make seven, so neither a container nor a stray entry
    // has been stored.
    EXPECT_EQ(r.daten.getWerte().size(), 7u);
    EXPECT_EQ(r.steuerung.getVersion(), "4");
    EXPECT_EQ(r.steuerung.getArt(), "Root");  // no "art" and root not in paths: the element name
    EXPECT_TRUE(r.meldungen.empty());
}

// Children that come in a different order under each instance of their
// parent, a parent with many names, and a leaf between the groups: each
// counter belongs to its own path and restarts with each new parent.
TEST(EXMLReader, CountersFollowTheirPathWhateverTheOrderOfSiblings) {
    std::string text =
        "<R version=\"1\">"
        "<G><A>1</A><B>2</B><A>3</A></G>"
        "<G><B>4</B><C>5</C><A>6</A></G>"
        "<K>7</K>"
        "<G><C>8</C><C>9</C></G><M>";
    // The first M lists n0 to n39 upwards and the second lists them downwards, so a counter looked
    // up by position among the siblings instead of by name would give wrong indexes.
    for (int i = 0; i < 40; ++i) text += "<n" + std::to_string(i) + ">u" + std::to_string(i) + "</n" + std::to_string(i) + ">";
    text += "</M><M>";
    for (int i = 39; i >= 0; --i) text += "<n" + std::to_string(i) + ">v" + std::to_string(i) + "</n" + std::to_string(i) + ">";
    // One more n7 under the second M has to become {2, 2}. The n7 of the first M must not count
    // towards it.
    text += "<n7>w</n7></M></R>";
    ReadResult r;
    read(nestedReader(), text, r);
    struct Expected {
        const char* path;
        std::vector<int> indexes;
        const char* wert;
    };
    // In the first G a B stands between two A, and the second A still gets {1, 2}. K sits directly
    // under the root and so has a single index, and it does not disturb the count of G, whose next
    // instance is 3.
    const Expected expected[] = {
        {"/G/A", {1, 1}, "1"}, {"/G/B", {1, 1}, "2"}, {"/G/A", {1, 2}, "3"},
        {"/G/B", {2, 1}, "4"}, {"/G/C", {2, 1}, "5"}, {"/G/A", {2, 1}, "6"},
        {"/K", {1}, "7"},      {"/G/C", {3, 1}, "8"}, {"/G/C", {3, 2}, "9"},
        {"/M/n0", {1, 1}, "u0"}, {"/M/n39", {1, 1}, "u39"}, {"/M/n0", {2, 1}, "v0"},
        {"/M/n39", {2, 1}, "v39"}, {"/M/n7", {2, 1}, "v7"}, {"/M/n7", {2, 2}, "w"},
    };
    for (const Expected& e : expected) {
        // The label shows the first index alone, so /G/C {3, 1} and {3, 2} look the same here and
        // are told apart by the expected value.
        SCOPED_TRACE(std::string(e.path) + " " + std::to_string(e.indexes.front()));
        EXPECT_TRUE(r.has(e.path, e.indexes));
        EXPECT_EQ(r.wert(e.path, e.indexes), e.wert);
    }
    // The groups G and the leaf K give 3 + 3 + 1 + 2 = 9 values, the two M give 40 + 41 = 81.
    EXPECT_EQ(r.daten.getWerte().size(), 9u + 81u);
    EXPECT_TRUE(r.meldungen.empty());
}

// A name longer than any a data type models is kept in the paths as
// messages quote it, at every level and for the root too: the paths below
// it cost the cut name, and two long names that begin alike stay apart.
TEST(EXMLReader, ANameLongerThanAnyModelledOneIsKeptInThePathsAsMessagesQuoteIt) {
    // Both names have 4000 characters and differ in the last one. If the cut kept nothing but the
    // beginning, the two elements would share a path and their K1 values would collide or be
    // counted as one series.
    const std::string lang(4000, 'L');
    const std::string nachbar = std::string(3999, 'L') + "M";
    const std::string text = "<R version=\"1\"><" + lang + "><K1>1</K1><K2>2</K2></" + lang + "><" + nachbar +
                             "><K1>3</K1></" + nachbar + "><" + lang + "><K1>4</K1></" + lang + "><G><" +
                             std::string(200, 'N') + ">5</" + std::string(200, 'N') + "></G></R>";
    ReadResult r;
    read(nestedReader(), text, r);
    // The expected path is built with cutName and not written out, so the test does not depend on
    // the length at which names are cut. The second element named lang has index 2 although
    // nachbar stands between the two.
    EXPECT_EQ(r.wert("/" + cutName(lang) + "/K1", {1, 1}), "1");
    EXPECT_EQ(r.wert("/" + cutName(lang) + "/K2", {1, 1}), "2");
    EXPECT_EQ(r.wert("/" + cutName(nachbar) + "/K1", {1, 1}), "3");
    EXPECT_EQ(r.wert("/" + cutName(lang) + "/K1", {2, 1}), "4");
    // A name of 200 characters stays whole.
    EXPECT_EQ(r.wert("/G/" + std::string(200, 'N'), {1, 1}), "5");
    EXPECT_EQ(r.daten.getWerte().size(), 5u);

    ReadResult wurzel;
    // The long root name gives way to "Wurzel" in the path, yet its start and end tags still have
    // to be matched.
    read(rootReader(), "<" + lang + " version=\"1\"><X>a</X></" + lang + ">", wurzel);
    EXPECT_EQ(wurzel.wert("/Wurzel/X", {1, 1}), "a");
    ReadResult oben;
    // The empty R is the root and carries the version. The two long elements after it are
    // top-level siblings, which the fifth setting permits, and they count 1 and 2 under their cut
    // name.
    read(EXMLReader("D", "", true, "", true, false), "<R version=\"1\"/><" + lang + "><X>a</X></" + lang + "><" + lang +
         "><X>b</X></" + lang + ">", oben);
    EXPECT_EQ(oben.wert("/" + cutName(lang) + "/X", {1, 1}), "a");
    EXPECT_EQ(oben.wert("/" + cutName(lang) + "/X", {2, 1}), "b");
}

// Inside the frame element a second top-level element under the name the
// root has in paths continues the root's counter; one under the root's own
// name is a path of its own.
TEST(EXMLReader, TopLevelSiblingsInsideTheFrameShareTheRootPathName) {
    ReadResult r;
    const EXMLReader reader("D", "", true, "P", true, false);
    // The first R is the root and appears as P with index 1, so the real P gets index 2. The
    // second R is not the root, keeps its name and begins at 1.
    read(reader, "<R version=\"1\"><X>a</X></R><P><X>b</X></P><R><X>c</X></R>", r);
    EXPECT_EQ(r.wert("/P/X", {1, 1}), "a");
    EXPECT_EQ(r.wert("/P/X", {2, 1}), "b");
    EXPECT_EQ(r.wert("/R/X", {1, 1}), "c");
    EXPECT_EQ(r.daten.getWerte().size(), 3u);
}

TEST(EXMLReader, RootInPathUsesRootPathNameAndIgnoresSchemaInstanceAttributes) {
    ReadResult r;
    read(rootReader(), readFixture("reader-root-in-path.xml"), r);
    EXPECT_EQ(r.wert("/Wurzel/A/B", {1, 1, 1}), "x");
    EXPECT_EQ(r.wert("/Wurzel/A/B", {1, 2, 1}), "y");
    EXPECT_EQ(r.steuerung.getArt(), "TestArt");
    // An unknown attribute would be reported as "ungueltigeAttributeVorhanden", so the empty list
    // is the proof that the schema instance attributes were passed over.
    EXPECT_TRUE(r.meldungen.empty());

    ReadResult noArt;
    read(rootReader(), "<Root version=\"1\"><A>x</A></Root>", noArt);
    // Without an "art" attribute this reader falls back to its first setting, while nestedReader
    // takes the element name in the same situation.
    EXPECT_EQ(noArt.steuerung.getArt(), "Default");
}

TEST(EXMLReader, FindingsAreCollectedAndParsingGoesOn) {
    struct Case {
        const char* fixture;
        std::vector<std::string> keys;
    };
    const Case cases[] = {
        // root without version and with an unknown attribute; a leaf with one
        {"reader-attributes.xml",
         {"versionNichtGesetzt", "ungueltigeAttributeVorhanden", "ungueltigeAttributeVorhanden"}},
        {"reader-anhaenge-noversion.xml", {"anhaengeVersionNichtGesetzt"}},
        {"reader-anhaenge-extra.xml", {"ungueltigeAttributeVorhanden"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        ReadResult r;
        read(nestedReader(), readFixture(c.fixture), r);
        // A root with two faults gives two findings, the missing version first, and the leaf's
        // finding follows in document order.
        EXPECT_EQ(r.keys(), c.keys);
        // A finding does not stop the reader, so values must have arrived even where one was
        // reported.
        EXPECT_FALSE(r.daten.getWerte().empty());
    }
    ReadResult r;
    read(nestedReader(), readFixture("reader-attributes.xml"), r);
    EXPECT_EQ(r.meldungen[0].text, "Es wurde keine Versioninformation für die Datenart gesetzt.");
    EXPECT_EQ(r.wert("/G/F", {1, 1}), "v");
    // Aliases go to a DatenImpl of their own, so the value "v" of the same payload stays untouched
    // in daten.
    EXPECT_EQ(r.alias.getWerte().size(), 1u);
    EXPECT_EQ(r.alias.getWert(&r.alias.getWerte().begin()->first), "al");
    // Tolk attributes are only read when the reader is asked to.
    EXPECT_TRUE(r.tolk.referenzIds.empty());

    ReadResult extra;
    read(nestedReader(), readFixture("reader-anhaenge-extra.xml"), extra);
    // The unknown attribute is the single finding for this fixture: no attachment version is
    // stored, and no missing version is reported on top.
    EXPECT_EQ(extra.steuerung.getAnhaengeVersion(), "");
}

TEST(EXMLReader, TolkAttributesGoToTheTolkData) {
    ReadResult r;
    read(rootReader(), readFixture("reader-tolk.xml"), r);
    // With Tolk reading switched on, these attributes are known ones and lead to no finding.
    EXPECT_TRUE(r.meldungen.empty());
    EXPECT_EQ(r.tolk.tolkId, "T-1");
    EXPECT_EQ(r.tolk.verifikationsId, "V-9");
    // This has to be an ASSERT because the next lines dereference begin(), which is not allowed on
    // an empty map.
    ASSERT_EQ(r.tolk.referenzIds.size(), 1u);
    EXPECT_EQ(r.tolk.referenzIds.begin()->first, RtExternalIdentifier("/Wurzel/G/F", {1, 1, 1}, -2));
    EXPECT_EQ(r.tolk.referenzIds.begin()->second, "R-7");
    EXPECT_TRUE(r.alias.getWerte().empty());  // an empty alias is not stored
}

TEST(EXMLReader, AttachmentsOfLaterVersionsAreNestedOneLevelDeeper) {
    ReadResult v2;
    read(nestedReader(), readFixture("reader-anhaenge-v2.xml"), v2);
    EXPECT_EQ(v2.steuerung.getAnhaengeVersion(), "2");
    // The indexes stand for outer Anhaenge 1, inner Anhaenge 1, third Anhang, first Dateityp.
    // Under version 1 the same position is {1, 3, 1}.
    EXPECT_EQ(v2.wert("/Anhaenge/Anhaenge/Anhang/Dateityp", {1, 1, 3, 1}), "png");
    // The value must not be stored a second time under the shallow path.
    EXPECT_FALSE(v2.has("/Anhaenge/Anhang/Dateityp", {1, 3, 1}));

    ReadResult v1;
    read(nestedReader(), readFixture("reader-anhaenge-v1.xml"), v1);
    EXPECT_EQ(v1.wert("/Anhaenge/Anhang/Dateityp", {1, 3, 1}), "png");
}

TEST(EXMLReader, NutzdatenElementsAreTransparent) {
    ReadResult r;
    read(nestedReader(), readFixture("reader-inner-nutzdaten.xml"), r);
    // An inner Nutzdaten adds neither a path step nor an index, so two indexes are enough and the
    // G elements count on as 1 and 2.
    EXPECT_EQ(r.wert("/G/F", {1, 1}), "a");
    EXPECT_EQ(r.wert("/G/F", {2, 1}), "b");
}

TEST(EXMLReader, TextIsUtf8AndEntitiesOfXmlItselfAreResolved) {
    ReadResult r;
    // The bytes C3 BC and C3 9F are ü and ß in UTF-8, and &#8364; is U+20AC, which becomes E2 82
    // AC. A hex escape takes in every hex digit that follows, so the blank after \x9F also ends
    // that escape.
    read(nestedReader(), "<R version=\"1\"><G><F>Gr\xC3\xBC\xC3\x9F &amp; &lt;x&gt; &#8364;</F></G></R>", r);
    EXPECT_EQ(r.wert("/G/F", {1, 1}), "Gr\xC3\xBC\xC3\x9F & <x> \xE2\x82\xAC");
}

TEST(EXMLReader, EmptyPayloadIsRefused) {
    const EXMLReader reader = nestedReader();
    const char text[] = "<R version=\"1\"/>";
    using Lesen = std::function<void(LeseZiel&, std::vector<LeseMeldung>&)>;
    // Covers both overloads: the string one, and the one with pointer and length, once with a real
    // buffer of length 0 and once with a null pointer.
    const std::pair<const char*, Lesen> cases[] = {
        {"empty string", [&](LeseZiel& z, std::vector<LeseMeldung>& m) { reader.read(std::string(), z, nullptr, &m); }},
        {"no bytes", [&](LeseZiel& z, std::vector<LeseMeldung>& m) { reader.read(text, 0, z, nullptr, &m); }},
        {"no buffer", [&](LeseZiel& z, std::vector<LeseMeldung>& m) { reader.read(nullptr, 0, z, nullptr, &m); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        ReadResult r;
        LeseZiel ziel;
        ziel.steuerung = &r.steuerung;
        ziel.daten = &r.daten;
        try {
            c.second(ziel, r.meldungen);
            ADD_FAILURE() << "no exception";
        } catch (const XMLException&) {
            // Handlers are tried in order, so an XMLException ends here and cannot pass for the
            // plain runtime_error expected below.
            ADD_FAILURE() << "not a parse error";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Die uebergebenen Nutzdaten duerfen nicht leer sein");
        }
    }
}

// The payload is a range inside a larger text, as the frame hands it over
// from the transfer document: nothing after it is read (here it would not
// be well-formed), and no terminating NUL is needed.
TEST(EXMLReader, ReadsExactlyTheGivenRange) {
    const std::string dokument =
        "<Nutzdaten><R version=\"2\"><G><F>a</F></G><G><F>b</F></G></R></Nutzdaten><Nutzdaten><R>";
    const std::size_t start = dokument.find("<R");
    // Here start is 11, the length of the opening Nutzdaten tag, and the range covers 49
    // characters up to the first closing tag.
    const std::size_t length = dokument.find("</Nutzdaten>") - start;
    // The same range once more in a buffer that ends right behind it.
    const std::vector<char> genau(dokument.begin() + start, dokument.begin() + start + length);
    // In dokument, reading too far would run into the unclosed tail and fail to parse. In genau it
    // would leave the buffer, which a memory checker can report.
    for (const char* data : {dokument.data() + start, genau.data()}) {
        ReadResult r;
        LeseZiel ziel;
        ziel.steuerung = &r.steuerung;
        ziel.daten = &r.daten;
        nestedReader().read(data, length, ziel, nullptr, &r.meldungen);
        EXPECT_EQ(r.wert("/G/F", {1, 1}), "a");
        EXPECT_EQ(r.wert("/G/F", {2, 1}), "b");
        EXPECT_EQ(r.daten.getWerte().size(), 2u);
        EXPECT_EQ(r.steuerung.getVersion(), "2");
        EXPECT_TRUE(r.meldungen.empty());
    }
}

// A depth of 2 gives R with <a><a>x</a></a> inside. The text is well-formed at any depth, so a
// refusal is due to the nesting alone.
std::string deeplyNested(int depth) {
    std::string text = "<R version=\"1\">";
    for (int i = 0; i < depth; ++i) text += "<a>";
    text += "x";
    for (int i = 0; i < depth; ++i) text += "</a>";
    return text + "</R>";
}

// Each is unreadable: the reader answers XMLException with the prefix, and
// no value of a declared entity ever reaches the data.
TEST(EXMLReader, UnreadablePayloadsGiveXmlException) {
    struct Case {
        const char* name;
        std::string text;
        bool wrapped;
    };
    // The flag sets whether the payload is read inside the frame element. The case with two
    // top-level elements needs false, because inside the frame siblings are permitted. In the
    // UTF-8 case C3 announces a two-byte character, but 28 is not a continuation byte. XML itself
    // predefines just five entities, and nbsp is not among them.
    const Case cases[] = {
        {"billion laughs", readFixture("reader-doctype-laughs.xml"), false},
        {"external entity", readFixture("reader-doctype-external.xml"), false},
        {"external DTD", readFixture("reader-doctype-plain.xml"), false},
        {"doctype inside the frame", readFixture("reader-doctype-plain.xml"), true},
        {"two top-level elements", "<A version=\"1\"/><B/>", false},
        {"not well-formed", "<R version=\"1\"><G><F>x</G></R>", true},
        {"undeclared entity", "<R version=\"1\"><G><F>&nbsp;</F></G></R>", true},
        {"invalid UTF-8", "<R version=\"1\"><G><F>\xC3\x28</F></G></R>", true},
        {"truncated", "<R version=\"1\"><G><F>x", true},
        {"too deep", deeplyNested(10000), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string& text = c.text;
        ReadResult r;
        const EXMLReader reader("X", "", false, "", c.wrapped, false);
        const auto start = std::chrono::steady_clock::now();
        try {
            read(reader, text, r);
            ADD_FAILURE() << "no exception";
        } catch (const XMLException& e) {
            // Calling rfind with position 0 can match at the very start alone, so this tests for a
            // prefix.
            EXPECT_EQ(std::string(e.what()).rfind("Fehler beim Parsen des eXMLs: ", 0), 0u) << e.what();
        }
        // A wide limit meant for a slow machine: it catches expansion of entities or effort that
        // explodes with depth, not small changes in speed.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
        // Reading may stop midway, so values stored before the error are accepted here, and just
        // their content is checked.
        for (const auto& v : r.daten.getWerte()) {
            EXPECT_EQ(v.second.find("aaaa"), std::string::npos);
        }
    }
}

TEST(EXMLReader, DoctypeIsRefusedBeforeItsDeclarationsAreRead) {
    for (const char* fixture :
         {"reader-doctype-plain.xml", "reader-doctype-external.xml", "reader-doctype-laughs.xml"}) {
        SCOPED_TRACE(fixture);
        ReadResult r;
        try {
            read(rootReader(), readFixture(fixture), r);
            // FAIL leaves the whole test, so the remaining fixtures are not tried, unlike with
            // ADD_FAILURE in the test before.
            FAIL();
        } catch (const XMLException& e) {
            // Looking for the word DOCTYPE keeps some other parse error from passing as the
            // refusal.
            EXPECT_NE(std::string(e.what()).find("DOCTYPE"), std::string::npos) << e.what();
        }
        // The refusal comes before the root element is handled, so not even the version has been
        // stored.
        EXPECT_TRUE(r.daten.getWerte().empty());
        EXPECT_EQ(r.steuerung.getVersion(), "");
    }
}

TEST(EXMLReader, DebugTraceAndDump) {
    test::RecordingLogger logger;
    ReadResult r;
    // The version is 1 followed by a quotation mark. The log line shows it raw in R_1", while the
    // dump is XML itself and has to escape it again as &quot;.
    read(nestedReader(), "<R version=\"1&quot;\"><G><F>a</F></G></R>", r, &logger);
    // The trace names path and indexes but leaves out the value, and the dump below likewise lists
    // the field without its "a".
    EXPECT_TRUE(logger.contains("debug", "Fuege Element '/G/F' mit Indices [1,1] und Wert hinzu."));
    EXPECT_TRUE(logger.contains(
        "debug",
        "Ergebnis des eXML-Readers (R_1\"): <Testfall aktiv=\"ja\" nr=\"0\" beschreibung=\""
        "Datenartversion laut eXML-Reader: R-1&quot;\" methodName=\"checkAll\"><Daten>"
        "<Feld name=\"/[-2]/G[1]/F[1]\"/></Daten><Ergebnis></Ergebnis></Testfall>"));
}

}  // namespace
}  // namespace morvelrules_48_0
