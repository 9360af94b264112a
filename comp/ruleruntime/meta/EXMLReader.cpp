#include "ruleruntime/meta/EXMLReader.h"

#include <exception>
#include <locale>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/util/XMLException.hpp>

#include "ruleruntime/meta/IDaten.h"
#include "ruleruntime/meta/IDatenIterator.h"
#include "ruleruntime/meta/IIdentifier.h"
#include "ruleruntime/meta/ILogger.h"
#include "ruleruntime/meta/ISteuerungsInformation.h"
#include "ruleruntime/meta/MemBufSequenceInputSource.h"
#include "ruleruntime/meta/XMLException.h"
#include "ruleruntime/meta/XmlText.h"
#include "xmltext/XercesText.h"

namespace morvelrules_48_0 {

namespace xc = XERCES_CPP_NAMESPACE;

namespace {

const char kStartTag[] = "<Nutzdaten>";
const char kEndTag[] = "</Nutzdaten>";

// Binds the handler to the parser and to the target of one read and
// unbinds both when the read ends, however it ends: a parser back in the
// pool points to no handler, and its handler to no target.
class HandlerBindung {
public:
    HandlerBindung(xc::SAX2XMLReader& parser, EXMLNutzdatenHandler& handler, const LeseZiel& ziel,
                   const ILogger* logger, std::vector<LeseMeldung>* meldungen)
        : parser(parser), handler(handler) {
        handler.beginne(ziel, logger, meldungen);
        parser.setContentHandler(&handler);
        parser.setErrorHandler(&handler);
        // Only to see a DOCTYPE the moment it starts and refuse it.
        parser.setLexicalHandler(&handler);
    }
    ~HandlerBindung() {
        parser.setContentHandler(nullptr);
        parser.setErrorHandler(nullptr);
        parser.setLexicalHandler(nullptr);
        handler.beende();
    }
    HandlerBindung(const HandlerBindung&) = delete;
    HandlerBindung& operator=(const HandlerBindung&) = delete;

private:
    xc::SAX2XMLReader& parser;
    EXMLNutzdatenHandler& handler;
};

// The notation of the debug dump: the Usb in brackets after a leading
// slash, then each path element with its index.
std::string dumpNotation(const IIdentifier& id) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << "/[" << id.getUsb() << "]";
    const std::string path = id.getPath();
    const std::vector<int> indexes = id.getIndices();
    std::size_t layer = 0;
    std::string::size_type start = path.empty() || path[0] != '/' ? 0 : 1;
    while (start <= path.size()) {
        const auto end = path.find('/', start);
        out << '/' << path.substr(start, end == std::string::npos ? std::string::npos : end - start) << '[';
        if (layer < indexes.size()) out << indexes[layer];
        out << ']';
        ++layer;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out.str();
}

// The values read, as a test case of the debug output.
void debugDump(const LeseZiel& ziel, const ILogger& logger) {
    try {
        const std::string art = ziel.steuerung->getArt();
        const std::string version = ziel.steuerung->getVersion();
        std::ostringstream out;
        out.imbue(std::locale::classic());
        out << "Ergebnis des eXML-Readers (" << art << "_" << version << "): "
            << "<Testfall aktiv=\"ja\" nr=\"0\" beschreibung=\""
            << escapeXml("Datenartversion laut eXML-Reader: " + art + "-" + version)
            << "\" methodName=\"checkAll\"><Daten>";
        std::unique_ptr<IDatenIterator> it(ziel.daten->createIterator());
        for (; it && it->hasNext(); it->next()) {
            out << "<Feld name=\"" << escapeXml(dumpNotation(*it->getIdentifier())) << "\"/>";
        }
        out << "</Daten><Ergebnis></Ergebnis></Testfall>";
        logger.debug(out.str());
    } catch (const std::exception& e) {
        logger.debug(std::string("Beim Erstellen der Debug-Ausgabe fliegt folgende Exception: ") + e.what());
    }
}

// The text of the exception that ended a parse, rethrown here, as the
// reader reports it.
std::string parseFehler() {
    try {
        throw;
    } catch (const xc::SAXParseException& e) {
        return tazu::xmltext::toUtf8(e.getMessage());
    } catch (const xc::XMLException& e) {
        return tazu::xmltext::toUtf8(e.getMessage());
    } catch (const EXMLNutzdatenHandler::Abbruch& e) {
        return e.what();
    } catch (...) {
        return "Unexpected Exception\n";
    }
}

[[noreturn]] void parseFehlgeschlagen(const std::string& fehler) {
    throw XMLException("", "", "", "Fehler beim Parsen des eXMLs: " + fehler);
}

}  // namespace

EXMLReader::EXMLReader(std::string defaultArt, std::string alternativeName, bool rootInPath, std::string rootPathName,
                       bool wrapInNutzdaten, bool readTolkAttributes)
    : einstellungen{std::move(defaultArt), std::move(alternativeName), rootInPath, std::move(rootPathName),
                    wrapInNutzdaten,       readTolkAttributes},
      parsers(einstellungen) {}

EXMLReader::EXMLReader(bool rootInPath, bool readTolkAttributes)
    : EXMLReader("", "", rootInPath, "", false, readTolkAttributes) {}

EXMLReader::EXMLReader(bool rootInPath) : EXMLReader(rootInPath, false) {}

namespace {

void pruefeZiel(const LeseZiel& ziel) {
    if (ziel.daten == nullptr || ziel.steuerung == nullptr) {
        throw std::invalid_argument("Das Leseziel der Nutzdaten braucht Daten und Steuerungsinformation");
    }
}

[[noreturn]] void leer() {
    throw std::runtime_error("Die uebergebenen Nutzdaten duerfen nicht leer sein");
}

}  // namespace

void EXMLReader::read(const char* data, std::size_t length, LeseZiel& ziel, ILogger* logger,
                      std::vector<LeseMeldung>* meldungen) const {
    if (data == nullptr || length == 0) leer();
    pruefeZiel(ziel);
    // A framed payload is parsed as the sequence of start tag, payload
    // and end tag; any other straight from its bytes.
    const auto* bytes = reinterpret_cast<const XMLByte*>(data);
    std::optional<MemBufSequenceInputSource> gerahmt;
    std::optional<xc::MemBufInputSource> direkt;
    if (einstellungen.wrapInNutzdaten) {
        gerahmt.emplace(systemId.c_str());
        gerahmt->addBuffer(reinterpret_cast<const XMLByte*>(kStartTag), sizeof kStartTag - 1);
        gerahmt->addBuffer(bytes, length);
        gerahmt->addBuffer(reinterpret_cast<const XMLByte*>(kEndTag), sizeof kEndTag - 1);
    } else {
        direkt.emplace(bytes, length, systemId.c_str(), false);
        // The bytes outlive the parse: its stream reads them in place.
        direkt->setCopyBufToStream(false);
    }
    parse(gerahmt ? static_cast<const xc::InputSource&>(*gerahmt) : *direkt, ziel, logger, meldungen);
}

void EXMLReader::parse(const xc::InputSource& source, LeseZiel& ziel, ILogger* logger,
                       std::vector<LeseMeldung>* meldungen) const {
    std::vector<LeseMeldung> verworfen;
    std::string fehler;
    bool fehlerAufgetreten = false;
    {
        SaxParserPool::Leihgabe leihgabe = parsers.leihen();
        xc::SAX2XMLReader& parser = leihgabe.parser();
        EXMLNutzdatenHandler& handler = leihgabe.handler();
        const HandlerBindung bindung(parser, handler, ziel, logger, meldungen != nullptr ? meldungen : &verworfen);
        try {
            parser.parse(source);
        } catch (...) {
            fehler = parseFehler();
            fehlerAufgetreten = true;
        }
        if (fehlerAufgetreten) {
            leihgabe.verwerfen();
        } else if (logger != nullptr && logger->isDebugEnabled()) {
            debugDump(ziel, *logger);
        }
    }
    if (fehlerAufgetreten) parseFehlgeschlagen(fehler);
}

namespace {

// A read fed with the events of the caller's parse: the pooled handler
// hears them as it would hear its own parser's, behind a guard that keeps
// every exception of the handler from the caller's parse. The first one
// ends the read as it would end a parse of the bytes; finish reports it.
class FedRead final : public IEventFedRead, private xc::DefaultHandler {
public:
    FedRead(SaxParserPool& parsers, bool dokument, LeseZiel& ziel, ILogger* logger, std::vector<LeseMeldung>* meldungen)
        : leihgabe(parsers.leihen()), handler(leihgabe.handler()), dokument(dokument), ziel(ziel), logger(logger) {
        handler.beginne(ziel, logger, meldungen != nullptr ? meldungen : &verworfen);
    }
    ~FedRead() override { handler.beende(); }
    FedRead(const FedRead&) = delete;
    FedRead& operator=(const FedRead&) = delete;

