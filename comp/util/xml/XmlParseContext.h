#ifndef TAZU_UTIL_XML_XMLPARSECONTEXT_H
#define TAZU_UTIL_XML_XMLPARSECONTEXT_H

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/XMLPScanToken.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>

#include "util/xml/XmlNodeResult.h"
#include "util/xml/XmlPath.h"
#include "util/xml/XmlTranscoding.h"

namespace tazu::util::xml {

// The state of one progressive parse; it may outlive one queryXml call.
class XmlParseContext {
public:
    struct OpenElement {
        std::size_t contentStart;
        std::size_t tagStart;
    };
    using SiblingCounter = std::vector<std::pair<std::string, std::int32_t>>;

    XmlParseContext();
    ~XmlParseContext();
    XmlParseContext(const XmlParseContext&) = delete;
    XmlParseContext& operator=(const XmlParseContext&) = delete;

    SharedXmlTranscoder utf8;
    std::unique_ptr<XERCES_CPP_NAMESPACE::SAX2XMLReader> reader;
    // The source of a started parse must live as long as the parse does.
    std::unique_ptr<XERCES_CPP_NAMESPACE::MemBufInputSource> source;
    XERCES_CPP_NAMESPACE::XMLPScanToken token;
    bool started = false;
    std::size_t savedOffset = 0;
    // One counter per open level; the vectors are kept and reused so that
    // a deep walk does not allocate at every element.
    std::vector<SiblingCounter> siblingCounters;
    std::size_t counterDepth = 0;
    std::vector<OpenElement> openElements;
    XmlPath currentPath;
    std::string documentEncoding = "UTF-8";
    bool encodingDeclared = false;
    bool moreToScan = true;
    std::size_t writtenPosition = 0;
    std::vector<NamespaceMap> namespaceStack;
};

} // namespace tazu::util::xml

#endif
