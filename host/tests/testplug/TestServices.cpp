/*
 * Turns directives carried in a test payload into findings, so that a fixture decides what the
 * host gets to see. Loading parses the transfer XML into blocks and hangs them on the request as a
 * TestNutzdaten; transforming and processing fetch that object back from the request, so both need
 * a successful load first. Processing walks the directives of each block, reports to the collector
 * and condenses the counts into one return code. The remaining services answer from fixed tables:
 * two compressed schemas, a key-value map and two select lists.
 */
#include "TestServices.h"

#include "tazu/plugin2/iface/HostFactories.h"

#include <cstdlib>
#include <zlib.h>

namespace testplug {

// A function-local static is built on first use, so the counter is ready however early the first
// service is made, and its initialisation is thread-safe.
std::atomic<int>& liveServices() {
    static std::atomic<int> n{0};
    return n;
}

std::atomic<int>& liveNutzdaten() {
    static std::atomic<int> n{0};
    return n;
}

namespace {

// The factory is looked up anew for each message. Without a factory, or when it yields no logger,
// the text is dropped silently.
void log(int level, const std::string& text) {
    if (auto factory = iface::getFactory<iface::LoggerFactory>(iface::FactoryLogger))
        if (iface::IHostLogger* logger = factory())
            logger->log(level, "testplug  " + text);
}

// A missing attribute reads as an empty string, so callers that pass the result to atoi get 0 for
// it. Use has() where absent and empty must differ.
std::string attr(const Directive& d, const char* name) {
    const auto it = d.attributes.find(name);
    return it == d.attributes.end() ? std::string() : it->second;
}

bool has(const Directive& d, const char* name) {
    return d.attributes.count(name) != 0;
}

// Optional fields are set only if the directive names them, so an entry keeps its own defaults for
// the rest, while an attribute given as empty is still passed on. Rule id, message id and text are
// set in either case, empty when absent.
void fill(iface::IResultEntry& e, const Directive& d, const TestBlock& block) {
    e.setTicket(block.ticket);
    if (has(d, "feld"))
        e.setFeldpfad(attr(d, "feld"));
    if (has(d, "letzter"))
        e.setLetzterIndex(attr(d, "letzter"));
    if (has(d, "erster"))
        e.setErsterIndex(attr(d, "erster"));
    if (has(d, "zeile"))
        e.setVordruckZeilennummer(attr(d, "zeile"));
    e.setIndexfelder(d.indexfelder);
    if (has(d, "usb"))
        e.setUsb(attr(d, "usb"));
    if (has(d, "kennnummer"))
        e.setPrivateKennnummer(attr(d, "kennnummer"));
    e.setRegelId(attr(d, "regel"));
    e.setMeldungsId(attr(d, "meldung"));
    e.setMeldungstext(attr(d, "text"));
}

// The plain text stays beside its zlib stream because resolveSchema reports the inflated length
// from it.
struct Schema {
    std::string name;
    std::string text;
    std::vector<unsigned char> stream;
};

// Filled once on the first call and constant afterwards, which keeps the stream pointers given out
// by resolveSchema valid.
const std::vector<Schema>& schemas() {
    static const std::vector<Schema> all = [] {
        std::vector<Schema> s = {
            // Accepts any Morvel document: the test documents show what the
            // plug-in reports, the host's schema step is tested on vaultplug.
            // Only a root element other than Morvel is refused.
            {"testdatenart_root.xsd",
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"\n"
             "           targetNamespace=\"http://tazu.example/morvel/schema/v11\">\n"
             "  <xs:include schemaLocation=\"../Basis/th000011_extern.xsd\"/>\n"
             "  <xs:include schemaLocation=\"./testdatenart_nutzdaten.xsd\"/>\n"
             "  <xs:element name=\"Morvel\">\n"
             "    <xs:complexType>\n"
             "      <xs:sequence>\n"
             "        <xs:any processContents=\"skip\" minOccurs=\"0\" maxOccurs=\"unbounded\"/>\n"
             "      </xs:sequence>\n"
             "      <xs:anyAttribute processContents=\"skip\"/>\n"
             "    </xs:complexType>\n"
             "  </xs:element>\n"
             "</xs:schema>\n",
             {}},
            {"testdatenart_nutzdaten.xsd",
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">\n"
             "  <xs:element name=\"Test\"/>\n"
             "</xs:schema>\n",
             {}},
        };
        for (Schema& one : s) {
            // compressBound gives the worst-case size for the buffer; compress then overwrites
            // length with the bytes really written.
            uLongf length = compressBound(static_cast<uLong>(one.text.size()));
            one.stream.resize(length);
            compress(one.stream.data(), &length, reinterpret_cast<const Bytef*>(one.text.data()),
                     static_cast<uLong>(one.text.size()));
            // Trims the buffer to the written bytes, since resolveSchema takes the compressed
            // length from the size of this vector.
            one.stream.resize(length);
        }
        return s;
    }();
    return all;
}

} // namespace

// Returns 0 only once the parsed blocks are attached to the request. Unreadable XML and a transfer
// without blocks both give 610301006, a missing DatenTeil tag 610301252.
int TestDataProcessingService::loadNutzdaten(iface::IProcessingRequest& request, iface::IResultCollector*) {
    log(2, "Lese DatenTeil...");
    const std::string& xml = request.getTransferXml();
    std::vector<TestBlock> blocks;
    std::string error;
    if (!readTestTransfer(xml, blocks, error)) {
        log(4, "Fehler beim Lesen der XML-Daten: " + error);
        return 610301006;
    }
    // The tags are searched as literal text, so a DatenTeil start tag with attributes or a
    // namespace prefix is not found.
    const auto open = xml.find("<DatenTeil>");
    const auto close = xml.find("</DatenTeil>");
    if (open == std::string::npos || close == std::string::npos)
        return 610301252;
    // 11 is the length of the start tag, so only the content between the tags is passed on: with
    // open at 100 and close at 150 it starts at 111 and is 39 bytes long. This happens before the
    // check for blocks, so a transfer without any has its DatenTeil set although the load fails.
    request.setDatenTeil(xml.data() + open + 11, close - open - 11);
    if (blocks.empty())
        return 610301006;
    // Progress is optional: without a factory the pointer stays null and both the loop and the
    // final report are skipped.
    auto progressFactory = iface::getFactory<iface::ProgressFactory>(iface::FactoryProgress);
    std::unique_ptr<iface::IProgress> progress(progressFactory ? progressFactory(getContext()) : nullptr);
    // Counted before the blocks are moved away below, because the closing report still needs the
    // number. Three blocks give the reports 0, 1 and 2 of 3, then 3 of 3.
    const int n = static_cast<int>(blocks.size());
    for (int i = 0; progress && i < n; ++i)
        progress->report(10, i, n);
    request.setNutzdaten(new TestNutzdaten(std::move(blocks)));
    if (progress)
        progress->report(10, n, n);
    return 0;
}

int TestDataProcessingService::loadNutzdatenVariant(iface::IProcessingRequest& request,
                                                    iface::IResultCollector* collector) {
    return loadNutzdaten(request, collector);
}

// Writes one skeleton block per loaded block, with its ticket and an empty Nutzdaten element;
// directives do not show up in the result.
int TestDataProcessingService::transformNutzdaten(iface::IProcessingRequest& request, iface::IDefdaten*,
                                                  iface::IResultCollector*) {
    // dynamic_cast also yields null for a null pointer, so a request that was never loaded and one
    // holding another type of data both end in 610001017.
    const auto* data = dynamic_cast<const TestNutzdaten*>(request.getNutzdaten());
    if (!data)
        return 610001017;
    std::string out;
    for (const TestBlock& b : data->blocks)
        out += "<Nutzdatenblock><NutzdatenHeader><NutzdatenTicket>" + b.ticket +
               "</NutzdatenTicket></NutzdatenHeader><Nutzdaten/></Nutzdatenblock>";
    request.setTransformedXml(out);
    return 0;
}

// Directives run in payload order, block by block, and none of them stops the run. An unknown kind
// is ignored.
int TestDataProcessingService::processNutzdaten(iface::IProcessingRequest& request, iface::IDefdaten* defdaten,
                                                iface::IResultCollector& collector) {
    const auto* data = dynamic_cast<const TestNutzdaten*>(request.getNutzdaten());
    if (!data)
        return 610001017;
    const iface::IProcessingParameters& params = request.getParameters();
    int errors = 0, hints = 0, forced = 0;
    for (const TestBlock& block : data->blocks) {
        // Replaces the recipient in the transfer header by the text found under the first two
        // digits, so "9198" looks up 91. The header belongs to the whole request: with several
        // such blocks the last one decides.
        if (block.empfaengerId == "F" && defdaten) {
            std::string kuerzel;
            defdaten->getTextwert(kuerzel, std::atoi(block.empfaenger.substr(0, 2).c_str()));
            params.getTransferHeader().setEmpfaenger(kuerzel);
            params.getTransferHeader().setEmpfaengerId("L");
        }
        for (const Directive& d : block.directives) {
            if (d.kind == "Fehler" || d.kind == "Hinweis") {
                const bool hint = d.kind == "Hinweis";
                // A hint nobody asked for is neither reported nor counted, so a payload of such
                // hints alone returns 0.
                if (hint && !params.isHinweisRequested())
                    continue;
                // The entry is handed to the collector by reference and deleted here right after,
                // so this function owns what createEntry returns.
                iface::IResultEntry* entry = collector.createEntry();
                fill(*entry, d, block);
                hint ? collector.addHint(*entry) : collector.addError(*entry);
                delete entry;
                ++(hint ? hints : errors);
            } else if (d.kind == "Formal") {
                collector.addFormalError(block.ticket, attr(d, "feld"), "", attr(d, "erster"), "", {}, "", "",
                                         "formalePruefung", "kontextLeer", attr(d, "text"));
                ++errors;
            } else if (d.kind == "Coded") {
                collector.addCodedError(block.ticket, std::atoi(attr(d, "code").c_str()), attr(d, "text"));
                ++errors;
            } else if (d.kind == "Block") {
                collector.addBlockError(block.ticket, std::atoi(attr(d, "code").c_str()));
                ++errors;
            } else if (d.kind == "Ergebnis") {
                // The last Ergebnis directive wins. A missing or non-numeric code reads as 0,
                // which means nothing is forced.
                forced = std::atoi(attr(d, "code").c_str());
                log(4, "Ergebnis " + attr(d, "code") + " vorgegeben");
            } else if (d.kind == "Einstellung" || d.kind == "Finanzamt" || d.kind == "Teilvalidierung" ||
                       d.kind == "Druck") {
                // Report what the plug-in sees of the host, as a hint.
                std::string text;
                // Each branch only builds a text; the shared code below turns it into a hint.
                if (d.kind == "Einstellung") {
                    auto factory = iface::getFactory<iface::SettingsFactory>(iface::FactorySettings);
                    iface::ISettingsObject* settings = factory ? factory(getContext()) : nullptr;
                    std::string value;
                    // A getString result of 0 means the setting was found. Otherwise, or without a
                    // settings object, the text reads key=<unbekannt>.
                    text = attr(d, "key") + "=" +
                           (settings && settings->getString(attr(d, "key"), value) == 0 ? value : "<unbekannt>");
                } else if (d.kind == "Finanzamt") {
                    // Without defdaten each number is reported as unknown.
                    const bool known = defdaten && defdaten->getZahlwert(std::atoi(attr(d, "nummer").c_str()));
                    text = attr(d, "nummer") + (known ? " bekannt" : " unbekannt");
                } else if (d.kind == "Druck") {
                    text = std::string("print=") + (params.isPrintRequested() ? "1" : "0") +
                           " vorschau=" + (params.isVorschau() ? "1" : "0") +
                           " nameonly=" + (params.isPdfNameOnly() ? "1" : "0") + " pdf=" + params.getPdfFileName();
                } else {
                    // Gives for example "teil /A /B testfall" for a partial validation of the
                    // fields /A and /B.
                    text = params.isTeilvalidierung() ? "teil" : "voll";
                    for (const std::string& f : params.getTeilvalidierungsFelder())
                        text += " " + f;
                    text += params.isTestfall() ? " testfall" : " echtfall";
                }
                // Unlike a Hinweis directive, this hint is added without asking
                // isHinweisRequested, so the answer reaches the test in either case.
                iface::IResultEntry* entry = collector.createEntry();
                entry->setTicket(block.ticket);
                entry->setMeldungstext(text);
                collector.addHint(*entry);
                delete entry;
                ++hints;
            }
        }
    }
    // A forced code overrides the counts, even when errors were reported.
    if (forced)
        return forced;
    // Errors outrank hints: one error and five hints give 610001002, hints alone 610001003,
    // neither 0.
    return errors ? 610001002 : hints ? 610001003 : 0;
}

// Printing never succeeds here; the code only tells whether an engine was passed.
int TestDataProcessingService::printNutzdaten(iface::IProcessingRequest&, iface::IDefdaten*,
                                              tazu::print2::IPrintEngine* engine) {
    return engine ? 610001863 : 610001032;
}

TestProcessingInfoService::TestProcessingInfoService(iface::IHostContext* context) : OwningService(context) {
    values_ = {{"isBetaVersion", "false"},
               {"datenArt", "TestDatenart"},
               {"allowPrinting", "false"},
               {"maxInputSize", "1000"}};
}

// For an unknown key value is left as the caller had it.
bool TestProcessingInfoService::getValue(const std::string& key, std::string& value) const {
    const auto it = values_.find(key);
    if (it == values_.end())
        return false;
    value = it->second;
    return true;
}

// emplace adds new keys only, so a key that already has a value, such as those from the
// constructor, keeps it.
void TestProcessingInfoService::setValue(const std::string& key, const std::string& value) {
    values_.emplace(key, value);
}

TestSchemaResolverService::TestSchemaResolverService(iface::IHostContext* context) : OwningService(context) {}

bool TestSchemaResolverService::getRootSchemaName(std::string& name) const {
    name = "testdatenart_root.xsd";
    return true;
}

// False tells the caller that there is just the root schema; name stays untouched.
bool TestSchemaResolverService::getSecondSchemaName(std::string&) const {
    return false;
}

// The name must match the table exactly, so a leading "./" as in the root schema's include finds
// nothing. The stream points into the static table and must not be freed by the caller. For an
// unknown name only inflatedLength is set, to 0.
bool TestSchemaResolverService::resolveSchema(const std::string& name, const unsigned char*& stream,
                                              std::uint32_t& inflatedLength, std::uint32_t& compressedLength) const {
    inflatedLength = 0;
    for (const Schema& s : schemas())
        if (s.name == name) {
            stream = s.stream.data();
            inflatedLength = static_cast<std::uint32_t>(s.text.size());
            compressedLength = static_cast<std::uint32_t>(s.stream.size());
            return true;
        }
    return false;
}

std::string TestSchemaResolverService::getDescription() const {
    return "TestDatenart (2.0-1)";
}

std::string TestSchemaResolverService::getAnnotation() const {
    return std::string();
}

// An empty key asks for both lists at once. A key without a list of its own here returns 610001008
// and leaves xml unchanged.
int TestSelectListService::getSelectList(const std::string& feldkennung, std::string& xml) {
    const std::string a = "<AuswahlListe><Feldkennung>/Test/Farbe</Feldkennung><ListenElement>rot</ListenElement>"
                          "<ListenElement>gruen</ListenElement></AuswahlListe>";
    // The second element is empty on purpose of the data: a list may carry a blank choice beside
    // "eins".
    const std::string b = "<AuswahlListe><Feldkennung>/Test/Liste</Feldkennung><ListenElement>eins</ListenElement>"
                          "<ListenElement/></AuswahlListe>";
    std::string lists;
    if (feldkennung.empty())
        lists = a + b;
    else if (feldkennung == "/Test/Liste")
        lists = b;
    else
        return 610001008;
    xml = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TazuGetAuswahlListen xmlns=\"") +
          iface::kAuswahlListenNamespace + "\">" + lists + "</TazuGetAuswahlListen>\n";
    return 0;
}

} // namespace testplug
