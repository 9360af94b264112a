/*
 * Creates the parse state on first request and hands out that same object until reset() destroys
 * it, after which getOrCreate() starts afresh.
 */
#include "util/xml/XmlParseContextHolder.h"

#include "util/xml/XmlParseContext.h"

namespace tazu::util::xml {

XmlParseContextHolder::XmlParseContextHolder() = default;
// Defined here because unique_ptr needs the complete XmlParseContext to delete it.
XmlParseContextHolder::~XmlParseContextHolder() = default;

XmlParseContext& XmlParseContextHolder::getOrCreate() {
    if (!context_) context_ = std::make_unique<XmlParseContext>();
    return *context_;
}

void XmlParseContextHolder::reset() { context_.reset(); }

} // namespace tazu::util::xml
