/*
 * Reads, checks, orders and writes date texts by a pattern such as "dd.MM.yyyy". A pattern is
 * turned into a regex with one group per token or separator, and into the list of its token
 * letters; both are kept per thread in musterDaten. Reading matches the text, collects its
 * numbers, pairs them by position with the letters to a DatumTeile map and builds a ptime from
 * that. The lenient path fills gaps with defaults, the strict path validates the map before
 * building. The sort key for partly known dates uses the same map.
 */
#include "ruleruntime/formats/DatumMuster.h"

#include <unordered_map>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <boost/algorithm/string/replace.hpp>
#include <boost/date_time/gregorian/gregorian.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "ruleruntime/formats/DatumToken.h"
#include "ruleruntime/formats/RtRegexCache.h"
#include "ruleruntime/formats/RtRegexMatcher.h"
#include "ruleruntime/formats/TeilbekanntesDatum.h"

namespace morvelrules_48_0 {

namespace pt = boost::posix_time;
namespace gr = boost::gregorian;
using boost::algorithm::replace_all;
using boost::algorithm::replace_all_copy;

namespace {

bool istTokenBuchstabe(char c) { return c == 'y' || c == 'd' || c == 'M' || c == 'H' || c == 'm' || c == 's'; }

std::string zweistellig(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

bool nurZiffern(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// Skips the three date letters only, so "HH:mm" answers "H", not ":".
std::string getMusterTrenner(const std::string& muster) {
    for (const char c : muster) {
        if (c != 'M' && c != 'd' && c != 'y') return std::string(1, c);
    }
    return std::string();
}

// Yields one entry per occurrence, repeats included, because readers consume them one by one:
// "yyyy-MM-dd'T'HH:mm" gives '-', '-', 'T', ':'. The quoted T is reduced to a bare T first, so
// that the quotes do not count as separators.
std::vector<char> getMusterTrennzeichen(const std::string& muster) {
    std::vector<char> zeichen;
    for (const char c : replace_all_copy(muster, "'T'", "T")) {
        if (!istTokenBuchstabe(c)) zeichen.push_back(c);
    }
    return zeichen;
}

// Searches each token on its own and sorts the hits by position. "yyyy-MM-dd" finds d at 8, M at 5
// and y at 0, which gives y, M, d. A letter appears at most once, and the year counts only when
// written with four letters.
std::vector<char> buildDatumPartsList(const std::string& muster) {
    std::vector<std::pair<std::size_t, char>> gefunden;
    auto suche = [&](const char* lang, const char* kurz, char buchstabe) {
        std::size_t pos = muster.find(lang);
        if (pos == std::string::npos && kurz != nullptr) pos = muster.find(kurz);
        if (pos != std::string::npos) gefunden.emplace_back(pos, buchstabe);
    };
    suche("dd", "d", 'd');
    suche("MM", "M", 'M');
    suche("yyyy", nullptr, 'y');
    suche("HH", nullptr, 'H');
    suche("mm", nullptr, 'm');
    suche("ss", nullptr, 's');
    std::sort(gefunden.begin(), gefunden.end());
    std::vector<char> tokens;
    for (const auto& g : gefunden) tokens.push_back(g.second);
    return tokens;
}

// Produces one capture group per token and per separator, which extractDatumNumbers relies on:
// "dd.MM.yyyy" becomes "([0-3][0-9])(.)([0-1][0-9])(.)([0-9]{4})". The ranges are coarse; a month
// of 19 still matches and is left to istGueltigesDatumTeile.
std::string patternToRegexText(const std::string& muster) {
    const std::string t = replace_all_copy(muster, "'T'", "T");
    const std::vector<char> trenner = getMusterTrennzeichen(muster);
    std::string text;
    // Separators must be replaced before the tokens: the inserted groups contain characters such
    // as '-', which a later pass would take for separators of the pattern.
    for (const char c : t) {
        if (std::find(trenner.begin(), trenner.end(), c) != trenner.end()) {
            text += "(.)";
        } else {
            text += c;
        }
    }
    // The long form goes before the short one; otherwise "MM" would turn into two groups for a
    // single month.
    replace_all(text, "MM", "([0-1][0-9])");
    replace_all(text, "M", "([0-1]?[0-9])");
    replace_all(text, "dd", "([0-3][0-9])");
    replace_all(text, "d", "([0-3]?[0-9])");
    replace_all(text, "yyyy", "([0-9]{4})");
    replace_all(text, "HH", "([0-2][0-9])");
    replace_all(text, "mm", "([0-5][0-9])");
    replace_all(text, "ss", "([0-5][0-9])");
    return text;
}

RtRegex patternToRegex(const std::string& muster) { return RtRegex(patternToRegexText(muster)); }

namespace {

// What reading a value needs of its pattern, worked out once per pattern
// and thread: a field's dates are read at every position of every rule.
struct MusterDaten {
    // Not owned: points into the regex cache, whose entry has to live as long as the thread's map.
    const RtRegex* regex;
    std::vector<char> trenner;
    std::vector<char> teile;
};

// The returned reference stays valid when later patterns are added, since an unordered_map does
// not move its elements on rehashing. Being thread_local, the map needs no lock; entries are never
// removed, so it grows by one per distinct pattern.
const MusterDaten& musterDaten(const std::string& muster) {
    thread_local std::unordered_map<std::string, MusterDaten> bekannt;
    const auto it = bekannt.find(muster);
    if (it != bekannt.end()) return it->second;
    MusterDaten daten{&getCachedRegex(patternToRegexText(muster)), getMusterTrennzeichen(muster),
                      buildDatumPartsList(muster)};
    return bekannt.emplace(muster, std::move(daten)).first->second;
}

}  // namespace

// A separator group matches any character, so its content is compared here with the separator
// expected next. A digit in that place is collected as a further number: "01502.2024" under
// "dd.MM.yyyy" gives 1, 5, 2, 2024, which DatumPartsList then refuses because four numbers face
// three tokens.
std::vector<std::uint16_t> extractDatumNumbers(const std::string& wert, const std::string& muster) {
    std::vector<std::uint16_t> zahlen;
    const MusterDaten& daten = musterDaten(muster);
    RtRegexMatcher m(*daten.regex, wert);
    if (!m.matchesWhole()) return zahlen;
    const std::vector<char>& trenner = daten.trenner;
    std::size_t naechsterTrenner = 0;
    for (std::size_t g = 1; g < m.groupCount(); ++g) {
        const std::string gruppe = m.group(g);
        if (nurZiffern(gruppe)) {
            // The digit groups hold at most four digits, so the value fits 16 bits.
            zahlen.push_back(static_cast<std::uint16_t>(std::stoul(gruppe)));
        } else if (naechsterTrenner < trenner.size() && gruppe == std::string(1, trenner[naechsterTrenner])) {
            ++naechsterTrenner;
        } else {
            zahlen.clear();
            break;
        }
    }
    return zahlen;
}

DatumTeile DatumPartsList(const std::string& wert, const std::string& muster) {
    DatumTeile teile;
    const std::vector<char>& tokens = musterDaten(muster).teile;
    if (tokens.empty()) return teile;
    const std::vector<std::uint16_t> zahlen = extractDatumNumbers(wert, muster);
    if (zahlen.size() != tokens.size()) return teile;
    for (std::size_t i = 0; i < tokens.size(); ++i) teile[tokens[i]] = zahlen[i];
    return teile;
}

// A month outside 1 to 12 selects the limit of 31 instead of failing, so the caller has to check
// the month itself. Without a year, 29 February is refused.
bool istGueltigerTag(int tag, int monat, int jahr) {
    static const int laengen[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int maximum = 31;
    if (monat >= 1 && monat <= 12) {
        maximum = laengen[monat - 1];
        const bool schalt = jahr != -1 && (jahr % 400 == 0 || (jahr % 4 == 0 && jahr % 100 != 0));
        if (monat == 2 && schalt) maximum = 29;
    }
    return tag >= 1 && tag <= maximum;
}

// An empty map passes, as do missing parts, so callers that need a date must test for emptiness
// first.
bool istGueltigesDatumTeile(const DatumTeile& teile) {
    auto teil = [&](char c) {
        const auto it = teile.find(c);
        return it != teile.end() ? static_cast<int>(it->second) : -1;
    };
    const int monat = teil('M');
    const int tag = teil('d');
    const int jahr = teil('y');
    // The month is checked before the day, so that istGueltigerTag sees either a real month or -1.
    if (monat != -1 && (monat < 1 || monat > 12)) return false;
    if (tag != -1 && !istGueltigerTag(tag, monat, jahr)) return false;
    if (jahr != -1 && (jahr < 1400 || jahr > 9999)) return false;
    // A missing part is -1 and therefore never exceeds these limits.
    if (teil('H') > 23 || teil('m') > 59 || teil('s') > 59) return false;
    return true;
}

// The time is added to the date as a duration, so an hour of 25 would end at 01:00 on the next
// day; parseDatumStreng rules that out by validating beforehand.
pt::ptime datumAusTeilen(const DatumTeile& teile) {
    auto teil = [&](char c, int vorgabe) {
        const auto it = teile.find(c);
        return it != teile.end() ? static_cast<int>(it->second) : vorgabe;
    };
    const gr::date datum(static_cast<unsigned short>(teil('y', 1970)), static_cast<unsigned short>(teil('M', 1)),
                         static_cast<unsigned short>(teil('d', 1)));
    return pt::ptime(datum, pt::hours(teil('H', 0)) + pt::minutes(teil('m', 0)) + pt::seconds(teil('s', 0)));
}

// A text that does not fit its pattern gives an empty map and thus 1970-01-01 00:00, the same as a
// text naming that day. hasParsableParts tells the two apart.
pt::ptime parseTeilbekanntesDatum(const TeilbekanntesDatum& datum) {
    return datumAusTeilen(DatumPartsList(datum.getWert(), datum.getMuster()));
}

pt::ptime parseDatumStreng(const TeilbekanntesDatum& datum) {
    const DatumTeile teile = DatumPartsList(datum.getWert(), datum.getMuster());
    // Has to come before the range check, which would accept an empty map.
    if (teile.empty()) {
        throw std::runtime_error("ParserFehler - es konnte keine \"datumPartsList\" aufgebaut werden.");
    }
    if (!istGueltigesDatumTeile(teile)) {
        throw std::runtime_error(
            "ParserFehler - Die einzelnen Werte fuer Tag, Monat, Jahr, Stunde, Minute und Sekunde sind ungueltig.");
    }
    // The defaults cannot spoil a validated map: a day without month may be 31 and falls in
    // January, and 29 February without a year was already refused, as 1970 is no leap year.
    return datumAusTeilen(teile);
}

bool hasParsableParts(const TeilbekanntesDatum& datum) {
    return !DatumPartsList(datum.getWert(), datum.getMuster()).empty();
}

// Pads day, month and time parts to two digits even for "d" or "M", because the token list keeps
// only letters. For 5 March, "dd.MM." writes "05", ".", "03" in the loop and the closing "." after
// it.
std::string formatDatum(const pt::ptime& zeit, const std::string& muster) {
    const std::vector<char> tokens = buildDatumPartsList(muster);
    const std::vector<char> trenner = getMusterTrennzeichen(muster);
    const gr::date d = zeit.date();
    const pt::time_duration t = zeit.time_of_day();
    // A pattern without tokens gives day, month and year unpadded, joined by its first separator
    // if there is one.
    if (tokens.empty()) {
        const std::string s = trenner.empty() ? std::string() : std::string(1, trenner.front());
        return std::to_string(d.day()) + s + std::to_string(d.month().as_number()) + s + std::to_string(d.year());
    }
    std::string text;
    std::size_t geschrieben = 0;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        switch (tokens[i]) {
            case 'd': text += zweistellig(d.day()); break;
            case 'M': text += zweistellig(d.month().as_number()); break;
            case 'y': text += std::to_string(d.year()); break;
            case 'H': text += zweistellig(static_cast<int>(t.hours())); break;
            case 'm': text += zweistellig(static_cast<int>(t.minutes())); break;
            default: text += zweistellig(static_cast<int>(t.seconds())); break;
        }
        if (i + 1 < tokens.size() && geschrieben < trenner.size()) text += trenner[geschrieben++];
    }
    if (!muster.empty() && !trenner.empty() && muster.back() == trenner.back()) text += trenner.back();
    return text;
}

std::string deutschesDatumsformat(const std::string& muster) {
    // "dd" is folded to "d" first, so that both spellings end as a single "TT"; the month is
    // folded and doubled for the same reason.
    std::string text = replace_all_copy(muster, "dd", "d");
    replace_all(text, "d", "TT");
    replace_all(text, "MM", "M");
    replace_all(text, "y", "J");
    // "AM/PM" must survive the doubling of the month letter.
    replace_all(text, "a", "\x01");
    replace_all(text, "M", "MM");
    replace_all(text, "\x01", "AM/PM");
    return text;
}

bool hatTagMonatOhneJahr(const std::string& muster) {
    return muster.find('d') != std::string::npos && muster.find('M') != std::string::npos &&
           muster.find('y') == std::string::npos;
}

// Open parts move to the end of their span, then k milliseconds before the next midnight, with a
// smaller k the more parts are open. In 2024, an open day in March gives 31 March 23:59:59.997,
// open day and month give 31 December 23:59:59.998. A fully known date keeps its midnight and so
// sorts before both.
pt::ptime vergleichsschluessel(const TeilbekanntesDatum& datum) {
    const std::string& muster = datum.getMuster();
    if (muster.find('H') != std::string::npos) return parseTeilbekanntesDatum(datum);
    const DatumTeile teile = DatumPartsList(datum.getWert(), muster);
    auto teil = [&](char c, int vorgabe) {
        const auto it = teile.find(c);
        return it != teile.end() ? static_cast<int>(it->second) : vorgabe;
    };
    int tag = teil('d', 1);
    int monat = teil('M', 1);
    int jahr = teil('y', 1970);
    int k = 4;
    if (muster.find('y') == std::string::npos || datum.isJahrUnbekannt()) {
        // Places dates without a year together in one far year; 4000 is a leap year, so 29
        // February keeps a place there.
        jahr = 4000;
        k = 3;
    }
    if (muster.find('M') == std::string::npos || datum.isTeilUnbekannt(DatumToken::monat())) {
        monat = 12;
        --k;
    }
    // Texts outside the calendar have no place in the order: they sort as the
    // defaults of the parser do.
    const pt::ptime ausserhalb(gr::date(1970, 1, 1));
    // Tested before the calendar is used, since gr::date throws for such values. A month set to 12
    // above passes.
    if (monat < 1 || monat > 12 || jahr < 1400 || jahr > 9999) return ausserhalb;
    if (muster.find('d') == std::string::npos || datum.isTeilUnbekannt(DatumToken::tag())) {
        // Needs the final year and month, so it follows their replacement; an open day in February
        // becomes 28 or 29 accordingly.
        tag = gr::gregorian_calendar::end_of_month_day(static_cast<unsigned short>(jahr),
                                                       static_cast<unsigned short>(monat));
        --k;
    }
    if (!istGueltigerTag(tag, monat, jahr)) return ausserhalb;
    const pt::ptime mitternacht(gr::date(static_cast<unsigned short>(jahr), static_cast<unsigned short>(monat),
                                         static_cast<unsigned short>(tag)));
    if (k == 4) return mitternacht;
    return mitternacht + pt::hours(24) - pt::milliseconds(k);
}

}  // namespace morvelrules_48_0
