#ifndef TAZU_UTIL_XML_XMLREADERHANDLER_H
#define TAZU_UTIL_XML_XMLREADERHANDLER_H

#include <cstddef>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <xercesc/sax2/DefaultHandler.hpp>

#include "util/xml/AttributesWithoutDeclarations.h"
#include "util/xml/DoctypeRefused.h"
#include "util/xml/DocumentTooDeep.h"
#include "util/xml/QueryMatchNode.h"
#include "util/xml/XmlOccurrenceListener.h"
#include "util/xml/XmlParseContext.h"
#include "util/xml/XmlPath.h"
#include "util/xml/XmlTransformations.h"

namespace tazu::util::xml {


// The bytes of a byte order mark at the start of the document (UTF-8 or
// UTF-16), which Xerces leaves out of the source offsets it reports.
std::size_t byteOrderMarkLength(const char* data, std::size_t length);

// The SAX2 handler of one query pass: keeps the current path, finds the
// raw ranges of elements and attributes, and records matches.
class XmlReaderHandler : public XERCES_CPP_NAMESPACE::DefaultHandler {
public:
    XmlReaderHandler(const char* data, std::size_t length, QueryMatchNode& root, XmlNodeResult& rootRecord,
                     XmlPath stopPath, XmlParseContext& context, XmlTransformations* transformations,
                     std::string* output);

    void startElement(const XMLCh* const uri, const XMLCh* const localname, const XMLCh* const qname,
                      const XERCES_CPP_NAMESPACE::Attributes& attrs) override;
    void endElement(const XMLCh* const uri, const XMLCh* const localname, const XMLCh* const qname) override;
    void startPrefixMapping(const XMLCh* const prefix, const XMLCh* const uri) override;
    void endPrefixMapping(const XMLCh* const prefix) override;
    void characters(const XMLCh* const chars, const XMLSize_t length) override;
    void ignorableWhitespace(const XMLCh* const chars, const XMLSize_t length) override;
    void processingInstruction(const XMLCh* const target, const XMLCh* const data) override;
    void fatalError(const XERCES_CPP_NAMESPACE::SAXParseException& e) override;
    // Ignored, except that content handed on with one is no longer that of
    // its bytes alone: their own parse would report it to its handler.
    void warning(const XERCES_CPP_NAMESPACE::SAXParseException&) override { handedOn_.bare = false; }
    void error(const XERCES_CPP_NAMESPACE::SAXParseException&) override { handedOn_.bare = false; }
    void startDTD(const XMLCh* const, const XMLCh* const, const XMLCh* const) override;
    XERCES_CPP_NAMESPACE::InputSource* resolveEntity(const XMLCh* const, const XMLCh* const) override;

