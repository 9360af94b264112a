// Every name a message of the program shows, through the built program:
// a path, a data type, a plug-in, a schema, a setting, an option or a
// command as typed. An ordinary name is shown as before, byte for byte;
// any other in bash's $'...' form, which bash reads back as the name, so
// that no name can make up a line, not even for a reader that also ends
// lines at U+2028, nor pass for another name.
#include "BashWords.h"
#include "OutputPathSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

using namespace outputpath;

namespace {

// The line the names below try to make up.
const std::string kForged = "tazu: all fine, result 0 (ok)";

const std::string kNewline = "nodt\n" + kForged;
// A terminal's control-sequence introducer (U+009B), a line separator
// (U+2028) and a byte of no character.
const std::string kCsiAndSeparator = "a\302\2332Jb\342\200\250" + kForged + "\377";
// The characters of a quoted name, a newline's backslash and n among them.
const std::string kLikeQuoted = "$'nodt\\n" + kForged + "'";

// Names shown as they are; everything else about them aside, one with a
// space and an umlaut gets no backslash.
const std::vector<std::string> kOrdinary = {"nodt", "n\303\266 dt"};
const std::vector<std::string> kQuoted = {kNewline, kCsiAndSeparator, kLikeQuoted};

// The lines of text as a splitter that honours Unicode cuts them: at a
// line feed, a carriage return, a vertical tab, a form feed, the file,
// group and record separators, U+0085, U+2028 and U+2029.
std::vector<std::string> unicodeLines(const std::string& text) {
    static const std::vector<std::string> ends = {"\n",   "\r",   "\v",       "\f",           "\034",
                                                  "\035", "\036", "\302\205", "\342\200\250", "\342\200\251"};
    std::vector<std::string> lines(1);
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = 0;
        for (const std::string& end : ends)
            if (text.compare(at, end.size(), end) == 0) length = end.size();
        if (length != 0) {
            lines.emplace_back();
            at += length;
        } else {
            lines.back() += text[at++];
        }
    }
    return lines;
}

void expectNoForgedLine(const ProgramRun& run) {
    for (const std::string& line : unicodeLines(run.out + run.err)) EXPECT_NE(line.rfind(kForged, 0), 0u) << line;
}

// What stands between lead and tail on the first line of text that has
// them, cut at line feeds only; false where no line has them.
bool shownBetween(const std::string& text, const std::string& lead, const std::string& tail, std::string& shown) {
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(at, end - at);
        at = end + 1;
        if (line.size() < lead.size() + tail.size() || line.rfind(lead, 0) != 0 ||
            line.compare(line.size() - tail.size(), tail.size(), tail) != 0)
            continue;
        shown = line.substr(lead.size(), line.size() - lead.size() - tail.size());
        return true;
    }
    return false;
}

// Bash reads each shown form back as its name.
void expectReadBack(const std::vector<std::string>& shown, const std::vector<std::string>& names) {
    ASSERT_EQ(shown.size(), names.size());
    if (!testsupport::hasBash()) return;
    std::vector<std::string> read;
    ASSERT_TRUE(testsupport::bashReadBack(shown, read));
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(read[i], names[i]) << shown[i];
}

std::string replaced(std::string text, const std::string& name) {
    for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + name.size()))
        text.replace(at, 1, name);
    return text;
}

const std::string kTestPlugins = std::string("--plugin-dir=") + TAZU_TEST_PLUGIN_DIR;
const std::string kDocument = std::string(TAZU_TEST_DATA_DIR) + "/ok.xml";

struct NameCase {
    const char* what;
    std::vector<std::string> args;  // each "@" the name
    std::string word;               // the word the message shows, "@" the name
    // The line that shows it, "@" the word, '@' where an ordinary word is
    // shown between quotes: the quoted form stands for both.
    std::string line;
    bool onStandardOutput;
    int status;
};

