/*
 * Checks how TazuException carries its code and message, and how Version reads, prints and orders
 * version numbers. A Version is parsed from loosely separated text into at least four components,
 * missing ones being zero. Printing and comparing both stop at the fourth, though further
 * components are kept.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "util/TazuException.h"
#include "util/Version.h"

using tazu::exception::TazuException;
using tazu::util::Version;

TEST(TazuException, CodeAndMessage) {
    const TazuException plain("kaputt");
    // The code an exception gets when the caller names none.
    EXPECT_EQ(plain.getCode(), 610001001);
    EXPECT_STREQ(plain.what(), "kaputt");
    EXPECT_EQ(plain.getMessage(), plain.what());
    const TazuException coded(610001053, "Pfad");
    EXPECT_EQ(coded.getCode(), 610001053);
    // The cast gives the null pointer its character type; a null text must turn into an empty
    // message.
    const TazuException null(static_cast<const char*>(nullptr));
    EXPECT_EQ(null.getMessage(), "");
    const TazuException codedNull(610001053, static_cast<const char*>(nullptr));
    EXPECT_EQ(codedNull.getCode(), 610001053);
    EXPECT_EQ(codedNull.getMessage(), "");
    // Not a runtime_error: callers tell it apart from the component errors.
    const std::exception& base = coded;
    EXPECT_EQ(dynamic_cast<const std::runtime_error*>(&base), nullptr);
}

TEST(Version, ParseAndTextForm) {
    struct Case {
        const char* text;
        // The stored components and the text form are checked apart, since they can differ: a
        // fifth component is stored but not printed, and empty text gives four zeros but prints as
        // nothing.
        std::vector<std::int16_t> components;
        const char* textForm;
    };
    const Case cases[] = {
        {"2023, 39, 2, 6", {2023, 39, 2, 6}, "2023, 39, 2, 6"},
        {"1.2", {1, 2, 0, 0}, "1, 2, 0, 0"},
        {"v7", {7, 0, 0, 0}, "7, 0, 0, 0"},
        {"", {0, 0, 0, 0}, ""},
        {"1.40000.3", {1, 0, 0, 0}, "1, 0, 0, 0"}, // out of range ends the parse
        {"1,2,3,4,5", {1, 2, 3, 4, 5}, "1, 2, 3, 4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // For "1.40000.3", 40000 is above 32767, the largest 16-bit value, so parsing stops there
        // and the 3 after it is lost too.
        const Version v(c.text);
        EXPECT_EQ(v.components(), c.components);
        EXPECT_EQ(v.toString(), c.textForm);
    }
    std::ostringstream out;
    out << Version(39, 2, 6, 0);
    EXPECT_EQ(out.str(), "39, 2, 6, 0");
}

TEST(Version, Comparison) {
    EXPECT_EQ(Version(""), Version());
    // Equal although the left side holds five components, so equality does not mean identical
    // component lists.
    EXPECT_EQ(Version("1,2,3,4,5"), Version("1.2.3.4"));
    EXPECT_GT(*tazu::util::getFileVersion(), *tazu::util::getProductVersion());
    EXPECT_LT(Version("1.2.3.4"), Version("1.2.3.5"));
    EXPECT_LE(Version("1.2"), Version("1.2.0.0"));
    EXPECT_NE(Version("2"), Version("1"));
    // The first differing component decides: 3 against 2 settles it, and the 9 is not reached.
    EXPECT_EQ(Version::compare(Version("1.3"), Version("1.2.9")), 1);
    Version v;
    v.setSecond(4);
    EXPECT_EQ(v.toString(), "0, 4, 0, 0");
    EXPECT_EQ(tazu::util::getApiVersionString(), "39.2.0.0");
    EXPECT_EQ(tazu::util::getProductVersion()->toString(), "39, 2, 6, 0");
}
