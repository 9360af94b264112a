// Loading hears each payload's parse events from the query pass instead of
// parsing the payload's bytes a second time. Whatever the payload, a load
// must give what a load that reads every payload's bytes gives: the same
// code, blocks, values and log lines in the same order.
#include "FrameTestSupport.h"

#include "ruleruntime/meta/EXMLReader.h"
#include "tazuixo2/model/IXOEErklDaten.h"
#include "tazuixo2/model/IXONutzdatenListe.h"
#include "tazuixo2/steps/ReadNutzdaten.h"
#include "tazuixo2/steps/ResultCodes.h"

#include <sstream>
#include <string>
#include <vector>

using namespace tazu::ixo2;
using frametest::FrameTest;
namespace iface = tazu::plugin2::iface;
namespace mr = morvelrules_48_0;

namespace {

// The same reader without the event-fed read: every payload is parsed from
// its bytes.
class BytesOnly : public mr::IXMLReader {
public:
    // readFed is not overridden here, so the interface's own default answers it and the wrapped
    // reader's event-fed read stays out of reach. That makes this wrapper the reference the other
    // loads are compared with.
    explicit BytesOnly(const mr::IXMLReader& reader) : reader(reader) {}
    void read(const char* data, std::size_t length, mr::LeseZiel& ziel, mr::ILogger* logger,
              std::vector<mr::LeseMeldung>* meldungen) const override {
        reader.read(data, length, ziel, logger, meldungen);
    }

private:
    // Held by reference: the wrapped reader has to outlive the wrapper.
    const mr::IXMLReader& reader;
};

// The same reader, counting the payloads it parses from their bytes.
class CountingBytes : public mr::IXMLReader {
public:
    explicit CountingBytes(const mr::IXMLReader& reader) : reader(reader) {}
    void read(const char* data, std::size_t length, mr::LeseZiel& ziel, mr::ILogger* logger,
              std::vector<mr::LeseMeldung>* meldungen) const override {
        // Counted before the call, so a read that throws is counted too.
        ++bytesRead;
        reader.read(data, length, ziel, logger, meldungen);
    }
    // Passed on to the wrapped reader, so payloads can still be fed from events. Such payloads
    // leave the counter alone; it rises when the loader calls read with the payload's bytes.
    std::unique_ptr<mr::IEventFedRead> readFed(mr::LeseZiel& ziel, mr::ILogger* logger,
                                               std::vector<mr::LeseMeldung>* meldungen) const override {
        return reader.readFed(ziel, logger, meldungen);
    }
    // Mutable because the interface declares read as const.
    mutable int bytesRead = 0;

private:
    const mr::IXMLReader& reader;
};

// Everything a load leaves the host: the code, each block as text, the log.
std::string loadOutcome(const std::string& document, const mr::IXMLReader& reader, bool exml) {
    // The capturing logger is shared by all loads, so it is emptied first. Without that the
    // outcome would also hold the lines of the load before it, and two equal loads would compare
    // as different.
    frametest::CapturingLogger& logger = frametest::capturedLog();
    logger.lines.clear();
    tazu::host::ProcessingRequest request(document);
    std::ostringstream out;
    out << "code " << readNutzdaten(nullptr, request, &reader, exml) << "\n";
    // Without the frame's list the outcome is just the code and the log lines, so loads that fail
    // are still compared by these.
    if (const IXONutzdatenListe* liste = asNutzdatenListe(request.getNutzdaten())) {
        for (std::size_t i = 0; i < liste->size(); ++i) {
            const IXODaten& block = liste->at(i);
            out << "block " << i << " [" << block.getAnhaengeVersion() << "]";
            for (const std::string& item : block.getHeader()) out << " |" << item;
            // The values come in the order of their identifiers. Each line gives the path, the
            // number of indexes and the value.
            for (const auto& [id, wert] : block.getWerte())
                out << "\n  " << id.getPath() << " " << id.getIndices().size() << ":" << wert;
            out << "\n  tolk " << block.getTolkDaten().getTolkId() << " " << block.getTolkDaten().getReferenzIdCount();
            // The cast gives null for a plain block, so the count of private numbers appears for
            // declaration blocks alone.
            if (const auto* erkl = dynamic_cast<const IXOEErklDaten*>(&block))
                out << " private " << erkl->getPrivateKennnummern().size();
            out << "\n";
        }
    }
    // The log goes last and in its recorded order, so a line that moved makes two outcomes differ
    // just as a missing one does.
    for (const auto& [level, text] : logger.lines) out << level << " " << text << "\n";
    return out.str();
}

// The root binds the default namespace and the prefix m. A payload that uses m therefore relies on
// a binding outside its own bytes, which is what the prefix cases below need.
std::string transfer(const std::string& blocks) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Morvel xmlns=\"http://tazu.example/morvel/schema/v11\" "
           "xmlns:m=\"urn:m\"><TransferHeader/><DatenTeil>" +
           blocks + "</DatenTeil></Morvel>";
}