    xc::ContentHandler& events() override { return *this; }
    bool asDocument() const override { return dokument; }

    void finish() override {
        if (fehlerAufgetreten) {
            leihgabe.verwerfen();
            parseFehlgeschlagen(fehler);
        }
        if (logger != nullptr && logger->isDebugEnabled()) debugDump(ziel, *logger);
    }

private:
    void startElement(const XMLCh* const uri, const XMLCh* const localname, const XMLCh* const qname,
                      const xc::Attributes& attrs) override {
        if (fehlerAufgetreten) return;
        ++tiefe;
        try {
            handler.startElement(uri, localname, qname, attrs);
        } catch (...) {
            scheitern();
        }
    }
    void endElement(const XMLCh* const uri, const XMLCh* const localname, const XMLCh* const qname) override {
        if (fehlerAufgetreten) return;
        --tiefe;
        try {
            handler.endElement(uri, localname, qname);
        } catch (...) {
            scheitern();
        }
    }
    void characters(const XMLCh* const chars, const XMLSize_t length) override {
        // A parse of the bytes as a document reports no text around its
        // root.
        if (fehlerAufgetreten || (dokument && tiefe == 0)) return;
        try {
            handler.characters(chars, length);
        } catch (...) {
            scheitern();
        }
    }

    void scheitern() {
        fehler = parseFehler();
        fehlerAufgetreten = true;
    }

    SaxParserPool::Leihgabe leihgabe;
    EXMLNutzdatenHandler& handler;
    const bool dokument;
    LeseZiel& ziel;
    ILogger* const logger;
    std::vector<LeseMeldung> verworfen;
    std::size_t tiefe = 0;
    bool fehlerAufgetreten = false;
    std::string fehler;
};

}  // namespace

std::unique_ptr<IEventFedRead> EXMLReader::readFed(LeseZiel& ziel, ILogger* logger,
                                                   std::vector<LeseMeldung>* meldungen) const {
    pruefeZiel(ziel);
    // Framed payloads are parsed inside a Nutzdaten element, to which the
    // handler does nothing: its events need not be heard.
    return std::make_unique<FedRead>(parsers, !einstellungen.wrapInNutzdaten, ziel, logger, meldungen);
}

}  // namespace morvelrules_48_0
