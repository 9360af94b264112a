#ifndef MORVELRULES_META_UNIVERSALSTRINGTRANSCODER_H
#define MORVELRULES_META_UNIVERSALSTRINGTRANSCODER_H

#include <memory>
#include <string>

#include <xercesc/util/XercesDefs.hpp>

XERCES_CPP_NAMESPACE_BEGIN
class XMLTranscoder;
XERCES_CPP_NAMESPACE_END

namespace morvelrules_48_0 {

// UTF-16 text from the parser to UTF-8. Needs an initialised XML platform.
class UniversalStringTranscoder {
public:
    // Throws std::runtime_error when no UTF-8 transcoder can be made.
    UniversalStringTranscoder();
    ~UniversalStringTranscoder();
    UniversalStringTranscoder(const UniversalStringTranscoder&) = delete;
    UniversalStringTranscoder& operator=(const UniversalStringTranscoder&) = delete;

    std::string toUtf8(const XMLCh* text) const;
    std::string toUtf8(const XMLCh* text, XMLSize_t length) const;
    // Appends the UTF-8 bytes of the text to out; on a failure out stays
    // as it was.
    void appendUtf8(std::string& out, const XMLCh* text, XMLSize_t length) const;

private:
    std::unique_ptr<XERCES_CPP_NAMESPACE::XMLTranscoder> transcoder;
};

}  // namespace morvelrules_48_0

#endif
