// Loading transfer documents into the data list, and writing it back.
#include "FrameTestSupport.h"

#include "ProbeDatenart.h"
#include "ruleruntime/meta/XMLException.h"
#include "tazu/plugin2/iface/XmlNamespaces.h"
#include "tazuixo2/services/DataProcessingOperations.h"
#include "tazuixo2/model/IXODatenWrapper.h"
#include "tazuixo2/model/IXOEErklDaten.h"
#include "tazuixo2/model/IXONutzdatenListe.h"
#include "tazuixo2/steps/ReadNutzdaten.h"
#include "tazuixo2/steps/ResultCodes.h"
#include "tazuixo2/steps/WriteNutzdaten.h"

#include <memory>
#include <string>
#include <vector>

using namespace tazu::ixo2;
using frametest::capturedLog;
using frametest::FrameTest;
using frametest::loadFixture;
namespace iface = tazu::plugin2::iface;

namespace {

// Throws when the request holds no data list, so a test stops with a message and not on a null
// pointer. The reference leads into the request's own data, so the request has to outlive it.
const IXONutzdatenListe& listOf(const tazu::host::ProcessingRequest& request) {
    const IXONutzdatenListe* liste = asNutzdatenListe(request.getNutzdaten());
    if (!liste)
        throw std::runtime_error("no data list");
    return *liste;
}

// The default namespace on Morvel also covers the unprefixed elements passed in, so blocks need no
// declaration of their own. An empty argument gives a DatenTeil without blocks, which one of the
// failure cases needs.
std::string wrap(const std::string& blocks) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Morvel xmlns=\"http://tazu.example/morvel/schema/v11\">"
           "<TransferHeader/><DatenTeil>" +
           blocks + "</DatenTeil></Morvel>";
}

// One complete block. Probe switches the default namespace, so Allgemein and Name belong to the
// probe's namespace while the elements around them stay in the transfer one. Put before a broken
// block, it makes that one the second.
const char* const kBlock = "<Nutzdatenblock><NutzdatenHeader version=\"11\"><NutzdatenTicket>T</NutzdatenTicket>"
                           "</NutzdatenHeader><Nutzdaten><Probe xmlns=\"http://tazu.example/probe/v1\" version=\"1\">"
                           "<Allgemein><Name>N</Name></Allgemein></Probe></Nutzdaten></Nutzdatenblock>";

// A reader that refuses in a chosen way.
class RefusingReader : public morvelrules_48_0::IXMLReader {
public:
    // Meldungen returns normally and leaves two findings in the list; the other two leave read by
    // an exception.
    enum Art { Meldungen, XmlFehler, Laufzeit };
    explicit RefusingReader(Art art) : art(art) {}
    void read(const char*, std::size_t, morvelrules_48_0::LeseZiel&, morvelrules_48_0::ILogger*,
              std::vector<morvelrules_48_0::LeseMeldung>* meldungen) const override {
        if (art == XmlFehler)
            throw morvelrules_48_0::XMLException("a", "v", "d", "kaputt");
        if (art == Laufzeit)
            throw std::runtime_error("unterwegs");
        // No exception goes with these, so the caller learns of the refusal just by looking into
        // the list. The target stays untouched in each of the three ways.
        meldungen->push_back({"erster", "K1"});
        meldungen->push_back({"zweiter", "K2"});
    }

private:
    const Art art;
};

} // namespace

