#include "ruleruntime/core/FormatBridge.h"

#include <cctype>

#include "ruleruntime/core/DateArithmetic.h"

namespace morvelrules_48_0 {

namespace pt = boost::posix_time;

bool isNumberFormat(const IFormatDefinition* format) {
    (void)format;
    return false;
}

bool emptyNumberMayBeLess(const IFormatDefinition* format) { return !isNumberFormat(format); }

std::string datePatternOf(const IFormatDefinition* format) {
    (void)format;
    return std::string();
}

bool admitsPartialDate(const IFormatDefinition* format) {
    (void)format;
    return false;
}

namespace {

struct Parts {
    long long year = -1;
    long long month = -1;
    long long day = -1;
    long long hour = 0;
    long long minute = 0;
    long long second = 0;
    bool yearSeen = false;
    bool yearAllZero = false;
};

// Reads up to maxDigits digits (at least minDigits); -1 when none fit.
long long readNumber(const std::string& text, std::size_t& pos, std::size_t minDigits, std::size_t maxDigits,
                     bool& allZero) {
    std::size_t n = 0;
    long long v = 0;
    allZero = true;
    while (pos < text.size() && n < maxDigits && std::isdigit(static_cast<unsigned char>(text[pos]))) {
        if (text[pos] != '0') allZero = false;
        v = v * 10 + (text[pos] - '0');
        ++pos;
        ++n;
    }
    return n >= minDigits && n > 0 ? v : -1;
}

bool scan(const std::string& text, const std::string& pattern, Parts& parts) {
    std::size_t tp = 0;
    std::size_t pp = 0;
    while (pp < pattern.size()) {
        const char c = pattern[pp];
        if (c == '\'') {
            const std::size_t end = pattern.find('\'', pp + 1);
            const std::string lit = pattern.substr(pp + 1, end == std::string::npos ? std::string::npos : end - pp - 1);
            if (text.compare(tp, lit.size(), lit) != 0) return false;
            tp += lit.size();
            pp = end == std::string::npos ? pattern.size() : end + 1;
            continue;
        }
        std::size_t run = 1;
        while (pp + run < pattern.size() && pattern[pp + run] == c) ++run;
        bool allZero = false;
        long long v = 0;
        switch (c) {
            case 'y':
                v = readNumber(text, tp, run, run == 2 ? 2 : 4, allZero);
                if (v < 0) return false;
                if (run == 2) v += 2000;
                parts.year = v;
                parts.yearSeen = true;
                parts.yearAllZero = allZero;
                break;
            case 'M': parts.month = v = readNumber(text, tp, run, 2, allZero); break;
            case 'd': parts.day = v = readNumber(text, tp, run, 2, allZero); break;
            case 'H': parts.hour = v = readNumber(text, tp, run, 2, allZero); break;
            case 'm': parts.minute = v = readNumber(text, tp, run, 2, allZero); break;
            case 's': parts.second = v = readNumber(text, tp, run, 2, allZero); break;
            default:
                for (std::size_t i = 0; i < run; ++i, ++tp) {
                    if (tp >= text.size() || text[tp] != c) return false;
                }
                break;
        }
        if (v < 0) return false;
        pp += run;
    }
    return tp == text.size();
}

}  // namespace

ParsedDate parseDateText(const std::string& text, const std::string& pattern, long defaultYear, DateBound bound) {
    ParsedDate result;
    Parts parts;
    if (text.empty() || pattern.empty() || !scan(text, pattern, parts)) return result;
    if (parts.yearSeen && parts.yearAllZero) {
        result.yearUnknown = true;
        return result;
    }
    if (!parts.yearSeen) parts.year = defaultYear;
    if (bound != DateBound::None) {
        if (parts.month <= 0) parts.month = bound == DateBound::Begin ? 1 : 12;
        if (parts.day <= 0) {
            parts.day = 1;
            if (bound == DateBound::End) {
                const pt::ptime first = calendar::dateAt(parts.year, parts.month, 1);
                if (!first.is_special()) parts.day = first.date().end_of_month().day();
            }
        }
    }
    if (parts.month < 0) parts.month = 1;
    if (parts.day < 0) parts.day = 1;
    const pt::ptime day = calendar::dateAt(parts.year, parts.month, parts.day);
    const pt::ptime time = calendar::timeAt(parts.hour, parts.minute, parts.second);
    result.value = calendar::combine(day, time);
    return result;
}

}  // namespace morvelrules_48_0

namespace morvelrules_48_0 {

std::string formatParameter(const IFormatDefinition* format, const std::string& name) {
    (void)format;
    (void)name;
    return std::string();
}

std::string displayValueOf(const IFormatDefinition* format, const std::string& value, const std::string& variant) {
    (void)format;
    (void)value;
    (void)variant;
    return std::string();
}

}  // namespace morvelrules_48_0

namespace morvelrules_48_0 {

std::string convertForDisplay(const IFormatDefinition* format, const std::string& raw,
                              const DarstellungsEinstellungen* settings, const ValidierungsModus* mode) {
    (void)format;
    (void)settings;
    (void)mode;
    return raw;
}

}  // namespace morvelrules_48_0

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace morvelrules_48_0 {

namespace {

struct CodeDeleter {
    void operator()(pcre2_code* c) const { pcre2_code_free(c); }
};

const pcre2_code* compiledPattern(const std::string& pattern) {
    static std::mutex lock;
    static std::map<std::string, std::unique_ptr<pcre2_code, CodeDeleter>> cache;
    const std::lock_guard<std::mutex> guard(lock);
    const auto found = cache.find(pattern);
    if (found != cache.end()) return found->second.get();
    int error = 0;
    PCRE2_SIZE offset = 0;
    pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                                     PCRE2_ANCHORED | PCRE2_ENDANCHORED | PCRE2_UTF, &error, &offset, nullptr);
    if (code == nullptr) {
        PCRE2_UCHAR buffer[256];
        pcre2_get_error_message(error, buffer, sizeof(buffer));
        throw std::runtime_error("Regulaerer Ausdruck '" + pattern + "' ist fehlerhaft: " +
                                 reinterpret_cast<const char*>(buffer));
    }
    return cache.emplace(pattern, std::unique_ptr<pcre2_code, CodeDeleter>(code)).first->second.get();
}

}  // namespace

bool matchesWhole(const std::string& pattern, const std::string& text) {
    const pcre2_code* code = compiledPattern(pattern);
    std::unique_ptr<pcre2_match_data, void (*)(pcre2_match_data*)> data(
        pcre2_match_data_create_from_pattern(code, nullptr), pcre2_match_data_free);
    const int rc = pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), 0, 0, data.get(), nullptr);
    return rc >= 0;
}

int checkPredefinedValue(const std::string& typeName, const std::string& value, const ValidierungsModus* mode) {
    (void)value;
    (void)mode;
    throw std::runtime_error("Vordefinierter Typ '" + typeName + "' wird nicht unterstuetzt.");
}

std::set<std::string> categoryValuesOf(const IFormatDefinition* format, const std::vector<std::string>& categories) {
    (void)format;
    (void)categories;
    return std::set<std::string>();
}

}  // namespace morvelrules_48_0

namespace morvelrules_48_0 {

boost::posix_time::ptime dateRangeBound(const IFormatDefinition* format, const std::string& text, bool begin,
                                        long vzJahr) {
    (void)format;
    (void)text;
    (void)begin;
    (void)vzJahr;
    return boost::posix_time::ptime(boost::posix_time::not_a_date_time);
}

}  // namespace morvelrules_48_0
