// Where the engine breaks its sheets, read back with pdftotext sheet by
// sheet: a heading at the foot of a sheet goes on with what it opens, a row
// or a text taller than what is left is split there, a short one moves
// whole, and the closing line goes over with the entry above it.
#include "FakePrintDaten.h"
#include "PdfText.h"
#include "PrintedSheets.h"

#include "tazu/print2/ObjectFactory.h"
#include "tazu/print2/PdfPrintEngine.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace tazu::print2 {
namespace {

using testing::FakePrintDaten;
using testing::FakeRequest;
using testsupport::Sheet;

std::string document(const std::string& forms) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><tazuprint><laufdaten>" + forms + "</laufdaten></tazuprint>";
}

// A table of one-line rows, one per value addFiller adds, that fills a part
// of the first sheet.
std::string filler() {
    return "<tabelle><spalte breite=\"10\" titel=\"Nr\"/><spalte titel=\"Posten\"/>"
           "<block kontext=\"/Haupt/Posten\" wiederholt=\"ja\"><reihe>${wiederholung} | Posten ${wiederholung}</reihe>"
           "</block></tabelle>";
}

void addFiller(FakePrintDaten& daten, int n) {
    for (int i = 1; i <= n; ++i) {
        daten.add("/Haupt/Posten/Wert", {1, i, 1}, "x");
    }
}

// The words of a long text, numbered so that each is found once.
std::string words(const std::string& stem, int n) {
    std::string out;
    for (int i = 1; i <= n; ++i) {
        out += (out.empty() ? "" : " ") + stem + std::to_string(1000 + i).substr(1);
    }
    return out;
}

// The line from its first word of the text made by words(stem, ...) on.
std::string wordsOf(const std::string& line, char stem) {
    for (std::size_t at = 0; at + 1 < line.size(); at = line.find(' ', at) + 1) {
        if (line[at] == stem && std::isdigit(static_cast<unsigned char>(line[at + 1]))) {
            return line.substr(at);
        }
        if (line.find(' ', at) == std::string::npos) {
            break;
        }
    }
    return std::string();
}

// The sheet (from 0) of the first line that starts with `text`; -1 if none.
int sheetOf(const std::vector<Sheet>& sheets, const std::string& text) {
    for (std::size_t s = 0; s < sheets.size(); ++s) {
        for (const auto& line : sheets[s]) {
            if (line.text.rfind(text, 0) == 0) {
                return static_cast<int>(s);
            }
        }
    }
    return -1;
}

const testsupport::TableHeadings kHeadings = {"Nr Posten", "Zeile Bezeichnung Angabe", "Feld Angabe"};

class PdfSheetBreakTest : public ::testing::Test {
protected:
    void SetUp() override {
        options.printMode = 2;
        options.log = [this](int level, const std::string& text) { logged << level << " " << text << "\n"; };
    }

    std::vector<Sheet> print(FakePrintDaten& daten, const std::string& file, const std::string& forms) {
        auto engine = createPdfPrintEngine(options);
        EXPECT_EQ(0, engine->createPdf(request, daten, factory, {}, document(forms), false, 0, 0)) << logged.str();
        return testsupport::printedSheets(file);
    }

    PdfPrintEngineOptions options;
    ObjectFactory factory;
    FakeRequest request;
    std::ostringstream logged;
};

