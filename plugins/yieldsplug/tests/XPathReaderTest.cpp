// The XPath payload reader: the XPath syntax of the mapping, the mapping
// in both directions, and the one-pass read of transfer documents of every
// payload generation the print classes name, with its structure errors.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "reader/InvalidXPathSyntax.h"
#include "reader/IxoMappedDaten.h"
#include "reader/ParsedXPath.h"
#include "reader/XPathMapping.h"
#include "reader/XPathReader.h"
#include "ruleruntime/formats/NamesInMessages.h"
#include "tazuapi/ProcessingRequest.h"
#include "tazuixo2/logging/LogCapture.h"
#include "tazuixo2/model/IXONutzdatenListe.h"
#include "tazuixo2/steps/ResultCodes.h"

using namespace tazu::ixo2;

namespace {

// The XPath of the payload container in the first block of the document that transfer builds. The
// reader stores a value without a mapping under its full XPath, so the tests look such values up
// with this prefix.
const std::string kBlock = "/Morvel[1]/DatenTeil[1]/Nutzdatenblock[1]/Nutzdaten[1]";

// A transfer document around the given blocks.
std::string transfer(const std::string& bloecke) {
    // Puts the blocks between the DatenTeil tags without any white space, on which the test of the
    // data part's text relies when it compares its beginning and end.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<Morvel xmlns=\"http://tazu.example/morvel/schema/v11\" version=\"11\">"
           "<TransferHeader version=\"11\"><Verfahren>MorvelKapESt</Verfahren></TransferHeader>"
           "<DatenTeil>" +
           bloecke + "</DatenTeil></Morvel>";
}

// One payload block with a filled header. The values T1, F, 2324, P, 1.0 and 11 are expected again
// after reading, so they belong to the tests as much as the payload does. A second block gets a
// ticket of its own through the second parameter.
std::string block(const std::string& nutzdaten, const std::string& ticket = "T1") {
    return "<Nutzdatenblock><NutzdatenHeader version=\"11\"><NutzdatenTicket>" + ticket +
           "</NutzdatenTicket><Empfaenger id=\"F\">2324</Empfaenger><Hersteller><ProduktName>P</ProduktName>"
           "<ProduktVersion>1.0</ProduktVersion></Hersteller></NutzdatenHeader><Nutzdaten>" +
           nutzdaten + "</Nutzdaten></Nutzdatenblock>";
}

// The result of one read. The request owns the list of blocks, so the pointer from liste is valid
// as long as this object keeps its request. Both functions need the request to be set, which lies
// does; -1 marks a result that no read has filled in yet.
struct Gelesen {
    int ergebnis = -1;
    std::unique_ptr<tazu::host::ProcessingRequest> request;
    const IXONutzdatenListe* liste() const { return asNutzdatenListe(request->getNutzdaten()); }
    // Reads one value from one block. An unknown identifier gives the empty string, so a test
    // cannot tell from it whether a value is missing or empty. The default indices {1, 1} suit the
    // XPath keys as well as the field paths used here. Inside, the parameter block hides the
    // function of the same name.
    std::string wert(std::size_t block, const std::string& pfad, std::vector<int> indizes = {1, 1}) const {
        const IXOIdentifier id(pfad, std::move(indizes));
        return liste()->at(block).getWert(&id);
    }
};

// Reads a text in one pass and hands back the result code together with the request. The reader
// ends with this function while its blocks live on in the request. mehrere permits more than one
// payload block; without it a second block is an error.
Gelesen lies(const std::string& text, const XPathMapping& mapping = XPathMapping(), bool mehrere = false) {
    Gelesen g;
    g.request = std::make_unique<tazu::host::ProcessingRequest>(text);
    XPathReader reader(nullptr, mehrere);
    g.ergebnis = reader.readMorvelData(*g.request, mapping);
    return g;
}

// The lines the reader logs while it lives, as a host logger gets them.
struct Mitschrift : LogCapture {
    Mitschrift() : LogCapture(true) {}
    // Keeps the level beside the text, in the order in which the lines arrive.
    void log(int level, const std::string& text) override { zeilen.emplace_back(level, text); }
    // Counts lines that equal the text in full. The comparison adds 1 for a match and 0 otherwise,
    // so the tests can ask that a message came exactly once.
    std::size_t anzahl(const std::string& text) const {
        std::size_t n = 0;
        for (const auto& zeile : zeilen) n += zeile.second == text;
        return n;
    }
    std::vector<std::pair<int, std::string>> zeilen;
};

}  // namespace