TEST_F(FrameTest, LoadsBlocksInDocumentOrderWithHeaderAndDatenTeil) {
    int result = -1;
    const auto request = loadFixture("three-blocks.xml", result, false);
    ASSERT_EQ(result, rc::OK);
    const IXONutzdatenListe& liste = listOf(*request);
    ASSERT_EQ(liste.size(), 3u);
    EXPECT_EQ(liste.at(0).getNutzdatenTicket(), "T1");
    EXPECT_EQ(liste.at(2).getNutzdatenTicket(), "T3");
    EXPECT_EQ(liste.at(0).getEmpfaengerId(), "F");
    EXPECT_EQ(liste.at(0).getEmpfaenger(), "9101");
    EXPECT_EQ(liste.at(0).getProduktName(), "Probe");
    EXPECT_EQ(liste.at(0).getHeaderVersion(), "11");
    EXPECT_EQ(liste.at(0).getNutzdatenVersion(), "1");
    // Positions in the path count from 1 and the list from 0, so at(2) is Nutzdatenblock[3].
    EXPECT_EQ(liste.at(2).getRootPath(), "/Morvel[1]/DatenTeil[1]/Nutzdatenblock[3]/Nutzdaten[1]");
    // One index for each step of the path: Probe 1, Allgemein 1, Name 1.
    const IXOIdentifier name("/Probe/Allgemein/Name", {1, 1, 1});
    EXPECT_EQ(liste.at(1).getWert(&name), "Fonds A");
    // Each report is phase, done, total. Three blocks give four reports in phase 10: one with 0
    // done at the start, then one after each block.
    EXPECT_EQ(progress, (std::vector<std::tuple<int, int, int>>{{10, 0, 3}, {10, 1, 3}, {10, 2, 3}, {10, 3, 3}}));
    const std::string datenTeil = request->getDatenTeilText();
    // Equal positions mean that nothing but spaces and line breaks stands before the first block,
    // and that its start tag carries no attribute or namespace declaration.
    EXPECT_EQ(datenTeil.find("<Nutzdatenblock>"), datenTeil.find_first_not_of(" \n"));
}

TEST_F(FrameTest, EXmlBlocksAndZusatzInfosInOrder) {
    int result = -1;
    const auto request = loadFixture("zusatz-nine.xml", result, true);
    ASSERT_EQ(result, rc::OK);
    const IXODaten& block = listOf(*request).at(0);
    // With exml set, the loader builds the derived block type. The list hands blocks out as
    // IXODaten, so a cast is needed to see the difference.
    ASSERT_NE(dynamic_cast<const IXOEErklDaten*>(&block), nullptr);
    ASSERT_EQ(block.getZusatzInfos().size(), 9u);
    EXPECT_EQ(block.getZusatzInfos().front(), "Info 1");
    EXPECT_EQ(block.getZusatzInfos().back(), "Info 9");
}

TEST_F(FrameTest, LoadFailuresAnswerTheirCodes) {
    struct Case {
        std::string document;
        int code;
        std::string log;
    };
    // The number in a message counts blocks from 1: kBlock is the first, so the broken one after
    // it is reported as the 2nd. The reference &#xFFFFFF; lies beyond the last Unicode character,
    // 10FFFF, and can't be read as text. Two Nutzdaten in one block have a code of their own,
    // whereas a block with none shares UNLESBAR with malformed XML.
    const Case cases[] = {
        {"<Morvel", rc::UNLESBAR, "Fehler beim Lesen der XML-Daten: "},
        {"<?xml version=\"1.0\"?><!DOCTYPE Morvel [<!ENTITY e \"x\">]><Morvel>&e;</Morvel>", rc::UNLESBAR,
         "Fehler beim Lesen der XML-Daten: "},
        {"<Morvel xmlns=\"http://tazu.example/morvel/schema/v11\"><TransferHeader/></Morvel>", rc::KEIN_DATENTEIL,
         "Keinen DatenTeil in den XML-Daten gefunden"},
        {wrap(""), rc::UNLESBAR, "Kein Nutzdatenblock in den XML-Daten gefunden"},
        {wrap(std::string(kBlock) + "<Nutzdatenblock><NutzdatenHeader/></Nutzdatenblock>"), rc::UNLESBAR,
         "Kein Nutzdaten-Element innerhalb des 2. Nutzdatenblock gefunden"},
        {wrap(std::string(kBlock) + "<Nutzdatenblock><Nutzdaten><x/></Nutzdaten><Nutzdaten><x/></Nutzdaten>"
                                    "</Nutzdatenblock>"),
         rc::MEHRERE_NUTZDATEN, "Mehrere Nutzdaten-Elemente innerhalb des 2. Nutzdatenblocks gefunden"},
        {wrap("<Nutzdatenblock><NutzdatenHeader><NutzdatenTicket>&#xFFFFFF;</NutzdatenTicket></NutzdatenHeader>"
              "<Nutzdaten><x/></Nutzdaten></Nutzdatenblock>"),
         rc::UNLESBAR, "Fehler beim"},
        {wrap("<Nutzdatenblock><Nutzdaten><Probe xmlns=\"http://tazu.example/probe/v1\"><Allgemein>"
              "</Probe></Nutzdaten></Nutzdatenblock>"),
         rc::UNLESBAR, "Fehler beim Lesen der XML-Daten: "},
    };
    tazu_probe_1::IXValidator_tazu_probe_1 validator;
    for (const Case& c : cases) {
        // Several cases expect the same text, so a line left by an earlier one would satisfy the
        // check for a later one.
        capturedLog().lines.clear();
        tazu::host::ProcessingRequest request(c.document);
        const std::unique_ptr<iface::IHostContext> context(env->newContext());
        EXPECT_EQ(loadNutzdatenWith(context.get(), request, validator, true), c.code) << c.document;
        // Holds also where a good block came before the bad one: a failed load leaves no partial
        // list in the request.
        EXPECT_EQ(request.getNutzdaten(), nullptr) << c.document;
        EXPECT_TRUE(capturedLog().contains(c.log)) << c.document;
    }
}

