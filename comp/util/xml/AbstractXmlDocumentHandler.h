/*
 * Gives subclasses a do-nothing base for the callbacks of the Xerces scanner, so that one
 * interested only in, say, the XML declaration overrides a single method. The parser calls these
 * methods itself once a handler is installed on it.
 */
#ifndef TAZU_UTIL_XML_ABSTRACTXMLDOCUMENTHANDLER_H
#define TAZU_UTIL_XML_ABSTRACTXMLDOCUMENTHANDLER_H

#include <xercesc/framework/XMLDocumentHandler.hpp>

namespace tazu::util::xml {

// Every callback of Xerces' advanced document handler with an empty body;
// subclasses override what they need.
class AbstractXmlDocumentHandler : public XERCES_CPP_NAMESPACE::XMLDocumentHandler {
public:
    ~AbstractXmlDocumentHandler() override = default;
    // The text comes with a length, which an override has to use as its bound.
    void docCharacters(const XMLCh* const, const XMLSize_t, const bool) override {}
    void docComment(const XMLCh* const) override {}
    void docPI(const XMLCh* const, const XMLCh* const) override {}
    void endDocument() override {}
    void endElement(const XERCES_CPP_NAMESPACE::XMLElementDecl&, const unsigned int, const bool,
                    const XMLCh* const) override {}
    void endEntityReference(const XERCES_CPP_NAMESPACE::XMLEntityDecl&) override {}
    void ignorableWhitespace(const XMLCh* const, const XMLSize_t, const bool) override {}
    void resetDocument() override {}
    void startDocument() override {}
    // For an empty-element tag Xerces sets the flag before the last and sends no endElement, so an
    // override that counts depth must handle it here. The attribute count, not the size of the
    // list, says how many entries are valid, as the scanner reuses the list.
    void startElement(const XERCES_CPP_NAMESPACE::XMLElementDecl&, const unsigned int,
                      const XMLCh* const,
                      const XERCES_CPP_NAMESPACE::RefVectorOf<XERCES_CPP_NAMESPACE::XMLAttr>&,
                      const XMLSize_t, const bool, const bool) override {}
    void startEntityReference(const XERCES_CPP_NAMESPACE::XMLEntityDecl&) override {}
    void XMLDecl(const XMLCh* const, const XMLCh* const, const XMLCh* const,
                 const XMLCh* const) override {}
};

} // namespace tazu::util::xml

#endif
