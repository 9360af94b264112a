// The layout of the engine's pages: tables with columns and alignment,
// rows across sheets, the sheet frame, and parts that the data leave empty.
#include "FakePrintDaten.h"
#include "PdfText.h"

#include "tazu/print2/ObjectFactory.h"
#include "tazu/print2/PdfPrintEngine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <regex>
#include <sstream>

namespace tazu::print2 {
namespace {

using testing::FakePrintDaten;
using testing::FakeRequest;
using ::testing::HasSubstr;
using ::testing::Not;

// Counts hits that do not overlap: "aa" occurs twice in "aaaa". The text looked for must not be
// empty, or the search would stay at one place. Counting "\f" gives the number of sheets, one form
// feed for each.
std::size_t count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) {
        ++n;
    }
    return n;
}

// The page's text edges and the head's rule, in points.
constexpr double kLeft = 56.0;
// The right text edge lies at 539.28 points, which leaves a text width of 483.28.
constexpr double kRight = 595.28 - 56.0;
constexpr double kMiddle = 595.28 / 2;
constexpr double kHeadRule = 56.0;

// The head, with its fixations and sheet frame, stands before the laufdaten element and the forms
// inside it. Either may be empty.
std::string document(const std::string& head, const std::string& forms) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><tazuprint>" + head + "<laufdaten>" + forms +
           "</laufdaten></tazuprint>";
}

// A word of `pdftotext -bbox` with its box.
struct Word {
    // Measured in points from the top left of a sheet, so a smaller yMin stands higher. The sheet
    // itself is not recorded: words of different sheets can have the same coordinates.
    double xMin;
    double yMin;
    double xMax;
    std::string text;
};

std::vector<Word> words(const std::string& pdf) {
    std::vector<Word> out;
    // The quotes keep a path with blanks one argument. If the command cannot run, its output is
    // empty and so is the result; the tests notice that when they look for their words.
    const std::string command = "pdftotext -bbox '" + pdf + "' - 2>/dev/null";
    // The pipe is closed by pclose on every way out of the function, as popen demands, and not by
    // fclose.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) {
        return out;
    }
    std::string html;
    char buffer[4096];
    // The buffer has no terminating zero, so just the n bytes read are appended. A count of 0 ends
    // the loop.
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe.get())) {
        html.append(buffer, n);
    }
    // Three groups take the coordinates and the fourth the text; yMax is matched but not kept. The
    // text stays as the HTML writes it, with no entity turned back into its character.
    const std::regex word(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="[0-9.]+">([^<]*)</word>)re");
    for (std::sregex_iterator it(html.begin(), html.end(), word), end; it != end; ++it) {
        out.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), (*it)[4]});
    }
    return out;
}

// Compares whole words and returns the first that is equal, or null. The pointer leads into the
// vector, so it holds only while that vector lives unchanged.
const Word* find(const std::vector<Word>& all, const std::string& text) {
    for (const Word& w : all) {
        if (w.text == text) {
            return &w;
        }
    }
    return nullptr;
}

// Gives each test its own options, factory, request and log. Nothing is registered with the
// factory, so the templates used with this fixture must not name a class.
class PdfLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        options.printMode = 2;
        // The engine's messages are collected so that a failed print can show them beside the
        // failed assertion.
        options.log = [this](int level, const std::string& text) { logged << level << " " << text << "\n"; };
    }

    // Makes a new engine for each print and returns its code, 0 when the PDF was made. The options
    // are read at that moment, so a test has to change them before the call.
    int print(FakePrintDaten& daten, const std::string& text) {
        auto engine = createPdfPrintEngine(options);
        return engine->createPdf(request, daten, factory, {}, text, false, 0, 0);
    }

    PdfPrintEngineOptions options;
    ObjectFactory factory;
    FakeRequest request;
    std::ostringstream logged;
};

