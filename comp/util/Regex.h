#ifndef TAZU_UTIL_REGEX_H
#define TAZU_UTIL_REGEX_H

#include <memory>
#include <string>

struct pcre2_real_code_8;

namespace tazu::util {

// A compiled PCRE2 pattern (8-bit code units, no JIT). Not copied: its user
// holds it as a member for its own lifetime.
class Regex {
public:
    static constexpr unsigned int kUtf = 0x80000u; // PCRE2_UTF

    // Throws std::runtime_error "Pattern <p> nicht valide" for a pattern
    // PCRE2 refuses.
    Regex(const std::string& pattern, bool utf, unsigned int options = 0);
    Regex(const Regex&) = delete;
    Regex& operator=(const Regex&) = delete;

    pcre2_real_code_8* code() const { return code_.get(); }

private:
    struct CodeFree {
        void operator()(pcre2_real_code_8* code) const;
    };
    std::unique_ptr<pcre2_real_code_8, CodeFree> code_;
};

// The Unicode version the PCRE2 library was built with.
std::string getUnicodeVersion();

} // namespace tazu::util

#endif