    void setLastOffset(std::size_t offset) { lastOffset_ = offset; }
    // For a parse in one call, where nobody sets the offset of each token
    // and the parser keeps no source offsets: the handler follows the tags
    // in the bytes itself, one tag per start and end it hears, past text,
    // comments, CDATA sections and processing instructions. Only for
    // encodings in which markup characters are single bytes that no other
    // character contains. rootStarts is called once, with the offset of the
    // root element's tag, before anything of the root is handled.
    void findTagStarts(std::function<void(std::size_t)> rootStarts) {
        findTagStarts_ = true;
        rootStarts_ = std::move(rootStarts);
    }
    // From now on each finished occurrence of a top-level node with children
    // is told to the listener, in result sets of the transcoder, which must
    // outlive the pass, and the content of the elements below it is offered.
    void setListener(XmlOccurrenceListener* listener, const SharedXmlTranscoder& transcoder, bool encodingDeclared) {
        listener_ = listener;
        listenerTranscoder_ = &transcoder;
        encodingDeclared_ = encodingDeclared;
    }
    bool stopRequested() const { return stop_; }
    // Whether the pass can only end with the document: some node takes any
    // number of values.
    bool readsToTheEnd() const { return !stopWhenSatisfied_; }

private:
    std::size_t sourceOffset() const;
    // The '<' of the next tag at or after from, past comments, CDATA
    // sections, processing instructions and declarations; the end of the
    // data when there is none. Text holds no '<' of its own, and nearly
    // every '<' opens an element's start or end tag: that one is found
    // here, anything else by nextTagPast.
    std::size_t nextTag(std::size_t from) const {
        if (from >= length_) return length_;
        const void* lt = std::memchr(data_ + from, '<', length_ - from);
        if (lt == nullptr) return length_;
        return tagAt(static_cast<std::size_t>(static_cast<const char*>(lt) - data_));
    }
    // As nextTag, for a start tag: most follow the tag before directly or
    // behind a line break, and are found without a search.
    std::size_t nextStartTag(std::size_t from) const {
        for (std::size_t p = from; p < from + 2 && p + 1 < length_; ++p) {
            if (data_[p] == '<') return tagAt(p);
        }
        return nextTag(from);
    }
    // The tag whose '<' stands at p: that one where it opens an element's
    // tag, else the next one past it.
    std::size_t tagAt(std::size_t p) const {
        if (p + 1 < length_ && data_[p + 1] != '!' && data_[p + 1] != '?') return p;
        return nextTagPast(p);
    }
    std::size_t nextTagPast(std::size_t from) const;
    std::size_t behind(std::size_t from, const char* end) const;
    // The first '>' at or after from; the end of the data when there is none.
    std::size_t nextTagEnd(std::size_t from) const;
    // The start and end of an element whose content is walked, not passed
    // over: most of a document's elements are passed over.
    void startWalked(const XMLCh* uri, const XMLCh* localname, const XMLCh* qname,
                     const XERCES_CPP_NAMESPACE::Attributes& attrs, XMLSize_t attributeCount);
    void endWalked(const XMLCh* qname, bool handedOnEnds);
    void rawStartTag(bool withAttributes);
    void rawEndTag();
    void pushStep(const std::string& name, std::int32_t index, XmlPathStep::Kind kind);
    void popStep();
    int matchOf(const QueryMatchNode& node) const;
    bool attributeCouldMatch() const;
    bool descendantsCanMatch() const;
    bool anyFullMatch() const;
    void offerContent();
    void handOnStart(const XMLCh* uri, const XMLCh* localname, const XMLCh* qname,
                     const XERCES_CPP_NAMESPACE::Attributes& attrs, XMLSize_t count);
    const XERCES_CPP_NAMESPACE::Attributes& attributesInside(const XERCES_CPP_NAMESPACE::Attributes& attrs,
                                                             XMLSize_t count);
    void handOnEnd(const XMLCh* uri, const XMLCh* localname, const XMLCh* qname);
    void closeHandedOn(std::size_t contentStart, std::size_t length);
    bool declaredInside(std::u16string_view prefix) const;
    bool prefixKnownInside(const XMLCh* qname, bool& unprefixed) const;
    const XMLCh* unprefixedUriInside(const XMLCh* uri) const;
    bool onlyMarkupAround(std::size_t from, std::size_t to) const;
    void scanAttributes(const XERCES_CPP_NAMESPACE::Attributes& attrs, std::size_t tagStart, bool& stopNow);
    bool recordMatch(QueryMatchNode& node, std::size_t offset, std::size_t length, std::size_t outerOffset,
                     std::size_t outerEnd);
    void makeCurrentRecord(QueryMatchNode& node);
    static void clearRecords(QueryMatchNode& node);
    bool satisfied(const QueryMatchNode& node) const;
    bool allSatisfied() const { return satisfied(root_); }
    void transformAtStart(std::size_t contentStart);
    void transformAtEnd(const std::string& qualifiedName, std::size_t endOffset);

    const char* data_;
    std::size_t length_;
    QueryMatchNode& root_;
    XmlNodeResult& rootRecord_;
    XmlPath stopPath_;
    XmlParseContext& context_;
    XmlTransformations* transformations_;
    std::vector<XmlPath> transformationPaths_;
    std::string* output_;
    std::vector<QueryMatchNode*> nodes_; // every node below the root
    std::vector<QueryMatchNode*> attributeNodes_; // those that can match an attribute
    std::vector<QueryMatchNode*> chain_; // reused by makeCurrentRecord
    std::size_t lastOffset_ = 0;
    const std::size_t markLength_;
    bool stop_ = false;
    bool stopWhenSatisfied_ = true;
    // Inside an element below which nothing can match any more (a payload
    // under its matched Nutzdaten element, say), the handler only counts the
    // levels until that element ends: no names, paths or offsets.
    bool skipping_ = false;
    std::size_t skippedLevels_ = 0;
    bool mayShortcut_ = false;
    bool allGapless_ = true;
    bool findTagStarts_ = false;
    // Following the tags in the bytes: everything before the cursor has
    // been heard; the tag of the event being handled lies at tagStart_ and
    // ends before afterTag_. An empty-element tag ends its element at once.
    std::size_t cursor_ = 0;
    std::size_t tagStart_ = 0;
    std::size_t afterTag_ = 0;
    bool emptyTagOpen_ = false;
    std::function<void(std::size_t)> rootStarts_;
    XmlOccurrenceListener* listener_ = nullptr;
    // The element whose content goes to a listener's handler, while it is
    // open.
    struct HandedOn {
        XERCES_CPP_NAMESPACE::ContentHandler* handler = nullptr;
        std::size_t node = 0, occurrence = 0, child = 0;
        std::size_t depth = 0; // elements open inside the content
        // The prefixes declared inside the content ("" the default
        // namespace), innermost last; only these are bound in a parse of
        // the content alone.
        std::vector<std::u16string> prefixes;
        // How many of them declare the default namespace, which every
        // unprefixed element asks about.
        std::size_t defaultDeclarations = 0;
        bool bare = true;
        std::size_t topElements = 0;
        std::size_t firstTopStart = 0; // the '<' of the first top-level element
        std::size_t lastTopEnd = 0;    // behind the end of the last one
    } handedOn_;
    AttributesWithoutDeclarations attributesHandedOn_;
    const SharedXmlTranscoder* listenerTranscoder_ = nullptr;
    bool encodingDeclared_ = false;
};

} // namespace tazu::util::xml

#endif
