#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ruleruntime/formats/NamesInMessages.h"
#include "util/MD5.h"

using namespace morvelrules_48_0;

namespace {

const std::string kMark = "\xE2\x80\xA6#";

std::string times(std::size_t n, const std::string& piece) {
    std::string out;
    for (std::size_t i = 0; i < n; ++i) out += piece;
    return out;
}

// The first eight bytes of the whole text's MD5 digest in lower-case hex.
std::string digestOf(const std::string& whole) {
    tazu::digest::MD5 md5;
    md5.update(whole.data(), whole.size());
    const tazu::digest::MD5::Digest d = md5.final();
    static const char hex[] = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < 8; ++i) {
        out += hex[d[i] >> 4];
        out += hex[d[i] & 0x0F];
    }
    return out;
}

// What a cut text reads: the kept beginning, the mark and the digest of
// the whole text.
std::string cut(const std::string& kept, const std::string& whole) {
    return kept + kMark + digestOf(whole);
}

std::size_t characters(const std::string& text) {
    std::size_t n = 0;
    for (const char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

}  // namespace

TEST(NamesInMessages, NameIsCutAfterItsBoundAtACharacterBoundaryWithTheDigestOfTheWholeName) {
    const std::string umlaut = "\xC3\xA4";        // two bytes
    const std::string euro = "\xE2\x82\xAC";      // three bytes
    const std::string clef = "\xF0\x9D\x84\x9E";  // four bytes
    struct Fall {
        std::string name;
        std::string erwartet;
    };
    const std::string lang = times(360000, "L");
    const Fall faelle[] = {
        {"", ""},
        {"Steuernummer", "Steuernummer"},
        {times(200, "a"), times(200, "a")},
        // The digest's form: its first eight bytes in lower-case hex.
        {times(201, "a"), times(182, "a") + kMark + "15936442c22dab9b"},
        {lang, cut(times(182, "L"), lang)},
        // 200 characters of more bytes than the bound stay whole.
        {times(200, umlaut), times(200, umlaut)},
        {times(200, euro), times(200, euro)},
        {times(201, umlaut), cut(times(182, umlaut), times(201, umlaut))},
        {times(181, "a") + euro + times(30, "b"), cut(times(181, "a") + euro, times(181, "a") + euro + times(30, "b"))},
        {times(181, "a") + clef + times(30, clef), cut(times(181, "a") + clef, times(181, "a") + times(31, clef))},
        // A stray continuation byte belongs to the character before it.
        {times(182, "a") + "\x80" + times(30, "b"), cut(times(182, "a") + "\x80", times(182, "a") + "\x80" + times(30, "b"))},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name.size());
        const std::string geschnitten = cutName(f.name);
        EXPECT_EQ(geschnitten, f.erwartet);
        // A cut name stands within the bound, and quoting it again keeps it.
        EXPECT_LE(characters(geschnitten), kMaxNameChars);
        EXPECT_EQ(cutName(geschnitten), geschnitten);
    }
}

TEST(NamesInMessages, LongNamesThatBeginAlikeAreQuotedApart) {
    // Names that share their first 200 (or all but one of 16,000)
    // characters: a report that quoted them alike would merge their findings.
    const std::string anfang = times(200, "N");
    const std::string namen[] = {anfang + "A",
                                 anfang + "B",
                                 anfang + "AB",
                                 times(15999, "N") + "A",
                                 times(15999, "N") + "B",
                                 times(16000, "N")};
    std::set<std::string> zitiert;
    std::set<std::string> pfade;
    for (const std::string& name : namen) {
        EXPECT_EQ(cutName(name).substr(0, 182), times(182, "N"));
        zitiert.insert(cutName(name));
        pfade.insert(cutPathNames("/TolkExtDatenhaltungCheck[0]/" + name + "[0]/K1[0]"));
    }
    EXPECT_EQ(zitiert.size(), std::size(namen));
    EXPECT_EQ(pfade.size(), std::size(namen));
}

TEST(NamesInMessages, PathIsCutStepByStepAndAsAWhole) {
    const std::string lang = times(300, "L");
    const std::string kurz = cut(times(182, "L"), lang);
    struct Fall {
        std::string pfad;
        std::string erwartet;
    };
    const std::string realer =
        "/Morvel[1]/DatenTeil[1]/Nutzdatenblock[1]/Nutzdaten[1]/InvStG51Feststellung[1]/FB[2]/"
        "Allgemein[1]/Angaben_zum_Investmentfonds[1]/Steuerpflichtige_Ertraege[1]/Summe_Gewinne[1]";
    const std::string tief = times(10, "/" + lang + "[1]");
    // Four whole cut steps of 204 characters, then 166 of the fifth.
    const std::string tiefGeschnitten = times(4, "/" + kurz + "[1]") + "/" + times(165, "L");
    const Fall faelle[] = {
        {"/TolkExtDatenhaltungCheck/Testabruf/TolkId", "/TolkExtDatenhaltungCheck/Testabruf/TolkId"},
        {realer, realer},
        {"/A/" + lang + "/a", "/A/" + kurz + "/a"},
        {"/A[1]/" + lang + "[1]/a[16000]", "/A[1]/" + kurz + "[1]/a[16000]"},
        {"/A[1]/" + lang + "[1]/@" + lang, "/A[1]/" + kurz + "[1]/" + cut("@" + times(181, "L"), "@" + lang)},
        {lang, kurz},
        {"/" + lang + "/", "/" + kurz + "/"},
        // Many steps, each within the bound: the whole is cut, with the
        // digest of the whole path.
        {times(600, "/ab"), cut(times(327, "/ab") + "/", times(600, "/ab"))},
        // Many long steps: each is cut, then the whole, with the digest of
        // the path of cut steps.
        {tief, cut(tiefGeschnitten, times(10, "/" + kurz + "[1]"))},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.pfad.substr(0, 60));
        const std::string geschnitten = cutPathNames(f.pfad);
        EXPECT_EQ(geschnitten, f.erwartet);
        EXPECT_LE(characters(geschnitten), kMaxPathChars);
        // A path kept with its names cut is quoted as the path itself.
        EXPECT_EQ(cutPathNames(cutStepNames(f.pfad)), geschnitten);
    }
}