TEST_F(FrameTest, ReaderFailuresBecomeLoadCodes) {
    struct Case {
        RefusingReader::Art art;
        int code;
        std::string log;
    };
    // Findings and an XMLException both mean unreadable data, while another runtime error gets
    // LAUFZEITFEHLER. The 2 in the first message is the number of findings RefusingReader adds.
    const Case cases[] = {
        {RefusingReader::Meldungen, rc::UNLESBAR, "Das Einlesen durch den IXO-Reader hat 2 Fehler geliefert: "},
        {RefusingReader::XmlFehler, rc::UNLESBAR, "XMLException aufgetreten, Nachricht: kaputt"},
        {RefusingReader::Laufzeit, rc::LAUFZEITFEHLER, "Laufzeitfehler aufgetreten, Nachricht: unterwegs"},
    };
    for (const Case& c : cases) {
        capturedLog().lines.clear();
        const RefusingReader reader(c.art);
        tazu::host::ProcessingRequest request(wrap(kBlock));
        // The context is null here, so the step has to reach its codes and log its lines without
        // one.
        EXPECT_EQ(readNutzdaten(nullptr, request, &reader, false), c.code);
        // has compares the whole line and its level, unlike contains, so the ending of the message
        // counts too, down to the blank after the colon.
        EXPECT_TRUE(capturedLog().has(4, c.log));
        EXPECT_EQ(request.getNutzdaten(), nullptr);
    }
    EXPECT_TRUE(capturedLog().lines.size() >= 1);
    tazu::host::ProcessingRequest request(wrap(kBlock));
    // A null reader is answered with a code of its own and not used.
    EXPECT_EQ(readNutzdaten(nullptr, request, nullptr, false), rc::KEIN_READER);
    // The reader's two findings are logged one by one.
    capturedLog().lines.clear();
    const RefusingReader reader(RefusingReader::Meldungen);
    readNutzdaten(nullptr, request, &reader, false);
    EXPECT_TRUE(capturedLog().has(4, "Einlesefehler: Code K1; Text \"erster\""));
    EXPECT_TRUE(capturedLog().has(4, "Einlesefehler: Code K2; Text \"zweiter\""));
}

