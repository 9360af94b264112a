#include <gtest/gtest.h>

#include <string>

#include "ruleruntime/formats/NamesInMessages.h"

using namespace morvelrules_48_0;

namespace {

const std::string kMark = "\xE2\x80\xA6";

std::string times(std::size_t n, const std::string& piece) {
    std::string out;
    for (std::size_t i = 0; i < n; ++i) out += piece;
    return out;
}

}  // namespace

TEST(NamesInMessages, NameIsCutAfterItsBoundAtACharacterBoundary) {
    const std::string umlaut = "\xC3\xA4";        // two bytes
    const std::string euro = "\xE2\x82\xAC";      // three bytes
    const std::string clef = "\xF0\x9D\x84\x9E";  // four bytes
    struct Fall {
        std::string name;
        std::string erwartet;
    };
    const Fall faelle[] = {
        {"", ""},
        {"Steuernummer", "Steuernummer"},
        {times(200, "a"), times(200, "a")},
        {times(201, "a"), times(200, "a") + kMark},
        {times(360000, "L"), times(200, "L") + kMark},
        // 200 characters of more bytes than the bound stay whole.
        {times(200, umlaut), times(200, umlaut)},
        {times(200, euro), times(200, euro)},
        {times(201, umlaut), times(200, umlaut) + kMark},
        {times(199, "a") + euro + "b", times(199, "a") + euro + kMark},
        {times(199, "a") + clef + clef, times(199, "a") + clef + kMark},
        // A stray continuation byte belongs to the character before it.
        {times(200, "a") + "\x80" + "b", times(200, "a") + "\x80" + kMark},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name.size());
        EXPECT_EQ(cutName(f.name), f.erwartet);
    }
}

TEST(NamesInMessages, PathIsCutStepByStepAndAsAWhole) {
    const std::string lang = times(300, "L");
    const std::string kurz = times(200, "L") + kMark;
    struct Fall {
        std::string pfad;
        std::string erwartet;
    };
    const std::string realer =
        "/Morvel[1]/DatenTeil[1]/Nutzdatenblock[1]/Nutzdaten[1]/InvStG51Feststellung[1]/FB[2]/"
        "Allgemein[1]/Angaben_zum_Investmentfonds[1]/Steuerpflichtige_Ertraege[1]/Summe_Gewinne[1]";
    const Fall faelle[] = {
        {"/TolkExtDatenhaltungCheck/Testabruf/TolkId", "/TolkExtDatenhaltungCheck/Testabruf/TolkId"},
        {realer, realer},
        {"/A/" + lang + "/a", "/A/" + kurz + "/a"},
        {"/A[1]/" + lang + "[1]/a[16000]", "/A[1]/" + kurz + "[1]/a[16000]"},
        {"/A[1]/" + lang + "[1]/@" + lang, "/A[1]/" + kurz + "[1]/@" + times(199, "L") + kMark},
        {lang, kurz},
        {"/" + lang + "/", "/" + kurz + "/"},
        // Many steps, each within the bound: the whole is cut.
        {times(600, "/ab"), times(333, "/ab") + "/" + kMark},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.pfad.substr(0, 60));
        EXPECT_EQ(cutPathNames(f.pfad), f.erwartet);
    }
}
