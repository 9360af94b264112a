/*
 * Copies of this object share one transcoder, which is deleted with the last of them; get() lends
 * the pointer without ownership and returns null when empty() is true.
 */
#ifndef TAZU_UTIL_XML_SHAREDXMLTRANSCODER_H
#define TAZU_UTIL_XML_SHAREDXMLTRANSCODER_H

#include <memory>
#include <string>

#include <xercesc/util/XercesDefs.hpp>

// The declaration is enough here, since a shared_ptr takes its deleter where it is created.
XERCES_CPP_NAMESPACE_BEGIN
class XMLTranscoder;
XERCES_CPP_NAMESPACE_END

namespace tazu::util::xml {

// Shared ownership of one Xerces transcoder, or empty.
class SharedXmlTranscoder {
public:
    SharedXmlTranscoder(); // for "UTF-8"
    explicit SharedXmlTranscoder(const std::string& encoding);
    XERCES_CPP_NAMESPACE::XMLTranscoder* get() const { return transcoder_.get(); }
    bool empty() const { return !transcoder_; }

private:
    std::shared_ptr<XERCES_CPP_NAMESPACE::XMLTranscoder> transcoder_;
};

} // namespace tazu::util::xml

#endif
