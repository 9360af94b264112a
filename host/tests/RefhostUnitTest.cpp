/*
 * Feeds literal strings to the host's building blocks (option parser, JSON writer, report text,
 * transfer document readers, schema inflater) and compares the results with literals, without
 * starting the program. Most tests run a table of cases through one function, with a fresh result
 * object per row, so that no row can lean on what an earlier one left. The transfer document is
 * read in three ways here: whole, up to its payload root, and by a handler installed on a reader
 * the test drives itself. Where a call must fail, the output is often filled with a marker first,
 * to show that a refusal leaves it alone.
 */
#include "refhost/ClosedXmlReader.h"
#include "refhost/HostSession.h"
#include "refhost/JsonWriter.h"
#include "refhost/Options.h"
#include "refhost/ReportWriter.h"
#include "refhost/SchemaInflater.h"
#include "refhost/TransferDocument.h"

#include <gtest/gtest.h>

#include <xercesc/framework/MemBufInputSource.hpp>

#include <zlib.h>

using namespace tazu::refhost;

namespace {

// Puts a program name in front, since the parser is given a main-style argument list whose first
// entry is not an option. The arguments come by value, so the insertion leaves the caller's table
// as it was.
bool parse(std::vector<std::string> args, Options& o, std::string& error) {
    args.insert(args.begin(), "tazu");
    // The pointers reach into the strings of args: they are taken after the insertion, which may
    // move those strings, and hold until the function returns. No null pointer closes the list, so
    // argc alone bounds it.
    std::vector<const char*> argv;
    for (const std::string& a : args)
        argv.push_back(a.c_str());
    return parseOptions(static_cast<int>(argv.size()), argv.data(), o, error);
}

} // namespace

TEST(JsonWriter, QuotesEveryTextIntoValidJson) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"plain", "\"plain\""},
        {"a\"b\\c", "\"a\\\"b\\\\c\""},
        {"tab\tnl\n\x01", "\"tab\\tnl\\n\\u0001\""},
        {"Prüfung", "\"Prüfung\""},
        {"bad \xff byte", "\"bad \\ufffd byte\""},
        {"cut \xc3", "\"cut \\ufffd\""},
        {"overlong \xc0\xaf", "\"overlong \\ufffd\\ufffd\""},
        {"surrogate \xed\xa0\x80", "\"surrogate \\ufffd\\ufffd\\ufffd\""},
        {"", "\"\""},
        {"\x7f\x1f", "\"\x7f\\u001f\""},
        {"\xe2\x82\xac\"\xc3\xa4\\", "\"\xe2\x82\xac\\\"\xc3\xa4\\\\\""},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(JsonWriter::quote(in), out);
    // The calls name no comma or colon: the writer has to place them from its own state, after a
    // key as well as between the elements of a nested array.
    JsonWriter w;
    w.beginObject();
    w.key("a");
    w.value(1);
    w.key("b");
    w.beginArray();
    w.value("x");
    w.null();
    w.value(true);
    w.endArray();
    w.endObject();
    EXPECT_EQ(w.text(), "{\"a\":1,\"b\":[\"x\",null,true]}");
}

