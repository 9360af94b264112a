/*
 * Turns a plug-in's zlib stream into schema text of exactly the stated length, and lists the
 * locations a schema's text refers to. The two functions share no state. inflateSchema works in a
 * buffer of its own and hands it over only on success. schemaLocations runs a closed SAX reader
 * with one LocationHandler, whose exceptions end the parse early and leave the list as far as it
 * got.
 */
#include "refhost/SchemaInflater.h"

#include <zlib.h>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <memory>

#include "refhost/ClosedXmlReader.h"
#include "xmltext/XercesText.h"

namespace tazu::refhost {

namespace {

using namespace xercesc;

struct DoctypeRefused {};

class LocationHandler final : public DefaultHandler {
public:
    explicit LocationHandler(std::vector<std::string>& out) : out_(out) {}

    void startElement(const XMLCh* const, const XMLCh* const localname, const XMLCh* const,
                      const Attributes& attrs) override {
        // The local name decides, so xs:include and xsd:include both match; the namespace is not
        // looked at.
        const std::string name = xmltext::toUtf8(localname);
        if (name != "include" && name != "import" && name != "redefine") return;
        XMLCh* key = XMLString::transcode("schemaLocation");
        const std::string location = xmltext::toUtf8(attrs.getValue(key));
        // transcode allocates the string, so it has to be released here.
        XMLString::release(&key);
        if (!location.empty()) out_.push_back(location);
    }

    void fatalError(const SAXParseException& e) override { throw e; }
    void startDTD(const XMLCh* const, const XMLCh* const, const XMLCh* const) override { throw DoctypeRefused(); }

private:
    std::vector<std::string>& out_;
};

}  // namespace

bool inflateSchema(const unsigned char* stream, std::uint32_t compressedLength, std::uint32_t inflatedLength,
                   std::string& out, std::string& error) {
    if (!stream) {
        error = "no stream";
        return false;
    }
    // Checked before the buffer is allocated, so a stated length cannot cost more than
    // kMaxSchemaSize; a length equal to it still passes.
    if (inflatedLength > kMaxSchemaSize) {
        error = "stated size " + std::to_string(inflatedLength) + " exceeds the host's limit";
        return false;
    }
    std::string text(inflatedLength, '\0');
    // In and out: the room in the buffer before the call, the bytes written after it.
    uLongf length = inflatedLength;
    const int rc = uncompress(reinterpret_cast<Bytef*>(text.data()), &length, stream, compressedLength);
    if (rc != Z_OK) {
        error = rc == Z_BUF_ERROR ? "the stream inflates to more than the stated size" : "damaged zlib stream";
        return false;
    }
    // A stream that ends early still gives Z_OK. With 1000 stated and 900 inflated, text would
    // otherwise keep 100 zero bytes at its end.
    if (length != inflatedLength) {
        error = "inflated " + std::to_string(length) + " bytes, stated " + std::to_string(inflatedLength);
        return false;
    }
    out.swap(text);
    return true;
}

std::vector<std::string> schemaLocations(const std::string& xsd) {
    std::vector<std::string> locations;
    const std::unique_ptr<SAX2XMLReader> reader = createClosedReader();
    LocationHandler handler(locations);
    reader->setContentHandler(&handler);
    reader->setErrorHandler(&handler);
    // No DOCTYPE at all, hence no entity of the document is ever expanded.
    reader->setLexicalHandler(&handler);
    MemBufInputSource source(reinterpret_cast<const XMLByte*>(xsd.data()), xsd.size(), "schema");
    try {
        reader->parse(source);
    } catch (const SAXParseException&) {
        // What was found before the error stands.
    } catch (const XMLException&) {
    } catch (const DoctypeRefused&) {
    } catch (const std::runtime_error&) {
    }
    return locations;
}

}  // namespace tazu::refhost
