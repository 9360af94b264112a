// The host's copy of the Xerces text helper writes what the plug-ins' copy
// writes (comp/util/tests/XercesTextTest.cpp says what that is): for every
// text of one unit and every text of up to three units at the boundaries of
// UTF-8 and of the surrogates, whole, cut short and appended.
#include "tazuapi/XercesText.h"
#include "util/xml/XercesText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const char16_t kBoundaries[] = {0,      u'A',   0x7F,   0x80,   0x7FF,  0x800,  0xD7FF, 0xD800,
                                0xDA12, 0xDBFF, 0xDC00, 0xDE34, 0xDFFF, 0xE000, 0xFFFD, 0xFFFF};

void expectSame(const std::u16string& text) {
    ASSERT_EQ(tazu::host::toUtf8(text.data(), text.size()), tazu::util::xml::toUtf8(text.data(), text.size()))
        << "units " << text.size() << ", first " << static_cast<unsigned>(text[0]);
    ASSERT_EQ(tazu::host::toUtf8(text.c_str()), tazu::util::xml::toUtf8(text.c_str()));
    std::string host = "vorher:";
    std::string util = host;
    tazu::host::appendUtf8(host, text.data(), text.size());
    tazu::util::xml::appendUtf8(util, text.data(), text.size());
    ASSERT_EQ(host, util);
}

TEST(XercesText, TheHostsCopyWritesWhatThePlugInsCopyWrites) {
    for (char32_t unit = 0; unit <= 0xFFFF; ++unit) expectSame(std::u16string(1, static_cast<char16_t>(unit)));
    for (const char16_t a : kBoundaries)
        for (const char16_t b : kBoundaries)
            for (const char16_t c : kBoundaries) {
                expectSame({a, b});
                expectSame({a, b, c});
                // After a block of ASCII, where the copying of the ASCII run ends.
                expectSame(u"0123456789abcdefg" + std::u16string{a, b, c});
            }
    EXPECT_EQ(tazu::host::toUtf8(nullptr), "");
}

}  // namespace