// The table checks only whether a command line is accepted; the values that come out of one are
// checked once, after the loop. A new option needs a row for a command that takes it and one for a
// command that must refuse it.
TEST(Options, CommandLines) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
    };
    // The date rows differ in one digit or in form: 29.02.2024 exists, 29.02.2023 does not, and
    // 2024-01-15 is a real day in an order that is not accepted.
    const std::vector<Case> cases = {
        {{"check", "a.xml", "b.xml"}, true},
        {{"check"}, false},
        {{"check", "a.xml", "--format", "json"}, true},
        {{"check", "a.xml", "--format=xml"}, false},
        {{"check", "a.xml", "--log-level", "9"}, false},
        {{"check", "a.xml", "--log-level"}, false},
        {{"check", "a.xml", "--bogus"}, false},
        {{"check", "a.xml", "--test-date", "29.02.2024"}, true},
        {{"check", "a.xml", "--test-date", "29.02.2023"}, false},
        {{"check", "a.xml", "--test-date", "2024-01-15"}, false},
        {{"check", "a.xml", "--set", "=x"}, false},
        {{"transform", "a.xml", "b.xml"}, false},
        {{"print", "a.xml"}, false},
        {{"print", "a.xml", "--pdf", "out.pdf"}, true},
        {{"print", "a.xml", "--pdf", "out.pdf", "--debug-print", "--server", "--pdf-name-only"}, true},
        {{"schema", "X", "a.xsd", "more"}, false},
        {{"plugins", "extra"}, false},
        {{"settings", "X"}, true},
        {{"nonsense"}, false},
        {{}, false},
        {{"--help"}, true},
        {{"print", "--help"}, true},
        {{"--version"}, true},
        {{"help", "check"}, true},
        {{"help", "nonsense"}, false},
        {{"help", "help"}, true},
        // Each command takes its own options and the common ones only.
        {{"check", "a.xml", "--no-schema", "--plugin", "p", "--log-level", "0"}, true},
        {{"transform", "a.xml", "--process", "--no-schema"}, true},
        {{"check", "a.xml", "--process"}, false},
        {{"check", "a.xml", "--pdf", "o.pdf"}, false},
        {{"schema", "X", "--plugin", "p"}, false},
        {{"schema", "X", "a.xsd", "--output", "o.xsd", "--format", "json"}, true},
        {{"schema", "X", "--output", "o.xsd"}, false},  // the list is not written to a file
        {{"selectlists", "X", "--format", "json"}, false},
        {{"settings", "X", "--key", "k", "--runtime-debug"}, true},
        {{"plugins", "--hints"}, false},
        {{"plugins", "--plugin-dir", "d", "--set", "k=v"}, true},
        // A flag takes no value.
        {{"check", "a.xml", "--hints=1"}, false},
        {{"check", "a.xml", "--runtime-debug="}, false},
        {{"check", "-"}, true},
        {{"check", "-", "a.xml", "-"}, false},
    };
    for (const Case& c : cases) {
        Options o;
        std::string error;
        // One row has no arguments at all, and reading args[0] of an empty vector is undefined,
        // hence the condition in the failure message.
        EXPECT_EQ(parse(c.args, o, error), c.ok) << (c.args.empty() ? "" : c.args[0]) << " " << error;
    }
    Options o;
    std::string error;
    // One line mixes both spellings of an option's value, "--name value" and "--name=value". After
    // "--" nothing is an option any more, so --file.xml lands among the files behind x.xml.
    ASSERT_TRUE(parse({"check", "--hints", "--partial-field", "/A[1]/B[2]", "x.xml", "--test-date=15.01.2024",
                       "--set", "k=v=w", "--", "--file.xml"},
                      o, error));
    EXPECT_TRUE(o.hints);
    // No option of the line asks for a partial check by itself: naming a field with
    // --partial-field is enough to turn it on.
    EXPECT_TRUE(o.partial);
    EXPECT_EQ(o.partialFields, std::vector<std::string>{"/A[1]/B[2]"});
    // The day is given as 15.01.2024 and kept with the year first and without dots, 20240115.
    EXPECT_EQ(o.testDatum, "20240115");
    EXPECT_EQ(o.args, (std::vector<std::string>{"x.xml", "--file.xml"}));
    // A setting is split at its first equals sign, so "k=v=w" is the key k with the value "v=w",
    // and a value may hold further ones.
    EXPECT_EQ(o.settings.front(), std::make_pair(std::string("k"), std::string("v=w")));
}

// --runtime-debug lowers the log level to 0 by itself, as its messages would otherwise be filtered
// out, but a level given on the same line wins over that.
TEST(Options, RuntimeDebugAsksForTheLevelsOfItsMessages) {
    Options o;
    std::string error;
    ASSERT_TRUE(parse({"check", "a.xml", "--runtime-debug"}, o, error));
    EXPECT_EQ(o.logLevel, 0);
    Options given;
    ASSERT_TRUE(parse({"check", "a.xml", "--runtime-debug", "--log-level", "4"}, given, error));
    EXPECT_EQ(given.logLevel, 4);
}

// A marker is a path between "$/" and "$". Its transfer wrapper goes, and so does each index [1],
// while other indexes stay: T[1]/A[2]/B[1] reads T/A[2]/B. A block other than the first is named
// in front, "block 2: ". A lone "$", or a "$/" that is never closed, is ordinary text and stays.
TEST(ReportWriter, FieldMarkersBecomeReadablePaths) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"'$/Morvel[1]/DatenTeil[1]/Nutzdatenblock[1]/Nutzdaten[1]/T[1]/A[2]/B[1]$': fehlt", "'T/A[2]/B': fehlt"},
        {"$/Morvel[1]/DatenTeil[1]/Nutzdatenblock[2]/Nutzdaten[1]/T[1]/B[1]$", "block 2: T/B"},
        {"$/T[1]/B[3]$ und $/T[1]/C[1]$", "T/B[3] und T/C"},
        {"kein Feld", "kein Feld"},
        {"kostet 5$ oder $/offen", "kostet 5$ oder $/offen"},
        {"", ""},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(readableText(in), out) << in;
}