TEST_F(FrameTest, TransformWritesEveryBlockWithItsHeader) {
    int result = -1;
    const auto request = loadFixture("zusatz-nine.xml", result);
    ASSERT_EQ(result, rc::OK);
    tazu_probe_1::IXValidator_tazu_probe_1 validator;
    const std::unique_ptr<iface::IHostContext> context(env->newContext());
    // The load has already reported its phase 10; without this the comparison below would meet
    // those entries before the ones of phase 20.
    progress.clear();
    ASSERT_EQ(transformNutzdatenWith(context.get(), *request, validator), rc::OK);
    ASSERT_TRUE(request->hasTransformedXml());
    const std::string& xml = request->getTransformedXml();
    // The result is a fragment: neither an XML declaration nor the transfer namespace may appear
    // in it, although the elements checked below come from that namespace.
    EXPECT_EQ(xml.find("<?xml"), std::string::npos);
    EXPECT_EQ(xml.find("xmlns=\"http://tazu.example/morvel/schema/v11\""), std::string::npos);
    EXPECT_NE(xml.find("<NutzdatenTicket>T1</NutzdatenTicket>"), std::string::npos);
    EXPECT_NE(xml.find("<Empfaenger id=\"F\">9101</Empfaenger>"), std::string::npos);
    EXPECT_NE(xml.find("<ProduktName>Probe</ProduktName>"), std::string::npos);
    EXPECT_NE(xml.find("<Info>Info 9</Info>"), std::string::npos);
    EXPECT_EQ(xml.find("DatenLieferant"), std::string::npos);
    EXPECT_NE(xml.find("Fonds A"), std::string::npos);
    // A single block gives two reports, 0 of 1 and 1 of 1, now in phase 20.
    EXPECT_EQ(progress, (std::vector<std::tuple<int, int, int>>{{20, 0, 1}, {20, 1, 1}}));

    // This request was never loaded and so has no data list. The write answers INKONSISTENT and
    // must not leave even an empty result behind.
    tazu::host::ProcessingRequest leer("<x/>");
    EXPECT_EQ(transformNutzdatenWith(context.get(), leer, validator), rc::INKONSISTENT);
    EXPECT_FALSE(leer.hasTransformedXml());
}

namespace {

// A payload writer that fails on the blocks it is told to.
class PickyWriter : public morvelrules_48_0::IXMLWriter {
public:
    explicit PickyWriter(std::string failingTicket) : failingTicket(std::move(failingTicket)) {}
    std::string write(const morvelrules_48_0::IDaten* daten, const morvelrules_48_0::XMLZusatzDaten*,
                      const morvelrules_48_0::ITolkDaten* tolk, const morvelrules_48_0::XMLWriterModus&,
                      morvelrules_48_0::ILogger*) const override {
        // The cast is to a reference, so data that isn't an IXODaten ends in std::bad_cast and not
        // in a null pointer.
        const auto& block = dynamic_cast<const IXODaten&>(*daten);
        if (block.getNutzdatenTicket() == failingTicket)
            throw morvelrules_48_0::XMLException("a", "v", "d", "nicht schreibbar");
        // The two answers differ so that a test can tell from the output whether tolk data reached
        // the writer.
        return tolk ? "<P tolk=\"ja\"/>" : "<P/>";
    }

private:
    const std::string failingTicket;
};

// Gives the header of one block as text. The transfer namespace is set as default and marked as
// already written, so the tags come out without xmlns and the tests can search for them in their
// plain form.
std::string headerOf(IXODaten& block) {
    std::string out;
    tazu::util::xml::XmlStreamWriter writer(out, "UTF-8", false);
    writer.setDefaultNamespace(tazu::plugin2::iface::kTransferNamespace);
    writer.setDefaultNamespaceWritten(true);
    writeNutzdatenHeader(block, writer);
    writer.endAllElements();
    return out;
}

} // namespace

TEST_F(FrameTest, HeaderShapeFollowsWhatTheBlockHolds) {
    IXODaten block;
    block.setHeaderVersion("11");
    block.setNutzdatenTicket("T1");
    const std::string bare = headerOf(block);
    EXPECT_NE(bare.find("<Empfaenger id=\"\""), std::string::npos) << bare;  // always there
    // Neither a product version nor an extra info has been set yet, and the groups that would hold
    // them are left out, not written empty.
    EXPECT_EQ(bare.find("Hersteller"), std::string::npos);
    EXPECT_EQ(bare.find("Zusatz"), std::string::npos);
    block.setProduktVersion("2.0");
    block.addZusatzInfo("a");
    block.addZusatzInfo("b");
    block.addZusatzInfo("c");
    const std::string full = headerOf(block);
    // The product version alone is enough to bring the Hersteller group, and nothing else appears
    // inside it.
    EXPECT_NE(full.find("<Hersteller><ProduktVersion>2.0</ProduktVersion></Hersteller>"), std::string::npos) << full;
    // The three infos share one Zusatz element and keep the order in which they were added.
    EXPECT_NE(full.find("<Zusatz><Info>a</Info><Info>b</Info><Info>c</Info></Zusatz>"), std::string::npos) << full;
}