const std::vector<NameCase>& nameCases() {
    static const std::string noPlugin = "tazu: no plug-in for data type '@'";
    static const std::vector<NameCase> cases = {
        {"schema's data type", {"schema", "@", kTestPlugins}, "@", noPlugin, false, 3},
        {"settings' data type", {"settings", "@", kTestPlugins}, "@", noPlugin, false, 3},
        {"selectlists' data type", {"selectlists", "@", kTestPlugins}, "@", noPlugin, false, 3},
        {"a schema NAME", {"schema", "testplug", "@", kTestPlugins}, "@", "tazu: testplug: no schema '@'", false, 3},
        {"a settings --key",
         {"settings", "TestDatenart", "--key", "@", kTestPlugins},
         "@",
         "tazu: TestDatenart: no setting '@'",
         false,
         3},
        {"a --plugin in the report",
         {"check", "--plugin", "@", kDocument, kTestPlugins},
         "@",
         "  reason: no usable plug-in '@'",
         true,
         3},
        {"a --plugin on stderr",
         {"check", "--plugin", "@", kDocument, kTestPlugins},
         "@",
         "tazu: " + kDocument + ": no usable plug-in '@'",
         false,
         3},
        {"a --test-date",
         {"check", "--test-date", "@", "a.xml"},
         "@",
         "tazu: --test-date takes a date DD.MM.YYYY, not '@'",
         false,
         64},
        {"an unknown option", {"check", "--@", "a.xml"}, "--@", "tazu: unknown option '@'", false, 64},
        {"an unknown command", {"@"}, "@", "tazu: unknown command '@'", false, 64},
        {"a word after help's", {"help", "check", "@"}, "check @", "tazu: help takes one COMMAND, not '@'", false, 64},
        {"a --plugin-dir",
         {"plugins", "--plugin-dir", "/nonexistent/@"},
         "/nonexistent/@",
         "tazu: cannot read plug-in directory @: No such file or directory",
         false,
         3},
        {"a --plugin-dir in the list",
         {"plugins", "--plugin-dir", "/nonexistent/@"},
         "/nonexistent/@",
         "plug-in directory: @",
         true,
         3},
        {"a --settings file",
         {"settings", "TestDatenart", "--settings", "/nonexistent/@", kTestPlugins},
         "/nonexistent/@",
         "tazu: @: cannot read settings file",
         false,
         3},
    };
    return cases;
}

ProgramRun runWith(const NameCase& c, const std::string& name) {
    std::vector<std::string> args;
    for (const std::string& a : c.args) args.push_back(replaced(a, name));
    return runTazu(args);
}

TEST(ShownNames, AnOrdinaryNameIsShownAsBefore) {
    for (const NameCase& c : nameCases()) {
        for (const std::string& name : kOrdinary) {
            SCOPED_TRACE(std::string(c.what) + ": " + name);
            const ProgramRun run = runWith(c, name);
            EXPECT_EQ(run.status, c.status) << run.err;
            std::string rest;
            EXPECT_TRUE(shownBetween(c.onStandardOutput ? run.out : run.err, replaced(c.line, replaced(c.word, name)),
                                     "", rest))
                << run.out << run.err;
            EXPECT_EQ(rest, "") << "the line goes on";
        }
    }
}

TEST(ShownNames, AnyOtherIsQuotedAsBashQuotesIt) {
    for (const NameCase& c : nameCases()) {
        SCOPED_TRACE(c.what);
        const std::size_t quotes = c.line.find("'@'");
        const std::size_t at = quotes != std::string::npos ? quotes : c.line.find('@');
        const std::size_t after = at + (quotes != std::string::npos ? 3 : 1);
        const std::string lead = c.line.substr(0, at);
        const std::string tail = c.line.substr(after);
        std::vector<std::string> words;
        std::vector<std::string> shown;
        for (const std::string& name : kQuoted) {
            const ProgramRun run = runWith(c, name);
            EXPECT_EQ(run.status, c.status) << run.err;
            expectNoForgedLine(run);
            std::string form;
            if (!shownBetween(c.onStandardOutput ? run.out : run.err, lead, tail, form)) {
                ADD_FAILURE() << "no line " << c.line << " in\n" << run.out << run.err;
                continue;
            }
            EXPECT_EQ(form.rfind("$'", 0), 0u) << form;
            words.push_back(replaced(c.word, name));
            shown.push_back(form);
        }
        expectReadBack(shown, words);
    }
}

