#ifndef TAZU_REFHOST_CLOSEDXMLREADER_H
#define TAZU_REFHOST_CLOSEDXMLREADER_H

#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax/EntityResolver.hpp>

#include <cstddef>
#include <memory>
#include <stdexcept>

namespace tazu::refhost {

// Deepest element nesting the host reads, the payload reader's limit for
// a payload applied to the whole transfer document. Xerces' prefix lookup
// takes time in the square of the depth, so a deeper document is refused
// while it is read, at the first element too deep.
inline constexpr std::size_t kMaxElementDepth = 512;

// Thrown from a content handler at the first element beyond
// kMaxElementDepth.
class DocumentTooDeep : public std::runtime_error {
public:
    DocumentTooDeep();
};

// Refuses every entity, DTD and schema a document names: nothing the host
// parses reaches beyond its own bytes and the schemas it hands over itself.
class ClosedEntityResolver final : public xercesc::EntityResolver {
public:
    xercesc::InputSource* resolveEntity(const XMLCh* const publicId, const XMLCh* const systemId) override;
};

// How a reader scans. kExact: Xerces' default scanner. kQuick: its
// well-formedness scanner, which is faster but passes over a document type
// declaration unseen, takes some faulty documents the default scanner
// refuses and words some faults otherwise. Where a document has none of
// what the two read differently, a document the quick scanner takes is
// read as the default one reads it; one it refuses is read again exactly.
enum class Scan { kExact, kQuick };

// A SAX2 reader with namespaces on that loads no DTD, schema or entity a
// document names and validates nothing. The caller sets the handlers.
std::unique_ptr<xercesc::SAX2XMLReader> createClosedReader(Scan scan = Scan::kExact);

// Sets on a reader what createClosedReader sets, except validation: the
// schema validator uses this with its own grammar pool.
void closeReader(xercesc::SAX2XMLReader& reader);

} // namespace tazu::refhost

#endif