TEST_F(PdfSheetBreakTest, HeadingsGoOnWithWhatTheyOpenWhereverTheSheetEnds) {
    // Stacked headings above a table, then a heading above a text; the
    // filler moves them over every place near the foot of the sheet.
    const std::string forms =
        "<vordruck titel=\"Aufstellung\">" + filler() +
        "<block titel=\"Teil A\" kontext=\"/Haupt\"><zeile stil=\"ueberschrift\">Unterteil A</zeile>"
        "<tabelle><spalte breite=\"10\" titel=\"Zeile\"/><spalte titel=\"Bezeichnung\"/>"
        "<spalte breite=\"33\" titel=\"Angabe\"/><reihe>1 | Erste Reihe | " +
        words("e", 30) +
        "</reihe>"
        "<reihe>2 | Zweite Reihe | Wert</reihe></tabelle>"
        "<zeile stil=\"ueberschrift\">Anmerkung</zeile><zeile>Ein Satz danach.</zeile></block></vordruck>";
    const std::vector<std::string> tail = {"Teil A",
                                           "Unterteil A",
                                           "Zeile Bezeichnung Angabe",
                                           "1 Erste Reihe " + words("e", 30),
                                           "2 Zweite Reihe Wert",
                                           "Anmerkung",
                                           "Ein Satz danach."};
    for (int n = 22; n <= 37; ++n) {
        const std::string file = testing::tempPdfName("sheets-heading-" + std::to_string(n));
        FakePrintDaten daten(file);
        addFiller(daten, n);
        const std::vector<Sheet> sheets = print(daten, file, forms);
        ASSERT_LE(sheets.size(), 2u) << n;
        EXPECT_TRUE(testsupport::sheetsEndingWithHeading(sheets, kHeadings).empty()) << n;
        EXPECT_TRUE(testsupport::sheetsEmptyBelowTitle(sheets, kHeadings).empty()) << n;
        const int teil = sheetOf(sheets, "Teil A");
        EXPECT_EQ(teil, sheetOf(sheets, "Unterteil A")) << n;
        EXPECT_EQ(teil, sheetOf(sheets, "Zeile Bezeichnung Angabe")) << n;
        EXPECT_EQ(teil, sheetOf(sheets, "1 Erste Reihe")) << n;
        EXPECT_EQ(sheetOf(sheets, "Anmerkung"), sheetOf(sheets, "Ein Satz danach.")) << n;
        // The text in its order, the filler's heading only where it opens it.
        std::vector<std::string> expected = {"Aufstellung", "Nr Posten"};
        for (int i = 1; i <= n; ++i) {
            expected.push_back(std::to_string(i) + " Posten " + std::to_string(i));
        }
        expected.insert(expected.end(), tail.begin(), tail.end());
        // The lines of the tall row, wherever they break, as one.
        std::vector<std::string> text;
        for (const std::string& line : testsupport::flowingText(sheets, kHeadings)) {
            if (!text.empty() && wordsOf(line, 'e') == line) {
                text.back() += " " + line;
            } else {
                text.push_back(line);
            }
        }
        EXPECT_EQ(expected, text) << n;
    }
}

TEST_F(PdfSheetBreakTest, RowTallerThanWhatIsLeftIsSplitThere) {
    // About 50 lines: less than a sheet, more than the first sheet has left.
    const std::string text = words("w", 400);
    const std::string file = testing::tempPdfName("sheets-split");
    FakePrintDaten daten(file);
    addFiller(daten, 20);
    daten.add("/Haupt/Lang", {1, 1}, text);
    const std::string forms = "<vordruck titel=\"Aufstellung\">" + filler() +
                              "<tabelle><spalte breite=\"30\" titel=\"Feld\"/><spalte titel=\"Angabe\"/>"
                              "<feld id=\"/Haupt/Lang\" bezeichnung=\"Lang\"/></tabelle></vordruck>";
    const std::vector<Sheet> sheets = print(daten, file, forms);
    ASSERT_EQ(2u, sheets.size());
    EXPECT_TRUE(testsupport::sheetsEndingWithHeading(sheets, kHeadings).empty());
    EXPECT_EQ(0, sheetOf(sheets, "Lang w001"));
    // The row's lines on each sheet, the second sheet below the repeated
    // heading, and every word once in its order.
    std::vector<std::size_t> rowLines(2, 0);
    std::string joined;
    for (std::size_t s = 0; s < 2; ++s) {
        for (const auto& line : sheets[s]) {
            if (const std::string part = wordsOf(line.text, 'w'); !part.empty()) {
                ++rowLines[s];
                joined += (joined.empty() ? "" : " ") + part;
            }
        }
    }
    EXPECT_GE(rowLines[0], 2u);
    EXPECT_GE(rowLines[1], 2u);
    EXPECT_EQ("Feld Angabe", sheets[1].front().text);
    EXPECT_EQ(text, joined);
}