// The spaces around Vault are trimmed. Both blocks count, but the payload root and its version
// come from the first one, where a NutzdatenHeader stands before Nutzdaten and must not be taken
// for the payload.
TEST(TransferDocument, ReadsTheHeaderAndThePayloadRoot) {
    const std::string xml = "<?xml version=\"1.0\"?><Morvel xmlns=\"urn:x\"><TransferHeader>"
                            "<DatenArt> Vault </DatenArt><Verfahren>Prüfverfahren</Verfahren><Testmerker>700000004</Testmerker>"
                            "<HerstellerID>74931</HerstellerID></TransferHeader><DatenTeil>"
                            "<Nutzdatenblock><NutzdatenHeader/><Nutzdaten><Payload version=\"3\"/></Nutzdaten>"
                            "</Nutzdatenblock><Nutzdatenblock><Nutzdaten><Other/></Nutzdaten></Nutzdatenblock>"
                            "</DatenTeil></Morvel>";
    TransferDocument doc;
    std::string error;
    ASSERT_TRUE(readTransferDocument(xml, doc, error)) << error;
    EXPECT_EQ(doc.datenArt, "Vault");
    EXPECT_EQ(doc.verfahren, "Prüfverfahren");
    EXPECT_EQ(doc.testmerker, "700000004");
    EXPECT_EQ(doc.herstellerId, "74931");
    EXPECT_EQ(doc.payloadRoot, "Payload");
    EXPECT_EQ(doc.payloadVersion, "3");
    EXPECT_EQ(doc.blockCount, 2);
    TransferDocument noHeader;
    ASSERT_TRUE(readTransferDocument("<Morvel><DatenTeil><Nutzdatenblock><Nutzdaten><P/></Nutzdaten>"
                                     "</Nutzdatenblock></DatenTeil></Morvel>",
                                     noHeader, error));
    // Without a header there is no DatenArt, and the name of the payload root, P, stands in for
    // it.
    EXPECT_EQ(noHeader.effectiveDatenart(), "P");
}

TEST(TransferDocument, TakesEachFactOnlyFromItsPlace) {
    struct Case {
        std::string xml;
        // An empty expected string means that the fact was not found, or that the text found was
        // empty; the table does not tell these two apart.
        std::string datenArt, payloadRoot, payloadVersion;
        int blockCount;
    };
    const std::string block = "<Nutzdatenblock><Nutzdaten><P version=\"2\"/></Nutzdaten></Nutzdatenblock>";
    // In the first row "a" stands before the child x and " c " after it: the earlier text is
    // dropped and the later one trimmed, which leaves "c".
    const std::vector<Case> cases = {
        // A header child's text is the one after its last child element.
        {"<Morvel><TransferHeader><DatenArt>a<x>b</x> c </DatenArt></TransferHeader></Morvel>", "c", "", "", 0},
        // An empty one is a text too.
        {"<Morvel><TransferHeader><DatenArt>a</DatenArt><DatenArt/></TransferHeader></Morvel>", "", "", "", 0},
        // Deeper, or outside the header, a DatenArt is not the header's.
        {"<Morvel><TransferHeader><X><DatenArt>a</DatenArt></X></TransferHeader><DatenArt>b</DatenArt></Morvel>", "",
         "", "", 0},
        // A later header overrides an earlier one; a header after the data part counts too.
        {"<Morvel><TransferHeader><DatenArt>a</DatenArt></TransferHeader><DatenTeil>" + block +
             "</DatenTeil><TransferHeader><DatenArt>b</DatenArt></TransferHeader></Morvel>",
         "b", "P", "2", 1},
        // Blocks count only directly inside DatenTeil, and the payload root is the first one's.
        {"<Morvel><DatenTeil>" + block + "<X>" + block +
             "</X><Nutzdatenblock><Nutzdaten><Q version=\"3\"/>"
             "</Nutzdaten></Nutzdatenblock></DatenTeil></Morvel>",
         "", "P", "2", 2},
        // Nutzdaten outside DatenTeil, or a payload root deeper, is not the payload.
        {"<Morvel><Other><Nutzdatenblock><Nutzdaten><P/></Nutzdaten></Nutzdatenblock></Other><DatenTeil>"
         "<Nutzdatenblock><Nutzdaten/><X><Nutzdaten><Q/></Nutzdaten></X></Nutzdatenblock></DatenTeil></Morvel>",
         "", "", "", 1},
        // Names are matched by their local part, whatever the prefix.
        {"<m:Morvel xmlns:m=\"urn:m\"><m:TransferHeader><m:DatenArt>D</m:DatenArt></m:TransferHeader>"
         "<m:DatenTeil><m:Nutzdatenblock><m:Nutzdaten><p:R xmlns:p=\"urn:p\" version=\"4\"/></m:Nutzdaten>"
         "</m:Nutzdatenblock></m:DatenTeil></m:Morvel>",
         "D", "R", "4", 1},
    };
    for (const Case& c : cases) {
        TransferDocument doc;
        std::string error;
        ASSERT_TRUE(readTransferDocument(c.xml, doc, error)) << c.xml << ": " << error;
        EXPECT_EQ(doc.datenArt, c.datenArt) << c.xml;
        EXPECT_EQ(doc.payloadRoot, c.payloadRoot) << c.xml;
        EXPECT_EQ(doc.payloadVersion, c.payloadVersion) << c.xml;
        EXPECT_EQ(doc.blockCount, c.blockCount) << c.xml;
    }
}