TEST_F(PdfLayoutTest, TableRowsBreakAcrossSheetsWithTheHeadingRepeated) {
    const std::string file = testing::tempPdfName("layout-table");
    FakePrintDaten daten(file);
    // The second index numbers the repetitions of /Haupt/Posten, so each of the 150 values becomes
    // a row of its own.
    for (int i = 1; i <= 150; ++i) {
        daten.add("/Haupt/Posten/Betrag", {1, i, 1}, "Wert" + std::to_string(i));
    }
    const std::string forms =
        "<vordruck titel=\"Posten\"><tabelle><spalte breite=\"10\" titel=\"Zeile\"/><spalte titel=\"Bezeichnung\"/>"
        "<spalte breite=\"30\" ausrichtung=\"rechts\" titel=\"Spaltentitel\"/>"
        "<block kontext=\"/Haupt/Posten\" wiederholt=\"ja\">"
        "<feld id=\"/Haupt/Posten/Betrag\" bezeichnung=\"Posten ${wiederholung}\" zeile=\"${wiederholung}\"/>"
        "</block></tabelle></vordruck>";
    ASSERT_EQ(0, print(daten, document("", forms))) << logged.str();
    const std::string out = testing::pdfText(file);
    const std::size_t sheets = count(out, "\f");
    // More than two sheets are needed so that at least one lies between the first and the last,
    // with rows going on at both of its ends.
    ASSERT_GT(sheets, 2u);
    // The heading opens the table on the first sheet and each sheet it goes on to.
    EXPECT_EQ(sheets, count(out, "Spaltentitel"));
    // The line end belongs to the search, since "Wert1" alone would also be found in "Wert10" or
    // "Wert150".
    EXPECT_THAT(out, HasSubstr("Wert1\n"));
    EXPECT_THAT(out, HasSubstr("Wert150"));
    EXPECT_THAT(out, HasSubstr("Posten 150"));
    EXPECT_THAT(out, HasSubstr("Seite 1 von " + std::to_string(sheets)));
    EXPECT_THAT(out, HasSubstr("Seite " + std::to_string(sheets) + " von " + std::to_string(sheets)));
}

TEST_F(PdfLayoutTest, ColumnsAlignTheirCellsLeftOrRight) {
    const std::string file = testing::tempPdfName("layout-columns");
    FakePrintDaten daten(file);
    // A short and a long value in one column: only alignment to the right can give both the same
    // right edge.
    daten.add("/Haupt/Kurz", {1, 1}, "7");
    daten.add("/Haupt/Lang", {1, 1}, "1.234.567,89");
    daten.add("/Haupt/Text", {1, 1}, "links");
    const std::string forms =
        "<vordruck><tabelle><spalte titel=\"Bezeichnung\"/><spalte breite=\"30\" titel=\"Angabe\"/>"
        "<feld id=\"/Haupt/Kurz\" bezeichnung=\"Kurz\" ausrichtung=\"rechts\"/>"
        "<feld id=\"/Haupt/Lang\" bezeichnung=\"Lang\" ausrichtung=\"rechts\"/>"
        "<feld id=\"/Haupt/Text\" bezeichnung=\"Text\"/>"
        "<reihe ausrichtung=\"rechts\">Summe | 99</reihe>"
        "</tabelle></vordruck>";
    ASSERT_EQ(0, print(daten, document("", forms))) << logged.str();
    const std::vector<Word> all = words(file);
    const Word* kurz = find(all, "7");
    // The number has no blank, so pdftotext gives it as one word and its xMax is the edge of the
    // whole cell.
    const Word* lang = find(all, "1.234.567,89");
    const Word* summe = find(all, "99");
    const Word* links = find(all, "links");
    const Word* angabe = find(all, "Angabe");
    const Word* label = find(all, "Kurz");
    ASSERT_TRUE(kurz && lang && summe && links && angabe && label);
    // Right-aligned values end at one edge, a left one starts at the column's.
    EXPECT_NEAR(kurz->xMax, lang->xMax, 1.0);
    // The 99 comes from a reihe, whose cells are separated by "|", and has to end at the same edge
    // as the values of the feld elements.
    EXPECT_NEAR(kurz->xMax, summe->xMax, 1.0);
    EXPECT_NEAR(links->xMin, angabe->xMin, 1.0);
    // The long value must begin at least 20 points further left. Otherwise two texts of like width
    // could pass the comparison of the right edges by starting at the same place.
    EXPECT_GT(kurz->xMin, lang->xMin + 20);
    // The label ends before the second column begins, so the cells do not run into one another.
    EXPECT_LT(label->xMax, angabe->xMin);
}

