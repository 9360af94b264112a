#ifndef TAZU_UTIL_XML_XMLOCCURRENCELISTENER_H
#define TAZU_UTIL_XML_XMLOCCURRENCELISTENER_H

#include <cstddef>

#include <xercesc/util/XercesDefs.hpp>

#include "util/xml/XmlContentAlone.h"

XERCES_CPP_NAMESPACE_BEGIN
class ContentHandler;
XERCES_CPP_NAMESPACE_END

namespace tazu::util::xml {

class XmlResultSet;

// Hears of each occurrence of a query node directly below the root, with
// children of its own, the moment its element ends, while the pass goes
// on; and may take the parse events inside the elements of the nodes below
// such an occurrence, so that their content is parsed once, by the pass.
// Called on the thread that runs the pass; the pass waits while the
// listener runs. Nothing the listener is handed outlives the call, except
// the result set, which is complete and never changes again. No call may
// throw.
class XmlOccurrenceListener {
public:
    virtual ~XmlOccurrenceListener() = default;
    // node: the query node's index below the root; occurrence: counts from
    // 0 in document order; children: what the occurrence holds, as
    // getChildResults of the final result set gives it.
    virtual void occurrenceEnded(std::size_t node, std::size_t occurrence, const XmlResultSet& children) = 0;

    // An element of the query node `child` (its index below the top-level
    // node) starts inside the occurrence (counted as above). A handler
    // answered hears every event inside the element, the element's own
    // start and end excluded, as a parse of the content alone would report
    // them (see XmlContentAlone), up to contentEnded; null: nothing is
    // handed on. Top-level text of the content is handed on as well, which
    // a parse of the content as a document would not report.
    virtual XERCES_CPP_NAMESPACE::ContentHandler* contentHandler(std::size_t /*node*/, std::size_t /*occurrence*/,
                                                                 std::size_t /*child*/) {
        return nullptr;
    }
    // The element whose events went to a handler has ended: its content and
    // whether the events were those of the content alone. A pass that fails
    // inside the element ends without this call.
    virtual void contentEnded(std::size_t /*node*/, std::size_t /*occurrence*/, std::size_t /*child*/,
                              const char* /*content*/, std::size_t /*length*/, const XmlContentAlone& /*alone*/) {}
};

}  // namespace tazu::util::xml

#endif
