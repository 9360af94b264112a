#ifndef TAZU_REFHOST_TRANSFERDOCUMENT_H
#define TAZU_REFHOST_TRANSFERDOCUMENT_H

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

    // The data type the document claims: DatenArt, else the payload root.
    std::string effectiveDatenart() const { return datenArt.empty() ? payloadRoot : datenArt; }
};

// Reads the document (UTF-8 XML; any DOCTYPE, anything the document names
// and nesting deeper than kMaxElementDepth refused). False with the
// parser's message (and line) when it is not readable.
bool readTransferDocument(const std::string& xml, TransferDocument& out, std::string& error);

// Largest transfer document the host reads (bytes).
inline constexpr std::size_t kMaxTransferDocumentSize = 256u * 1024u * 1024u;

} // namespace tazu::refhost

#endif
