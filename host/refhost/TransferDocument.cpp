#include "refhost/TransferDocument.h"

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/XMLPScanToken.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>

#include <memory>
#include <string_view>

#include "refhost/ClosedXmlReader.h"
#include "xmltext/XercesText.h"

namespace tazu::refhost {

using namespace xercesc;

namespace {

bool named(const XMLCh* name, std::u16string_view expected) {
    return std::u16string_view(name) == expected;
}

}  // namespace

void TransferStructure::startElement(const XMLElementDecl& elemDecl, const unsigned int, const XMLCh* const,
                                     const RefVectorOf<XMLAttr>& attrList, const XMLSize_t attrCount,
                                     const bool isEmpty, const bool) {
    if (depth_ >= kMaxElementDepth) throw DocumentTooDeep();
    ++depth_;
    atPayloadRoot_ = false;
    const XMLCh* const localname = elemDecl.getBaseName();
    switch (depth_) {
        case 2:
            inHeader_ = named(localname, u"TransferHeader");
            inDatenTeil_ = named(localname, u"DatenTeil");
            if (inHeader_ && payloadReached_) headerAfterPayload_ = true;
            break;
        case 3:
            if (inDatenTeil_ && named(localname, u"Nutzdatenblock")) ++blockCount_;
            break;
        case 4:
            inNutzdaten_ = named(localname, u"Nutzdaten");
            break;
        case 5:
            // Morvel/DatenTeil/Nutzdatenblock/Nutzdaten/<payload root>
            atPayloadRoot_ = !payloadReached_ && inNutzdaten_ && inDatenTeil_;
            payloadReached_ = payloadReached_ || atPayloadRoot_;
            break;
        default:
            break;
    }
    opened(localname, attrList, attrCount);
    if (isEmpty) {
        closing();
        --depth_;
    }
}

void TransferStructure::endElement(const XMLElementDecl&, const unsigned int, const bool, const XMLCh* const) {
    closing();
    --depth_;
}

namespace {

struct DoctypeRefused {};

// Ends the parse at the first error and at a DOCTYPE.
class Refusals final : public DefaultHandler {
public:
    void fatalError(const SAXParseException& e) override { throw e; }
    void error(const SAXParseException& e) override { throw e; }
    void startDTD(const XMLCh* const, const XMLCh* const, const XMLCh* const) override { throw DoctypeRefused(); }
};

// The structure, and besides it what the host keeps: the texts of the
// header children it names and the payload root's name and version. Only these
// are transcoded, so an element the host passes over costs no more than
// Xerces' own scan of it.
class Handler final : public TransferStructure {
public:
    explicit Handler(TransferDocument& doc) : doc_(doc) {}

    void docCharacters(const XMLCh* const chars, const XMLSize_t length, const bool) override {
        if (depth() == 3 && headerField_) xmltext::appendUtf8(text_, chars, length);
    }

private:
    void opened(const XMLCh* localname, const RefVectorOf<XMLAttr>& attrList, XMLSize_t attrCount) override {
        text_.clear();
        if (depth() == 1) doc_.rootElement = xmltext::toUtf8(localname);
        if (depth() == 2 && inHeader()) doc_.hasTransferHeader = true;
        if (depth() == 3) {
            headerField_ = inHeader() ? headerField(localname) : nullptr;
            if (headerField_ == &doc_.datenArt) doc_.hasDatenArt = true;
        }
        if (atPayloadRoot()) {
            doc_.payloadRoot = xmltext::toUtf8(localname);
            doc_.payloadVersion = xmltext::toUtf8(attributeValue(attrList, attrCount, u"version"));
        }
    }

    void closing() override {
        if (depth() == 3 && headerField_) *headerField_ = trimmed();
        text_.clear();
    }

    // The value of the attribute of that qualified name, or null.
    static const XMLCh* attributeValue(const RefVectorOf<XMLAttr>& attrList, XMLSize_t attrCount,
                                       std::u16string_view qname) {
        for (XMLSize_t i = 0; i < attrCount; ++i)
            if (named(attrList.elementAt(i)->getQName(), qname)) return attrList.elementAt(i)->getValue();
        return nullptr;
    }

    // Where the text of a header child goes, or null for one not kept.
    std::string* headerField(const XMLCh* name) const {
        if (named(name, u"Verfahren")) return &doc_.verfahren;
        if (named(name, u"DatenArt")) return &doc_.datenArt;
        if (named(name, u"Vorgang")) return &doc_.vorgang;
        if (named(name, u"Testmerker")) return &doc_.testmerker;
        if (named(name, u"HerstellerID")) return &doc_.herstellerId;
        return nullptr;
    }

    std::string trimmed() const {
        const auto a = text_.find_first_not_of(" \t\r\n");
        if (a == std::string::npos) return std::string();
        const auto b = text_.find_last_not_of(" \t\r\n");
        return text_.substr(a, b - a + 1);
    }

