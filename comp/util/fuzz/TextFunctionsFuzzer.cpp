// Feeds arbitrary bytes to every conversion from outside text: each must
// give its documented fallback or throw its documented exception.
#include <boost/lexical_cast.hpp>
#include <boost/numeric/conversion/cast.hpp>

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "util/Conversions.h"
#include "util/NumberText.h"
#include "util/Punycode.h"
#include "util/StringUtils.h"
#include "util/TazuDate.h"
#include "util/Utf8.h"
#include "util/Version.h"
#include "util/xml/XmlPath.h"

using namespace tazu::util;

namespace {

// Runs one call and swallows just the exception types listed. Anything else leaves the fuzz target
// uncaught and ends the run as a finding.
template <typename F>
void expectOnly(F f) {
    try {
        f();
    } catch (const boost::bad_lexical_cast&) {
    } catch (const boost::numeric::bad_numeric_cast&) {
    } catch (const std::invalid_argument&) { // urlDecode
    } catch (const std::out_of_range&) {     // urlDecode
    } catch (const utf8str::PunycodeException&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built with the size, so zero bytes inside the data stay part of the text.
    const std::string text(reinterpret_cast<const char*>(data), size);
    // The two halves serve as text and set, or text and separator. With 5 bytes they get 2 and 3;
    // size / 2 never exceeds the size, so substr cannot throw.
    const std::string half = text.substr(0, size / 2);
    const std::string rest = text.substr(size / 2);
    // Volatile, so the results count as used and the calls are not optimized away.
    volatile std::size_t sink = 0;

    expectOnly([&] { sink = sink + static_cast<std::size_t>(parseInt(text)); });
    expectOnly([&] { sink = sink + static_cast<std::size_t>(parseInt64(text)); });
    expectOnly([&] { sink = sink + parseUnsigned(text); });
    expectOnly([&] { sink = sink + (parseDouble(text) > 0); });
    expectOnly([&] { sink = sink + (parseFloat(text) > 0); });
    expectOnly([&] { sink = sink + parseBool(text); });
    // Calls made outside expectOnly, here and below, may not throw at all.
    sink = sink + isTrueText(text) + static_cast<std::size_t>(parseDecimalInt64(text));
    // The width varies with the input size, from 0 to 39.
    sink = sink + normalizeDecimalText(text).size() + stripLeadingZeros(text).size() +
           insertThousandsSeparators(text).size() + padNumberText(text, size % 40).size() +
           hasTwoDecimals(text) + (parseLocalDouble(text) > 0);

    std::ptrdiff_t pos = 0;
    sink = sink + utf8str::isValidUtf8(text, pos) + utf8str::lengthUtf8(text);
    sink = sink + utf8str::toLowerUtf8(text).size() + utf8str::toUpperUtf8(text).size();
    sink = sink + utf8str::isInZeichensatz(text, true, pos) + utf8str::isInZeichensatz(text, false, pos);
    sink = sink + utf8str::leftUtf8(text, size % 7).size() + utf8str::rightUtf8(text, size % 5).size();
    // Offsets can be -1; the cast to size_t wraps, which is defined for unsigned types. size % 9
    // never exceeds the size, and for inputs under 9 bytes it is exactly the end of the text.
    sink = sink + static_cast<std::size_t>(utf8str::findLastOfUtf8(half, rest, 1) +
                                           utf8str::findFirstNotOfUtf8(half, rest, 0) +
                                           utf8str::findLastNotOfUtf8(half, rest, 0) +
                                           utf8str::prevCharOffset(static_cast<std::ptrdiff_t>(size % 9), text) +
                                           utf8str::nextCharOffset(static_cast<std::ptrdiff_t>(size % 9), text));
    // A changeable copy, as text is const and is used again below.
    std::string tokens = text;
    // The separator is empty only for an empty input, since rest holds at least one byte
    // otherwise.
    sink = sink + takeToken(tokens, rest.substr(0, 1)).size() + takeLastToken(tokens, ":").size();
    sink = sink + split(text, rest.substr(0, 2)).size() + trimCopy(text).size() + removeChars(half, rest).size();
    expectOnly([&] { sink = sink + urlDecode(text).size(); });

    std::string out;
    sink = sink + utf8str::domainToAscii(text, out) + utf8str::domainToUnicode(text, out);
    // The Punycode prefix is put in front, as random bytes would seldom begin with it.
    expectOnly([&] { sink = sink + utf8str::toUnicodeLabel("xn--" + text).size(); });

    // Needs no expectOnly for numbers out of range: parse catches the failed cast itself.
    sink = sink + Version(text).toString().size();
    expectOnly([&] { sink = sink + xml::XmlPath(text).toString().size(); });
    // Starts from a fixed date, so the difference below has a value to work with whatever the text
    // holds.
    TazuDate date(SimpleDate(2024, 1, 1), SimpleTime(0, 0, 0));
    sink = sink + parseTazuDate(text, date);
    expectOnly([&] { sink = sink + TazuDate(text).format("%c %D %r").size(); });
    expectOnly([&] { sink = sink + static_cast<std::size_t>(date.difference(TazuDate(SimpleDate(1, 1, 1), SimpleTime())).days); });
    (void)sink;
    // Reached only when every call kept to its allowed exceptions.
    return 0;
}