// Covers the parts of a parsed XPath, the question whether it names one single place, and the
// forms that are refused.
TEST(ParsedXPath, SyntaxAndSteps) {
    const ParsedXPath x("/A[1]/B[%2]/@c");
    // The step path drops the numbers and keeps the @ of the attribute. For /A[1]/B[%2]/@c the
    // three entries below hold a fixed 1, the placeholder %2 and, for the attribute that carries
    // no brackets, the number 1.
    EXPECT_EQ(x.getStepPath(), "/A/B/@c");
    ASSERT_EQ(x.getSpecs().size(), 3u);
    EXPECT_FALSE(x.getSpecs()[0].placeholder);
    EXPECT_EQ(x.getSpecs()[0].number, 1);
    EXPECT_TRUE(x.getSpecs()[1].placeholder);
    EXPECT_EQ(x.getSpecs()[1].number, 2);
    EXPECT_EQ(x.getSpecs()[2].number, 1);
    // B[%2] leaves its position open, as the star does in the line for /A[*]. An XPath is concrete
    // when all its steps have fixed numbers.
    EXPECT_FALSE(x.isConcrete());
    EXPECT_TRUE(ParsedXPath("/A[1]/@Tag").isConcrete());
    EXPECT_FALSE(ParsedXPath("/A[*]").isConcrete());
    // One broken rule per entry: no number, the number 0, a leading zero, no slash at the start,
    // an attribute name beginning with a capital after T, a step behind an attribute, and a number
    // too large for an int.
    for (const char* falsch : {"/A", "/A[0]", "/A[01]", "A[1]", "/A[1]/@Uhr", "/A[1]/@b/C[1]", "/A[99999999999]"}) {
        try {
            ParsedXPath p(falsch);
            // Reached when the constructor accepted the text; otherwise it throws and control goes
            // straight to the handler.
            ADD_FAILURE() << falsch << " parsed";
        } catch (const InvalidXPathSyntax& e) {
            // The message quotes the whole input. The reader's log lines tested further down are
            // built from the same words.
            EXPECT_EQ(std::string(e.what()), std::string("Ungueltiger XPath: ") + falsch);
        }
    }
}

TEST(XPathMapping, BothDirections) {
    XPathMapping m;
    // %2 carries the number of B into the second index of the field and back. The star accepts any
    // number for E and does not pass it on.
    ASSERT_TRUE(m.addMapping("/A[1]/B[%2]/E[*]", "/X/Y"));
    // B[3] fills index 2, which gives {1, 3}. Nothing in the mapping sets index 1, so it stays at
    // 1, and the 7 of E is dropped.
    const auto id = m.getIdentifier("/A[1]/B[3]/E[7]");
    ASSERT_TRUE(id.has_value());
    EXPECT_EQ(id->getPath(), "/X/Y");
    EXPECT_EQ(id->getIndices(), (std::vector<int>{1, 3}));
    // A has the fixed number 1 in the mapping, so A[2] does not match even though the steps are
    // the same.
    EXPECT_FALSE(m.getIdentifier("/A[2]/B[3]/E[7]").has_value());
    EXPECT_FALSE(m.getIdentifier("/Q[1]").has_value());
    // The question itself must be a concrete XPath. An unknown one is answered with an empty
    // optional, but one with a star is an error of the caller and throws.
    EXPECT_THROW(m.getIdentifier("/A[1]/B[*]/E[7]"), InvalidXPathSyntax);

    // The way back puts the 3 into B. The number of E was lost on the way in, so its star remains.
    EXPECT_EQ(m.getXPath(IXOIdentifier("/X/Y", {1, 3})), "/A[1]/B[3]/E[*]");
    // The identifier has no second index, so the placeholder is written as a star.
    EXPECT_EQ(m.getXPath(IXOIdentifier("/X/Y", {1})), "/A[1]/B[*]/E[*]");
    EXPECT_EQ(m.getXPath(IXOIdentifier("/X/Y", {1, 3}, 4)), "");
    EXPECT_EQ(m.getXPath(IXOIdentifier("/X/Z", {1, 1})), "");

    // Each side once; a copy answers alike.
    EXPECT_FALSE(m.addMapping("/A[1]/B[1]/E[2]", "/X/Other"));
    // The field /X/Y already has its XPath. The refusal just above is the other direction: /A/B/E
    // is taken, and different numbers in the brackets do not make it a new entry.
    EXPECT_FALSE(m.addMapping("/C[1]", "/X/Y"));
    EXPECT_FALSE(m.addMapping("/C[1]", ""));
    EXPECT_FALSE(m.addMapping("/C[1]", "Feldname"));  // no meta object to complete it
    const XPathMapping kopie = m;
    EXPECT_EQ(kopie.getXPath(IXOIdentifier("/X/Y", {1, 3})), "/A[1]/B[3]/E[*]");
    // Two parallel arrays, each ended by a null pointer. The second XPath is malformed on purpose.
    const char* const xpaths[] = {"/D[1]", "/E[x]", "/F[1]", nullptr};
    const char* const felder[] = {"/D", "/E", "/F", nullptr};
    XPathMapping bulk;
    // The bulk call stops at the first entry it cannot add. /D was stored before that and stays,
    // while /F is not tried any more, so after a false the mapping may be partly filled.
    EXPECT_FALSE(bulk.addMappings(xpaths, felder));
    EXPECT_TRUE(bulk.getIdentifier("/D[1]").has_value());
    EXPECT_FALSE(bulk.getIdentifier("/F[1]").has_value());
}

