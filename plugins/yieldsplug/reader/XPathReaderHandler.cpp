/*
 * Turns the parser's events into blocks of values. startElement extends the XPath, checks the
 * structure and reads attributes; characters collects text; endElement stores that text, hands a
 * finished block to the list and shortens the XPath again. The stacks anzahlen and hatKinder grow
 * and shrink in step with the open elements, so each push in startElement needs its pop in
 * endElement. Errors are thrown as ReaderException through the running parse, after which the
 * handler's stacks are left as they were and it cannot be used for another document.
 */
#include "reader/XPathReaderHandler.h"

#include <xercesc/sax/Locator.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/validators/schema/SchemaSymbols.hpp>

#include "reader/ReaderException.h"
#include "ruleruntime/formats/NamesInMessages.h"
#include "tazu/plugin2/iface/IProgress.h"
#include "tazuixo2/logging/Logging.h"
#include "tazuixo2/model/IXONutzdatenListe.h"
#include "tazuixo2/steps/ResultCodes.h"
#include "util/StringUtils.h"
#include "xmltext/XercesText.h"

namespace tazu::ixo2 {

namespace xc = XERCES_CPP_NAMESPACE;
using morvelrules_48_0::cutName;

namespace {

constexpr int kFortschritt = plugin2::iface::ProgressLoading;

std::string zahl(XMLFileLoc n) {
    return std::to_string(static_cast<unsigned long long>(n));
}

}  // namespace

// anzahlen starts with one map for the document level, so that the root element already finds a
// map in which to count itself.
XPathReaderHandler::XPathReaderHandler(IXONutzdatenListe& liste, const XPathMapping& mapping,
                                       const xc::SAX2XMLReader& reader, bool mehrereBloecke, std::size_t textLaenge,
                                       plugin2::iface::IProgress* progress)
    : liste(liste),
      mapping(mapping),
      reader(reader),
      einBlock(!mehrereBloecke),
      textLaenge(textLaenge),
      progress(progress),
      anzahlen(1) {}

XPathReaderHandler::~XPathReaderHandler() = default;

// SAX supplies the locator before the other events, and its position is meaningful only while the
// parse runs.
void XPathReaderHandler::setDocumentLocator(const xc::Locator* const l) {
    locator = l;
}

std::string XPathReaderHandler::position() const {
    if (locator == nullptr) return std::string();
    return "Zeile " + zahl(locator->getLineNumber()) + " (Spalte " + zahl(locator->getColumnNumber()) + "): ";
}

// Records the code and throws, so no caller continues after it. mitPosition is false where the
// message is to stand without line and column.
void XPathReaderHandler::fehler(int code, const std::string& meldung, bool mitPosition) {
    ergebnis = code;
    throw ReaderException(code, (mitPosition ? position() : std::string()) + meldung);
}

void XPathReaderHandler::warnung(const std::string& meldung) const {
    logLine(3, position(), meldung);
}

// Compares with startName, so startElement must set that first. A start tag of this name opens the
// structure and is counted; any other name is only placed inside or outside it. A grenze of 0
// means no limit; with 1, the second element raises anzahl to 2 and is refused.
XPathReaderHandler::Lage XPathReaderHandler::elementCheck(const std::string& name, Struktur& s, int grenze) {
    if (startName == name) {
        if (s.innen) {
            fehler(rc::UNLESBAR, "tazu::ixo2::XPathReaderHandler::elementCheck: Element " + name +
                                     " darf nicht verschachtelt werden");
        }
        s.innen = true;
        s.anzahl += 1;
        if (grenze > 0 && s.anzahl > grenze) {
            if (name == "Nutzdatenblock") {
                fehler(rc::NUR_EIN_BLOCK,
                       "Mehr als ein Nutzdatenblock gefunden. Sammeldaten sind bei dieser Datenart nicht erlaubt.");
            }
            fehler(name == "Nutzdaten" ? rc::MEHRERE_NUTZDATEN : rc::UNLESBAR,
                   "tazu::ixo2::XPathReaderHandler::elementCheck: Zu viele Elemente: " + name);
        }
        return Lage::DiesesElement;
    }
    return s.innen ? Lage::Innen : Lage::Anderswo;
}

void XPathReaderHandler::startElement(const XMLCh* const, const XMLCh* const localname, const XMLCh* const,
                                      const xc::Attributes& attrs) {
    // Tested before anything is pushed: with 512 steps open, the next start tag is refused.
    if (xpath.depth() >= kMaxTiefe) {
        fehler(rc::UNLESBAR, "Das Dokument ist tiefer als " + std::to_string(kMaxTiefe) + " Ebenen verschachtelt");
    }
    // Tells the parent that it has a child; the root has no parent, hence the test for empty.
    if (!hatKinder.empty()) hatKinder.back() = true;
    hatKinder.push_back(false);
    // Keeps the reading of the start tag before this one. When a Nutzdatenblock directly follows
    // its parent's start tag, vorigerStart is the reading taken at that parent.
    vorigerStart = letzterStart;
    letzterStart = static_cast<std::int64_t>(reader.getSrcOffset());
    const std::string name = xmltext::toUtf8(localname);
    vorigerStartName = startName;
    startName = name;
    // Drops what the parent held before this child. As endElement clears the text too, an element
    // with children ends up with only the text after its last child.
    text.clear();
    // Numbers siblings of the same name from 1: the children A, B, A get 1, 1, 2. The empty map
    // added next counts this element's own children.
    const int index = ++anzahlen.back()[name];
    anzahlen.emplace_back();
    xpath.enter(name, index);

    switch (elementCheck("Nutzdatenblock", nutzdatenblock, einBlock ? 1 : 0)) {
        case Lage::DiesesElement:
            block = std::make_unique<IxoMappedDaten>(mapping);
            // Only the first block sets the start; later blocks find it already filled.
            if (datenTeilStart == 0) datenTeilStart = vorigerStart;
            return;
        case Lage::Anderswo:
            return;
        case Lage::Innen:
            break;
    }
    // From here on a Nutzdatenblock is open, so block is set and the header and payload code may
    // use it without a test.
    switch (elementCheck("NutzdatenHeader", nutzdatenHeader, 1)) {
        case Lage::DiesesElement:
            for (XMLSize_t i = 0; i < attrs.getLength(); ++i) {
                const std::string attribut = xmltext::toUtf8(attrs.getLocalName(i));
                if (attribut == "version") {
                    block->setHeaderVersion(xmltext::toUtf8(attrs.getValue(i)));
                } else {
                    warnung("tazu::ixo2::XPathReaderHandler::readNutzdatenheaderAttribute: Unerwartetes Attribut: " +
                            cutName(attribut) + " in Nutzdatenheader");
                }
            }
            return;
        case Lage::Innen:
            // Hersteller and the elements inside it are left out here; the attributes of other
            // header elements are read.
            if (elementCheck("Hersteller", hersteller, 1) == Lage::Anderswo) leseHeaderAttribute(name, attrs);
            return;
        case Lage::Anderswo:
            break;
    }
    // Nutzdaten itself yields DiesesElement, so its own attributes are not stored, only those of
    // elements below it.
    if (elementCheck("Nutzdaten", nutzdaten, 1) == Lage::Innen) lesePayloadAttribute(attrs);
}

void XPathReaderHandler::leseHeaderAttribute(const std::string& element, const xc::Attributes& attrs) {
    for (XMLSize_t i = 0; i < attrs.getLength(); ++i) {
        const std::string attribut = xmltext::toUtf8(attrs.getLocalName(i));
        // The test stands inside the loop, so an unexpected element is reported once per attribute
        // and not at all when it has none.
        if (element != "Empfaenger") {
            warnung("tazu::ixo2::XPathReaderHandler::readNutzdatenheaderElementAttribute: Unerwartetes Element: " +
                    cutName(element));
        } else if (attribut == "id") {
            block->setEmpfaengerId(xmltext::toUtf8(attrs.getValue(i)));
        } else {
            warnung("tazu::ixo2::XPathReaderHandler::readNutzdatenheaderElementAttribute: Unerwartetes Attribut: " +
                    cutName(attribut) + " im Element: " + cutName(element));
        }
    }
}

void XPathReaderHandler::lesePayloadAttribute(const xc::Attributes& attrs) {
    for (XMLSize_t i = 0; i < attrs.getLength(); ++i) {
        const XMLCh* uri = attrs.getURI(i);
        // Attributes of the XML Schema instance namespace, such as xsi:schemaLocation, are
        // instructions for a schema processor, not payload values.
        if (uri != nullptr && xc::XMLString::equals(uri, xc::SchemaSymbols::fgURI_XSI)) continue;
        const std::string attribut = xmltext::toUtf8(attrs.getLocalName(i));
        // The attribute becomes a step of the XPath while its value is stored, and leave takes it
        // off again before the next one.
        xpath.enterAttribute(attribut);
        const std::string wert = xmltext::toUtf8(attrs.getValue(i));
        // Holds only for the element whose start tag comes right after that of Nutzdaten, its
        // first child. A version attribute further down is stored like any other value.
        if (vorigerStartName == "Nutzdaten" && attribut == "version") {
            block->setNutzdatenVersion(wert);
        } else {
            speichere(wert, true, false);
        }
        // An attribute counts as a child, so an element with attributes but blank text adds no
        // empty value of its own unless the mapping takes it.
        hatKinder.back() = true;
        xpath.leave();
    }
}

void XPathReaderHandler::characters(const XMLCh* const chars, const XMLSize_t length) {
    // SAX may deliver one text in several pieces, so each piece is appended.
    tazu::xmltext::appendUtf8(text, chars, length);
}

void XPathReaderHandler::endElement(const XMLCh* const, const XMLCh* const localname, const XMLCh* const) {
    // Keeps the reading of the end tag before this one; at the end of DatenTeil that is the last
    // end tag inside it.
    vorigesEnde = letztesEnde;
    letztesEnde = static_cast<std::int64_t>(reader.getSrcOffset());
    const std::string name = xmltext::toUtf8(localname);
    endName = name;
    anzahlen.pop_back();
    // A moved-from string has no specified content, so it is cleared before the next text arrives.
    const std::string elementText = std::move(text);
    text.clear();
    // Must be read before the pop, which brings the parent's flag to the top.
    const bool leeresBlatt = !hatKinder.back();
    hatKinder.pop_back();

    // The structure names are recognised by their local name alone, also
    // where a payload element carries one.
    if (name == "DatenTeil") datenTeilEnde = vorigesEnde;
    if (name == "Nutzdatenblock") {
        if (block) liste.add(std::move(block));
        // The count of blocks is kept, as its limit spans the document, while the structures
        // inside a block start afresh for the next one.
        nutzdatenblock.innen = false;
        nutzdatenHeader = Struktur{};
        hersteller = Struktur{};
        nutzdaten = Struktur{};
    } else if (name == "Nutzdaten") {
        nutzdaten.innen = false;
    } else if (name == "NutzdatenHeader") {
        nutzdatenHeader.innen = false;
    } else if (name == "Hersteller") {
        hersteller.innen = false;
    } else if (!block) {
        // Outside the blocks nothing is kept.
    } else if (nutzdatenHeader.innen) {
        endeImHeader(name, elementText);
    } else if (nutzdaten.innen) {
        speichere(elementText, false, leeresBlatt);
        // Reports at fields 0, 128, 256 and so on, which keeps the calls few in a large document.
        if (progress != nullptr && feldZaehler % 128 == 0) {
            progress->report(kFortschritt, static_cast<int>(letzterStart), static_cast<int>(textLaenge));
        }
        ++feldZaehler;
    }
    // Comes last because speichere needs the XPath that still ends in this element.
    xpath.leave();
}

void XPathReaderHandler::endeImHeader(const std::string& name, const std::string& wert) {
    if (hersteller.innen) {
        if (name == "ProduktName") {
            block->setProduktName(wert);
        } else if (name == "ProduktVersion") {
            block->setProduktVersion(wert);
        } else {
            warnung("tazu::ixo2::XPathReaderHandler::readHerstellerWert: Unerwartetes Element: " + cutName(name) +
                    " in Hersteller");
        }
    } else if (name == "NutzdatenTicket") {
        block->setNutzdatenTicket(wert);
    } else if (name == "Empfaenger") {
        block->setEmpfaenger(wert);
    } else if (name == "DatenLieferant") {
        block->setDatenLieferant(wert);
    } else {
        warnung("tazu::ixo2::XPathReaderHandler::readNutzdatenheaderWert: Unerwartetes Element: " + cutName(name) +
                " in Nutzdatenheader");
    }
}

// The mapping is asked first, so even a blank text can become a mapped value. Unmapped, the line
// break after B in an A that contains only B is dropped, since A has a child, while an empty leaf
// is kept as an empty value.
void XPathReaderHandler::speichere(const std::string& wert, bool attribut, bool leeresBlatt) {
    // A name outside the mapping's syntax makes the XPath one that the
    // mapping cannot read.
    if (!xpath.isValid()) fehler(rc::UNLESBAR, "Ungueltiger XPath: " + xpath.quoted(), false);
    if (block->addWertByXPath(xpath, wert)) return;
    // A container holding only white space between its children is no value.
    if (!attribut && util::trimCopy(wert, " \t\r\n").empty() && !leeresBlatt) return;
    // A value without mapping is kept under its XPath as messages quote
    // it: the XPath itself for every name of a real document, and a key
    // whose length does not grow with a long name above it.
    const std::string zitat = xpath.quoted();
    if (locator != nullptr) {
        logLine(1, attribut ? "Unbekanntes Attribut \"" : "Unbekanntes Feld \"", zitat, "\" in Zeile ",
                zahl(locator->getLineNumber()), " und Spalte ", zahl(locator->getColumnNumber()), " gefunden.");
    }
    const IXOIdentifier id(zitat);
    block->addWert(&id, wert);
}

void XPathReaderHandler::startDTD(const XMLCh* const, const XMLCh* const, const XMLCh* const) {
    fehler(rc::UNLESBAR, "Das Dokument enthaelt eine Dokumenttyp-Deklaration");
}

void XPathReaderHandler::warning(const xc::SAXParseException&) {}

void XPathReaderHandler::error(const xc::SAXParseException& e) {
    // Errors the parser could recover from end the read as well.
    fatalError(e);
}

void XPathReaderHandler::fatalError(const xc::SAXParseException& e) {
    ergebnis = rc::UNLESBAR;
    // The position comes from the exception itself, not from the locator.
    throw ReaderException(rc::UNLESBAR, "Zeile " + zahl(e.getLineNumber()) + " (Spalte " + zahl(e.getColumnNumber()) +
                                            ") : " + xmltext::toUtf8(e.getMessage()));
}

}  // namespace tazu::ixo2
