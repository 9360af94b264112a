#ifndef TAZU_IXO2_XPATHREADERHANDLER_H
#define TAZU_IXO2_XPATHREADERHANDLER_H

#include <xercesc/sax2/DefaultHandler.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "reader/ElementXPath.h"
#include "reader/IxoMappedDaten.h"
#include "reader/XPathMapping.h"

XERCES_CPP_NAMESPACE_BEGIN
class SAX2XMLReader;
class Locator;
XERCES_CPP_NAMESPACE_END

namespace tazu::plugin2::iface {
class IProgress;
}

namespace tazu::ixo2 {

class IXONutzdatenListe;

// Walks a transfer document in one pass for the XPath reader: checks the
// block structure, makes one IxoMappedDaten per Nutzdatenblock with its
// header values, stores every payload value and attribute by XPath, and
// records where the data part begins and ends. An error ends the parse
// with a ReaderException (code and message with line and column). One
// handler per read; list, mapping, reader and progress are borrowed, a
// block belongs to the handler until its end tag and to the list after.
class XPathReaderHandler : public XERCES_CPP_NAMESPACE::DefaultHandler {
public:
    // Payloads nest a handful of levels; a document far deeper is refused.
    static constexpr std::size_t kMaxTiefe = 512;

    XPathReaderHandler(IXONutzdatenListe& liste, const XPathMapping& mapping,
                       const XERCES_CPP_NAMESPACE::SAX2XMLReader& reader, bool mehrereBloecke, std::size_t textLaenge,
                       plugin2::iface::IProgress* progress);
    ~XPathReaderHandler() override;

    void setDocumentLocator(const XERCES_CPP_NAMESPACE::Locator* const locator) override;
    void startElement(const XMLCh* const uri, const XMLCh* const localname, const XMLCh* const qname,
                      const XERCES_CPP_NAMESPACE::Attributes& attrs) override;
    void endElement(const XMLCh* const uri, const XMLCh* const localname, const XMLCh* const qname) override;
    void characters(const XMLCh* const chars, const XMLSize_t length) override;
    // A document type declaration is refused before anything of it is read.
    void startDTD(const XMLCh* const name, const XMLCh* const publicId, const XMLCh* const systemId) override;
    void warning(const XERCES_CPP_NAMESPACE::SAXParseException& e) override;
    void error(const XERCES_CPP_NAMESPACE::SAXParseException& e) override;
    void fatalError(const XERCES_CPP_NAMESPACE::SAXParseException& e) override;

    int getErgebnis() const { return ergebnis; }
    std::int64_t getDatenTeilStart() const { return datenTeilStart; }
    std::int64_t getDatenTeilEnde() const { return datenTeilEnde; }

private:
    struct Struktur {
        bool innen = false;
        int anzahl = 0;
    };
    enum class Lage { DiesesElement, Innen, Anderswo };

    Lage elementCheck(const std::string& name, Struktur& s, int grenze);
    [[noreturn]] void fehler(int code, const std::string& meldung, bool mitPosition = true);
    void warnung(const std::string& meldung) const;
    std::string position() const;
    void lesePayloadAttribute(const XERCES_CPP_NAMESPACE::Attributes& attrs);
    void leseHeaderAttribute(const std::string& element, const XERCES_CPP_NAMESPACE::Attributes& attrs);
    // Stores the value of the element or attribute the read stands on.
    void speichere(const std::string& wert, bool attribut, bool leeresBlatt);
    void endeImHeader(const std::string& name, const std::string& text);

    IXONutzdatenListe& liste;
    const XPathMapping& mapping;
    const XERCES_CPP_NAMESPACE::SAX2XMLReader& reader;
    const bool einBlock;
    const std::size_t textLaenge;
    plugin2::iface::IProgress* progress;
    const XERCES_CPP_NAMESPACE::Locator* locator = nullptr;

    std::unique_ptr<IxoMappedDaten> block;
    // The XPath of the current element: a step is appended and cut off,
    // never rebuilt.
    ElementXPath xpath;
    std::vector<std::map<std::string, int>> anzahlen;
    std::vector<bool> hatKinder;
    std::string text;
    std::string startName, vorigerStartName, endName;
    int ergebnis = 0;
    Struktur nutzdatenblock, nutzdatenHeader, hersteller, nutzdaten;
    long feldZaehler = 0;
    std::int64_t datenTeilStart = 0, datenTeilEnde = 0;
    std::int64_t letzterStart = 0, vorigerStart = 0, letztesEnde = 0, vorigesEnde = 0;
};

}  // namespace tazu::ixo2

#endif