    TransferDocument& doc_;
    // Where the text of the open header child goes, or null.
    std::string* headerField_ = nullptr;
    std::string text_;
};

// A closed reader that the handler follows and that stops at the first
// error or DOCTYPE.
std::unique_ptr<SAX2XMLReader> readerFor(Handler& handler, Scan scan = Scan::kExact) {
    static Refusals refusals;
    std::unique_ptr<SAX2XMLReader> reader = createClosedReader(scan);
    reader->installAdvDocHandler(&handler);
    reader->setErrorHandler(&refusals);
    // No DOCTYPE at all, hence no entity of the document is ever expanded.
    reader->setLexicalHandler(&refusals);
    return reader;
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The namespace names that the quick scanner lets a prefix bind where the
// exact one refuses the document: one that names any of them is read
// exactly. The next such name is added here.
constexpr std::string_view kReservedNamespaces[] = {
    // The xml namespace: only the xml prefix may be bound to it.
    "http://www.w3.org/XML/1998/namespace",
    // The xmlns namespace: no prefix may be bound to it.
    "http://www.w3.org/2000/xmlns/",
};

// What every reserved name begins with: the document is searched once for
// it, and each place it stands compared with the names.
constexpr std::string_view kReservedStem = "http://www.w3.org/";

constexpr bool allBeginWithStem() {
    for (const std::string_view name : kReservedNamespaces)
        if (name.substr(0, kReservedStem.size()) != kReservedStem) return false;
    return true;
}
static_assert(allBeginWithStem());

// Whether the document's bytes, as they stand, name a reserved namespace.
bool namesReservedNamespace(std::string_view xml) {
    for (std::size_t at = xml.find(kReservedStem); at != std::string_view::npos; at = xml.find(kReservedStem, at + 1))
        for (const std::string_view name : kReservedNamespaces)
            if (xml.compare(at, name.size(), name) == 0) return true;
    return false;
}

// Whether the quick scanner reads the document as the exact one does, if it
// takes it at all: UTF-8 (no other encoding declared, no byte order mark
// but UTF-8's), so that a name is searched in its bytes as it stands; no
// markup declaration before the root element (a DOCTYPE passes the quick
// scanner unseen), no reserved namespace name and no character reference,
// which could spell one without its bytes.
bool quickScanFits(std::string_view xml) {
    if (namesReservedNamespace(xml) || xml.find("&#") != std::string_view::npos) return false;
    std::size_t p = xml.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
    if (xml.compare(p, 5, "<?xml") == 0) {
        const std::string_view declaration = xml.substr(p, xml.find("?>", p) - p);
        std::size_t at = declaration.find("encoding");
        if (at != std::string_view::npos) {
            at = declaration.find_first_of("\"'", at);
            if (at == std::string_view::npos) return false;
            std::string name(declaration.substr(at + 1, 6));
            for (char& c : name) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
            if (name != "UTF-8" + std::string(1, declaration[at])) return false;
        }
    }
    while (p < xml.size()) {
        if (isSpace(xml[p])) {
            ++p;
            continue;
        }
        if (xml[p] != '<' || p + 1 == xml.size()) return false;
        const bool comment = xml.compare(p, 4, "<!--") == 0;
        if (!comment && xml[p + 1] != '?') return xml[p + 1] != '!';  // the root element
        p = xml.find(comment ? "-->" : "?>", p + (comment ? 4 : 2));
        if (p == std::string_view::npos) return false;
        p += comment ? 3 : 2;
    }
    return false;
}

// Reads the whole document with the reader; false when it is refused,
// with the reason.
bool readWith(SAX2XMLReader& reader, const std::string& xml, std::string& error) {
    MemBufInputSource source(reinterpret_cast<const XMLByte*>(xml.data()), xml.size(), "transfer document");
    // The text outlives the parse: Xerces reads it in place.
    source.setCopyBufToStream(false);
    try {
        reader.parse(source);
    } catch (const SAXParseException& e) {
        error = "line " + std::to_string(e.getLineNumber()) + ", column " + std::to_string(e.getColumnNumber()) + ": " +
                xmltext::toUtf8(e.getMessage());
        return false;
    } catch (const XMLException& e) {
        error = xmltext::toUtf8(e.getMessage());
        return false;
    } catch (const DoctypeRefused&) {
        error = "a DOCTYPE is not accepted";
        return false;
    } catch (const std::runtime_error& e) {
        // Too deep, or an outside resource named.
        error = e.what();
        return false;
    }
    return true;
}

}  // namespace

bool readTransferDocument(const std::string& xml, TransferDocument& out, std::string& error) {
    if (xml.size() > kMaxTransferDocumentSize) {
        error = "document larger than " + std::to_string(kMaxTransferDocumentSize) + " bytes";
        return false;
    }
    const auto readAs = [&](Scan scan) {
        TransferDocument doc;
        Handler handler(doc);
        if (!readWith(*readerFor(handler, scan), xml, error)) return false;
        doc.blockCount = handler.blockCount();
        out = doc;
        return true;
    };
    // Whether and why a document is refused, the exact scanner tells.
    return (quickScanFits(xml) && readAs(Scan::kQuick)) || readAs(Scan::kExact);
}

bool readTransferHead(const std::string& xml, TransferDocument& out) {
    if (xml.size() > kMaxTransferDocumentSize) return false;
    TransferDocument doc;
    Handler handler(doc);
    const std::unique_ptr<SAX2XMLReader> reader = readerFor(handler);
    MemBufInputSource source(reinterpret_cast<const XMLByte*>(xml.data()), xml.size(), "transfer document");
    source.setCopyBufToStream(false);
    XMLPScanToken token;
    try {
        // The scan stops at the first payload root; what follows is left
        // unread.
        bool more = reader->parseFirst(source, token);
        while (more && !handler.payloadReached()) more = reader->parseNext(token);
        if (!handler.payloadReached()) return false;
        reader->parseReset(token);
    } catch (...) {
        return false;
    }
    doc.blockCount = handler.blockCount();
    out = doc;
    return true;
}

}  // namespace tazu::refhost
