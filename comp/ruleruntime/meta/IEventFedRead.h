#ifndef MORVELRULES_META_IEVENTFEDREAD_H
#define MORVELRULES_META_IEVENTFEDREAD_H

#include <xercesc/util/XercesDefs.hpp>

XERCES_CPP_NAMESPACE_BEGIN
class ContentHandler;
XERCES_CPP_NAMESPACE_END

namespace morvelrules_48_0 {

// One payload read that parses nothing itself: it hears the payload's parse
// events from a parse its caller runs anyway (of the document the payload
// is part of), so that the payload's bytes are scanned once. Made by
// IXMLReader::readFed for one target and used on the caller's thread; the
// target, the logger and the list of findings stay borrowed until it is
// destroyed.
class IEventFedRead {
public:
    virtual ~IEventFedRead() = default;
    // Takes the events of the payload's content as a namespace-aware SAX2
    // parse of the payload's bytes alone reports them, namespace
    // declarations not as attributes; text at the top level may come as
    // well, a parse of the bytes as a document reports none. Never throws:
    // what would end a parse ends the read, and finish reports it. The
    // local names of the elements must stay where they are, unchanged,
    // until the read ends, as those of a Xerces parse do (they belong to
    // the element declarations the parse keeps): a name met again at the
    // same address is taken to be the same.
    virtual XERCES_CPP_NAMESPACE::ContentHandler& events() = 0;
    // Whether the events must be those of the bytes parsed as a document of
    // their own (true) or inside a start and an end tag that carry no
    // attributes (false): the events of other bytes may give another result.
    virtual bool asDocument() const = 0;
    // Ends the read with the outcome IXMLReader::read gives for the bytes
    // whose events were heard, which must not be empty: the target as read
    // would fill it, the same findings, the same exceptions.
    virtual void finish() = 0;
};

}  // namespace morvelrules_48_0

#endif
