/*
 * Runs the XML query functions over small in-memory documents and checks the values, raw byte
 * ranges, namespace maps, error codes and listener calls that come back. Some tests compare with
 * fixed expectations. Others run one document in several ways and require the same outcome:
 * dumpPass turns a result into text for that, while PayloadListener and EventLog record events
 * that are held against a separate Xerces parse of the same bytes. Raw values point into the
 * document buffer, so a test keeps its document string alive while it reads them. A context holder
 * carries the parse position from one call to the next, and those calls must be given the same
 * document.
 */
#include <gtest/gtest.h>

#include <boost/lexical_cast.hpp>

#include <deque>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "LoopbackListener.h"
#include "util/xml/DocumentTooDeep.h"
#include "util/xml/QueryXml.h"
#include "util/xml/TransferQuery.h"
#include "util/xml/XmlPass.h"
#include "xmltext/XercesText.h"

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <memory>

using namespace tazu::util::xml;

namespace {

// Binary mode keeps the bytes exactly as stored, since the tests compare offsets into them. A file
// that cannot be opened gives an empty string, which the first test then meets as a parse error.
std::string readFixture(const std::string& name) {
    std::ifstream in(std::string(TAZU_TEST_DATA_DIR) + "/" + name, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Copies the bytes as they stand, so references such as &amp; stay undecoded. The second member of
// the pair is a length, not an end pointer.
std::string text(const RawValue& v) {
    return std::string(v.first, v.second);
}

}  // namespace

TEST(QueryXml, TransferDocumentOfThreeBlocks) {
    // Kept in a named string because the ranges checked below are pointers into its buffer.
    const std::string doc = readFixture("transfer-three-blocks.xml");
    const TransferQuery q;
    const XmlResultSet result = queryXml(doc.data(), doc.size(), q.root, "", nullptr, "UTF-8");
    ASSERT_FALSE(result.hasError()) << result.getErrorMessage();
    EXPECT_TRUE(result.hasDeclaredEncoding());

    // DatenTeil: raw content between its tags, pointing into the buffer.
    RawValue datenTeil;
    ASSERT_TRUE(result.getRawValue(q.datenTeil, datenTeil));
    // Offset just behind the start tag. With close as the offset of the end tag, close - open is
    // the length of the content without either tag.
    const auto open = doc.find("<DatenTeil>") + std::string("<DatenTeil>").size();
    const auto close = doc.find("</DatenTeil>");
    EXPECT_EQ(datenTeil.first, doc.data() + open);
    EXPECT_EQ(datenTeil.second, close - open);
    RawValue outer;
    ASSERT_TRUE(result.getOuterRawValue(q.datenTeil, 0, outer));
    // The 12 is the length of "</DatenTeil>", so the outer range runs from the '<' of the start
    // tag through the '>' of the end tag.
    EXPECT_EQ(text(outer), doc.substr(doc.find("<DatenTeil>"), close + 12 - doc.find("<DatenTeil>")));

    // The counts are asserted rather than expected because blocks[0] to blocks[2] are indexed
    // below; with fewer blocks the test has to end here.
    ASSERT_EQ(result.getValueCount(q.block), 3u);
    const auto blocks = result.getChildResults(q.block);
    ASSERT_EQ(blocks.size(), 3u);

    // Block 1: every header item.
    const XmlResultSet h1 = blocks[0].getChildResult(q.header);
    ASSERT_FALSE(h1.hasError());
    EXPECT_EQ(h1.getValue(q.version), "11");
    EXPECT_EQ(h1.getValue(q.ticket), "T-1");
    EXPECT_EQ(h1.getValue(q.empfaenger), "9198");
    EXPECT_EQ(h1.getValue(q.empfaengerId), "F");  // the first Empfaenger only
    EXPECT_EQ(h1.getValueCount(q.empfaengerId), 1u);
    // getValue hands out decoded text, so the ampersand appears as a plain character. The raw
    // accessors used further down give the bytes of the document instead.
    EXPECT_EQ(h1.getValue(q.produktName), "Prod & Co");
    EXPECT_EQ(h1.getValue(q.produktVersion), "1.0");
    EXPECT_EQ(h1.getValue(q.lieferant), "Lieferant Eins");
    EXPECT_EQ(h1.getValues(q.info), (std::vector<std::string>{"eins", "zwei", "drei"}));
    RawValue payload1;
    ASSERT_TRUE(blocks[0].getRawValue(q.nutzdaten, payload1));
    EXPECT_EQ(text(payload1), "<Testabruf xmlns=\"urn:tolk\"><Kennung>A1</Kennung></Testabruf>");
    // The range starts directly at the child element, which shows that it points into the document
    // and is not a copy.
    EXPECT_EQ(payload1.first - doc.data(), static_cast<std::ptrdiff_t>(doc.find("<Testabruf")));
    // Namespace declarations made on the element itself only.
    const auto maps = blocks[0].getNamespaceMaps(q.nutzdaten);
    // There is one map per occurrence of the element. The xmlns on Testabruf belongs to the child
    // inside the payload, so the map of Nutzdaten itself stays empty.
    ASSERT_EQ(maps.size(), 1u);
    EXPECT_TRUE(maps[0].empty());

    // Block 2 has no header: the header reads as absent, not as a failure.
    EXPECT_FALSE(blocks[1].hasValue(q.header));
    // Asking for the child result of an absent node gives a result set that carries kNoResults. It
    // can still be read, and its values come back as empty strings, so a caller may skip the
    // hasValue check.
    const XmlResultSet h2 = blocks[1].getChildResult(q.header);
    EXPECT_EQ(h2.getErrorCode(), XmlResultSet::kNoResults);
    EXPECT_EQ(h2.getErrorMessage(), "No results");
    EXPECT_EQ(h2.getValue(q.ticket), "");
    RawValue payload2;
    ASSERT_TRUE(blocks[1].getRawValue(q.nutzdaten, payload2));
    EXPECT_EQ(text(payload2), "<Testabruf xmlns=\"urn:tolk\"><Kennung>B2</Kennung></Testabruf>");

    // Block 3: attributes across tabs and line feeds; an empty payload tag.
    const XmlResultSet h3 = blocks[2].getChildResult(q.header);
    EXPECT_EQ(h3.getValue(q.version), "12");
    EXPECT_EQ(h3.getValue(q.ticket), "T-3");
    EXPECT_EQ(h3.getValue(q.empfaengerId), "C");
    EXPECT_EQ(h3.getValue(q.empfaenger), "8888");
    EXPECT_EQ(h3.getValue(q.lieferant), "");
    RawValue payload3;
    ASSERT_TRUE(blocks[2].getRawValue(q.nutzdaten, payload3));
    // An element written as one empty tag has a content range of length zero, yet getRawValue
    // still reports it as found. The outer range is then the tag itself.
    EXPECT_EQ(payload3.second, 0u);
    RawValue outer3;
    ASSERT_TRUE(blocks[2].getOuterRawValue(q.nutzdaten, 0, outer3));
    EXPECT_EQ(text(outer3), "<Nutzdaten/>");
}

// Feeds in documents that must be refused and checks the code and the start of the message. The
// remainder of a message may hold a column or the parser's own wording, so it is not compared.
TEST(QueryXml, RefusedDocumentsGiveTheirResultCode) {
    struct Case {
        const char* name;
        std::string doc;
        std::string expected;
        std::int32_t code;
        const char* messageStart;
    };
    // The documents fail for different reasons. In "malformed" the end tag </b> meets an open <a>.
    // In "bare doctype" a comment holding "<!x" and a processing instruction precede the
    // declaration, which must still be found behind them. In "bad utf-8 bytes" C3 opens a two-byte
    // sequence, but 28 lies outside the range 80 to BF that a second byte needs.
    const Case cases[] = {
        {"malformed", "<Morvel><DatenTeil><a>x</b></DatenTeil></Morvel>", "UTF-8", XmlResultSet::kParseError,
         "Fehler beim Einlesen der XML-Daten in Zeile 1 Spalte "},
        {"broken off", "<Morvel><DatenTeil><a>x</a><b>", "UTF-8", XmlResultSet::kParseError,
         "Fehler beim Einlesen der XML-Daten in Zeile "},
        {"wrong encoding", "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?><Morvel/>", "UTF-8",
         XmlResultSet::kWrongEncoding,
         "Falsches Encoding der XML-Daten: \"ISO-8859-15\". Erwartetes Encoding ist \"UTF-8\""},
        {"doctype with entity",
         "<?xml version=\"1.0\"?><!DOCTYPE Morvel [<!ENTITY x \"expanded\">]><Morvel><a>&x;</a></Morvel>", "UTF-8",
         XmlResultSet::kParseError, "Fehler beim Einlesen der XML-Daten: Dokumenttyp-Deklarationen"},
        {"external doctype", "<!DOCTYPE Morvel SYSTEM \"file:///etc/passwd\"><Morvel><a>x</a></Morvel>", "",
         XmlResultSet::kParseError, "Fehler beim Einlesen der XML-Daten: Dokumenttyp-Deklarationen"},
        {"bare doctype", "<!-- <!x --><?pi?><!DOCTYPE Morvel><Morvel><a>x</a></Morvel>", "", XmlResultSet::kParseError,
         "Fehler beim Einlesen der XML-Daten: Dokumenttyp-Deklarationen"},
        {"empty", "", "UTF-8", XmlResultSet::kParseError, "Fehler beim Einlesen der XML-Daten"},
        {"bad utf-8 bytes", "<Morvel><a>\xC3\x28</a></Morvel>", "UTF-8", XmlResultSet::kParseError,
         "Fehler beim Einlesen der XML-Daten"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const XmlResultSet r = queryXml(c.doc, XmlQuery("a"), "", nullptr, c.expected);
        EXPECT_EQ(r.getErrorCode(), c.code) << r.getErrorMessage();
        // rfind with position 0 can match at the very start alone, which makes this a prefix test.
        // The actual message is printed when it fails.
        EXPECT_EQ(r.getErrorMessage().rfind(c.messageStart, 0), 0u) << r.getErrorMessage();
        // The word stands in the entity declaration of one case. Finding it in a value would mean
        // that &x; had been replaced although the document was refused.
        EXPECT_EQ(r.getValue(0).find("expanded"), std::string::npos);
    }
}

TEST(QueryXml, BrokenDocumentKeepsWhatWasRecorded) {
    const std::string doc = "<r>\n<a>1</a>\n<a>2</a>\n<a>3";
    const XmlResultSet r = queryXml(doc, XmlQuery("/r/a"));
    EXPECT_EQ(r.getErrorCode(), XmlResultSet::kParseError);
    EXPECT_NE(r.getErrorMessage().find("Zeile 4"), std::string::npos) << r.getErrorMessage();
    EXPECT_EQ(r.getValues(0), (std::vector<std::string>{"1", "2"}));
}

TEST(QueryXml, ElementsAttributesAndGaps) {
    // Holds an <a> directly below <r> and a second one two levels deeper, an empty tag, and two
    // <b> elements of which just the first has content. The paths below tell these apart.
    const std::string doc = "<r><a>x</a><e/><p><q><a>deep</a></q></p><b k='1' l=\"2\"><c>in</c></b><b k='3'/></r>";
    XmlQuery q;
    // add returns the index of the new node among its siblings, and the result set is read with
    // that same index.
    const auto a = q.add(XmlQuery("/r[1]/a", -1));
    const auto e = q.add(XmlQuery("/r/e", -1));
    // The double slash leaves a gap of any depth, so this path also reaches the <a> inside <p><q>,
    // which "/r[1]/a" does not.
    const auto gap = q.add(XmlQuery("/r//a", -1));
    const auto b = q.add(XmlQuery("/r/b", -1));
    // The position counts the <b> elements below <r>: the first has k='1', the second k='3', so
    // the one value expected is "3".
    const auto bk = q.add(XmlQuery("/r/b[2]/@k", -1));
    const auto missing = q.add(XmlQuery("/r/zzz", -1));
    const XmlResultSet r = queryXml(doc, q);
    ASSERT_FALSE(r.hasError()) << r.getErrorMessage();
    EXPECT_EQ(r.getValues(a), (std::vector<std::string>{"x"}));
    RawValue outer;
    ASSERT_TRUE(r.getOuterRawValue(a, 0, outer));
    EXPECT_EQ(text(outer), "<a>x</a>");
    RawValue empty;
    ASSERT_TRUE(r.getRawValue(e, empty));
    EXPECT_EQ(empty.second, 0u);
    ASSERT_TRUE(r.getOuterRawValue(e, 0, outer));
    EXPECT_EQ(text(outer), "<e/>");
    // Values come in document order: "x" directly below the root, then "deep".
    EXPECT_EQ(r.getValues(gap), (std::vector<std::string>{"x", "deep"}));
    RawValue withChildren;
    // Without an occurrence number the first one is taken. Child markup is part of the raw
    // content, and the second <b> is not looked at.
    ASSERT_TRUE(r.getRawValue(b, withChildren));
    EXPECT_EQ(text(withChildren), "<c>in</c>");
    EXPECT_EQ(r.getValues(bk), (std::vector<std::string>{"3"}));
    // A step that never matched: found neither by index content nor by name.
    EXPECT_EQ(r.getValueCount(missing), 0u);
    EXPECT_EQ(r.getValueCount("/r/zzz"), 0u);
    EXPECT_EQ(r.getChildResult("/r/zzz").getErrorCode(), XmlResultSet::kNoResults);
    // An index beyond the nodes of the query counts as no values and does not fail.
    EXPECT_EQ(r.getValueCount(99), 0u);
    EXPECT_EQ(r.getValue("/r/e"), "");
    // A node can also be looked up by its path, written exactly as it was given to the query,
    // position included.
    EXPECT_EQ(r.getValues("/r[1]/a"), (std::vector<std::string>{"x"}));
}

// A maximum count applies anew below each occurrence of the parent. Here <g> is limited to 2 and
// <v> to 1 per <g>: the first group gives "1" and drops "2", the second gives "3", and the third
// group is past the limit.
TEST(QueryXml, MaximumCountPerParentOccurrenceAndEarlyStop) {
    const std::string doc = "<r><g><v>1</v><v>2</v></g><g><v>3</v></g><g><v>4</v><v>5</v></g><tail/></r>";
    XmlQuery groups("/r/g", 2);
    // This index is valid in the result of a single <g>, whereas g below is an index in the result
    // of the root. The two are not interchangeable.
    const auto v = groups.add(XmlQuery("v", 1));
    XmlQuery root;
    const auto g = root.add(groups);
    const XmlResultSet r = queryXml(doc, root);
    ASSERT_FALSE(r.hasError());
    EXPECT_EQ(r.getValueCount(g), 2u);
    const auto children = r.getChildResults(g);
    ASSERT_GE(children.size(), 2u);
    EXPECT_EQ(children[0].getValues(v), (std::vector<std::string>{"1"}));
    EXPECT_EQ(children[1].getValues(v), (std::vector<std::string>{"3"}));

    // All counts bounded: the pass stops before a fault further on.
    const std::string broken = "<r><a>first</a><a>second</a><b></c></r>";
    // One <a> is enough for this query, so the pass ends before it reaches <b></c>, which would be
    // a parse error. A result without error therefore does not prove that the whole document is
    // well-formed.
    const XmlResultSet early = queryXml(broken, XmlQuery::rootOf(XmlQuery("/r/a", 1)));
    EXPECT_FALSE(early.hasError()) << early.getErrorMessage();
    EXPECT_EQ(early.getValue(0), "first");
}

TEST(QueryXml, NamespaceMapsOfTheMatchedElement) {
    // The root binds a default namespace and <a> binds the prefix p, so inherited and own
    // declarations can be told apart.
    const std::string doc = "<r xmlns='urn:r'><a xmlns:p='urn:p' p:x='1'>t</a><b>u</b></r>";
    XmlQuery q;
    const auto a = q.add(XmlQuery("/r/a", -1));
    const auto b = q.add(XmlQuery("/r/b", -1));
    // The attribute is written p:x but asked for as @x, so the step is compared with the name
    // without its prefix.
    const auto x = q.add(XmlQuery("/r/a/@x", -1));
    const XmlResultSet r = queryXml(doc, q);
    ASSERT_FALSE(r.hasError()) << r.getErrorMessage();
    const auto am = r.getNamespaceMaps(a);
    ASSERT_EQ(am.size(), 1u);
    // The default namespace of <r> is in force here too but is not listed, since the map holds
    // what the element itself declares.
    EXPECT_EQ(am[0], (NamespaceMap{{"p", "urn:p"}}));
    EXPECT_TRUE(r.getNamespaceMaps(b)[0].empty());
    // For an attribute the map is that of the element carrying it.
    EXPECT_EQ(r.getNamespaceMaps(x)[0], (NamespaceMap{{"p", "urn:p"}}));
    EXPECT_EQ(r.getValue(x), "1");
}

// The holder lets later calls go on where the previous one ended. The first call stops at <stop/>
// and has seen "1", the second finds "2" and not "1" again, and the third has nothing left to
// read.
TEST(QueryXml, StopPathAndContextHolderContinue) {
    const std::string doc = "<r><a>1</a><stop/><a>2</a></r>";
    XmlParseContextHolder holder;
    const XmlResultSet first = queryXml(doc, XmlQuery("/r/a"), "/r/stop", &holder);
    ASSERT_FALSE(first.hasError());
    EXPECT_EQ(first.getValues(0), (std::vector<std::string>{"1"}));
    const XmlResultSet rest = queryXml(doc, XmlQuery("/r/a"), "", &holder);
    ASSERT_FALSE(rest.hasError()) << rest.getErrorMessage();
    EXPECT_EQ(rest.getValues(0), (std::vector<std::string>{"2"}));
    // Nothing more to scan: an empty, error-free result.
    EXPECT_EQ(queryXml(doc, XmlQuery("/r/a"), "", &holder).getValueCount(0), 0u);
}

// The text between the brackets is converted to a number, and "x" is none. The failure reaches the
// caller as an exception and not as an error code in a result set. The check covers building the
// query as well as running it.
TEST(QueryXml, BadPositionTextThrowsTheConversionError) {
    EXPECT_THROW(queryXml("<r/>", XmlQuery("/r[x]")), boost::bad_lexical_cast);
}

TEST(DecodeXmlText, References) {
    struct Case {
        std::string raw;
        std::string decoded;
    };
    // Named references are accepted in any mix of case. Numeric ones become UTF-8: E4 hex gives
    // the two bytes C3 A4, and 20AC hex gives the three bytes E2 82 AC. A reference that cannot be
    // read makes the whole text empty, not just its own place: "a&amp" without the semicolon gives
    // "" and not "a".
    const Case cases[] = {
        {"", ""},
        {"plain", "plain"},
        {"a&amp;b", "a&b"},
        {"&AMP;&Lt;&gT;&apos;&QUOT;", "&<>'\""},
        {"&#x41;&#65;", "AA"},
        {"&#xE4;", "\xC3\xA4"},
        {"&#x20AC;", "\xE2\x82\xAC"},
        {"&#X41;", ""},  // upper-case X
        {"&nbsp;", ""},  // undeclared name
        {"a&amp", ""},   // missing ";"
        {"&#6a;", ""},   // hex digit in a decimal reference
        {"x&", ""},      // end of data
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raw);
        EXPECT_EQ(decodeXmlText(c.raw.data(), c.raw.size()), c.decoded);
    }
}

TEST(DecodeXmlText, ReferencesThatNameNoCharacterThrow) {
    // These have the form of a reference but name no character that is accepted, so they throw
    // where the malformed ones above give an empty text. The first two have no digits. 1F600 hex
    // and 128512 are the same number, which does not fit in 16 bits, and the last one does not fit
    // in 64 bits either.
    for (const std::string raw : {"&#;", "&#x;", "&#x1F600;", "&#128512;", "&#99999999999999999999;"}) {
        SCOPED_TRACE(raw);
        EXPECT_THROW(decodeXmlText(raw.data(), raw.size()), XmlResultSet::ParseException);
    }
    // The parser itself refuses such a reference, so the result set is
    // built by hand here, as a half-read document could leave it.
    static const std::string raw = "&#;";
    // One node with one value, entered by hand. The records hold pointers to the text and not the
    // text itself, which is why the string above is static.
    auto records = std::make_shared<XmlNodeRecords>(1);
    (*records)[0].name = std::make_shared<const std::string>("v");
    (*records)[0].values.push_back({RawValue(raw.data(), raw.size()), RawValue(raw.data(), raw.size()), nullptr});
    const XmlResultSet child(records, SharedXmlTranscoder(), false);
    try {
        child.getValue(0);
        // Reached when nothing was thrown. Without it a getValue that returned normally would let
        // the test pass.
        FAIL() << "no exception";
    } catch (const XmlResultSet::ParseException& e) {
        EXPECT_EQ(e.getPath(), "v");
        // A reference without digits counts as character 0. The message ends after "bei " because
        // the path is kept apart from it and is read through getPath.
        EXPECT_EQ(std::string(e.what()), "Fehler beim Aufloesen einer XML-Entitaet: Zeichen #0 nicht zulaessig bei ");
    }
    try {
        // Looking the node up by name must report the same path as looking it up by index.
        child.getValue("v");
        FAIL() << "no exception";
    } catch (const XmlResultSet::ParseException& e) {
        EXPECT_EQ(e.getPath(), "v");
    }
}

// These helpers return a plain string and have no result set to carry an error code, so a parse
// error becomes a std::runtime_error whose text names the path. A path that matches nothing is no
// error and gives an empty string.
TEST(ReadXmlValue, FirstValueOrRuntimeError) {
    const std::string doc = "<r><a>x&amp;y</a><a>z</a></r>";
    EXPECT_EQ(readXmlValue(doc, "/r/a"), "x&y");
    // The raw variant leaves the reference undecoded, where readXmlValue above gives "x&y".
    EXPECT_EQ(readXmlRawValue(doc, "/r/a"), "x&amp;y");
    EXPECT_EQ(readXmlValue(doc, "/r/none"), "");
    try {
        readXmlValue("<r><a>1</b></r>", "/r/a");
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Fehler beim Lesen der XML-Daten (XPath: /r/a): Fehler beim Einlesen", 0),
                  0u)
            << e.what();
    }
    EXPECT_THROW(readXmlValue("<r><a>&#;</a></r>", "/r/a"), std::runtime_error);
}

namespace {

// Everything a pass recorded for the query's nodes, as text: values, outer
// ranges with their offsets, namespace maps and the results of each
// occurrence below.
void dumpResult(const XmlResultSet& r, const XmlQuery& query, const std::string& doc, std::ostream& out) {
    // Result nodes are numbered in the order of the query's children, so query must have the same
    // leading nodes as the one that produced r.
    for (std::size_t i = 0; i < query.getChildren().size(); ++i) {
        out << "node " << i << " (" << query.getChildren()[i].getStep() << "):";
        for (std::size_t k = 0; k < r.getValueCount(i); ++k) {
            RawValue raw;
            // The return value is not needed: if nothing is filled in, the pointer stays null and
            // is printed as -1.
            r.getOuterRawValue(i, k, raw);
            // Printing the offset as well as the length exposes a range that points to the wrong
            // place even when the text there happens to be the same.
            out << " [" << (raw.first ? raw.first - doc.data() : -1) << "+" << raw.second << "]";
        }
        for (const RawValue& raw : r.getRawValues(i))
            out << " {" << (raw.first ? raw.first - doc.data() : -1) << ":" << text(raw) << "}";
        for (const NamespaceMap& map : r.getNamespaceMaps(i)) {
            out << " ns(";
            for (const auto& [prefix, uri] : map) out << prefix << "=" << uri << ";";
            out << ")";
        }
        out << "\n";
        // Only nodes with children of their own have further results to show. The brackets keep
        // occurrences apart, so a value that moved from one parent to the next changes the dump.
        if (!query.getChildren()[i].getChildren().empty()) {
            for (const XmlResultSet& child : r.getChildResults(i)) {
                out << "<\n";
                dumpResult(child, query.getChildren()[i], doc, out);
                out << ">\n";
            }
        }
    }
}

// dumpPass turns the kind into an extra query node or a context holder; kShortcuts brings neither.
enum class PassKind {
    kShortcuts,    // as a caller gets it
    kFullWalk,     // every element followed by name
    kTokenByToken  // a progressive parse that could be continued
};

std::string dumpPass(const std::string& doc, const XmlQuery& query, PassKind kind,
                     const std::string& expectedEncoding = std::string()) {
    // Works on a copy, so the extra node added for a full walk does not end up in the caller's
    // query, which the next pass uses again.
    XmlQuery q = query;
    // A node with a gap makes the reader follow every element of the
    // document; it matches nothing here.
    if (kind == PassKind::kFullWalk) q.add(XmlQuery("//NeverPresent", -1));
    // With a context holder the parse goes token by token, so that another
    // pass could go on with it.
    XmlParseContextHolder holder;
    const XmlResultSet r = queryXml(doc, q, "", kind == PassKind::kTokenByToken ? &holder : nullptr, expectedEncoding);
    std::ostringstream out;
    // The error code, message and encoding flag open the dump, so two passes that both refuse a
    // document must also agree on how they refuse it.
    out << "error " << r.getErrorCode() << " " << r.getErrorMessage() << " declared " << r.hasDeclaredEncoding()
        << "\n";
    // Takes the query as it came in and not q. The extra node was added last, so the indices of
    // the others are unchanged, and leaving it out keeps the dumps comparable.
    dumpResult(r, query, doc, out);
    return out.str();
}

}  // namespace

// Content below which nothing can match is passed over without following
// its names; whatever it holds, the results must be those of a full walk.
TEST(QueryXml, PassingOverContentChangesNoResult) {
    const TransferQuery transfer;
    XmlQuery nested;
    XmlQuery outer("/r/a", -1);
    // Relative to each /r/a. In the groups document the <b k='deep'/> lies below <d> and the <b
    // k='0'/> in an <a> below <x>, so neither is at this path, though both carry matching names.
    outer.add(XmlQuery("b/@k", -1));
    outer.add(XmlQuery("b[2]", -1));
    nested.add(outer);
    // Limited to one, while the unlimited /r/a beside it keeps the pass going. In the groups
    // document a second <c> follows, which must not be recorded.
    nested.add(XmlQuery("/r/c", 1));
    const struct {
        const char* name;
        std::string doc;
        // A reference, so the query objects must outlive the array. That is why they are declared
        // before it.
        const XmlQuery& query;
    } cases[] = {
        {"three blocks", readFixture("transfer-three-blocks.xml"), transfer.root},
        {"payload repeats the transfer names",
         "<Morvel><DatenTeil><Nutzdatenblock><NutzdatenHeader version='1'><NutzdatenTicket>T</NutzdatenTicket>"
         "</NutzdatenHeader><Nutzdaten><Nutzdatenblock><NutzdatenHeader version='9'><NutzdatenTicket>X"
         "</NutzdatenTicket></NutzdatenHeader><Nutzdaten/></Nutzdatenblock></Nutzdaten></Nutzdatenblock>"
         "</DatenTeil></Morvel>",
         transfer.root},
        {"namespaces declared inside passed-over content",
         "<Morvel xmlns='urn:m'><DatenTeil><Nutzdatenblock><Nutzdaten><p:E xmlns:p='urn:p' p:a='1'><q:F "
         "xmlns:q='urn:q'/></p:E></Nutzdaten><NutzdatenHeader xmlns:h='urn:h' version='2'/></Nutzdatenblock>"
         "</DatenTeil></Morvel>",
         transfer.root},
        {"groups with attributes and positions",
         "<r><x><a><b k='0'/></a></x><a><b k='1'><d><b k='deep'/></d></b><b k='2'>two</b></a><c>c1</c><a/>"
         "<c>c2</c></r>",
         nested},
        {"root that matches nothing", "<other><r><a><b k='1'/></a></r></other>", nested},
        {"broken inside passed-over content",
         "<Morvel><DatenTeil><Nutzdatenblock><Nutzdaten><E><F></E></Nutzdaten></Nutzdatenblock></DatenTeil>"
         "</Morvel>",
         transfer.root},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The full walk serves as the yardstick because it follows every element by name and so
        // does not depend on the decision what may be passed over.
        const std::string walked = dumpPass(c.doc, c.query, PassKind::kFullWalk);
        EXPECT_EQ(dumpPass(c.doc, c.query, PassKind::kShortcuts), walked);
        EXPECT_EQ(dumpPass(c.doc, c.query, PassKind::kTokenByToken), walked);
    }
}

// A pass that reads to the end in one call finds each tag's start by its
// '<' where the encoding allows it; results, errors and messages must be
// those of a parse token by token.
TEST(QueryXml, OneCallAndTokenByTokenAgree) {
    XmlQuery q;
    XmlQuery a("/r/a", -1);
    a.add(XmlQuery("@k", -1));
    q.add(a);
    // Matches the root itself, so its range has to be right as well, from the first tag after any
    // declaration or comment to the last end tag.
    q.add(XmlQuery("/r", -1));
    const std::string utf16 = std::string("\xFF\xFE<\0r\0>\0<\0a\0>\0x\0<\0/\0a\0>\0<\0/\0r\0>\0", 30);
    // Several documents hold '<' or '>' where no tag starts or ends: in attribute values, a
    // comment, a CDATA section and a processing instruction. A search for '<' must not take these
    // for tags. Offsets count bytes, so the same letter takes two in UTF-8 and one in Latin-1. The
    // last group is refused or has no root, and there the messages are compared.
    const struct {
        const char* name;
        std::string doc;
        std::string expectedEncoding;
    } cases[] = {
        {"UTF-8 with attributes and empty tags",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r><a k='1>2'>\xC3\xA4</a><a k=\"2\"/><!-- <a> --><a>\n"
         "<![CDATA[<a>]]></a ></r>",
         ""},
        {"namespace declaration holding '>', white space in tags",
         "<r><a xmlns:p='urn:x>y' p:k='>'>1</a><a\n>2</a\n><a k='3' >3</a><a/></r>", ""},
        {"Latin-1", "<?xml version='1.0' encoding='ISO-8859-1'?><r><a k='\xE4'>\xE4</a></r>", ""},
        {"no declaration", "<r><a>1</a><?pi <a>?><a>2</a></r>", ""},
        {"UTF-8 byte order mark", "\xEF\xBB\xBF<?xml version='1.0'?><r><a>1</a></r>", ""},
        {"UTF-16", utf16, ""},
        {"required encoding", "<r><a>1</a></r>", "UTF-8"},
        {"wrong encoding", "<?xml version='1.0' encoding='ISO-8859-1'?><r><a>1</a></r>", "UTF-8"},
        {"bare document type", "<!DOCTYPE r><r><a>1</a></r>", ""},
        {"internal subset", "<?xml version='1.0'?><!DOCTYPE r [<!ENTITY e 'x'>]><r><a>&e;</a></r>", ""},
        {"broken", "<r><a>1</a><a>2</r>", ""},
        {"empty", "", ""},
        {"no root", "<?xml version='1.0'?>", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(dumpPass(c.doc, q, PassKind::kShortcuts, c.expectedEncoding),
                  dumpPass(c.doc, q, PassKind::kTokenByToken, c.expectedEncoding));
    }
}

TEST(QueryXml, ContextHolderGoesOnInsidePassedOverContent) {
    // The first pass stops at the start of an element whose content the
    // reader would pass over; the next pass with the same context must find
    // what lies in it.
    const std::string doc = "<r><s><a>1</a><t><a>2</a></t></s><a>3</a></r>";
    XmlParseContextHolder holder;
    // The path /r/a cannot match below <s>, which is what would allow its content to be skipped.
    // Stopping there must leave that content unread for the next pass.
    const XmlResultSet first = queryXml(doc, XmlQuery("/r/a"), "/r/s", &holder);
    ASSERT_FALSE(first.hasError());
    // The one <a> directly below <r> holds "3" and comes after <s>, so it has not been reached
    // yet.
    EXPECT_EQ(first.getValueCount(0), 0u);
    // The start tags of <r> and <s> were read by the first pass, so the path can only match if the
    // open elements are carried over in the holder. "1" is not below <t>, which leaves "2".
    const XmlResultSet rest = queryXml(doc, XmlQuery("/r/s/t/a"), "", &holder);
    ASSERT_FALSE(rest.hasError()) << rest.getErrorMessage();
    EXPECT_EQ(rest.getValues(0), (std::vector<std::string>{"2"}));
}

namespace {

// The events a handler hears, one line each, names and values transcoded.
class EventLog : public xercesc::DefaultHandler {
public:
    // The first character tells the kind of event: '<' start, '>' end, 'T' text, '?' processing
    // instruction, '+' and '-' for a prefix coming into and going out of scope. Code that filters
    // the list relies on these marks.
    std::vector<std::string> events;
    // Set by warnings and by errors that do not end the parse. Fatal errors throw instead.
    bool problems = false;

    // Reads each attribute value twice, by index and by qualified name, so an Attributes object
    // whose two lookups disagree shows up in the line.
    void startElement(const XMLCh* const uri, const XMLCh* const localname, const XMLCh* const qname,
                      const xercesc::Attributes& attrs) override {
        std::string line = "<" + utf8(uri) + "|" + utf8(localname) + "|" + utf8(qname);
        for (XMLSize_t i = 0; i < attrs.getLength(); ++i)
            line += " " + utf8(attrs.getURI(i)) + "|" + utf8(attrs.getLocalName(i)) + "|" + utf8(attrs.getQName(i)) +
                    "=" + utf8(attrs.getValue(i)) + "/" + utf8(attrs.getValue(attrs.getQName(i)));
        events.push_back(line);
    }
    void endElement(const XMLCh* const uri, const XMLCh* const localname, const XMLCh* const qname) override {
        events.push_back(">" + utf8(uri) + "|" + utf8(localname) + "|" + utf8(qname));
    }
    void characters(const XMLCh* const chars, const XMLSize_t length) override {
        // Text comes in chunks that may differ; one line per run of text.
        const std::string t = tazu::xmltext::toUtf8(chars, length);
        // Appends to the previous line if that is text too. The other events begin with a
        // different mark, so the test cannot confuse them. Comments are not reported to a content
        // handler, and text on both sides of one therefore runs together.
        if (!events.empty() && events.back().rfind("T", 0) == 0)
            events.back() += t;
        else
            events.push_back("T" + t);
    }
    void processingInstruction(const XMLCh* const target, const XMLCh* const data) override {
        events.push_back("?" + utf8(target) + " " + utf8(data));
    }
    void startPrefixMapping(const XMLCh* const prefix, const XMLCh* const uri) override {
        events.push_back("+" + utf8(prefix) + "=" + utf8(uri));
    }
    void endPrefixMapping(const XMLCh* const prefix) override { events.push_back("-" + utf8(prefix)); }
    void warning(const xercesc::SAXParseException&) override { problems = true; }
    void error(const xercesc::SAXParseException&) override { problems = true; }
    // Throwing leaves parse() at once, and eventsAlone takes that as a failed parse.
    void fatalError(const xercesc::SAXParseException& e) override { throw xercesc::SAXParseException(e); }

private:
    static std::string utf8(const XMLCh* text) {
        // Shows a null pointer as something other than an empty string, so a handler given null
        // where the other got "" counts as a difference.
        if (text == nullptr) return "(null)";
        return tazu::xmltext::toUtf8(text);
    }
};

// The events of the bytes parsed alone the way the payload reader parses
// them, with the top-level text dropped for a document (none is reported
// there); empty with ok false when the parse fails or reports a problem.
std::vector<std::string> eventsAlone(const std::string& bytes, bool asDocument, bool& ok) {
    // The wrapper <F> gives a payload with text or several elements at its top level the single
    // root that a document needs. It declares no namespaces, so a prefix that the payload does not
    // bind itself remains unbound.
    const std::string text = asDocument ? bytes : "<F>" + bytes + "</F>";
    std::unique_ptr<xercesc::SAX2XMLReader> parser(xercesc::XMLReaderFactory::createXMLReader());
    // Validation is off and namespaces are on. External DTDs and schemas are not loaded, so the
    // events depend on the given bytes alone.
    parser->setFeature(xercesc::XMLUni::fgSAX2CoreValidation, false);
    parser->setFeature(xercesc::XMLUni::fgSAX2CoreNameSpaces, true);
    parser->setFeature(xercesc::XMLUni::fgXercesLoadExternalDTD, false);
    parser->setFeature(xercesc::XMLUni::fgXercesLoadSchema, false);
    EventLog log;
    parser->setContentHandler(&log);
    parser->setErrorHandler(&log);
    // Refers to the bytes of text without copying them, so text has to live until the parse is
    // done.
    xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(text.data()), text.size(), "alone");
    ok = true;
    try {
        parser->parse(source);
    } catch (...) {
        ok = false;
    }
    // A parse that ran to its end but reported a warning or error also counts as failed. The
    // events collected so far are dropped so that nobody compares a partial list.
    if (!ok || log.problems) {
        ok = false;
        return {};
    }
    if (!asDocument) {
        // Removes the start and end of the wrapper. <F> declares no prefix, so no mapping event
        // comes before its start or after its end, and its two events are the first and the last.
        log.events.erase(log.events.begin());
        log.events.pop_back();
    }
    return log.events;
}

// Hands each payload's events to a log of its own and keeps the verdicts.
struct PayloadListener : XmlOccurrenceListener {
    // Must be set from the query before the pass, since the callbacks compare the reported node
    // numbers with them.
    std::size_t blockNode = 0, payloadNode = 0;
    std::vector<std::size_t> heard;
    // A deque, because contentHandler gives out pointers to its elements. Adding another at the
    // end leaves the existing ones in place, which a vector would not guarantee.
    std::deque<EventLog> logs;
    // Filled together with verdicts when a content ends, so an entry has the same index in both.
    // For a payload that was broken off, logs holds one entry more.
    std::vector<std::string> contents;
    std::vector<XmlContentAlone> verdicts;

    void occurrenceEnded(std::size_t node, std::size_t occurrence, const XmlResultSet&) override {
        if (node == blockNode) heard.push_back(occurrence);
    }
    xercesc::ContentHandler* contentHandler(std::size_t node, std::size_t occurrence, std::size_t child) override {
        // Null asks for no events. Accepting an occurrence only when it equals the number of logs
        // makes the log index the block number: block 0 is taken while there are no logs, and a
        // second payload in it is turned down because there is one by then. This relies on each
        // earlier block having had a payload.
        if (node != blockNode || child != payloadNode || occurrence != logs.size()) return nullptr;
        return &logs.emplace_back();
    }
    void contentEnded(std::size_t, std::size_t occurrence, std::size_t, const char* content, std::size_t length,
                      const XmlContentAlone& alone) override {
        // The content that ends must belong to the log handed out last, so contents neither
        // overlap nor arrive out of order.
        EXPECT_EQ(occurrence + 1, logs.size());
        contents.emplace_back(content, length);
        verdicts.push_back(alone);
    }
};

}  // namespace

TEST(QueryXml, ListenerHearsEachTopLevelOccurrenceAsItEnds) {
    const std::string doc = readFixture("transfer-three-blocks.xml");
    const TransferQuery q;
    PayloadListener listener;
    listener.blockNode = q.block;
    listener.payloadNode = q.nutzdaten;
    const XmlResultSet result = queryXml(doc.data(), doc.size(), q.root, listener, "UTF-8");
    ASSERT_FALSE(result.hasError()) << result.getErrorMessage();
    // Only the blocks: the DatenTeil has no children, the headers are not
    // directly below the root. Each payload's content was handed on with
    // the very range of the final result.
    const std::vector<XmlResultSet> blocks = result.getChildResults(q.block);
    ASSERT_EQ(blocks.size(), 3u);
    EXPECT_EQ(listener.heard, (std::vector<std::size_t>{0, 1, 2}));
    ASSERT_EQ(listener.contents.size(), blocks.size());
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        RawValue payload;
        ASSERT_TRUE(blocks[i].getRawValue(q.nutzdaten, payload));
        // The bytes the listener was given during the pass must equal those of the finished
        // result.
        EXPECT_EQ(listener.contents[i], text(payload));
    }

