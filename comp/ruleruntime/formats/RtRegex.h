#ifndef MORVELRULES_FORMATS_RTREGEX_H
#define MORVELRULES_FORMATS_RTREGEX_H

#include <cstdint>
#include <string>

struct pcre2_real_code_8;

namespace morvelrules_48_0 {

// A compiled PCRE2 pattern (8-bit, UTF) that only ever matches a whole
// text: it is compiled anchored at both ends. Copies own their own code.
class RtRegex {
public:
    // std::runtime_error "Pattern <p> nicht valide" when PCRE2 refuses it.
    explicit RtRegex(const std::string& pattern, std::uint32_t extraOptions = 0);
    RtRegex(const RtRegex& other);
    RtRegex& operator=(const RtRegex& other);
    RtRegex(RtRegex&& other) noexcept;
    RtRegex& operator=(RtRegex&& other) noexcept;
    ~RtRegex();

    // Whether the pattern matches the entire text.
    bool matches(const std::string& text) const;
    const pcre2_real_code_8* code() const { return compiled; }

private:
    pcre2_real_code_8* compiled = nullptr;
};

}  // namespace morvelrules_48_0

#endif