TEST_F(PdfLayoutTest, PartsWithoutValuesAreLeftOut) {
    const std::string file = testing::tempPdfName("layout-empty");
    FakePrintDaten daten(file);
    daten.add("/Haupt/Name", {1, 1}, "Müller");
    // The two lines show where nurMitText draws its limit: one that is nothing but an unset
    // variable goes, one with words beside it stays. The row goes although its first cell has
    // words, because the cell after it is empty. For the blocks and forms with nurMitWerten the
    // data under their kontext decide: /Haupt/Leer and /Anlage have none, /Haupt has the name.
    const std::string forms =
        "<vordruck titel=\"Hauptvordruck\">"
        "<zeile nurMitText=\"ja\">${gibt.es.nicht}</zeile>"
        "<zeile nurMitText=\"ja\">Bleibt ${auch.nicht}</zeile>"
        "<tabelle><spalte/><spalte/>"
        "<reihe nurMitText=\"ja\">Leere Reihe | ${gibt.es.nicht}</reihe>"
        "<feld id=\"/Haupt/Name\" bezeichnung=\"Name\"/></tabelle>"
        "<block titel=\"Leerer Teil\" kontext=\"/Haupt/Leer\" nurMitWerten=\"ja\"><zeile>im leeren Teil</zeile></block>"
        "<block titel=\"Voller Teil\" kontext=\"/Haupt\" nurMitWerten=\"ja\"><zeile>im vollen Teil</zeile></block>"
        "</vordruck>"
        "<vordruck titel=\"Leerer Vordruck\" kontext=\"/Anlage\" nurMitWerten=\"ja\"><zeile>nie</zeile></vordruck>";
    ASSERT_EQ(0, print(daten, document("", forms))) << logged.str();
    const std::string out = testing::pdfText(file);
    EXPECT_THAT(out, HasSubstr("Müller"));
    EXPECT_THAT(out, HasSubstr("Bleibt"));
    EXPECT_THAT(out, HasSubstr("Voller Teil"));
    EXPECT_THAT(out, HasSubstr("im vollen Teil"));
    for (const char* absent : {"Leere Reihe", "Leerer Teil", "im leeren Teil", "Leerer Vordruck", "nie"}) {
        EXPECT_THAT(out, Not(HasSubstr(absent))) << absent;
    }
    // A form that is left out must not open a sheet either, so a single one remains.
    EXPECT_EQ(1u, count(out, "\f"));
}

