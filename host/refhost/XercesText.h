#ifndef TAZU_REFHOST_XERCESTEXT_H
#define TAZU_REFHOST_XERCESTEXT_H

#include <xercesc/util/TransService.hpp>

#include <string>

namespace tazu::refhost {

// A Xerces text as UTF-8, whatever the process's locale; null gives "".
inline std::string toUtf8(const XMLCh* text) {
    if (!text)
        return std::string();
    xercesc::TranscodeToStr utf8(text, "UTF-8");
    return std::string(reinterpret_cast<const char*>(utf8.str()), utf8.length());
}

} // namespace tazu::refhost

#endif