    // A document broken inside its second payload: the first block was
    // heard whole, the second payload never ends.
    const std::string broken =
        "<Morvel><DatenTeil><Nutzdatenblock><Nutzdaten><x/></Nutzdaten></Nutzdatenblock>"
        "<Nutzdatenblock><Nutzdaten><y></Nutzdaten></Nutzdatenblock></DatenTeil></Morvel>";
    PayloadListener partial;
    partial.blockNode = q.block;
    partial.payloadNode = q.nutzdaten;
    // The mismatched </Nutzdaten> after <y> fails the pass, but calls made before that point stay
    // valid, so a listener can have acted on blocks of a document that is refused in the end.
    EXPECT_EQ(queryXml(broken.data(), broken.size(), q.root, partial).getErrorCode(), XmlResultSet::kParseError);
    EXPECT_EQ(partial.heard, (std::vector<std::size_t>{0}));
    EXPECT_EQ(partial.contents, (std::vector<std::string>{"<x/>"}));
}

TEST(QueryXml, HandedOnContentHearsTheEventsOfItsBytesAlone) {
    // Each payload sits in a document that binds a default namespace and
    // the prefix m outside it. Where the pass says the events are those of
    // the bytes alone, they must be, event for event; and it must say so
    // for the payloads loading meets.
    struct Case {
        const char* name;
        std::string payload;
        // The verdicts expected: bare if the bytes give the same events inside an element without
        // declarations, document if they do so as a document of their own. Two top-level elements,
        // or top-level text, still work in a bare element but not as a document. A prefix bound
        // outside the payload rules out both. The default namespace outside does not: an
        // unprefixed <P> must be reported without it, just as when it is parsed alone.
        bool bare, document;
    } cases[] = {
        {"own namespace, attributes, references",
         "<P xmlns=\"urn:p\" version=\"1\"><a>1</a><b x=\"2\">t&amp;u&#65;</b></P>", true, true},
        {"inherits the default namespace", "<P><a k='1'/></P>", true, true},
        {"white space, comment and PI around", "\n  <!-- c --><?pi x?>\n<P/>\n<!-- d -->\n", true, true},
        {"prefixes declared inside", "<p:P xmlns:p=\"urn:p\" p:a=\"1\"><p:x xmlns:q=\"urn:q\" q:b=\"2\"/><y/></p:P>",
         true, true},
        {"xml and schema-instance attributes",
         "<P xml:lang=\"de\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:schemaLocation=\"a b\"/>",
         true, true},
        {"CDATA and a PI inside", "<P><![CDATA[<x>]]><?t d?>z</P>", true, true},
        {"nested Nutzdaten", "<P><Nutzdaten><a>1</a></Nutzdaten></P>", true, true},
        {"two top-level elements", "<P/><Q/>", true, false},
        {"top-level text", "x<P/>", true, false},
        {"a reference at the top level", "&#32;<P/>", true, false},
        {"CDATA at the top level", "<![CDATA[ ]]><P/>", true, false},
        {"white space only", " \n ", true, false},
        {"prefix bound outside on an element", "<m:P/>", false, false},
        {"prefix bound outside on an attribute", "<P m:a=\"1\"/>", false, false},
        {"prefix used beyond its declaration inside", "<P><A xmlns:m=\"urn:x\"><m:b/></A><m:c/></P>", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string doc =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Morvel xmlns=\"urn:morvel\" "
            "xmlns:m=\"urn:m\"><DatenTeil><Nutzdatenblock><Nutzdaten>" +
            c.payload + "</Nutzdaten></Nutzdatenblock></DatenTeil></Morvel>";
        for (const bool tokenByToken : {false, true}) {
            SCOPED_TRACE(tokenByToken);
            const TransferQuery q;
            PayloadListener listener;
            listener.blockNode = q.block;
            listener.payloadNode = q.nutzdaten;
            // A holder makes the pass go token by token.
            XmlParseContextHolder holder;
            // The token-by-token run calls runXmlPass directly, as it takes a holder and a
            // listener together.
            const XmlResultSet result = tokenByToken ? runXmlPass(doc.data(), doc.size(), q.root, "", &holder, "UTF-8",
                                                                  nullptr, nullptr, &listener)
                                                     : queryXml(doc.data(), doc.size(), q.root, listener, "UTF-8");
            ASSERT_FALSE(result.hasError()) << result.getErrorMessage();
            // Asserted because entry 0 of the contents, verdicts and logs is read below.
            ASSERT_EQ(listener.verdicts.size(), 1u);
            EXPECT_EQ(listener.contents[0], c.payload);
            const XmlContentAlone& alone = listener.verdicts[0];
            EXPECT_EQ(alone.inBareElement, c.bare);
            EXPECT_EQ(alone.asDocument, c.document);
            for (const bool asDocument : {false, true}) {
                // Checks a claim only where it was made. For a verdict of false no parse of the
                // bytes alone is needed.
                if (!(asDocument ? alone.asDocument : alone.inBareElement)) continue;
                SCOPED_TRACE(asDocument ? "as document" : "in a bare element");
                bool ok = false;
                const std::vector<std::string> expected = eventsAlone(c.payload, asDocument, ok);
                // Where the pass claims equality, the separate parse must succeed as well;
                // otherwise there would be nothing to compare.
                ASSERT_TRUE(ok);
                std::vector<std::string> heard = listener.logs[0].events;
                if (asDocument) {
                    // Top-level text is handed on; the document parse has none.
                    std::vector<std::string> inside;
                    int depth = 0;
                    for (const std::string& e : heard) {
                        // An end lowers the depth before the check and a start raises it after the
                        // check, so both tags of a top-level element count as depth 0. For
                        // "\n<P>z</P>\n" the line feeds are met at depth 0 and dropped, while "z"
                        // is met at depth 1 and kept. Events other than text stay at any depth.
                        if (e[0] == '>') --depth;
                        if (e[0] != 'T' || depth > 0) inside.push_back(e);
                        if (e[0] == '<') ++depth;
                    }
                    heard = inside;
                }
                EXPECT_EQ(heard, expected);
            }
        }
    }
}

TEST(QueryXml, RangesCountTheByteOrderMark) {
    // Xerces leaves the mark out of its offsets; the ranges must still
    // point at the element's own bytes, whichever way the pass parses.
    const std::string doc = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?><r><a k=\"1\">x</a></r>";
    for (const bool tokenByToken : {false, true}) {
        SCOPED_TRACE(tokenByToken);
        XmlParseContextHolder holder;
        XmlQuery q;
        const auto a = q.add(XmlQuery("/r/a", -1));
        const auto k = q.add(XmlQuery("/r/a/@k", -1));
        const XmlResultSet r = queryXml(doc, q, "", tokenByToken ? &holder : nullptr);
        ASSERT_FALSE(r.hasError()) << r.getErrorMessage();
        RawValue outer;
        ASSERT_TRUE(r.getOuterRawValue(a, 0, outer));
        // The mark takes three bytes. If they were not added, the range would begin three bytes
        // early and give <r><a k="1">x< in place of the element.
        EXPECT_EQ(text(outer), "<a k=\"1\">x</a>");
        EXPECT_EQ(r.getValue(a), "x");
        EXPECT_EQ(r.getValue(k), "1");
    }
}

namespace {

// Builds a chain of nested elements around inner: two levels give <e><e>x</e></e>.
std::string nested(std::size_t levels, const std::string& inner = "x") {
    std::string doc;
    for (std::size_t i = 0; i < levels; ++i) doc += "<e>";
    doc += inner;
    for (std::size_t i = 0; i < levels; ++i) doc += "</e>";
    return doc;
}

}  // namespace

TEST(QueryXml, DeeperThanTheLimitIsRefusedWhileReading) {
    // The limit is spelled out as a number here, while the documents below are built from
    // kMaxElementDepth, so the two have to agree.
    const std::string message = "Fehler beim Einlesen der XML-Daten: Elemente sind tiefer als 512 Ebenen verschachtelt";
    // At the limit the value is read; one level more is refused, whether the
    // pass walks the path, passes over the content or goes token by token.
    const XmlResultSet atLimit = queryXml(nested(kMaxElementDepth), XmlQuery("/e", -1));
    ASSERT_FALSE(atLimit.hasError()) << atLimit.getErrorMessage();
    // The queries make the reader behave differently: "//e" has to follow every level, "/e"
    // matches the root and need not look at the names below it, and "/f" matches nothing at all.
    for (const auto& [what, query] : std::vector<std::pair<const char*, XmlQuery>>{
             {"walked", XmlQuery("//e", -1)}, {"passed over", XmlQuery("/e", -1)}, {"no match", XmlQuery("/f")}}) {
        SCOPED_TRACE(what);
        const XmlResultSet r = queryXml(nested(kMaxElementDepth + 1), query);
        EXPECT_EQ(r.getErrorCode(), XmlResultSet::kParseError);
        EXPECT_EQ(r.getErrorMessage(), message);
        XmlParseContextHolder holder;
        // The stop path names an <f> that the document does not contain, so the pass cannot end
        // early and has to meet the limit itself.
        const XmlResultSet stepwise = queryXml(nested(kMaxElementDepth + 1), query, "/e/e/f", &holder);
        EXPECT_EQ(stepwise.getErrorMessage(), message);
    }
    // A million levels end at the first element too deep, not after the
    // quadratic walk of the whole document (minutes, past the test's limit).
    EXPECT_EQ(queryXml(nested(1000000), XmlQuery("/e", -1)).getErrorMessage(), message);
}

// The documents name schema locations on a local listener. Any attempt to load one would open a
// connection there, so a count of zero at the end shows that none was made.
TEST(QueryXml, NothingTheDocumentNamesIsFetched) {
    const LoopbackListener listener;
    // Makes sure that the listener has a port. Without one, zero connections would prove nothing.
    ASSERT_GT(listener.port(), 0);
    const std::string xsi = "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" ";
    // The first two roots point to the listener. The third names a local file, which the listener
    // cannot notice, so for that one the test rests on the result being read without error.
    const std::vector<std::string> roots = {
        "<r " + xsi + "xsi:schemaLocation=\"urn:x " + listener.url() + "/a.xsd\" xmlns=\"urn:x\">",
        "<r " + xsi + "xsi:noNamespaceSchemaLocation=\"" + listener.url() + "/b.xsd\">",
        "<r " + xsi + "xsi:noNamespaceSchemaLocation=\"file:///etc/shadow\">",
    };
    for (const std::string& root : roots) {
        SCOPED_TRACE(root);
        const std::string doc = root + "<a>1</a></r>";
        for (const bool stepwise : {false, true}) {
            XmlParseContextHolder holder;
            // Both ways of parsing are tried, in one call and token by token. The first root also
            // sets a default namespace, and /r/a still matches because the path is compared
            // without regard to it.
            const XmlResultSet r = queryXml(doc, XmlQuery("/r/a"), "", stepwise ? &holder : nullptr);
            ASSERT_FALSE(r.hasError()) << r.getErrorMessage();
            EXPECT_EQ(r.getValues(0), (std::vector<std::string>{"1"}));
        }
    }
    // Read after the last pass, so the count covers all documents in both ways of parsing.
    EXPECT_EQ(listener.connections(), 0);
}
