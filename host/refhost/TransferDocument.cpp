#include "refhost/TransferDocument.h"

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/util/TransService.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <memory>
#include <vector>

#include "refhost/ClosedXmlReader.h"
#include "refhost/XercesText.h"

namespace tazu::refhost {

namespace {

using namespace xercesc;

struct DoctypeRefused {};

class Handler final : public DefaultHandler {
public:
    explicit Handler(TransferDocument& doc) : doc_(doc) {}

    void startElement(const XMLCh* const, const XMLCh* const localname, const XMLCh* const,
                      const Attributes& attrs) override {
        if (path_.size() >= kMaxElementDepth)
            throw DocumentTooDeep();
        const std::string name = toUtf8(localname);
        path_.push_back(name);
        text_.clear();
        const std::size_t depth = path_.size();
        if (depth == 3 && name == "Nutzdatenblock" && path_[1] == "DatenTeil")
            ++doc_.blockCount;
        // Morvel/DatenTeil/Nutzdatenblock/Nutzdaten/<payload root>
        if (depth == 5 && doc_.payloadRoot.empty() && path_[3] == "Nutzdaten" && path_[1] == "DatenTeil") {
            doc_.payloadRoot = name;
            XMLCh* key = XMLString::transcode("version");
            doc_.payloadVersion = toUtf8(attrs.getValue(key));
            XMLString::release(&key);
        }
    }

    void endElement(const XMLCh* const, const XMLCh* const, const XMLCh* const) override {
        if (path_.size() == 3 && path_[1] == "TransferHeader") {
            const std::string& name = path_[2];
            if (name == "Verfahren")
                doc_.verfahren = trimmed();
            else if (name == "DatenArt")
                doc_.datenArt = trimmed();
            else if (name == "Vorgang")
                doc_.vorgang = trimmed();
            else if (name == "Testmerker")
                doc_.testmerker = trimmed();
            else if (name == "HerstellerID")
                doc_.herstellerId = trimmed();
        }
        path_.pop_back();
        text_.clear();
    }

    void characters(const XMLCh* const chars, const XMLSize_t length) override {
        if (path_.size() == 3 && path_[1] == "TransferHeader") {
            std::vector<XMLCh> buffer(chars, chars + length);
            buffer.push_back(0);
            text_ += toUtf8(buffer.data());
        }
    }

    void fatalError(const SAXParseException& e) override { throw e; }
    void startDTD(const XMLCh* const, const XMLCh* const, const XMLCh* const) override { throw DoctypeRefused(); }
    void error(const SAXParseException& e) override { throw e; }

private:
    std::string trimmed() const {
        const auto a = text_.find_first_not_of(" \t\r\n");
        if (a == std::string::npos)
            return std::string();
        const auto b = text_.find_last_not_of(" \t\r\n");
        return text_.substr(a, b - a + 1);
    }

    TransferDocument& doc_;
    std::vector<std::string> path_;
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
