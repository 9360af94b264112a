#include "util/xml/XmlParseContext.h"

namespace tazu::util::xml {

XmlParseContext::XmlParseContext() : siblingCounters(1), namespaceStack(1) {}

// The reader goes before the source it may still refer to.
XmlParseContext::~XmlParseContext() { reader.reset(); }

} // namespace tazu::util::xml
