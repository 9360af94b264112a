/*
 * Takes a document handler off a SAX2 reader when a scope ends, also when an exception leaves it;
 * the constructor only binds the two references and installs nothing.
 */
#ifndef TAZU_UTIL_XML_SCOPEDADVDOCHANDLER_H
#define TAZU_UTIL_XML_SCOPEDADVDOCHANDLER_H

#include <xercesc/sax2/SAX2XMLReader.hpp>

namespace tazu::util::xml {

// Keeps an advanced document handler installed on a reader for a scope.
class ScopedAdvDocHandler {
public:
    ScopedAdvDocHandler(XERCES_CPP_NAMESPACE::SAX2XMLReader& reader,
                        XERCES_CPP_NAMESPACE::XMLDocumentHandler& handler)
        : reader_(reader), handler_(handler) {}
    ~ScopedAdvDocHandler() { reader_.removeAdvDocHandler(&handler_); }
    ScopedAdvDocHandler(const ScopedAdvDocHandler&) = delete;
    ScopedAdvDocHandler& operator=(const ScopedAdvDocHandler&) = delete;

private:
    // Both are held by reference, so reader and handler must outlive this object.
    XERCES_CPP_NAMESPACE::SAX2XMLReader& reader_;
    XERCES_CPP_NAMESPACE::XMLDocumentHandler& handler_;
};

} // namespace tazu::util::xml

#endif
