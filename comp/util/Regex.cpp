#include "util/Regex.h"

#include <pcre2.h>

#include <stdexcept>
#include <vector>

namespace tazu::util {

void Regex::CodeFree::operator()(pcre2_real_code_8* code) const { pcre2_code_free(code); }

Regex::Regex(const std::string& pattern, bool utf, unsigned int options) {
    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    const uint32_t flags = options | (utf ? PCRE2_UTF : 0u);
    code_.reset(pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.c_str()), PCRE2_ZERO_TERMINATED, flags,
                              &errorCode, &errorOffset, nullptr));
    if (code_ == nullptr) throw std::runtime_error("Pattern " + pattern + " nicht valide");
}

std::string getUnicodeVersion() {
    const int length = pcre2_config(PCRE2_CONFIG_UNICODE_VERSION, nullptr);
    if (length < 0) throw std::runtime_error("getUnicodeVersion: Buffersize nicht korrekt");
    if (length == 0) throw std::runtime_error("getUnicodeVersion: Fehler in Funktionsaufruf");
    std::vector<PCRE2_UCHAR> buffer(static_cast<std::size_t>(length) + 1, 0);
    const int written = pcre2_config(PCRE2_CONFIG_UNICODE_VERSION, buffer.data());
    if (written <= 0) throw std::runtime_error("getUnicodeVersion: Fehler in Funktionsaufruf");
    return std::string(reinterpret_cast<const char*>(buffer.data()));
}

} // namespace tazu::util