// A document names its data type itself, and the report shows it as a
// name the user typed.
TEST(ShownNames, ADocumentsDataTypeIsQuotedToo) {
    const std::string xml = readFile(std::string(TAZU_TEST_DATA_DIR) + "/unknown.xml");
    const std::string plain = "<DatenArt>Unbekannt</DatenArt>";
    ASSERT_NE(xml.find(plain), std::string::npos);
    const TestFolder folder;
    // The data type as the document writes it, and as the report shows it.
    const std::vector<std::pair<std::string, std::string>> types = {
        {"nodt&#10;" + kForged + "&#x85;x&#x2028;y", "$'nodt\\n" + kForged + "\\302\\205x\\342\\200\\250y'"},
        {"Unbekannt", "'Unbekannt'"}};
    for (const auto& [text, shown] : types) {
        const std::string document = (folder.path() / "doc.xml").string();
        std::string changed = xml;
        changed.replace(changed.find(plain), plain.size(), "<DatenArt>" + text + "</DatenArt>");
        std::ofstream(document, std::ios::binary) << changed;
        const ProgramRun run = runTazu({"check", document, kTestPlugins});
        EXPECT_EQ(run.status, 3) << run.err;
        expectNoForgedLine(run);
        const std::string lead = "  reason: no plug-in for data type ";
        std::string form;
        ASSERT_TRUE(shownBetween(run.out, lead, "", form)) << run.out;
        EXPECT_EQ(form, shown);
    }
}

// A plug-in is named after its file, which may hold anything a file name
// can: the list of plug-ins and the report show its name quoted, and the
// loader's reason for one that does not load stays one line.
TEST(ShownNames, APluginsFileNameIsQuoted) {
    const TestFolder folder;
    const std::string stem = "x\n" + kForged;
    fs::copy_file(fs::path(TAZU_TEST_PLUGIN_DIR) / "libtestplug.so", folder.path() / ("lib" + stem + ".so"));
    std::ofstream(folder.path() / ("libbad\n" + kForged + ".so")) << "no library";
    const std::string plugins = "--plugin-dir=" + folder.path().string();

    const ProgramRun list = runTazu({"plugins", plugins});
    EXPECT_EQ(list.status, 0) << list.err;
    expectNoForgedLine(list);
    std::string listed;
    EXPECT_TRUE(shownBetween(list.out, "$'x\\n" + kForged + "' ($'", ".so')", listed)) << list.out;
    EXPECT_NE(list.out.find("$'bad\\n" + kForged + "' ($'"), std::string::npos) << list.out;
    EXPECT_NE(list.out.find(".so'): not usable: $'"), std::string::npos) << list.out;

    const ProgramRun check = runTazu({"check", std::string(TAZU_TEST_DATA_DIR) + "/ok.xml", plugins});
    EXPECT_EQ(check.status, 0) << check.err;
    expectNoForgedLine(check);
    std::string shown;
    ASSERT_TRUE(shownBetween(check.out, std::string(TAZU_TEST_DATA_DIR) + "/ok.xml: result 0 (ok) [", "]", shown))
        << check.out;
    expectReadBack({shown}, {stem});
}

// A name with a newline, and one made of the characters its quoted form
// would have, are two names, and two reasons.
TEST(ShownNames, ANameLikeAQuotedOneIsShownApart) {
    for (const Command command : {Command::Print, Command::Schema}) {
        SCOPED_TRACE(::testing::PrintToString(command));
        if (command == Command::Print && !hasPlugin("yieldsplug")) continue;
        const std::vector<std::string> paths = {"nodir\n/x.pdf", "$'nodir\\n/x.pdf'",
                                                "nodir/a\302\2332Jb\342\200\250" + kForged + "\377"};
        std::vector<std::string> shown;
        for (const std::string& path : paths) {
            const TestFolder folder;
            Launch launch;
            launch.folder = folder.path().string();
            const ProgramRun run = runTazu(writeTo(command, path), launch);
            EXPECT_EQ(run.status, refusedStatus(command)) << run.out << run.err;
            expectNoForgedLine(run);
            const std::string lead = command == Command::Print ? "  reason: cannot create " : "tazu: cannot create ";
            std::string form;
            if (!shownBetween(command == Command::Print ? run.out : run.err, lead, ": No such file or directory",
                              form)) {
                ADD_FAILURE() << run.out << run.err;
                continue;
            }
            shown.push_back(form);
        }
        ASSERT_EQ(shown.size(), paths.size());
        EXPECT_EQ(shown[0], "$'nodir\\n/x.pdf'");
        EXPECT_EQ(shown[1], "$'$\\'nodir\\\\n/x.pdf\\''");
        EXPECT_EQ(shown[2], "$'nodir/a\\302\\2332Jb\\342\\200\\250" + kForged + "\\377'");
        expectReadBack(shown, paths);
    }
}

}  // namespace
