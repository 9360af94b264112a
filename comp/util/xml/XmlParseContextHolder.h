#ifndef TAZU_UTIL_XML_XMLPARSECONTEXTHOLDER_H
#define TAZU_UTIL_XML_XMLPARSECONTEXTHOLDER_H

#include <memory>

namespace tazu::util::xml {

class XmlParseContext;

// Keeps the state of a parse across several queryXml calls: a pass that
// stopped early goes on at the same place in the next call.
class XmlParseContextHolder {
public:
    XmlParseContextHolder();
    ~XmlParseContextHolder();
    XmlParseContextHolder(const XmlParseContextHolder&) = delete;
    XmlParseContextHolder& operator=(const XmlParseContextHolder&) = delete;

    XmlParseContext* get() const { return context_.get(); }
    XmlParseContext& getOrCreate();
    void reset();

private:
    std::unique_ptr<XmlParseContext> context_;
};

} // namespace tazu::util::xml

#endif