// Checks storing by XPath and the way back to it, for an identifier with a mapping and for one
// whose path is an XPath itself.
TEST(IxoMappedDaten, StoresByMappingOrAnswersItsOwnXPath) {
    XPathMapping m;
    m.addMapping("/A[1]/B[%2]", "/X/B");
    IxoMappedDaten daten(m);
    EXPECT_TRUE(daten.addWertByXPath("/A[1]/B[2]", "zwei"));
    // There is no mapping for C, which the return value reports; it is up to the caller to deal
    // with such a value.
    EXPECT_FALSE(daten.addWertByXPath("/A[1]/C[1]", "x"));
    const IXOIdentifier id("/X/B", {1, 2});
    EXPECT_EQ(daten.getWert(&id), "zwei");
    // The second index, 2, goes back into the placeholder of B.
    EXPECT_EQ(daten.getXPath(&id), "/A[1]/B[2]");
    const IXOIdentifier eigen("/A[1]/C[1]");
    // The identifier was built from an XPath and not from a field path. Without a mapping, that
    // path is returned unchanged.
    EXPECT_EQ(daten.getXPath(&eigen), "/A[1]/C[1]");
    // A null identifier is answered with the empty string.
    EXPECT_EQ(daten.getXPath(nullptr), "");
}

// The payload of every generation is read with the empty mapping of the
// plug-in: each value under its full XPath, the header values and the
// payload version in the block.
TEST(XPathReader, ReadsEveryGenerationUnderItsXPaths) {
    // One small payload for each generation, with the XPath of one value relative to kBlock and
    // the text expected there.
    const struct {
        const char* generation;
        std::string nutzdaten;
        std::string pfad;
        const char* wert;
    } faelle[] = {
        {"aktuell", "<KapEStInvStG version=\"2024\"><KapEAnm>X</KapEAnm><StNr>2324081508151</StNr></KapEStInvStG>",
         "/KapEStInvStG[1]/StNr[1]", "2324081508151"},
        {"bis10",
         "<KapEStInvStG version=\"10\"><Allgemein><KapEAnm>X</KapEAnm><AnmKJ>2009</AnmKJ></Allgemein>"
         "</KapEStInvStG>",
         "/KapEStInvStG[1]/Allgemein[1]/AnmKJ[1]", "2009"},
        {"bis8", "<KapEStInvStG version=\"8\"><Allgemein><AnmZtr1>20070315</AnmZtr1></Allgemein></KapEStInvStG>",
         "/KapEStInvStG[1]/Allgemein[1]/AnmZtr1[1]", "20070315"},
        {"bis7", "<KapEStInvStG version=\"7\"><AnmZtr>2006</AnmZtr><BuStNr>2324081508151</BuStNr></KapEStInvStG>",
         "/KapEStInvStG[1]/AnmZtr[1]", "2006"},
        {"bisV5", "<KapEStIn version=\"v5\"><Nicht_zugeordnet><AnmZtr>2004</AnmZtr></Nicht_zugeordnet></KapEStIn>",
         "/KapEStIn[1]/Nicht_zugeordnet[1]/AnmZtr[1]", "2004"},
    };
    for (const auto& f : faelle) {
        const Gelesen g = lies(transfer(block(f.nutzdaten)));
        // Stops the test on a failed read, because the lines below dereference the list and its
        // first block.
        ASSERT_EQ(g.ergebnis, 0) << f.generation;
        ASSERT_EQ(g.liste()->size(), 1u) << f.generation;
        const IXODaten& b = g.liste()->at(0);
        EXPECT_EQ(g.wert(0, kBlock + f.pfad), f.wert) << f.generation;
        EXPECT_EQ(b.getNutzdatenTicket(), "T1");
        EXPECT_EQ(b.getEmpfaengerId(), "F");
        EXPECT_EQ(b.getEmpfaenger(), "2324");
        EXPECT_EQ(b.getHeaderVersion(), "11");
        EXPECT_EQ(b.getProduktName(), "P");
        EXPECT_EQ(b.getProduktVersion(), "1.0");
        // The versions differ from case to case, so this asks just for a filled one; the test with
        // a mapping compares an exact version.
        EXPECT_FALSE(b.getNutzdatenVersion().empty()) << f.generation;
        // The root's version is the block's payload version, not a value.
        const std::string root = f.pfad.substr(0, f.pfad.find('/', 1));
        EXPECT_EQ(g.wert(0, kBlock + root + "/@version"), "") << f.generation;
        // The data part is the text between the DatenTeil tags.
        const std::string teil = g.request->getDatenTeilText();
        // rfind with position 0 matches at the beginning or not at all, so this is a test for a
        // prefix. Together with the next line it shows that the text was cut right behind the
        // opening and right before the closing DatenTeil tag.
        EXPECT_EQ(teil.rfind("<Nutzdatenblock>", 0), 0u) << teil;
        EXPECT_EQ(teil.substr(teil.size() - std::string("</Nutzdatenblock>").size()), "</Nutzdatenblock>");
    }
}

