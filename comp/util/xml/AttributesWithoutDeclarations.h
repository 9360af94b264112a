#ifndef TAZU_UTIL_XML_ATTRIBUTESWITHOUTDECLARATIONS_H
#define TAZU_UTIL_XML_ATTRIBUTESWITHOUTDECLARATIONS_H

#include <vector>

#include <xercesc/sax2/Attributes.hpp>

namespace tazu::util::xml {

// The attributes of a start tag as a parser that does not report namespace
// declarations as attributes gives them: the same list without "xmlns" and
// "xmlns:..." entries, in their order. Borrows the full list for as long as
// the element's start is handled.
class AttributesWithoutDeclarations : public XERCES_CPP_NAMESPACE::Attributes {
public:
    // Whether a qualified name is a namespace declaration.
    static bool isDeclaration(const XMLCh* qname);

    // Takes the list of the next start tag; reuses its buffer.
    void reset(const XERCES_CPP_NAMESPACE::Attributes& all);

    XMLSize_t getLength() const override { return kept_.size(); }
    const XMLCh* getURI(const XMLSize_t index) const override;
    const XMLCh* getLocalName(const XMLSize_t index) const override;
    const XMLCh* getQName(const XMLSize_t index) const override;
    const XMLCh* getType(const XMLSize_t index) const override;
    const XMLCh* getValue(const XMLSize_t index) const override;
    bool getIndex(const XMLCh* const uri, const XMLCh* const localPart, XMLSize_t& index) const override;
    int getIndex(const XMLCh* const uri, const XMLCh* const localPart) const override;
    bool getIndex(const XMLCh* const qName, XMLSize_t& index) const override;
    int getIndex(const XMLCh* const qName) const override;
    const XMLCh* getType(const XMLCh* const uri, const XMLCh* const localPart) const override;
    const XMLCh* getType(const XMLCh* const qName) const override;
    const XMLCh* getValue(const XMLCh* const uri, const XMLCh* const localPart) const override;
    const XMLCh* getValue(const XMLCh* const qName) const override;

private:
    // The position in this list of an entry of the full one; false for a
    // declaration.
    bool keptIndex(XMLSize_t full, XMLSize_t& index) const;

    const XERCES_CPP_NAMESPACE::Attributes* all_ = nullptr;
    std::vector<XMLSize_t> kept_;  // positions in the full list
};

}  // namespace tazu::util::xml

#endif
