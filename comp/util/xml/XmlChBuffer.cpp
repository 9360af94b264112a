/*
 * Frees the text an XmlChBuffer owns through the global Xerces memory manager, which must have
 * allocated it.
 */
#include "util/xml/XmlChBuffer.h"

#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLString.hpp>

namespace tazu::util::xml {

XERCES_CPP_NAMESPACE_USE

void XmlChBuffer::Release::operator()(XMLCh* p) const {
    XMLString::release(&p, XMLPlatformUtils::fgMemoryManager);
}

} // namespace tazu::util::xml