TEST(XPathReader, AMappingPutsTheValuesUnderFieldPaths) {
    // Maps one of two sibling values. The mapped one moves to its field path, and the other keeps
    // its full XPath as if there were no mapping.
    XPathMapping m;
    ASSERT_TRUE(
        m.addMapping(kBlock + "/KapEStIn[1]/Nicht_zugeordnet[1]/AnmZtr[1]", "/KapEStIn/Nicht_zugeordnet/AnmZtr"));
    const Gelesen g =
        lies(transfer(block("<KapEStIn version=\"v5\"><Nicht_zugeordnet><AnmZtr>2004</AnmZtr><BuStNr>1</BuStNr>"
                            "</Nicht_zugeordnet></KapEStIn>")),
             m);
    ASSERT_EQ(g.ergebnis, 0);
    EXPECT_EQ(g.wert(0, "/KapEStIn/Nicht_zugeordnet/AnmZtr"), "2004");
    // A value without a mapping is kept and does not fail the read, even when the mapping is not
    // empty.
    EXPECT_EQ(g.wert(0, kBlock + "/KapEStIn[1]/Nicht_zugeordnet[1]/BuStNr[1]"), "1");
    EXPECT_EQ(g.liste()->at(0).getNutzdatenVersion(), "v5");
}

TEST(XPathReader, ValuesAttributesAndWhiteSpace) {
    const Gelesen g =
        lies(transfer(block("<KapEStInvStG version=\"2024\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                            "xsi:schemaLocation=\"a b\"><Z><W>1</W><W>2</W></Z><Z><W>3</W></Z><Leer/>"
                            "<Teil version=\"7\">  </Teil><Hersteller>x</Hersteller></KapEStInvStG>")));
    ASSERT_EQ(g.ergebnis, 0);
    const std::string r = kBlock + "/KapEStInvStG[1]";
    // Positions count elements of the same name within one parent. The second W of the first Z is
    // Z[1]/W[2], and the count starts again in the next Z, which makes the value 3 Z[2]/W[1].
    EXPECT_EQ(g.wert(0, r + "/Z[1]/W[2]"), "2");
    EXPECT_EQ(g.wert(0, r + "/Z[2]/W[1]"), "3");
    // A version below the root is a value; a schema location is not.
    EXPECT_EQ(g.wert(0, r + "/Teil[1]/@version"), "7");
    // The key is written without the prefix xsi, as the reader names an attribute by its local
    // name.
    EXPECT_EQ(g.wert(0, r + "/@schemaLocation"), "");
    // A payload element named like a header part is not stored.
    EXPECT_EQ(g.wert(0, r + "/Hersteller[1]"), "");
}

