#ifndef TAZU_REFHOST_TRANSFERDOCUMENT_H
#define TAZU_REFHOST_TRANSFERDOCUMENT_H

#include <xercesc/framework/XMLAttr.hpp>
#include <xercesc/framework/XMLDocumentHandler.hpp>
#include <xercesc/framework/XMLElementDecl.hpp>
#include <xercesc/util/RefVectorOf.hpp>

#include <cstddef>
#include <string>

namespace tazu::refhost {

// What the host itself reads of a transfer document: enough to pick the
// plug-in and fill the case's parameters.
struct TransferDocument {
    std::string verfahren;
    std::string datenArt;
    std::string vorgang;
    std::string testmerker;
    std::string herstellerId;
    // Local name and "version" attribute of the first element inside the
    // first Nutzdaten.
    std::string payloadRoot;
    std::string payloadVersion;
    int blockCount = 0;
    // What tells a document that is no transfer document: the root
    // element's local name, and whether a TransferHeader and a DatenArt
    // in it stand in the document at all.
    std::string rootElement;
    bool hasTransferHeader = false;
    bool hasDatenArt = false;

    // The data type the document claims: DatenArt, else the payload root.
    std::string effectiveDatenart() const { return datenArt.empty() ? payloadRoot : datenArt; }
};

// Reads the document (UTF-8 XML; any DOCTYPE, anything the document names
// and nesting deeper than kMaxElementDepth refused). False with the
// parser's message (and line) when it is not readable.
bool readTransferDocument(const std::string& xml, TransferDocument& out, std::string& error);

// Reads the document as readTransferDocument does, but only as far as the
// first payload root (Morvel/DatenTeil/Nutzdatenblock/Nutzdaten/*): every
// fact but the block count is then the one readTransferDocument would give,
// unless a TransferHeader follows (see TransferStructure). False when the
// document is refused before, or has no payload root; readTransferDocument
// is then the one to tell why.
bool readTransferHead(const std::string& xml, TransferDocument& out);

// Follows the elements of a transfer document through the scanner's events
// of any parse, a validating one included (installed as an advanced
// document handler, so that no SAX2 content events are made for it): the
// nesting (an element deeper than kMaxElementDepth throws DocumentTooDeep),
// the data blocks, the first payload root, and whether a TransferHeader
// starts after it. It reads no text and no attribute, so what a validating
// parse normalises or adds does not reach it.
class TransferStructure : public xercesc::XMLDocumentHandler {
public:
    void startElement(const xercesc::XMLElementDecl& elemDecl, const unsigned int uriId, const XMLCh* const prefixName,
                      const xercesc::RefVectorOf<xercesc::XMLAttr>& attrList, const XMLSize_t attrCount,
                      const bool isEmpty, const bool isRoot) final;
    void endElement(const xercesc::XMLElementDecl& elemDecl, const unsigned int uriId, const bool isRoot,
                    const XMLCh* const prefixName) final;
    void docCharacters(const XMLCh* const, const XMLSize_t, const bool) override {}
    void docComment(const XMLCh* const) override {}
    void docPI(const XMLCh* const, const XMLCh* const) override {}
    void endDocument() override {}
    void endEntityReference(const xercesc::XMLEntityDecl&) override {}
    void ignorableWhitespace(const XMLCh* const, const XMLSize_t, const bool) override {}
    void resetDocument() override {}
    void startDocument() override {}
    void startEntityReference(const xercesc::XMLEntityDecl&) override {}
    void XMLDecl(const XMLCh* const, const XMLCh* const, const XMLCh* const, const XMLCh* const) override {}

    // Nutzdatenblock elements directly inside DatenTeil.
    int blockCount() const { return blockCount_; }
    bool payloadReached() const { return payloadReached_; }
    // A TransferHeader after the payload root: its texts replace those read
    // before it.
    bool headerAfterPayload() const { return headerAfterPayload_; }

protected:
    // For a reader that keeps more: called once the structure has taken an
    // element's start, and before it takes the element's end (for an empty
    // element at once after the start).
    virtual void opened(const XMLCh*, const xercesc::RefVectorOf<xercesc::XMLAttr>&, XMLSize_t) {}
    virtual void closing() {}

    // The open element's depth; the root is 1.
    std::size_t depth() const { return depth_; }
    // The open element at depth 2 is a TransferHeader.
    bool inHeader() const { return inHeader_; }
    // The element just started is the first payload root.
    bool atPayloadRoot() const { return atPayloadRoot_; }

private:
    std::size_t depth_ = 0;
    bool inHeader_ = false;
    bool inDatenTeil_ = false;
    bool inNutzdaten_ = false;
    bool atPayloadRoot_ = false;
    bool payloadReached_ = false;
    bool headerAfterPayload_ = false;
    int blockCount_ = 0;
};

// Largest transfer document the host reads (bytes).
inline constexpr std::size_t kMaxTransferDocumentSize = 256u * 1024u * 1024u;

} // namespace tazu::refhost

#endif
