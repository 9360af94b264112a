#ifndef TAZU_UTIL_XML_XMLENCODINGHANDLER_H
#define TAZU_UTIL_XML_XMLENCODINGHANDLER_H

#include <string>

#include "util/xml/AbstractXmlDocumentHandler.h"

namespace tazu::util::xml {

// Compares the encoding named in the XML declaration with the expected one
// and throws WrongEncodingException when they differ.
class XmlEncodingHandler : public AbstractXmlDocumentHandler {
public:
    explicit XmlEncodingHandler(std::string expectedEncoding);

    void XMLDecl(const XMLCh* const version, const XMLCh* const encoding,
                 const XMLCh* const standalone, const XMLCh* const actualEncoding) override;

    const std::string& getDocumentEncoding() const { return documentEncoding_; }
    bool isEncodingDeclared() const { return encodingDeclared_; }

private:
    std::string expectedEncoding_;
    std::string documentEncoding_ = "UTF-8";
    bool encodingDeclared_ = false;
};

} // namespace tazu::util::xml

#endif
