// Owns a compiled PCRE2 pattern and tests whole texts against it. The constructor compiles or
// throws, copies duplicate the code, and moves hand it over. Matching leaves the object unchanged.
#define PCRE2_CODE_UNIT_WIDTH 8
#include "ruleruntime/formats/RtRegex.h"

#include <pcre2.h>

#include <stdexcept>

namespace morvelrules_48_0 {

RtRegex::RtRegex(const std::string& pattern, std::uint32_t extraOptions) {
    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    // The pattern is read up to its first NUL byte.
    compiled = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.c_str()), PCRE2_ZERO_TERMINATED,
                             extraOptions | PCRE2_ANCHORED | PCRE2_ENDANCHORED | PCRE2_UTF, &errorCode,
                             &errorOffset, nullptr);
    if (compiled == nullptr) {
        throw std::runtime_error("Pattern " + pattern + " nicht valide");
    }
}

RtRegex::RtRegex(const RtRegex& other)
    : compiled(other.compiled != nullptr ? pcre2_code_copy(other.compiled) : nullptr) {}

RtRegex& RtRegex::operator=(const RtRegex& other) {
    if (this != &other) {
        // Copying first leaves this object intact until the swap; the temporary then frees the old
        // code.
        RtRegex copy(other);
        std::swap(compiled, copy.compiled);
    }
    return *this;
}

// The source is left with null, which its destructor skips and matches() answers with false.
RtRegex::RtRegex(RtRegex&& other) noexcept : compiled(other.compiled) { other.compiled = nullptr; }

RtRegex& RtRegex::operator=(RtRegex&& other) noexcept {
    // The old code passes to the source object, which frees it later.
    std::swap(compiled, other.compiled);
    return *this;
}

RtRegex::~RtRegex() {
    if (compiled != nullptr) pcre2_code_free(compiled);
}

bool RtRegex::matches(const std::string& text) const {
    if (compiled == nullptr) return false;
    // Match data is created per call, so calls share only the compiled pattern.
    pcre2_match_data* data = pcre2_match_data_create_from_pattern(compiled, nullptr);
    if (data == nullptr) throw std::bad_alloc();
    const int rc = pcre2_match(compiled, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), 0, 0, data, nullptr);
    bool whole = false;
    // Negative results cover both no match and errors, such as text that is not valid UTF-8; both
    // give false.
    if (rc > 0) {
        const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(data);
        whole = ov[0] == 0 && ov[1] == text.size();
    }
    pcre2_match_data_free(data);
    return whole;
}

}  // namespace morvelrules_48_0
