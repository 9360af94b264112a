#ifndef TAZU_UTIL_XML_XMLOCCURRENCELISTENER_H
#define TAZU_UTIL_XML_XMLOCCURRENCELISTENER_H

#include <cstddef>

namespace tazu::util::xml {

class XmlResultSet;

// Hears of each occurrence of a query node directly below the root, with
// children of its own, the moment its element ends, while the pass goes
// on. What it is handed is complete and never changes again, so it may be
// passed to other threads; the pass waits while the listener runs.
class XmlOccurrenceListener {
public:
    virtual ~XmlOccurrenceListener() = default;
    // node: the query node's index below the root; occurrence: counts from
    // 0 in document order; children: what the occurrence holds, as
    // getChildResults of the final result set gives it. Must not throw.
    virtual void occurrenceEnded(std::size_t node, std::size_t occurrence, const XmlResultSet& children) = 0;

    // An element of a query node directly below a top-level node began or
    // ended inside the occurrence (counted as above): child is the node's
    // index below the top-level node, content the element's content, whose
    // length is known only at the end. Calls come in document order.
    virtual void childStarted(std::size_t /*node*/, std::size_t /*occurrence*/, std::size_t /*child*/,
                              const char* /*content*/) {}
    virtual void childEnded(std::size_t /*node*/, std::size_t /*occurrence*/, std::size_t /*child*/,
                            const char* /*content*/, std::size_t /*length*/) {}
    // Every byte before position has been read by the pass. Told now and
    // then while the pass is inside content that no query node looks into.
    virtual void passed(const char* /*position*/) {}
};

} // namespace tazu::util::xml

#endif