TEST(XPathReader, StructureAndParserErrors) {
    const std::string eins = block("<KapEStInvStG version=\"2024\"><StNr>1</StNr></KapEStInvStG>");
    {
        // Two blocks where one is permitted. The read reports an error of its own kind, keeps the
        // first block in the list and leaves the text of the data part empty.
        const Gelesen g = lies(transfer(eins + block("<KapEStInvStG version=\"2024\"/>", "T2")));
        EXPECT_EQ(g.ergebnis, rc::NUR_EIN_BLOCK);
        // The size is read through this pointer in the next line, so a missing list has to end the
        // test here.
        ASSERT_NE(g.liste(), nullptr);
        EXPECT_EQ(g.liste()->size(), 1u);
        EXPECT_EQ(g.request->getDatenTeilText(), "");
    }
    // The same document with several blocks permitted reads without an error, so the second block
    // alone caused the result above.
    EXPECT_EQ(lies(transfer(eins + block("<KapEStInvStG version=\"2024\"/>", "T2")), XPathMapping(), true).ergebnis, 0);
    // A second Nutzdaten in a block has its own result code. The remaining faults, among them a
    // repeated header, a block inside a block, a document type declaration and an empty text,
    // share the code for an unreadable document.
    const struct {
        const char* name;
        std::string text;
        int ergebnis;
    } faelle[] = {
        {"ZweimalNutzdaten",
         transfer("<Nutzdatenblock><NutzdatenHeader/><Nutzdaten><A/></Nutzdaten><Nutzdaten/></Nutzdatenblock>"),
         rc::MEHRERE_NUTZDATEN},
        {"ZweiHeader", transfer("<Nutzdatenblock><NutzdatenHeader/><NutzdatenHeader/></Nutzdatenblock>"), rc::UNLESBAR},
        {"VerschachtelterBlock", transfer(block("<KapEStInvStG><Nutzdatenblock/></KapEStInvStG>")), rc::UNLESBAR},
        {"NichtWohlgeformt", transfer(block("<KapEStInvStG><StNr></KapEStInvStG>")), rc::UNLESBAR},
        {"Doctype", "<?xml version=\"1.0\"?><!DOCTYPE Morvel [<!ENTITY e \"x\">]><Morvel/>", rc::UNLESBAR},
        {"NameAusserhalbDerSyntax", transfer(block("<KapEStInvStG><A.B>1</A.B></KapEStInvStG>")), rc::UNLESBAR},
        {"Leer", "", rc::UNLESBAR},
    };
    for (const auto& f : faelle) EXPECT_EQ(lies(f.text).ergebnis, f.ergebnis) << f.name;
}

TEST(XPathReader, ANestingFarTooDeepIsUnreadable) {
    // Builds 600 nested elements with matching end tags. The document is well formed, so its depth
    // is what makes it unreadable.
    std::string tief;
    for (int i = 0; i < 600; ++i) tief += "<a>";
    for (int i = 0; i < 600; ++i) tief += "</a>";
    EXPECT_EQ(lies(transfer(block(tief))).ergebnis, rc::UNLESBAR);
}