TEST_F(PdfSheetBreakTest, RowOfThreeLinesMovesWhole) {
    const std::string text = words("d", 24);
    for (int n = 30; n <= 38; ++n) {
        const std::string file = testing::tempPdfName("sheets-short-" + std::to_string(n));
        FakePrintDaten daten(file);
        addFiller(daten, n);
        daten.add("/Haupt/Kurz", {1, 1}, text);
        const std::string forms = "<vordruck titel=\"Aufstellung\">" + filler() +
                                  "<tabelle><spalte breite=\"30\" titel=\"Feld\"/><spalte titel=\"Angabe\"/>"
                                  "<feld id=\"/Haupt/Kurz\" bezeichnung=\"Kurz\"/></tabelle></vordruck>";
        const std::vector<Sheet> sheets = print(daten, file, forms);
        std::vector<int> onSheet;
        for (std::size_t s = 0; s < sheets.size(); ++s) {
            for (const auto& line : sheets[s]) {
                if (!wordsOf(line.text, 'd').empty()) {
                    onSheet.push_back(static_cast<int>(s));
                }
            }
        }
        ASSERT_EQ(3u, onSheet.size()) << n;
        EXPECT_EQ(onSheet.front(), onSheet.back()) << n;
        EXPECT_TRUE(testsupport::sheetsEndingWithHeading(sheets, kHeadings).empty()) << n;
    }
}

TEST_F(PdfSheetBreakTest, TextsBreakAsRowsDoAndTheClosingLineNeverStandsAlone) {
    // Texts of one to six lines and a longer one, each of its own words, and the closing
    // line; the filler moves every line of them over the foot of the sheet.
    const std::string stems = "abcdefg";
    const int counts[] = {4, 22, 35, 48, 61, 82, 140};
    std::string texts;
    std::vector<std::string> expectedWords;
    for (std::size_t i = 0; i < stems.size(); ++i) {
        texts += "<zeile>" + words(std::string(1, stems[i]), counts[i]) + "</zeile>";
        expectedWords.push_back(words(std::string(1, stems[i]), counts[i]));
    }
    const std::string closing = "Dieser Ausdruck endet hier.";
    const std::string forms = "<vordruck titel=\"Aufstellung\">" + filler() + texts + "</vordruck><hinweistext text=\"" +
                              closing + "\"/>";
    std::set<std::size_t> lineCounts;
    for (int n = 8; n <= 48; ++n) {
        const std::string file = testing::tempPdfName("sheets-text-" + std::to_string(n));
        FakePrintDaten daten(file);
        addFiller(daten, n);
        const std::vector<Sheet> sheets = print(daten, file, forms);
        const std::vector<std::string> text = testsupport::flowingText(sheets, kHeadings);
        // The lines of each text as an entry, and each text whole in its order.
        std::vector<testsupport::EntryLines> entries;
        std::vector<std::string> joined;
        for (std::size_t at = 0; at < text.size(); ++at) {
            const char stem = text[at][0];
            if (stems.find(stem) == std::string::npos || wordsOf(text[at], stem) != text[at]) {
                continue;
            }
            entries.push_back({at, 1});
            joined.push_back(text[at]);
            while (at + 1 < text.size() && wordsOf(text[at + 1], stem) == text[at + 1] && !text[at + 1].empty()) {
                joined.back() += " " + text[++at];
                ++entries.back().count;
            }
            lineCounts.insert(entries.back().count);
        }
        EXPECT_EQ(expectedWords, joined) << n;
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(closing, text.back()) << n;
        const std::vector<std::string> fragments = testsupport::oneLineFragments(sheets, kHeadings, entries);
        EXPECT_TRUE(fragments.empty()) << n << ": " << ::testing::PrintToString(fragments);
        EXPECT_TRUE(testsupport::sheetsHoldingOnly(sheets, closing).empty()) << n;
        EXPECT_TRUE(testsupport::sheetsEndingWithHeading(sheets, kHeadings).empty()) << n;
    }
    // The texts are of the lengths the sweep is about.
    for (const std::size_t lines : {1u, 2u, 3u, 4u, 5u, 6u}) {
        EXPECT_EQ(1u, lineCounts.count(lines)) << lines;
    }
}

}  // namespace
}  // namespace tazu::print2
