#include "util/xml/XmlParseContext.h"

#include "util/xml/XmlParseContextHolder.h"

namespace tazu::util::xml {

XmlParseContext::XmlParseContext() : siblingCounters(1), namespaceStack(1) {}

// The reader goes before the source it may still refer to.
XmlParseContext::~XmlParseContext() { reader.reset(); }

XmlParseContextHolder::XmlParseContextHolder() = default;
XmlParseContextHolder::~XmlParseContextHolder() = default;

XmlParseContext& XmlParseContextHolder::getOrCreate() {
    if (!context_) context_ = std::make_unique<XmlParseContext>();
    return *context_;
}

void XmlParseContextHolder::reset() { context_.reset(); }

} // namespace tazu::util::xml