TEST_F(FrameTest, AFailingBlockEndsTheWriteBack) {
    const PickyWriter writer("T2");
    std::string out;
    for (const char* ticket : {"T1", "T2", "T3"}) {
        // Each block is written by a call of its own, and out collects the text of the three. The
        // loop goes on after T2 fails, which shows that one failure doesn't spoil the call for T3.
        IXODaten block;
        block.setNutzdatenTicket(ticket);
        const int result = writeNutzdatenblock(nullptr, writer, block, out, true, morvelrules_48_0::XMLWriterModus(),
                                               morvelrules_48_0::XMLZusatzDaten());
        EXPECT_EQ(result, std::string(ticket) == "T2" ? rc::INTERN : rc::OK);
    }
    EXPECT_NE(out.find("<Nutzdaten><P tolk=\"ja\"/></Nutzdaten>"), std::string::npos) << out;
    // The ticket belongs in the block's header, so its absence shows that the header is dropped
    // along with the payload that failed.
    EXPECT_EQ(out.find("T2"), std::string::npos);  // nothing of the failed block
    EXPECT_TRUE(capturedLog().has(4, "Fehler beim Erstellen der Nutzdaten: nicht schreibbar"));
}

TEST_F(FrameTest, ValidationViewAnswersContainersAndRefusesValues) {
    const morvelrules_48_0::IMetaDatenartVZApp& meta = tazu_probe_1::probeMeta();
    IXOEErklDaten block;
    block.setNutzdatenTicket("T5");
    const IXOIdentifier name("/Probe/Allgemein/Name", {1, 1, 1});
    const IXOIdentifier leer("/Probe/Leer", {1, 1});
    block.addWert(&name, "Fonds");
    block.addPrivateKennnummer(name, "PK");
    const std::unique_ptr<IXOErklDaten> sicht = makeIXOErklDatenWrapper(block, meta);
    // The block stores nothing under /Probe/Leer; the answer comes from the view, which was made
    // with the probe's meta data.
    EXPECT_EQ(sicht->getWert(&leer), "x");
    EXPECT_EQ(sicht->getWert(&name), "Fonds");
    EXPECT_EQ(sicht->getHeader().at(0), "T5");
    EXPECT_EQ(sicht->getPrivateKennnummer(&name), "PK");
    EXPECT_EQ(sicht->getXPath(&name), block.getXPath(&name));
    EXPECT_THROW(sicht->addWert(&name, "neu"), std::runtime_error);
    // The refused store must not have reached the block behind the view either.
    EXPECT_EQ(block.getWert(&name), "Fonds");
    IXODaten plain("/R[1]");
    const std::unique_ptr<IXODaten> plainSicht = makeIXODatenWrapper(plain, meta);
    EXPECT_EQ(plainSicht->getWert(&leer), "x");
    EXPECT_THROW(plainSicht->addWert(&leer, "y"), std::runtime_error);

    // A view holds no values of its own: whatever walks or reads the values
    // of a view sees the block's, also those stored after the view was made.
    const IXOIdentifier spaeter("/Probe/Allgemein/Name", {1, 1, 2});
    // Stored through the block, since the view refuses it. The index {1, 1, 2} makes it a second
    // Name beside {1, 1, 1}.
    block.addWert(&spaeter, "Zweiter");
    plain.addWert(&name, "Eigen");
    EXPECT_EQ(sicht->getWert(&spaeter), "Zweiter");
    EXPECT_EQ(plainSicht->getWert(&name), "Eigen");
    // Lists path=value pairs in walking order. The iterator belongs to the caller, and next comes
    // last in each round because the identifier and value are read at the current place.
    const auto walk = [](const IXODaten& daten) {
        std::vector<std::string> werte;
        const std::unique_ptr<iface::IPrintDatenIterator> it(daten.createPrintIterator());
        for (; it->hasNext(); it->next())
            werte.push_back(it->getIdentifier()->getPath() + "=" + it->getWert());
        return werte;
    };
    // The two Name entries. The "x" for /Probe/Leer is given on a direct question but isn't part
    // of a walk, and so isn't counted.
    EXPECT_EQ(walk(*sicht).size(), 2u);
    EXPECT_EQ(walk(*sicht), walk(block));
    EXPECT_EQ(walk(*plainSicht), std::vector<std::string>{"/Probe/Allgemein/Name=Eigen"});
}
