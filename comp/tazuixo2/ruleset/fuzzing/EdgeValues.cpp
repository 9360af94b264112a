/*
 * Turns the parameters of a field's format into a list of strings to try in that field. edgeValues
 * picks a builder by format code, the builders append to one shared vector, and a last pass drops
 * repeats while keeping the order of first appearance. commonEdgeValues is a fixed list that does
 * not depend on the field. The input decoder picks from both lists by position, so adding,
 * removing or moving a value changes what stored fuzz inputs mean.
 */
#include "tazuixo2/ruleset/fuzzing/EdgeValues.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "ruleruntime/formats/FormatParameter.h"

namespace tazu::ixo2::fuzzing {

using namespace morvelrules_48_0;

namespace {

// Longer texts than this are cut: the text formats allow 99,999
// characters, and a value just beyond that is worth having, but not ten
// times over.
constexpr int kLongest = 100001;

// The clamp also turns a negative count into an empty string; without it the cast to size_t would
// ask for an enormous length.
std::string repeated(int count, char c) {
    return std::string(static_cast<std::size_t>(std::clamp(count, 0, kLongest)), c);
}

// With 3 and 5 this adds lengths 2, 3, 5 and 6. With 1 and 5 the length 0 is skipped, as the empty
// text is already among the common values.
void addLengths(std::vector<std::string>& out, int minimum, int maximum, char c) {
    for (const int n : {minimum - 1, minimum, maximum, maximum + 1}) {
        if (n > 0) out.push_back(repeated(n, c));
    }
}

// The list ends at its first null pointer; a null list adds nothing.
void addList(std::vector<std::string>& out, TextListe werte) {
    for (TextListe w = werte; w != nullptr && *w != nullptr; ++w) out.emplace_back(*w);
}

void addNumbers(std::vector<std::string>& out, const ZahlParameter& p) {
    // Digits before the point: the format's own figure, else its total length, else 15.
    const int vor = p.Vorkommastellen > 0 ? p.Vorkommastellen : (p.MaxLaenge > 0 ? p.MaxLaenge : 15);
    const int nach = std::max(0, std::max(p.Nachkommastellen, p.NachkommastellenBis));
    const std::string nachkomma = nach > 0 ? "." + repeated(nach, '9') : std::string();
    out.insert(out.end(), {"1",   "-1",  "+1",       "-0",       "00",    "007", "0.0",      "0.5",     "-0.01",
                           "1.5", "1,5", "1.000,00", "1,000.00", "1 000", "1e3", "1E-2",     ".5",      "5.",
                           "--1", "1-",  " 1",       "1 ",       "0x1F",  "NaN", "Infinity", "\xD9\xA1"});
    // With three digits before the point and two after, these nine lines give 999, 9999, 1000,
    // 999.99, -999.99, 999.999, 0.111, 0,55 and 1.00. With no decimals, nachkomma is empty and the
    // sixth one repeats the second; edgeValues removes such repeats.
    out.push_back(repeated(vor, '9'));
    out.push_back(repeated(vor + 1, '9'));
    out.push_back("1" + repeated(vor, '0'));
    out.push_back(repeated(vor, '9') + nachkomma);
    out.push_back("-" + repeated(vor, '9') + nachkomma);
    out.push_back(repeated(vor, '9') + nachkomma + "9");
    out.push_back("0." + repeated(nach + 1, '1'));
    out.push_back("0," + repeated(std::max(nach, 1), '5'));
    out.push_back("1." + repeated(nach, '0'));
    if (p.MaxLaenge > 0) {
        out.push_back(repeated(p.MaxLaenge, '1'));
        out.push_back(repeated(p.MaxLaenge + 1, '1'));
    }
    // Forty digits exceed a 64-bit integer, and 400 before the point exceed the range of a double.
    out.push_back(repeated(40, '9'));
    out.push_back(repeated(400, '9') + "." + repeated(400, '9'));
    for (const char* grenze : {p.MinWert, p.MaxWert}) {
        // A limit may be null or empty, which means there is nothing to try. Appending a digit to
        // a limit with decimals moves just past it (99.5 becomes 99.51); a whole number grows
        // about tenfold (100 becomes 1001).
        if (grenze != nullptr && *grenze != '\0') {
            out.emplace_back(grenze);
            out.push_back(std::string(grenze) + "1");
        }
    }
}

// The date of the given parts in a pattern of the date formats
// ("dd.MM.yyyy", "yyyy-MM-dd'T'HH:mm:ss", "yyyy"): letters are parts,
// quoted text is literal.
std::string renderDate(const std::string& muster, int jahr, int monat, int tag, int stunde = 12, int minute = 0,
                       int sekunde = 0) {
    std::string out;
    // The loop has no step of its own: a quoted section or a run of equal characters moves i past
    // itself.
    for (std::size_t i = 0; i < muster.size();) {
        const char c = muster[i];
        if (c == '\'') {
            // The quotes themselves are dropped. A quote that is not closed takes the rest of the
            // pattern as literal text.
            const std::size_t ende = muster.find('\'', i + 1);
            out += muster.substr(i + 1, ende == std::string::npos ? std::string::npos : ende - i - 1);
            i = ende == std::string::npos ? muster.size() : ende + 1;
            continue;
        }
        // The length of the run becomes the minimum width of the number, so "yyyy" renders year 1
        // as 0001 and "MM" renders month 1 as 01.
        std::size_t n = 1;
        while (i + n < muster.size() && muster[i + n] == c) ++n;
        // A negative value marks a character that stands for no date part. Callers therefore have
        // to pass parts of zero or more.
        int wert = -1;
        switch (c) {
            case 'y':
                // Two letters give the last two digits, 2024 becoming 24; other widths get the
                // whole year.
                wert = n == 2 ? jahr % 100 : jahr;
                break;
            case 'M':
                wert = monat;
                break;
            case 'd':
                wert = tag;
                break;
            case 'H':
                wert = stunde;
                break;
            case 'm':
                wert = minute;
                break;
            case 's':
                wert = sekunde;
                break;
            default:
                break;
        }
        if (wert < 0) {
            // Separators such as the dots in "dd.MM.yyyy" pass through here unchanged.
            out.append(n, c);
        } else {
            char text[16];
            // The width only pads and does not shorten: month 13 under a single "M" still comes
            // out as 13.
            std::snprintf(text, sizeof text, "%0*d", static_cast<int>(n), wert);
            out += text;
        }
        i += n;
    }
    return out;
}

void addDates(std::vector<std::string>& out, const std::string& muster) {
    struct Tag {
        int jahr, monat, tag;
    };
    // renderDate does no calendar check, so impossible days reach the output as written. 2100 and
    // 2000 form a pair: a century is a leap year only when divisible by 400, so February 29 exists
    // in 2000 but not in 2100.
    const Tag tage[] = {{2024, 1, 1},  {2024, 12, 31}, {2024, 2, 29}, {2023, 2, 29}, {2024, 4, 31},
                        {2024, 13, 1}, {2024, 0, 1},   {2024, 1, 0},  {1, 1, 1},     {9999, 12, 31},
                        {0, 1, 1},     {1899, 12, 31}, {1900, 1, 1},  {2100, 2, 29}, {2000, 2, 29}};
    for (const Tag& t : tage) out.push_back(renderDate(muster, t.jahr, t.monat, t.tag));
    // The last second of a day, then hour 24 with second 60. A pattern without a time part renders
    // both alike, and one of them is dropped later.
    out.push_back(renderDate(muster, 2024, 6, 30, 23, 59, 59));
    out.push_back(renderDate(muster, 2024, 6, 30, 24, 0, 60));
    // The fixed spellings ignore the pattern, so most of them are in the wrong form for a given
    // field; the last two put a blank before or a letter after a well-formed date.
    out.insert(out.end(), {"1.1.2024", "2024-01-01", "01.01.2024", "01.01.24", "2024", "99999999", "00.00.0000",
                           " " + renderDate(muster, 2024, 1, 1), renderDate(muster, 2024, 1, 1) + "x"});
}

void addRanges(std::vector<std::string>& out, const DatumBereichParameter& p) {
    // Null parameters fall back to a pattern and a separator, so a range can be built even when
    // the table names neither.
    const std::string muster = p.muster != nullptr ? p.muster : "dd.MM.yyyy";
    const std::string trenner = p.trenner != nullptr ? p.trenner : "-";
    const std::string anfang = renderDate(muster, 2024, 1, 1);
    const std::string ende = renderDate(muster, 2024, 12, 31);
    // In order: a proper range, a reversed one, a single day, one open at the end, one open at the
    // start, a lone date, the widest range, one starting on a day that does not exist, and one
    // with a doubled separator.
    out.insert(out.end(),
               {anfang + trenner + ende, ende + trenner + anfang, anfang + trenner + anfang, anfang + trenner,
                trenner + ende, anfang, renderDate(muster, 1, 1, 1) + trenner + renderDate(muster, 9999, 12, 31),
                renderDate(muster, 2023, 2, 29) + trenner + ende, anfang + trenner + trenner + ende});
}

}  // namespace

const std::vector<std::string>& commonEdgeValues() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const std::vector<std::string> werte{"",
                                                " ",
                                                "   ",
                                                "0",
                                                "-",
                                                "x",
                                                " a ",
                                                "a\nb",
                                                "a\r\nb",
                                                "\t",
                                                "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F",
                                                "\xE2\x82\xAC",
                                                "\xF0\x9F\x98\x80",
                                                "\xC2\xA0",
                                                "\x7F",
                                                "\x01",
                                                "\xEF\xBF\xBF",
                                                "\xC3",
                                                "\xFF\xFE",
                                                "&<>\"'",
                                                "]]>",
                                                "$Feld$",
                                                "%s%n",
                                                repeated(40, '9'),
                                                repeated(1000, 'A'),
                                                repeated(kLongest, 'A')};
    return werte;
}

