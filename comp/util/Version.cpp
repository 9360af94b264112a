/*
 * Reads version texts into 16-bit numbers, compares them and writes them back. parse does the
 * reading for both text constructors and fills up to four components, which toString and compare
 * then index without a check. The comparison operators all go through compare.
 */
#include "util/Version.h"

#include <boost/lexical_cast.hpp>

#include <locale>
#include <ostream>
#include <sstream>

namespace tazu::util {

std::string getApiVersionString() { return "39.2.0.0"; }

Version::Version() : components_(4, 0) {}
Version::Version(const std::string& text) { parse(text); }
// A null pointer is read as an empty text and gives 0, 0, 0, 0.
Version::Version(const char* text) { parse(text ? std::string(text) : std::string()); }
Version::Version(std::int16_t a, std::int16_t b, std::int16_t c, std::int16_t d)
    : components_{a, b, c, d} {}

void Version::parse(const std::string& text) {
    components_.clear();
    std::string digits;
    bool stopped = false;
    auto flush = [&]() {
        if (digits.empty()) return;
        try {
            components_.push_back(boost::lexical_cast<std::int16_t>(digits));
        } catch (const boost::bad_lexical_cast&) {
            // An out-of-range number ends the parse; what was read stays.
            stopped = true;
        }
        digits.clear();
    };
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            digits.push_back(c);
        } else {
            flush();
            if (stopped) break;
        }
    }
    // The last number has no separator behind it to flush it.
    if (!stopped) flush();
    while (components_.size() < 4) components_.push_back(0);
}

// An all-zero version gives an empty text, which parse turns back into zeros.
std::string Version::toString() const {
    if (components_[0] == 0 && components_[1] == 0 && components_[2] == 0 && components_[3] == 0)
        return std::string();
    std::ostringstream out;
    // Keeps a global locale from grouping digits, which could split 2023 into two numbers when
    // read again.
    out.imbue(std::locale::classic());
    out << components_[0] << ", " << components_[1] << ", " << components_[2] << ", "
        << components_[3];
    return out.str();
}

int Version::compare(const Version& a, const Version& b) {
    for (std::size_t i = 0; i < 4; ++i) {
        // Numbers are compared, not text: 39, 2 comes before 39, 10.
        if (a.components_[i] < b.components_[i]) return -1;
        if (a.components_[i] > b.components_[i]) return 1;
    }
    return 0;
}

bool operator==(const Version& a, const Version& b) { return Version::compare(a, b) == 0; }
bool operator!=(const Version& a, const Version& b) { return Version::compare(a, b) != 0; }
bool operator<(const Version& a, const Version& b) { return Version::compare(a, b) < 0; }
bool operator<=(const Version& a, const Version& b) { return Version::compare(a, b) <= 0; }
bool operator>(const Version& a, const Version& b) { return Version::compare(a, b) > 0; }
bool operator>=(const Version& a, const Version& b) { return Version::compare(a, b) >= 0; }
std::ostream& operator<<(std::ostream& out, const Version& v) { return out << v.toString(); }

std::unique_ptr<Version> getFileVersion() { return std::make_unique<Version>("2023, 39, 2, 6"); }
std::unique_ptr<Version> getProductVersion() { return std::make_unique<Version>("39, 2, 6, 0"); }

} // namespace tazu::util