TEST(TransferDocument, ReadsNestingUpToItsLimitAndRefusesOneLevelMore) {
    // Opens depth elements inside each other and closes them again, so nested(2) is
    // <a><a></a></a>. The text is well-formed at any depth above zero, which leaves the depth as
    // the one reason to refuse it.
    const auto nested = [](std::size_t depth) {
        std::string xml;
        for (std::size_t i = 0; i < depth; ++i) xml += "<a>";
        for (std::size_t i = 0; i < depth; ++i) xml += "</a>";
        return xml;
    };
    TransferDocument doc;
    std::string error;
    EXPECT_TRUE(readTransferDocument(nested(kMaxElementDepth), doc, error)) << error;
    EXPECT_FALSE(readTransferDocument(nested(kMaxElementDepth + 1), doc, error));
    // The message holds the limit as text, apart from kMaxElementDepth, so look at both when the
    // limit changes.
    EXPECT_EQ(error, "elements nested deeper than 512 levels (the host reads at most 512)");
}

// Reading the head must give the same facts as reading the whole document, for all that stands
// before the payload root. The number of blocks is not compared, since blocks may follow the point
// where the head ends.
TEST(TransferDocument, TheHeadEndsAtThePayloadRoot) {
    const std::string head =
        "<Morvel><TransferHeader><DatenArt>D</DatenArt><Testmerker> 7 </Testmerker>"
        "</TransferHeader><DatenTeil><Nutzdatenblock><Nutzdaten><P version=\"2\">";
    const std::string whole = head + "</P></Nutzdaten></Nutzdatenblock></DatenTeil></Morvel>";
    TransferDocument fromHead, fromWhole;
    std::string error;
    ASSERT_TRUE(readTransferHead(whole, fromHead));
    ASSERT_TRUE(readTransferDocument(whole, fromWhole, error)) << error;
    for (const TransferDocument* doc : {&fromHead, &fromWhole}) {
        EXPECT_EQ(doc->datenArt, "D");
        EXPECT_EQ(doc->testmerker, "7");
        EXPECT_EQ(doc->payloadRoot, "P");
        EXPECT_EQ(doc->payloadVersion, "2");
    }
    // What follows the payload root is not read: a broken rest passes.
    TransferDocument doc;
    // The end tag y does not match x, so a full parse would refuse this text. It passes because
    // reading has already stopped at the start tag of P.
    EXPECT_TRUE(readTransferHead(head + "<x></y>", doc));
    // Refused before it, or without one, there is no head to give.
    const std::vector<std::string> noHead = {
        "<Morvel><TransferHeader><DatenArt>D</DatenArt></TransferHeader><DatenTeil/></Morvel>",
        "<Morvel><TransferHeader><DatenArt>D</Daten></TransferHeader>",
        "<!DOCTYPE Morvel [<!ENTITY e "
        "\"x\">]><Morvel><DatenTeil><Nutzdatenblock><Nutzdaten><P/></Nutzdaten></Nutzdatenblock>"
        "</DatenTeil></Morvel>",
        "",
    };
    // The four texts fail in different ways: no payload root, a wrong end tag ahead of it, a
    // DOCTYPE although a payload follows, and no text at all. The marker in datenArt shows that a
    // failed read does not even write the header it has already seen.
    for (const std::string& xml : noHead) {
        TransferDocument none;
        none.datenArt = "unchanged";
        EXPECT_FALSE(readTransferHead(xml, none)) << xml;
        EXPECT_EQ(none.datenArt, "unchanged");
    }
}

