/*
 * Checks the conversion of domain names between UTF-8 and their "xn--" form, from whole domains
 * down to the bare Punycode coder. The domain functions work label by label, leave what stands
 * before the last @ alone and report failure by returning false. The label and coder functions
 * throw PunycodeException instead.
 */
#include <gtest/gtest.h>

#include "util/Punycode.h"

using namespace tazu::util::utf8str;

TEST(Punycode, Domains) {
    struct Case {
        std::string input;
        bool ok;
        std::string output;
    };
    // On failure the output is the unchanged input. In "xn--z" the z stands for 25, which is not
    // below the first threshold of 1, so another digit would have to follow. The literals are
    // split after \xBC because the c of "cher" would otherwise be read as part of the hex escape.
    const Case toUnicode[] = {
        {"xn--bcher-kva", true, "b\xC3\xBC" "cher"},
        {"max@xn--bcher-kva.de", true, "max@b\xC3\xBC" "cher.de"},
        {"a@b@xn--bcher-kva.de", true, "a@b@b\xC3\xBC" "cher.de"},
        {"plain.example.de", true, "plain.example.de"},
        {"XN--bcher-kva.de", true, "XN--bcher-kva.de"}, // only the lower-case prefix counts
        {"a..b", true, "a..b"},
        {"xn--!", false, "xn--!"},
        {"xn--a\xC3\xA4-x", false, "xn--a\xC3\xA4-x"},   // non-basic before the delimiter
        {"xn--99999999999", false, "xn--99999999999"},   // overflow
        {"xn--ls8h", false, "xn--ls8h"},                 // U+1F4A9: beyond 16 bits, refused
        {"xn--z", false, "xn--z"},                       // ends inside a number
    };
    for (const auto& c : toUnicode) {
        // The old content shows that the output is replaced on failure as well.
        std::string out = "stale";
        EXPECT_EQ(domainToUnicode(c.input, out), c.ok) << c.input;
        EXPECT_EQ(out, c.output) << c.input;
    }
    // Here a failure leaves the output empty. Only labels that need encoding are lowered: "MAX"
    // and "DE" keep their case, while the label between them becomes "bcher-kva".
    const Case toAscii[] = {
        {"b\xC3\xBC" "cher", true, "xn--bcher-kva"},
        {"B\xC3\xBC" "cher.de", true, "xn--bcher-kva.de"},
        {"MAX@B\xC3\x9C" "CHER.DE", true, "MAX@xn--bcher-kva.DE"},
        {"EXAMPLE.de", true, "EXAMPLE.de"},
        {"a..b", true, "a..b"},
        {"\xC3\xA4", true, "xn--4ca"},
        {"bad\xF0\x9F\x98\x80.de", false, ""},
        {"bad\xC3", false, ""},
    };
    for (const auto& c : toAscii) {
        std::string out = "stale";
        EXPECT_EQ(domainToAscii(c.input, out), c.ok) << c.input;
        EXPECT_EQ(out, c.output) << c.input;
    }
}

TEST(Punycode, LabelsAndRfcSample) {
    EXPECT_EQ(toUnicodeLabel("xn--bcher-kva"), "b\xC3\xBC" "cher");
    EXPECT_EQ(toAsciiLabel("ascii"), "ascii");
    EXPECT_THROW(toUnicodeLabel("xn--!"), PunycodeException);
    try {
        // The digit 9 stands for 35, above the highest threshold of 26, so the number never ends
        // and grows until it overflows.
        punycodeDecode("99999999999");
        FAIL();
    } catch (const PunycodeException& e) {
        EXPECT_STREQ(e.what(), "Punycode decoding: Overflow");
    }
    try {
        punycodeDecode("\xC3\xA4-a");
        FAIL();
    } catch (const PunycodeException& e) {
        EXPECT_STREQ(e.what(), "Punycode decoding: Non-basic code points in source string");
    }
    try {
        punycodeDecode("a-!");
        // The "a" before the delimiter is fine; "!" is not a Punycode digit.
        FAIL();
    } catch (const PunycodeException& e) {
        EXPECT_STREQ(e.what(), "Punycode decoding: Invalid source string");
    }
    // RFC 3492 sample (B): Chinese, simplified.
    const std::vector<std::uint32_t> chinese = {0x4ED6, 0x4EEC, 0x4E3A, 0x4EC0, 0x4E48, 0x4E0D, 0x8BF4, 0x4E2D, 0x6587};
    EXPECT_EQ(punycodeEncode(chinese), "ihqwcrb4cv8a8dqg056pqjye");
    EXPECT_EQ(punycodeDecode("ihqwcrb4cv8a8dqg056pqjye"), chinese);
    // Above 0xFFFF the encoder refuses, as the decoder does for "xn--ls8h".
    EXPECT_THROW(punycodeEncode({0x1F600}), PunycodeException);
}