TEST_F(PdfLayoutTest, SheetFrameCarriesVariablesAndSheetNumbers) {
    struct Case {
        const char* name;
        std::string frame;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    // Each case prints two forms and therefore two sheets. "standard" has no frame element and
    // gets the engine's own foot. In "own" the variable export.name is not set, so "Kopf " loses
    // its blank and the line ends after "Kopf". In "blank" the frame element is there, which keeps
    // the standard foot away even though its texts come to nothing.
    const std::vector<Case> cases = {
        {"standard", "", {"Seite 1 von 2", "Seite 2 von 2"}, {}},
        {"own",
         "<seitenrahmen kopfLinks=\"Kopf ${export.name}\" kopfRechts=\"rechts oben\" fussLinks=\"Fuß ${k_global}\" "
         "fussRechts=\"Blatt ${seite}/${seiten}\"/>",
         {"Kopf\n", "rechts oben", "Fuß global", "Blatt 1/2", "Blatt 2/2"},
         {"Seite 1 von"}},
        // A frame text that expands to blanks is left out, a missing variable is empty.
        {"blank", "<seitenrahmen fussRechts=\"${fehlt} \" wasserzeichen=\" \"/>", {}, {"Seite", "${"}},
    };
    for (const Case& c : cases) {
        const std::string file = testing::tempPdfName(std::string("layout-frame-") + c.name);
        FakePrintDaten daten(file);
        const std::string head =
            "<fixierungen><globalevariablen><variable varname=\"k_global\" varstringwert=\"global\"/>"
            "</globalevariablen></fixierungen>" +
            c.frame;
        const std::string forms =
            "<vordruck titel=\"Erster\"><zeile>eins</zeile></vordruck><vordruck titel=\"Zweiter\"/>";
        ASSERT_EQ(0, print(daten, document(head, forms))) << c.name << "\n" << logged.str();
        const std::string out = testing::pdfText(file);
        for (const std::string& p : c.present) {
            EXPECT_THAT(out, HasSubstr(p)) << c.name;
        }
        // The "${" among the absent texts makes sure that an unset variable is not printed as its
        // own placeholder.
        for (const std::string& a : c.absent) {
            EXPECT_THAT(out, Not(HasSubstr(a))) << c.name;
        }
    }
}

TEST_F(PdfLayoutTest, SheetHeadStaysOneLineCutShortWhereItIsTooLong) {
    const std::string file = testing::tempPdfName("layout-frame-long");
    FakePrintDaten daten(file);
    // The run of 3000 letters offers no blank to break at and is far wider than half a sheet, so
    // it has to be cut.
    const std::string head = "<seitenrahmen kopfLinks=\"Fonds " + std::string(3000, 'K') +
                             "\" kopfRechts=\"rechts oben\" fussLinks=\"Fuß\"/>";
    const std::string forms = "<vordruck titel=\"Erster\"/><vordruck titel=\"Zweiter\"/>";
    ASSERT_EQ(0, print(daten, document(head, forms))) << logged.str();
    // The head's words lie above the rule below it, on one line, the left
    // part ending before the middle of the sheet.
    const std::vector<Word> all = words(file);
    // Gathers the left head words of both sheets, as a Word does not tell its sheet. Those above
    // the rule have a yMin below 56, those left of the middle an xMin below 297.64.
    std::vector<const Word*> left;
    for (const Word& w : all) {
        if (w.yMin < kHeadRule && w.xMin < kMiddle) {
            left.push_back(&w);
        }
    }
    ASSERT_FALSE(left.empty());
    EXPECT_EQ("Fonds", left.front()->text);
    for (const Word* w : left) {
        // The same height for all of them shows that the head did not wrap; half a point allows
        // for rounding.
        EXPECT_NEAR(left.front()->yMin, w->yMin, 0.5) << w->text;
        EXPECT_LE(w->xMax, kMiddle + 0.5) << w->text;
    }
    const Word* right = find(all, "rechts");
    ASSERT_TRUE(right != nullptr);
    // The right part stays on the line of the left one and is not pushed down by its length.
    EXPECT_NEAR(left.front()->yMin, right->yMin, 0.5);
    // The foot is still printed on both sheets, once for each form.
    EXPECT_EQ(2u, count(testing::pdfText(file), "Fuß"));
}

TEST_F(PdfLayoutTest, WordWiderThanItsLineBreaksIntoFullLinesWithNoCharacterLost) {
    // Capitals only, which no other word of the sheets consists of.
    std::string run;
    for (int i = 0; i < 6000; ++i) {
        // Starts A, H, O, V, C. As 7 and 26 have no common factor, each stretch of 26 letters
        // holds every capital once, and i / 26 shifts the next stretch by one, so that it starts
        // with B. A lost, doubled or swapped piece therefore changes the text.
        run += static_cast<char>('A' + (i * 7 + i / 26) % 26);
    }
    const std::string file = testing::tempPdfName("layout-wide-word");
    FakePrintDaten daten(file);
    daten.add("/Haupt/Name", {1, 1}, run + " danach");
    const std::string forms = "<vordruck><zeile>vorher " + run +
                              " nachher</zeile><tabelle><spalte breite=\"30\"/><spalte/>"
                              "<feld id=\"/Haupt/Name\" bezeichnung=\"Name\"/></tabelle></vordruck>";
    ASSERT_EQ(0, print(daten, document("", forms))) << logged.str();
    const std::vector<Word> all = words(file);
    // The first column takes 30 percent of the text width less a gap of 6 points, and the second
    // begins behind the gap: 56 + 0.3 * 477.28 + 6 = 205.18.
    const double cellLeft = kLeft + 0.3 * (kRight - kLeft - 6) + 6;
    std::string line;
    std::string cell;
    std::vector<const Word*> lineParts;
    std::vector<const Word*> cellParts;
    for (const Word& w : all) {
        // Words with any other character, such as "vorher" or "Name", are passed over and leave
        // only the pieces of the run.
        if (w.text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") != std::string::npos) {
            continue;
        }
        // A piece that starts at or right of the second column belongs to the cell, one further
        // left to the line. The one point taken off allows for rounding.
        const bool inCell = w.xMin > cellLeft - 1;
        (inCell ? cell : line) += w.text;
        (inCell ? cellParts : lineParts).push_back(&w);
    }
    // Joined in the order they were read, the pieces must give the run again, which also rules out
    // an added hyphen.
    EXPECT_EQ(run, line);
    EXPECT_EQ(run, cell);
    ASSERT_GT(lineParts.size(), 50u);
    // The cell is about 334 points wide against 483 for the line, so the same run needs more
    // pieces there.
    ASSERT_GT(cellParts.size(), lineParts.size());
    // Every part inside the text's width, each but the last filling it.
    for (const auto* parts : {&lineParts, &cellParts}) {
        for (std::size_t i = 0; i < parts->size(); ++i) {
            const Word& w = *(*parts)[i];
            EXPECT_LE(w.xMax, kRight + 0.5) << w.text;
            if (i + 1 < parts->size()) {
                // A full line may end a little before the edge, because the next capital no longer
                // fitted. The last piece is exempt, as it ends where the run does.
                EXPECT_GT(w.xMax, kRight - 15) << w.text;
            }
        }
    }
    // The text after the word goes on on its last line.
    const Word* nachher = find(all, "nachher");
    ASSERT_TRUE(nachher != nullptr);
    // Compared with the last piece of the run: "nachher" has to stand at its height and not begin
    // a new line.
    EXPECT_NEAR(lineParts.back()->yMin, nachher->yMin, 0.5);
}

// A character that DejaVu Sans lacks is set by a font Pango falls back to:
// U+1D400 by DejaVu Serif. One that no font sets (U+0378, which Unicode
// leaves unassigned) stops the print as fonts that cannot be had stop it,
// with no PDF, and the log line names the character and where it would
// have stood: the sheet, the line of the sheet (blank ones not counted),
// a table's column, and the text of that line.
TEST_F(PdfLayoutTest, ACharacterThatNoFontSetsStopsThePrintNamingWhereItStands) {
    // The UTF-8 form of U+0378: the first byte gives 13 * 64 = 832 and the second 56, together
    // 888, which is 0x378.
    const std::string unset = "\xCD\xB8";
    // Eighty lines are more than one sheet holds, so the text put after them in "a later sheet"
    // lands on the second.
    std::string sheetOfLines;
    for (int i = 1; i <= 80; ++i) {
        sheetOfLines += "<zeile>Zeile " + std::to_string(i) + "</zeile>";
    }
    // Each word takes six characters with its blank, so the first 300 characters are 50 whole
    // words and end in "Wort9 ". In this test the name hides the function words.
    std::string words;
    for (int i = 0; i < 1500; ++i) {
        words += "Wort" + std::to_string(i % 10) + " ";
    }
    struct Case {
        const char* name;
        std::string head;
        std::string forms;
        std::string where;  // empty: the PDF is made
    };
    const std::vector<Case> cases = {
        {"a line of a form", "", "<vordruck titel=\"Zeichen\"><zeile>vor " + unset + " nach</zeile></vordruck>",
         "sheet 1, line 2: \"vor " + unset + " nach\""},
        {"the first of two", "",
         "<vordruck titel=\"Zeichen\"><zeile>a</zeile><zeile/><zeile>b " + unset + " \xCD\xB9</zeile></vordruck>",
         "sheet 1, line 3: \"b " + unset + " \xCD\xB9\""},
        {"a table cell", "",
         "<vordruck><tabelle><spalte/><spalte/><reihe>links|rechts " + unset + "</reihe></tabelle></vordruck>",
         "sheet 1, line 1, column 2: \"rechts " + unset + "\""},
        {"a table's heading", "",
         "<vordruck><tabelle><spalte titel=\"Titel\"/><spalte titel=\"Wert " + unset +
             "\"/><reihe>a|b</reihe></tabelle></vordruck>",
         "sheet 1, line 1, column 2: \"Wert " + unset + "\""},
        {"the sheet's head", "<seitenrahmen kopfRechts=\"Kopf " + unset + "\"/>",
         "<vordruck><zeile>eins</zeile></vordruck>", "the head of each sheet, right: \"Kopf " + unset + "\""},
        {"the mark across the sheet", "<seitenrahmen wasserzeichen=\"Entwurf " + unset + "\"/>",
         "<vordruck><zeile>eins</zeile></vordruck>", "the mark across each sheet: \"Entwurf " + unset + "\""},
        {"a later sheet", "",
         "<vordruck>" + sheetOfLines + "<zeile>" + words.substr(0, 300) + unset + " Ende</zeile></vordruck>",
         "sheet 2, line 37: \"Wort4 Wort5 Wort6 Wort7 Wort8 Wort9 " + unset + " Ende\""},
        {"a text laid out in windows", "", "<vordruck><zeile>" + words + unset + " Ende</zeile></vordruck>",
         "sheet 3, line 41: \"Wort6 Wort7 Wort8 Wort9 " + unset + " Ende\""},
        // A long line is quoted around the character.
        {"a long line", "", "<vordruck><zeile>" + std::string(300, 'i') + unset + " Ende</zeile></vordruck>",
         "sheet 1, line 3: \"…" + std::string(40, 'i') + unset + " Ende\""},
        {"a character another font sets", "",
         "<vordruck titel=\"Zeichen\"><zeile>vor \xF0\x9D\x90\x80 nach</zeile></vordruck>", ""},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so that the message searched for below cannot come from an
        // earlier one.
        logged.str("");
        const std::string file = testing::tempPdfName("layout-unset-glyph");
        // All cases share one file name. The file is removed first, or a PDF left by an earlier
        // print would pass for one of this case.
        std::filesystem::remove(file);
        FakePrintDaten daten(file);
        const int code = print(daten, document(c.head, c.forms));
        if (c.where.empty()) {
            ASSERT_EQ(0, code) << c.name << "\n" << logged.str();
            const std::string out = testing::pdfText(file);
            EXPECT_THAT(out, HasSubstr("vor \xF0\x9D\x90\x80 nach")) << c.name;
            continue;
        }
        EXPECT_EQ(PRINT_ENGINE_PDF_NOT_WRITTEN, code) << c.name;
        // The search runs from the start of the message to the line end after the bracket, so
        // nothing may follow the place.
        EXPECT_THAT(logged.str(), HasSubstr("PDF-Datei kann nicht angelegt werden: " + file + ": no font sets U+0378 (" +
                                            c.where + ")\n"))
            << c.name;
        EXPECT_FALSE(std::filesystem::exists(file)) << c.name;
    }
}

TEST_F(PdfLayoutTest, RepeatedBlocksNumberTheirRepetitionsAndStartSheets) {
    const std::string file = testing::tempPdfName("layout-repetitions");
    FakePrintDaten daten(file);
    // The first index picks the repetition of /FB, the second that of /FB/AT. No field is printed
    // here; the values are there to make the repetitions exist.
    for (int a = 1; a <= 3; ++a) {
        for (int b = 1; b <= 2; ++b) {
            daten.add("/FB/AT/Betrag", {a, b, 1}, std::to_string(a * 10 + b));
        }
    }
    // A path after "wiederholung." asks for the number of that block, the bare name for the
    // innermost one: in part 3.2 the bare name gives 2. The outer block starts a sheet for each
    // repetition.
    const std::string forms =
        "<vordruck><block kontext=\"/FB\" wiederholt=\"ja\" neueSeite=\"ja\" einruecken=\"nein\">"
        "<zeile stil=\"titel\">Anleger ${wiederholung./FB}</zeile>"
        "<block kontext=\"/FB/AT\" wiederholt=\"ja\">"
        "<zeile>Teil ${wiederholung./FB}.${wiederholung./FB/AT}: ${wiederholung}</zeile>"
        "</block></block></vordruck>";
    ASSERT_EQ(0, print(daten, document("", forms))) << logged.str();
    const std::string out = testing::pdfText(file);
    // One sheet per investor and no empty one before the first.
    EXPECT_EQ(3u, count(out, "\f"));
    for (const char* line : {"Anleger 1", "Anleger 3", "Teil 1.1: 1", "Teil 1.2: 2", "Teil 3.2: 2"}) {
        EXPECT_THAT(out, HasSubstr(line));
    }
    // The second part of the first investor stands before the first form feed, so the inner block
    // does not start sheets.
    EXPECT_LT(out.find("Teil 1.2"), out.find("\f"));
}

TEST_F(PdfLayoutTest, TextThatIsNoUtf8IsShownNotDropped) {
    const std::string file = testing::tempPdfName("layout-utf8");
    FakePrintDaten daten(file);
    // The byte 0xFF occurs in no UTF-8 text, so the value cannot be set as it stands.
    daten.add("/Haupt/Name", {1, 1},
              "vor\xff"
              "nach");
    const std::string forms =
        "<vordruck><tabelle><spalte/><spalte/><feld id=\"/Haupt/Name\" bezeichnung=\"Name\"/>"
        "</tabelle><alleFelder kontext=\"/Haupt\"/></vordruck>";
    ASSERT_EQ(0, print(daten, document("", forms))) << logged.str();
    const std::string out = testing::pdfText(file);
    // The three bytes are U+FFFD, the replacement character. Two hits are needed, as the value is
    // printed once by the feld in the table and once by alleFelder, and both ways have to keep the
    // text around the bad byte.
    EXPECT_EQ(2u, count(out, "vor\xEF\xBF\xBDnach"));
}

}  // namespace
}  // namespace tazu::print2