TEST(XPathReader, ANameOutsideTheSyntaxMakesTheDocumentUnreadableWithItsXPath) {
    // A name of 300 letters, which is too long to be quoted whole; the last case expects it in the
    // message as cutName shortens it.
    const std::string lang(300, 'L');
    const std::string r = kBlock + "/KapEStInvStG[1]";
    const struct {
        const char* name;
        std::string nutzdaten;
        std::string xpath;  // as the message names it
    } faelle[] = {
        {"Punkt", "<A.B>1</A.B>", r + "/A.B[1]"},
        {"Umlaut",
         "<Z><Stra\xC3\x9F"
         "e>1</Stra\xC3\x9F"
         "e></Z>",
         r + "/Z[1]/Stra\xC3\x9F"
             "e[1]"},
        // Only the capitals A to T name an attribute.
        {"Attribut", "<Z Uhr=\"1\"/>", r + "/Z[1]/@Uhr"},
        {"ContainerVorDemWert", "<A.B><C>1</C></A.B>", r + "/A.B[1]/C[1]"},
        {"LangerName", "<" + lang + ".x>1</" + lang + ".x>", r + "/" + morvelrules_48_0::cutName(lang + ".x") + "[1]"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // New for each case, so that a count of 1 cannot come from the lines of an earlier one.
        Mitschrift mitschrift;
        // Directs the log lines to mitschrift while it lives. It has to exist before the read, or
        // the messages would be missed.
        const LogCapture::Active aktiv(mitschrift);
        const Gelesen g = lies(transfer(block("<KapEStInvStG version=\"2024\">" + f.nutzdaten + "</KapEStInvStG>")));
        EXPECT_EQ(g.ergebnis, rc::UNLESBAR);
        // Compares the complete line and wants it exactly once. In the case ContainerVorDemWert
        // the message names C, the element with the value, and not the container whose name breaks
        // the syntax.
        EXPECT_EQ(mitschrift.anzahl("tazu::ixo2::XPathReader::readXml: Ungueltiger XPath: " + f.xpath), 1u);
    }
}

TEST(XPathReader, ALongNameIsCutInTheMessagesAndKeysOfItsValues) {
    // One element with a name of 360,000 bytes and 16,000 children: each
    // child's XPath holds the name, and a message per child that quoted it
    // whole would make gigabytes of lines from a document of 849 KB. A
    // second name shares the first 359,999 bytes of the first one: its
    // values keep keys of their own.
    const std::string name(360000, 'L');
    // Also 360,000 bytes long and different in the last byte only, so cutting the name to its
    // beginning would give both elements the same key.
    const std::string nachbar = std::string(359999, 'L') + "M";
    std::string kinder;
    // The 16,000 values here, the one below the neighbour and AnmZtr make the 16,002 values
    // expected in the block.
    for (int i = 0; i < 16000; ++i) kinder += "<a>1</a>";
    const std::string dokument =
        transfer(block("<KapEStIn version=\"v5\"><" + name + ">" + kinder + "</" + name + "><" + nachbar + "><a>2</a></" +
                       nachbar + "><AnmZtr>2004</AnmZtr></KapEStIn>"));
    XPathMapping m;
    ASSERT_TRUE(m.addMapping(kBlock + "/KapEStIn[1]/AnmZtr[1]", "/KapEStIn/AnmZtr"));
    Mitschrift mitschrift;
    Gelesen g;
    {
        // The inner scope ends the capture as soon as the read is done; g is declared outside so
        // that its result outlives the scope.
        const LogCapture::Active aktiv(mitschrift);
        g = lies(dokument, m);
    }
    ASSERT_EQ(g.ergebnis, 0);
    EXPECT_EQ(g.wert(0, "/KapEStIn/AnmZtr"), "2004");
    // The expected keys are built with the same cutName that shortens names in messages. Since
    // they serve for the lookups and for the log lines, both must shorten a name in the same way.
    const std::string zitat = kBlock + "/KapEStIn[1]/" + morvelrules_48_0::cutName(name) + "[1]";
    const std::string nachbarZitat = kBlock + "/KapEStIn[1]/" + morvelrules_48_0::cutName(nachbar) + "[1]";
    // If the two shortened names were equal, the a[1] of both elements would share one key, and
    // the lookups below could not tell 1 from 2.
    ASSERT_NE(zitat, nachbarZitat);
    // The values without mapping are kept under the XPath as quoted.
    EXPECT_EQ(g.liste()->at(0).getWerte().size(), 16002u);
    EXPECT_EQ(g.wert(0, zitat + "/a[1]"), "1");
    EXPECT_EQ(g.wert(0, zitat + "/a[16000]"), "1");
    EXPECT_EQ(g.wert(0, nachbarZitat + "/a[1]"), "2");
    EXPECT_EQ(mitschrift.anzahl("Es liegt kein Mapping fuer den XPath \"" + zitat + "/a[16000]\" vor"), 1u);
    // The container has no value but gets its own message about the missing mapping, once and not
    // again for each child.
    EXPECT_EQ(mitschrift.anzahl("Es liegt kein Mapping fuer den XPath \"" + zitat + "\" vor"), 1u);
    EXPECT_EQ(mitschrift.anzahl("Es liegt kein Mapping fuer den XPath \"" + nachbarZitat + "/a[1]\" vor"), 1u);
    std::size_t bytes = 0;
    std::size_t unbekannt = 0;
    for (const auto& zeile : mitschrift.zeilen) {
        bytes += zeile.second.size();
        // Adds 1 for a line that begins with this text, since rfind from position 0 matches at the
        // start or not at all. The opening bracket after a limits the count to the children of the
        // long element.
        unbekannt += zeile.second.rfind("Unbekanntes Feld \"" + zitat + "/a[", 0) == 0;
    }
    EXPECT_EQ(unbekannt, 16000u);
    // The document has about 1.57 million bytes, four long tags and the children, so the limit is
    // near 25 million. Quoting the name whole in one message per child would take 16,000 times
    // 360,000, or 5.76 billion bytes. The limit is tied to the size of the document, so it grows
    // with the input and not with the product of name length and number of children.
    EXPECT_LT(bytes, 16 * dokument.size());
}
