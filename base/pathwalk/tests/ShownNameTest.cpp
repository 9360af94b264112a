// How a message shows a name: as it is where nothing in it needs quoting,
// and otherwise in bash's $'...' form, checked against bash itself: what
// its printf %q writes, and what it reads back.
#include "pathwalk/ShownName.h"

#include "BashWords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tazu::pathwalk::quotedName;
using tazu::pathwalk::shownLine;
using tazu::pathwalk::shownName;

// The UTF-8 bytes of a code point.
std::string utf8(char32_t cp) {
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xc0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xe0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    }
    return out;
}

// Names that need no quoting, bash's printf %q notwithstanding, which
// puts a backslash before a shell's special characters.
const std::vector<std::string>& ordinaryNames() {
    static const std::vector<std::string> names = {
        "out.pdf",
        "/tmp/a b/it's \\ \"x\"/\303\244.pdf",
        "$HOME and $(date) and `date`",
        "!x ~x a~ =x a=b #x a# * a?[b] {a,b} a|b;c&d<e>f",
        "'$HOME' costs $5, and $",
        "\303\274 \302\247 \342\202\254 \360\237\230\200",  // ü § € and an emoji
        "a\342\200\213b a\342\200\256b a\357\273\277b",     // U+200B, U+202E, U+FEFF
        "a\302\255b a\302\240b a\343\200\200b",             // soft hyphen, no-break and wide space
        "\356\200\200 \364\217\277\275",                    // private use, up to U+10FFFD
    };
    return names;
}

// Ordinary too, though bash writes them otherwise: the empty name, which it
// writes as '', and a code point not assigned in the C library's table of
// Unicode, which it writes as octal escapes.
const std::vector<std::string> kOrdinaryBesideBash = {"", "\315\270"};

struct QuotedCase {
    const char* what;
    std::string name;
    std::string shown;
};

const std::vector<QuotedCase>& quotedCases() {
    static const std::vector<QuotedCase> cases = {
        {"a newline", "a\nb", "$'a\\nb'"},
        {"controls by letter", "\a\b\t\n\v\f\r\033", "$'\\a\\b\\t\\n\\v\\f\\r\\E'"},
        {"other controls", "\001\037\177", "$'\\001\\037\\177'"},
        {"the quoting's own characters", "it's\n\\", "$'it\\'s\\n\\\\'"},
        {"the shell's characters stay", "$x \"y\" `z` !*?\t", "$'$x \"y\" `z` !*?\\t'"},
        {"text beside them stays", "\303\274\n\342\200\213", "$'\303\274\\n\342\200\213'"},
        {"a CSI", "nodir/a\302\2332Jb", "$'nodir/a\\302\\2332Jb'"},
        {"a next line", "a\302\205b", "$'a\\302\\205b'"},
        {"the first and last C1 control", "\302\200\302\237", "$'\\302\\200\\302\\237'"},
        {"a line separator", "a\342\200\250c", "$'a\\342\\200\\250c'"},
        {"a paragraph separator", "a\342\200\251c", "$'a\\342\\200\\251c'"},
        {"noncharacters", "\357\277\276\357\267\220\364\217\277\277",
         "$'\\357\\277\\276\\357\\267\\220\\364\\217\\277\\277'"},
        {"a byte of no character", "a\377", "$'a\\377'"},
        {"an overlong form", "\300\200", "$'\\300\\200'"},
        {"a surrogate", "\355\240\200", "$'\\355\\240\\200'"},
        {"beyond U+10FFFF", "\364\220\200\200", "$'\\364\\220\\200\\200'"},
        {"a cut sequence", "\342\200c\342", "$'\\342\\200c\\342'"},
        {"a stray continuation before a character", "\200\302\247", "$'\\200\302\247'"},
        {"the issue's name", "nodir/a\302\2332Jb\342\200\250c", "$'nodir/a\\302\\2332Jb\\342\\200\\250c'"},
        {"the quoted form's opening", "$'", "$'$\\''"},
        {"a name like a quoted one", "$'nodir\\n/x.pdf'", "$'$\\'nodir\\\\n/x.pdf\\''"},
        {"the opening within", "a/$'b'", "$'a/$\\'b\\''"},
    };
    return cases;
}