// TransferStructure is a handler that gathers its facts while somebody else's parse runs, so the
// test installs it on a reader and drives the parse itself.
TEST(TransferDocument, TheStructureFollowsAnyParse) {
    struct Case {
        std::string xml;
        int blockCount;
        bool payloadReached;
        bool headerAfterPayload;
    };
    const std::string block = "<Nutzdatenblock><Nutzdaten><P/></Nutzdaten></Nutzdatenblock>";
    // In the last row a second header follows the data part, yet headerAfterPayload stays false:
    // its block is empty, so no payload was reached for the header to come after.
    const std::vector<Case> cases = {
        {"<Morvel><TransferHeader/><DatenTeil>" + block + block + "</DatenTeil></Morvel>", 2, true, false},
        {"<Morvel><DatenTeil>" + block + "</DatenTeil><TransferHeader/></Morvel>", 1, true, true},
        {"<Morvel><TransferHeader/><DatenTeil><Nutzdatenblock/></DatenTeil><TransferHeader/></Morvel>", 1, false,
         false},
    };
    for (const Case& c : cases) {
        // Declared before the reader, which is given its bare address, so that it is destroyed
        // after the reader.
        TransferStructure structure;
        const auto reader = createClosedReader();
        reader->installAdvDocHandler(&structure);
        // The source reads straight from the bytes of c.xml without taking them over, so the
        // string has to outlive the parse. "t" is merely the name the buffer goes by.
        xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(c.xml.data()), c.xml.size(), "t");
        reader->parse(source);
        EXPECT_EQ(structure.blockCount(), c.blockCount) << c.xml;
        EXPECT_EQ(structure.payloadReached(), c.payloadReached) << c.xml;
        EXPECT_EQ(structure.headerAfterPayload(), c.headerAfterPayload) << c.xml;
    }
    std::string deep;
    // The loop runs to and including the limit, which makes one element too many. The tags are
    // never closed: the exception has to come at the start tag that goes too deep, before the
    // parser can miss an end tag.
    for (std::size_t i = 0; i <= kMaxElementDepth; ++i) deep += "<a>";
    TransferStructure structure;
    const auto reader = createClosedReader();
    reader->installAdvDocHandler(&structure);
    xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(deep.data()), deep.size(), "t");
    EXPECT_THROW(reader->parse(source), DocumentTooDeep);
}

// Covers a document that is cut off, an empty one, a DOCTYPE with an entity of its own or with an
// outside file, and bytes that are not valid in the declared encoding. A refusal must give a
// reason and leave the result as it was.
TEST(TransferDocument, RefusesWhatItCannotReadSafely) {
    const std::vector<std::string> refused = {
        "<Morvel><DatenTeil>",
        "",
        "<!DOCTYPE Morvel [<!ENTITY e \"x\">]><Morvel><TransferHeader><DatenArt>&e;</DatenArt></TransferHeader>"
        "</Morvel>",
        "<!DOCTYPE Morvel SYSTEM \"file:///etc/passwd\"><Morvel/>",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Morvel>\xff\xfe</Morvel>",
    };
    for (const std::string& xml : refused) {
        TransferDocument doc;
        doc.datenArt = "unchanged";
        std::string error;
        EXPECT_FALSE(readTransferDocument(xml, doc, error)) << xml;
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(doc.datenArt, "unchanged");
    }
}