// Both arguments are pasted in without escaping. That lets a case pass a broken character
// reference as ticket, no payload at all, or two payloads in one block.
std::string block(const std::string& ticket, const std::string& nutzdaten) {
    return "<Nutzdatenblock><NutzdatenHeader version=\"11\"><NutzdatenTicket>" + ticket +
           "</NutzdatenTicket><Zusatz><Info>i</Info></Zusatz></NutzdatenHeader>" + nutzdaten + "</Nutzdatenblock>";
}

std::string payload(const std::string& content) {
    return "<Nutzdaten>" + content + "</Nutzdaten>";
}

// Holds what a reader has to carry over faithfully: an escaped character in a value, a repeated
// element that needs its own index, and attributes on a field.
const std::string kProbe =
    "<Probe xmlns=\"urn:p\" version=\"1\"><Allgemein><Name>N &amp; M</Name></Allgemein>"
    "<Anleger><Nr>1</Nr></Anleger><Anleger><Nr alias=\"a\" referenzId=\"r\">2</Nr></Anleger>"
    "</Probe>";

}  // namespace

TEST_F(FrameTest, LoadingFromThePassEventsEqualsReadingEachPayloadsBytes) {
    // No expected text is given: each case is loaded twice and the bytes-only load supplies the
    // expectation. The name serves the trace message.
    const struct {
        const char* name;
        std::string document;
    } cases[] = {
        {"three blocks", transfer(block("T1", payload(kProbe)) + block("T2", payload("\n" + kProbe + "\n")) +
                                  block("T3", payload("<!-- c -->" + kProbe)))},
        {"attachments of a later version",
         transfer(block("T1", payload("<Probe version=\"1\"><Anhaenge version=\"2\"><Anhang><Dateityp>pdf</Dateityp>"
                                      "</Anhang></Anhaenge></Probe>")))},
        {"findings of the reader",
         transfer(block("T1", payload(kProbe)) +
                  block("T2", payload("<Probe><Allgemein x=\"1\"><Name>N</Name></Allgemein></Probe>")))},
        {"a prefix bound outside the payload",
         transfer(block("T1", payload("<m:Probe version=\"1\"><m:a>1</m:a></m:Probe>")))},
        {"a prefix bound outside on an attribute",
         transfer(block("T1", payload("<Probe version=\"1\" m:x=\"1\"><a>1</a></Probe>")))},
        {"schema-instance attributes",
         transfer(block("T1", payload("<Probe xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                                      "xsi:schemaLocation=\"a b\" version=\"1\"><a>1</a></Probe>")))},
        {"two top-level elements", transfer(block("T1", payload(kProbe + kProbe)))},
        {"top-level text", transfer(block("T1", payload("text" + kProbe)))},
        {"white space only", transfer(block("T1", payload("  ")) + block("T2", payload(kProbe)))},
        {"an empty payload", transfer(block("T1", payload(kProbe)) + block("T2", "<Nutzdaten/>"))},
        {"a second payload", transfer(block("T1", payload(kProbe) + payload(kProbe)) + block("T2", payload(kProbe)))},
        {"no payload", transfer(block("T1", "") + block("T2", payload(kProbe)))},
        {"a header value that cannot be decoded",
         transfer(block("T1", payload(kProbe)) + block("T&#;2", payload(kProbe)))},
        {"a tolk id",
         transfer(block("T1", payload("<Probe version=\"1\" tolkId=\"t\"><a referenzId=\"r\">1</a></Probe>")))},
        {"broken inside the second payload",
         transfer(block("T1", payload(kProbe)) + block("T2", payload("<Probe><a></Probe>")))},
        {"a DOCTYPE", "<!DOCTYPE Morvel>" + transfer(block("T1", payload(kProbe)))},
    };
    // A document nested beyond the depth limit inside its payload.
    std::string deep;
    // The 600 elements are all closed again, so the document is well formed and depth is its one
    // peculiarity. With Morvel, DatenTeil, Nutzdatenblock, Nutzdaten and Probe around them the
    // innermost element sits at level 605.
    for (int i = 0; i < 600; ++i) deep += "<e>";
    for (int i = 0; i < 600; ++i) deep += "</e>";
    const std::string tooDeep = transfer(block("T1", payload("<Probe version=\"1\">" + deep + "</Probe>")));

    // Payloads framed in Nutzdaten tags and payloads read as documents, the
    // root in the paths or not, the declaration form of the block or not.
    const mr::EXMLReader framed("Probe", "", false, "", true, false);
    const mr::EXMLReader alone("Probe", "", true, "Probe", false, true);
    // Two readers, each with both values of exml, make four rounds. With 16 cases and the deep
    // document, a round holds 17 comparisons, 68 in all.
    for (const mr::EXMLReader* reader : {&framed, &alone}) {
        const BytesOnly bytes(*reader);
        for (const bool exml : {true, false}) {
            for (const auto& c : cases) {
                SCOPED_TRACE(std::string(c.name) + (reader == &framed ? " framed" : " alone") + (exml ? " exml" : ""));
                // The order in which the two arguments are evaluated does not matter, since each
                // load clears the log first and returns its outcome as a string of its own.
                EXPECT_EQ(loadOutcome(c.document, *reader, exml), loadOutcome(c.document, bytes, exml));
            }
            SCOPED_TRACE("too deep");
            EXPECT_EQ(loadOutcome(tooDeep, *reader, exml), loadOutcome(tooDeep, bytes, exml));
        }
    }
}

TEST_F(FrameTest, PayloadsAreParsedFromTheirBytesOnlyWhereTheirEventsCouldDiffer) {
    const mr::EXMLReader reader("Probe", "", true, "Probe", false, true);
    // Expected counts. Plain payloads are fed from the pass, line breaks around them included, and
    // give 0. A prefix bound on the root is unknown to the payload's own bytes, so that payload is
    // read again, but its plain neighbour is not: 1 for two blocks. Two top-level elements are
    // fine as events yet do not form one document, so this gives 1 as well.
    const struct {
        const char* name;
        std::string document;
        int bytesRead;
    } cases[] = {
        {"plain payloads", transfer(block("T1", payload(kProbe)) + block("T2", payload("\n" + kProbe + "\n"))), 0},
        {"a prefix bound outside",
         transfer(block("T1", payload("<m:Probe version=\"1\"/>")) + block("T2", payload(kProbe))), 1},
        {"two top-level elements", transfer(block("T1", payload(kProbe + kProbe))), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new wrapper for each case, so its count starts at 0.
        const CountingBytes counting(reader);
        // The outcome is dropped here; the test above compares it.
        loadOutcome(c.document, counting, false);
        EXPECT_EQ(counting.bytesRead, c.bytesRead);
    }
}