TEST(ShownName, OrdinaryNamesAreShownAsTheyAre) {
    std::vector<std::string> names = ordinaryNames();
    names.insert(names.end(), kOrdinaryBesideBash.begin(), kOrdinaryBesideBash.end());
    for (const std::string& name : names) {
        EXPECT_EQ(shownName(name), name);
        EXPECT_EQ(quotedName(name), "'" + name + "'");
        EXPECT_EQ(shownLine(name), name);
    }
}

TEST(ShownName, EachClassIsQuotedInDollarQuotes) {
    for (const QuotedCase& c : quotedCases()) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(shownName(c.name), c.shown);
        // The quoted form is quotes of its own.
        EXPECT_EQ(quotedName(c.name), c.shown);
    }
    // No name from a command line holds one, and no shell variable can.
    EXPECT_EQ(shownName(std::string("nul\0end", 7)), "$'nul\\000end'");
}

// A plug-in's log line is text: its quotes and field markers ('$/A[1]$')
// stay as they are, and only what is no text quotes it.
TEST(ShownName, ALineIsQuotedOnlyForWhatIsNoText) {
    const std::string marker = "'$/Morvel[1]/T[1]/A[1]$': Das Feld muss angegeben werden.";
    EXPECT_EQ(shownLine(marker), marker);
    EXPECT_EQ(shownLine("$'"), "$'");
    EXPECT_EQ(shownLine("name: out\n[4] made up"), "$'name: out\\n[4] made up'");
    EXPECT_EQ(shownLine("a\342\200\250b"), "$'a\\342\\200\\250b'");
}

// Every name of the tables above, and each code point at the edges of the
// classes, alone and between letters, and every single byte.
std::vector<std::string> namesToTry() {
    std::vector<std::string> names = ordinaryNames();
    for (const QuotedCase& c : quotedCases()) names.push_back(c.name);
    const char32_t edges[] = {0x7e,   0x7f,    0x80,    0x85,    0x9b,    0x9f,    0xa0,     0xa1,     0x2027,
                              0x2028, 0x2029,  0x202a,  0xfdcf,  0xfdd0,  0xfdef,  0xfdf0,   0xfffd,   0xfffe,
                              0xffff, 0x1fffe, 0x1ffff, 0x10000, 0xe0001, 0xf0000, 0x10fffd, 0x10fffe, 0x10ffff};
    for (const char32_t cp : edges) {
        names.push_back(utf8(cp));
        names.push_back("a" + utf8(cp) + "b");
    }
    for (int c = 1; c < 256; ++c) names.push_back(std::string(1, static_cast<char>(c)) + "x");
    return names;
}

// Where bash quotes a name in $'...', it is shown just so; where bash does
// not, it is shown as it is unless it holds the quoted form's opening.
TEST(ShownName, IsQuotedWhereBashQuotesItAndAsBashDoes) {
    if (!testsupport::hasBash()) GTEST_SKIP() << "no bash to ask";
    std::vector<std::string> answers;
    // Without a UTF-8 locale bash would quote every byte above 0x7f.
    ASSERT_TRUE(testsupport::bashQuoted({"\303\274"}, answers));
    if (answers.front() != "\303\274") GTEST_SKIP() << "bash has no UTF-8 locale here";
    const std::vector<std::string> names = namesToTry();
    ASSERT_TRUE(testsupport::bashQuoted(names, answers));
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& bash = answers[i];
        const std::string& name = names[i];
        if (bash.rfind("$'", 0) == 0) {
            EXPECT_EQ(shownName(name), bash) << bash;
        } else if (name.find("$'") == std::string::npos) {
            EXPECT_EQ(shownName(name), name) << bash;
        }
    }
}

TEST(ShownName, BashReadsTheQuotedFormBackAsTheName) {
    if (!testsupport::hasBash()) GTEST_SKIP() << "no bash to ask";
    std::vector<std::string> names;
    std::vector<std::string> shown;
    for (const std::string& name : namesToTry()) {
        if (shownName(name) == name) continue;
        names.push_back(name);
        shown.push_back(shownName(name));
    }
    std::vector<std::string> read;
    ASSERT_TRUE(testsupport::bashReadBack(shown, read));
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(read[i], names[i]) << shown[i];
}

}  // namespace
