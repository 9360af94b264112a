/*
 * Presents a filtered view of a parser's attribute list in which namespace declarations do not
 * exist. A reset records the positions of the entries that stay, and the accessors then translate
 * between positions in the view and in the full list. Nothing is copied from the attributes, so
 * results point into the borrowed list and the view must be reset for the next start tag. Name
 * lookups go straight to that list, so they need a reset first.
 */
#include "util/xml/AttributesWithoutDeclarations.h"

#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>
#include <xercesc/util/XMLUniDefs.hpp>

namespace tazu::util::xml {

XERCES_CPP_NAMESPACE_USE

bool AttributesWithoutDeclarations::isDeclaration(const XMLCh* qname) {
    // "xmlns" alone or followed by ':'.
    const XMLCh* x = XMLUni::fgXMLNSString;
    // A name shorter than "xmlns" differs at its terminating zero, so the loop never reads past
    // its end. "xmlns" and "xmlns:p" pass the final test; "xmlnsx" does not.
    std::size_t i = 0;
    for (; x[i] != 0; ++i)
        if (qname[i] != x[i]) return false;
    return qname[i] == 0 || qname[i] == chColon;
}

void AttributesWithoutDeclarations::reset(const Attributes& all) {
    all_ = &all;
    kept_.clear();
    // For xmlns:p, id, xmlns, b the kept positions are 1 and 3, so the view has length 2 and its
    // index 1 means b.
    for (XMLSize_t i = 0; i < all.getLength(); ++i)
        if (!isDeclaration(all.getQName(i))) kept_.push_back(i);
}

// Leaves index untouched when it returns false. With kept positions 1 and 3, full position 3 gives
// 1 and full position 2 gives false. The search is linear in the kept attributes.
bool AttributesWithoutDeclarations::keptIndex(XMLSize_t full, XMLSize_t& index) const {
    for (XMLSize_t k = 0; k < kept_.size(); ++k) {
        if (kept_[k] == full) {
            index = k;
            return true;
        }
    }
    return false;
}

// An index beyond the view gives null, even where the full list still has an entry at that
// position.
const XMLCh* AttributesWithoutDeclarations::getURI(const XMLSize_t index) const {
    return index < kept_.size() ? all_->getURI(kept_[index]) : nullptr;
}
const XMLCh* AttributesWithoutDeclarations::getLocalName(const XMLSize_t index) const {
    return index < kept_.size() ? all_->getLocalName(kept_[index]) : nullptr;
}
const XMLCh* AttributesWithoutDeclarations::getQName(const XMLSize_t index) const {
    return index < kept_.size() ? all_->getQName(kept_[index]) : nullptr;
}
const XMLCh* AttributesWithoutDeclarations::getType(const XMLSize_t index) const {
    return index < kept_.size() ? all_->getType(kept_[index]) : nullptr;
}
const XMLCh* AttributesWithoutDeclarations::getValue(const XMLSize_t index) const {
    return index < kept_.size() ? all_->getValue(kept_[index]) : nullptr;
}

// The position found in the full list stays in a local variable, so the caller never sees it
// untranslated. A declaration is found there but then fails in keptIndex, and the result is "not
// found".
bool AttributesWithoutDeclarations::getIndex(const XMLCh* const uri, const XMLCh* const localPart,
                                             XMLSize_t& index) const {
    XMLSize_t full = 0;
    return all_->getIndex(uri, localPart, full) && keptIndex(full, index);
}
int AttributesWithoutDeclarations::getIndex(const XMLCh* const uri, const XMLCh* const localPart) const {
    XMLSize_t index = 0;
    return getIndex(uri, localPart, index) ? static_cast<int>(index) : -1;
}
bool AttributesWithoutDeclarations::getIndex(const XMLCh* const qName, XMLSize_t& index) const {
    XMLSize_t full = 0;
    return all_->getIndex(qName, full) && keptIndex(full, index);
}
int AttributesWithoutDeclarations::getIndex(const XMLCh* const qName) const {
    XMLSize_t index = 0;
    return getIndex(qName, index) ? static_cast<int>(index) : -1;
}

const XMLCh* AttributesWithoutDeclarations::getType(const XMLCh* const uri, const XMLCh* const localPart) const {
    XMLSize_t index = 0;
    return getIndex(uri, localPart, index) ? getType(index) : nullptr;
}
const XMLCh* AttributesWithoutDeclarations::getType(const XMLCh* const qName) const {
    XMLSize_t index = 0;
    return getIndex(qName, index) ? getType(index) : nullptr;
}
// Goes through the translated index rather than asking the full list, which would hand out the
// value of a declaration.
const XMLCh* AttributesWithoutDeclarations::getValue(const XMLCh* const uri, const XMLCh* const localPart) const {
    XMLSize_t index = 0;
    return getIndex(uri, localPart, index) ? getValue(index) : nullptr;
}
const XMLCh* AttributesWithoutDeclarations::getValue(const XMLCh* const qName) const {
    XMLSize_t index = 0;
    return getIndex(qName, index) ? getValue(index) : nullptr;
}

}  // namespace tazu::util::xml
