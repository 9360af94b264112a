#include "refhost/TransferDocument.h"

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>

#include <memory>
#include <string_view>
#include <vector>

#include "refhost/ClosedXmlReader.h"
#include "refhost/XercesText.h"

namespace tazu::refhost {

namespace {

using namespace xercesc;

struct DoctypeRefused {};

bool named(const XMLCh* name, std::u16string_view expected) {
    return std::u16string_view(name) == expected;
}

// Follows the element nesting by depth and by the few names the host looks
// for; only what it keeps (the header's texts, the payload root's name and
// version) is transcoded, so an element it passes over costs no more than
// Xerces' own scan of it.
class Handler final : public DefaultHandler {
public:
    explicit Handler(TransferDocument& doc) : doc_(doc) {}

    void startElement(const XMLCh* const, const XMLCh* const localname, const XMLCh* const,
                      const Attributes& attrs) override {
        if (depth_ >= kMaxElementDepth) throw DocumentTooDeep();
        ++depth_;
        text_.clear();
        switch (depth_) {
            case 2:
                inHeader_ = named(localname, u"TransferHeader");
                inDatenTeil_ = named(localname, u"DatenTeil");
                break;
            case 3:
                if (inDatenTeil_ && named(localname, u"Nutzdatenblock")) ++doc_.blockCount;
                headerField_ = inHeader_ ? headerField(localname) : nullptr;
                break;
            case 4:
                inNutzdaten_ = named(localname, u"Nutzdaten");
                break;
            case 5:
                // Morvel/DatenTeil/Nutzdatenblock/Nutzdaten/<payload root>
                if (doc_.payloadRoot.empty() && inNutzdaten_ && inDatenTeil_) {
                    doc_.payloadRoot = toUtf8(localname);
                    doc_.payloadVersion = toUtf8(attrs.getValue(u"version"));
                }
                break;
            default:
                break;
        }
    }

    void endElement(const XMLCh* const, const XMLCh* const, const XMLCh* const) override {
        if (depth_ == 3 && headerField_) *headerField_ = trimmed();
        --depth_;
        text_.clear();
    }

    void characters(const XMLCh* const chars, const XMLSize_t length) override {
        // Every text of a header child is transcoded, kept or not: one that
        // cannot be written as UTF-8 refuses the document wherever it stands.
        if (depth_ == 3 && inHeader_) {
            std::vector<XMLCh> buffer(chars, chars + length);
            buffer.push_back(0);
            text_ += toUtf8(buffer.data());
        }
    }

    void fatalError(const SAXParseException& e) override { throw e; }
    void startDTD(const XMLCh* const, const XMLCh* const, const XMLCh* const) override { throw DoctypeRefused(); }
    void error(const SAXParseException& e) override { throw e; }

private:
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
        if (a == std::string::npos)
            return std::string();
        const auto b = text_.find_last_not_of(" \t\r\n");
        return text_.substr(a, b - a + 1);
    }

    TransferDocument& doc_;
    // The element's depth (the root is 1) and, for the open elements at
    // depths 2 to 4, whether they are the ones the host looks into.
    std::size_t depth_ = 0;
    bool inHeader_ = false;
    bool inDatenTeil_ = false;
    std::string* headerField_ = nullptr;
    bool inNutzdaten_ = false;
    std::string text_;
};

} // namespace

bool readTransferDocument(const std::string& xml, TransferDocument& out, std::string& error) {
    if (xml.size() > kMaxTransferDocumentSize) {
        error = "document larger than " + std::to_string(kMaxTransferDocumentSize) + " bytes";
        return false;
    }
    TransferDocument doc;
    const std::unique_ptr<SAX2XMLReader> reader = createClosedReader();
    Handler handler(doc);
    reader->setContentHandler(&handler);
    reader->setErrorHandler(&handler);
    // No DOCTYPE at all, hence no entity of the document is ever expanded.
    reader->setLexicalHandler(&handler);
    MemBufInputSource source(reinterpret_cast<const XMLByte*>(xml.data()), xml.size(), "transfer document");
    try {
        reader->parse(source);
    } catch (const SAXParseException& e) {
        error = "line " + std::to_string(e.getLineNumber()) + ", column " + std::to_string(e.getColumnNumber()) +
                ": " + toUtf8(e.getMessage());
        return false;
    } catch (const XMLException& e) {
        error = toUtf8(e.getMessage());
        return false;
    } catch (const DoctypeRefused&) {
        error = "a DOCTYPE is not accepted";
        return false;
    } catch (const std::runtime_error& e) {
        // Too deep, or an outside resource named.
        error = e.what();
        return false;
    }
    out = doc;
    return true;
}

} // namespace tazu::refhost
