#include "ruleruntime/meta/UniversalStringTranscoder.h"

#include <string>

#include <gtest/gtest.h>

namespace morvelrules_48_0 {
namespace {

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

// Text is appended to what the output holds; runs of ASCII of any length
// and position sit next to characters of two, three and four bytes.
TEST(UniversalStringTranscoder, AppendsTheUtf8OfEveryText) {
    struct Case {
        const char* name;
        std::u16string text;
        std::string utf8;
    };
    const Case cases[] = {
        {"empty", u"", ""},
        {"short ASCII", u"a1", "a1"},
        {"ASCII over several blocks", ascii(45), asciiUtf8(45)},
        {"longest short ASCII", ascii(64), asciiUtf8(64)},
        {"one past the short ASCII", ascii(65), asciiUtf8(65)},
        {"short text with an umlaut last", ascii(63) + u"\u00fc", asciiUtf8(63) + "\xc3\xbc"},
        {"last ASCII and first two-byte unit", u"\u007f\u0080", "\x7f\xc2\x80"},
        {"umlaut first", u"\u00fc" + ascii(20), "\xc3\xbc" + asciiUtf8(20)},
        {"umlaut inside the first block", ascii(5) + u"\u00fc" + ascii(20),
         asciiUtf8(5) + "\xc3\xbc" + asciiUtf8(20)},
        {"euro sign after a whole block", ascii(16) + u"\u20ac" + ascii(3),
         asciiUtf8(16) + "\xe2\x82\xac" + asciiUtf8(3)},
        {"surrogate pair after ASCII", ascii(20) + u"\U0001F600", asciiUtf8(20) + "\xf0\x9f\x98\x80"},
        {"ASCII after non-ASCII again", u"\u00e4" + ascii(33) + u"\u00f6" + ascii(17),
         "\xc3\xa4" + asciiUtf8(33) + "\xc3\xb6" + asciiUtf8(17)},
    };
    const UniversalStringTranscoder transcoder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string out = "vorher:";
        transcoder.appendUtf8(out, c.text.data(), c.text.size());
        EXPECT_EQ(out, "vorher:" + c.utf8);
        EXPECT_EQ(transcoder.toUtf8(c.text.c_str()), c.utf8);
    }
}

// A text that ends inside a surrogate pair cannot be transcoded; it fails
// as a whole, and the ASCII before the pair leaves nothing behind either.
TEST(UniversalStringTranscoder, AFailedTextLeavesTheOutputAsItWas) {
    const UniversalStringTranscoder transcoder;
    for (const std::size_t prefix : {0u, 3u, 16u, 40u}) {
        SCOPED_TRACE(prefix);
        const std::u16string text = ascii(prefix) + u"\U0001F600\U0001F600";
        const std::size_t cut = text.size() - 1;
        std::string out = "vorher";
        EXPECT_ANY_THROW(transcoder.appendUtf8(out, text.data(), cut));
        EXPECT_EQ(out, "vorher");
    }
}

}  // namespace
}  // namespace morvelrules_48_0
