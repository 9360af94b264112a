#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <random>
#include <string>

#include "util/xml/XmlTranscoding.h"
#include "xmltext/XercesText.h"

using namespace tazu::util::xml;
using namespace tazu::xmltext;

namespace {

std::u16string units(std::initializer_list<char16_t> list) {
    return std::u16string(list);
}

std::u16string ascii(std::size_t n) {
    std::u16string text;
    for (std::size_t i = 0; i < n; ++i) text += static_cast<char16_t>(u'0' + i % 10);
    return text;
}

std::string asciiUtf8(std::size_t n) {
    std::string text;
    for (std::size_t i = 0; i < n; ++i) text += static_cast<char>('0' + i % 10);
    return text;
}

std::u16string repeated(const std::u16string& part, std::size_t n) {
    std::u16string text;
    for (std::size_t i = 0; i < n; ++i) text += part;
    return text;
}

std::string repeated(const std::string& part, std::size_t n) {
    std::string text;
    for (std::size_t i = 0; i < n; ++i) text += part;
    return text;
}

const char16_t kHigh = 0xD800;
const char16_t kLastHigh = 0xDBFF;
const char16_t kLow = 0xDC00;
const char16_t kLastLow = 0xDFFF;
const std::u16string kU10348 = u"\U00010348";
const std::string kU10348Utf8 = "\xF0\x90\x8D\x88";
const std::string kReplacement = "\xEF\xBF\xBD";

bool isHigh(char16_t c) {
    return c >= kHigh && c <= kLastHigh;
}
bool isLow(char16_t c) {
    return c >= kLow && c <= kLastLow;
}

// What the UTF-8 must read back as: the text with each surrogate that has
// no partner replaced by U+FFFD.
std::u16string withPairsOnly(const std::u16string& text) {
    std::u16string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isHigh(text[i]) && i + 1 < text.size() && isLow(text[i + 1])) {
            out += text[i];
            out += text[++i];
        } else {
            out += isHigh(text[i]) || isLow(text[i]) ? char16_t(0xFFFD) : text[i];
        }
    }
    return out;
}

// Every text becomes UTF-8: ASCII of any length and position beside
// characters of two, three and four bytes, and each surrogate without its
// partner, wherever it stands, as U+FFFD.
TEST(XercesText, WritesEveryTextAsUtf8) {
    struct Case {
        const char* name;
        std::u16string text;
        std::string utf8;
    };
    const Case cases[] = {
        {"empty", u"", ""},
        {"short ASCII", u"a1", "a1"},
        {"one block of ASCII less one", ascii(15), asciiUtf8(15)},
        {"ASCII over several blocks", ascii(45), asciiUtf8(45)},
        {"last ASCII and first two-byte unit", u"\u007f\u0080", "\x7f\xc2\x80"},
        {"last two-byte and first three-byte unit", u"\u07ff\u0800", "\xdf\xbf\xe0\xa0\x80"},
        {"umlaut first", u"\u00fc" + ascii(20), "\xc3\xbc" + asciiUtf8(20)},
        {"umlaut after a whole block", ascii(16) + u"\u00fc" + ascii(3), asciiUtf8(16) + "\xc3\xbc" + asciiUtf8(3)},
        {"euro sign inside the first block", ascii(5) + u"\u20ac" + ascii(20),
         asciiUtf8(5) + "\xe2\x82\xac" + asciiUtf8(20)},
        {"units beside the surrogates", u"\ud7ff\ue000\uffff", "\xed\x9f\xbf\xee\x80\x80\xef\xbf\xbf"},
        {"pair", kU10348, kU10348Utf8},
        {"first and last pair", units({kHigh, kLow, kLastHigh, kLastLow}), "\xf0\x90\x80\x80\xf4\x8f\xbf\xbf"},
        {"pair after ASCII blocks", ascii(20) + u"\U0001F600", asciiUtf8(20) + "\xf0\x9f\x98\x80"},
        {"pairs back to back", repeated(kU10348, 3), repeated(kU10348Utf8, 3)},
        {"lone high surrogate", u"a" + units({kHigh}) + u"b", "a" + kReplacement + "b"},
        {"lone high surrogate before ASCII blocks", units({kLastHigh}) + ascii(40), kReplacement + asciiUtf8(40)},
        {"lone low surrogate", u"a" + units({kLow}) + u"b", "a" + kReplacement + "b"},
        {"lone low surrogate first", units({kLastLow}) + u"b", kReplacement + "b"},
        {"high surrogate at the end", u"a" + units({kHigh}), "a" + kReplacement},
        {"high surrogate alone", units({kHigh}), kReplacement},
        {"two high surrogates, then a low one", units({kHigh, kHigh, kLow}), kReplacement + "\xf0\x90\x80\x80"},
        {"a pair the wrong way round", units({kLow, kHigh}), kReplacement + kReplacement},
        {"pair, then a high surrogate at the end", ascii(40) + kU10348 + units({kHigh}),
         asciiUtf8(40) + kU10348Utf8 + kReplacement},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(toUtf8(c.text.data(), c.text.size()), c.utf8);
        EXPECT_EQ(toUtf8(c.text.c_str()), c.utf8);
        std::string out = "vorher:";
        appendUtf8(out, c.text.data(), c.text.size());
        EXPECT_EQ(out, "vorher:" + c.utf8);
    }
    EXPECT_EQ(toUtf8(nullptr), "");
    EXPECT_EQ(toUtf8(nullptr, 0), "");
}

// A message Xerces cuts short inside a pair, as it cuts a long name it
// quotes: everything before the cut stands, the high surrogate left over
// is U+FFFD, and the text is cut at no other place.
TEST(XercesText, AMessageCutInsideAPairKeepsAllBeforeTheCut) {
    for (const std::size_t pairs : {1u, 7u, 8u, 1012u}) {
        SCOPED_TRACE(pairs);
        const std::u16string message = u"expected end of tag 'TTT" + repeated(kU10348, pairs);
        const std::string whole = "expected end of tag 'TTT" + repeated(kU10348Utf8, pairs);
        EXPECT_EQ(toUtf8(message.data(), message.size() - 1),
                  whole.substr(0, whole.size() - kU10348Utf8.size()) + kReplacement);
        EXPECT_EQ(toUtf8(message.data(), message.size()), whole);
    }
}

// Random texts over the units at every boundary read back, through
// Xerces' own UTF-8 decoder, as the text with its lone surrogates
// replaced.
TEST(XercesText, ReadsBackAsTheTextWithItsLoneSurrogatesReplaced) {
    const char16_t alphabet[] = {u'A',  0x7F,   0x80,      0xE4, 0x7FF,  0x800,    0x20AC, 0xD7FF,
                                 kHigh, 0xDA12, kLastHigh, kLow, 0xDE34, kLastLow, 0xE000, 0xFFFD};
    const SharedXmlTranscoder utf8;
    ASSERT_FALSE(utf8.empty());
    std::mt19937 random(20240607);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(alphabet) - 1);
    std::uniform_int_distribution<std::size_t> length(0, 40);
    for (int round = 0; round < 2000; ++round) {
        std::u16string text;
        for (std::size_t n = length(random); n > 0; --n) text += alphabet[pick(random)];
        const std::string bytes = toUtf8(text.data(), text.size());
        const XmlChBuffer back = transcodeFromString(bytes, utf8);
        ASSERT_EQ(std::u16string(reinterpret_cast<const char16_t*>(back.get())), withPairsOnly(text))
            << "round " << round;
    }
}

}  // namespace
