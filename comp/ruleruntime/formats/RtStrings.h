#ifndef MORVELRULES_FORMATS_RTSTRINGS_H
#define MORVELRULES_FORMATS_RTSTRINGS_H

#include <string>
#include <vector>

namespace morvelrules_48_0 {

// Byte-wise text helpers of the runtime (UTF-8 is not decoded here).
class RtStrings {
public:
    RtStrings() = delete;

    // Empty pieces are kept; "" gives one empty piece, "a." gives "a" and "".
    static std::vector<std::string> splitByChar(const std::string& text, char separator);
    static bool startsWith(const std::string& text, const std::string& prefix);
    static bool endsWith(const std::string& text, const std::string& suffix);
    static bool compareAt(const std::string& text, const std::string& other, std::size_t position,
                          std::size_t count = std::string::npos);
    // Only blank and tab count.
    static bool startsWithBlank(const std::string& text);
    static bool endsWithBlank(const std::string& text);
    static std::string trimLeftChars(const std::string& text, const std::string& set);
    // A text made only of set characters comes back unchanged.
    static std::string trimRightChars(const std::string& text, const std::string& set);
    static std::string trimChars(const std::string& text, const std::string& set);
    static std::string trimWhitespace(const std::string& text);
    static std::string joinStrings(const std::vector<std::string>& parts, const std::string& separator);
    static std::string joinChars(const std::vector<std::string>& parts, char separator);
    static std::string stripFirstAndLast(const std::string& text);
    static std::size_t countChar(const std::string& text, char c);
    // "" and "null" both mean "not set".
    static bool isNullOrEmpty(const std::string& text);
    static std::string replaceChars(const std::string& text, const std::vector<char>& chars,
                                    const std::string& replacement);
    static std::string replaceChar(const std::string& text, char a, char b);
    // ASCII letters only, so multi-byte characters stay intact.
    static std::string toLower(const std::string& text);
    static std::string toUpper(const std::string& text);
};

}  // namespace morvelrules_48_0

#endif