// The host reads with Xerces' quick scanner where it reads alike, and
// otherwise or when that refuses the document, with the default one, whose
// words the reason keeps.
TEST(TransferDocument, RefusesAndReadsAsTheDefaultScannerDoes) {
    const std::string head = "<Morvel><TransferHeader><DatenArt>Vault</DatenArt></TransferHeader><DatenTeil>"
                             "<Nutzdatenblock><Nutzdaten>";
    const std::string tail = "</Nutzdaten></Nutzdatenblock></DatenTeil></Morvel>";
    // The columns count from 1 and point just past what was objected to. head is 105 characters
    // long, so the 16 of the P element with the double attribute fill columns 106 to 121, and the
    // error stands at 122. Any change to head shifts the three rows that use it.
    const struct {
        std::string xml;
        std::string error;
    } refused[] = {
        {head + "<P a=\"1\" a=\"2\"/>" + tail,
         "line 1, column 122: attribute 'a' is already specified for element 'P'"},
        {head + "<P a=\"&#8;\"/>" + tail, "line 1, column 116: invalid character reference"},
        {"<Morvel xmlns:p=\"http://www.w3.org/XML/1998/namespace\"/>",
         "line 1, column 57: namespace for 'xml' cannot be bound to prefix other than 'xml'"},
        {"<Morvel xmlns:p=\"http://www.w3.org/XML/1998/namespac&#x65;\"/>",
         "line 1, column 62: namespace for 'xml' cannot be bound to prefix other than 'xml'"},
        {head + "<P>" + tail, "line 1, column 111: expected end of tag 'P'"},
    };
    for (const auto& c : refused) {
        TransferDocument doc;
        std::string error;
        EXPECT_FALSE(readTransferDocument(c.xml, doc, error)) << c.xml;
        EXPECT_EQ(error, c.error) << c.xml;
    }
    // These look unusual but must be read: a byte order mark with a DOCTYPE that only stands in a
    // comment, an encoding other than UTF-8, and a version written as the character reference
    // &#50;, which is the digit 2.
    const std::string read[] = {
        head + "<P version=\"2\"/>" + tail,
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?><!-- <!DOCTYPE x> --><?pi ?>" + head +
            "<P version=\"2\"/>" + tail,
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + head + "<P version=\"\xC4\"/>" + tail,
        head + "<P version=\"&#50;\"/>" + tail,
    };
    for (const std::string& xml : read) {
        TransferDocument doc;
        std::string error;
        EXPECT_TRUE(readTransferDocument(xml, doc, error)) << xml << ": " << error;
        EXPECT_EQ(doc.datenArt, "Vault");
        EXPECT_EQ(doc.payloadRoot, "P");
        // The Latin-1 row is recognised by the "ISO" in its declaration. Its version is the single
        // byte C4, which must come out as the two UTF-8 bytes C3 84; the other rows give "2".
        EXPECT_EQ(doc.payloadVersion, xml.find("ISO") == std::string::npos ? "2" : "\xC3\x84");
        EXPECT_EQ(doc.blockCount, 1);
    }
}

TEST(SchemaInflater, InflatesOnlyStreamsOfTheStatedSize) {
    const std::string text = "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">"
                             "<xs:include schemaLocation=\"../a/b.xsd\"/><xs:import schemaLocation=\"c.xsd\"/>"
                             "</xs:schema>";
    // compressBound gives the largest size the result can have. compress then overwrites length
    // with the size really used, so c has to be taken after that call.
    uLongf length = compressBound(static_cast<uLong>(text.size()));
    std::vector<unsigned char> stream(length);
    ASSERT_EQ(compress(stream.data(), &length, reinterpret_cast<const Bytef*>(text.data()), text.size()), Z_OK);
    const auto n = static_cast<std::uint32_t>(text.size());
    const auto c = static_cast<std::uint32_t>(length);
    std::string out, error;
    ASSERT_TRUE(inflateSchema(stream.data(), c, n, out, error)) << error;
    EXPECT_EQ(out, text);
    // Includes and imports are both listed, in document order and as written: the relative
    // "../a/b.xsd" is not resolved.
    EXPECT_EQ(schemaLocations(out), (std::vector<std::string>{"../a/b.xsd", "c.xsd"}));
    // Set once for the five refusals that follow; the check after them fails if any one of them
    // wrote to out.
    out = "unchanged";
    EXPECT_FALSE(inflateSchema(stream.data(), c, n - 1, out, error)); // states too little
    EXPECT_FALSE(inflateSchema(stream.data(), c, n + 1, out, error)); // states too much
    EXPECT_FALSE(inflateSchema(stream.data(), c / 2, n, out, error)); // cut stream
    // A stated size above the maximum is refused even though the stream itself is sound.
    EXPECT_FALSE(inflateSchema(stream.data(), c, kMaxSchemaSize + 1, out, error));
    EXPECT_FALSE(inflateSchema(nullptr, c, n, out, error));
    EXPECT_EQ(out, "unchanged");
    // Text that is not XML gives an empty list, not an exception.
    EXPECT_TRUE(schemaLocations("not xml").empty());
}

TEST(HostSession, TheBuildTreeUsesTheBuildsPluginDirectory) {
    // This test does not run from an installed bin directory.
    EXPECT_EQ(HostSession::defaultPluginDirectory(), std::string(TAZU_BINARY_DIR) + "/plugins");
}