std::vector<std::string> edgeValues(const FeldBeschreibung& feld) {
    std::vector<std::string> out;
    const void* p = feld.formatParameter;
    // A field without parameters is sent to the default branch and gets an empty list. This keeps
    // the casts below from dereferencing null. The code alone decides the type behind the void
    // pointer, so each case has to match the parameter type its format really uses.
    switch (p == nullptr ? 99u : feld.formatCode) {
        case 0:
            addNumbers(out, *static_cast<const ZahlParameter*>(p));
            break;
        case 1: {
            const auto& s = *static_cast<const StringParameter*>(p);
            // Lengths come in two pairs. The first call takes the larger of both minimums and of
            // both maximums, the second the Angabe pair alone. Different fill characters keep the
            // two sets apart when duplicates are removed.
            addLengths(out, std::max(s.minLaenge, s.minLaengeAngabe), std::max(s.maxLaenge, s.maxLaengeAngabe), 'A');
            addLengths(out, s.minLaengeAngabe, s.maxLaengeAngabe, '1');
            break;
        }
        case 2: {
            const auto& d = *static_cast<const DatumParameter*>(p);
            addDates(out, d.muster != nullptr ? d.muster : "dd.MM.yyyy");
            break;
        }
        case 3:
            addRanges(out, *static_cast<const DatumBereichParameter*>(p));
            break;
        case 4:
            out.emplace_back(static_cast<const JaParameter*>(p)->WertWahr);
            out.insert(out.end(), {"1", "2", "X", "true"});
            break;
        case 5: {
            const auto& j = *static_cast<const JaNeinParameter*>(p);
            out.insert(out.end(), {j.WertWahr, j.WertFalsch, "3", "true", "false"});
            break;
        }
        case 6: {
            const auto& v = *static_cast<const VordefiniertParameter*>(p);
            addLengths(out, v.minLaenge, v.maxLaenge, '1');
            addLengths(out, v.minLaenge, v.maxLaenge, 'A');
            // These are added whatever the lengths are.
            out.insert(out.end(), {"2815081508154", "0000000000000", "28/150/81508", "a@b.de", "a@b", "@b.de",
                                   "a..b@c.de", "\xC3\xA4@b.de", "DE89370400440532013000", "12345678901"});
            break;
        }
        case 7: {
            const auto& e = *static_cast<const EnumerationParameter*>(p);
            addList(out, e.werte);
            // The vector holds nothing but the list values here, so front() is the first of them;
            // an empty list has no front. From "01" come "01 " and "001".
            if (!out.empty()) {
                out.push_back(out.front() + " ");
                out.push_back("0" + out.front());
            }
            break;
        }
        case 8: {
            const auto& o = *static_cast<const OffeneEnumerationParameter*>(p);
            addList(out, o.werte);
            addLengths(out, 1, o.maxLaenge, 'A');
            break;
        }
        case 9:
            out.insert(out.end(), {"1", "2", "3", "01", "99", "999999"});
            break;
        default:
            break;
    }
    // Lengths and limits often coincide; each value once, in its first place.
    std::vector<std::string> einmal;
    std::set<std::string> gesehen;
    for (std::string& w : out) {
        // insert copies the string into the set before it is moved from, and reports true only for
        // a value not seen yet.
        if (gesehen.insert(w).second) einmal.push_back(std::move(w));
    }
    return einmal;
}

}  // namespace tazu::ixo2::fuzzing
