// Where the printout of the samples breaks its sheets, read back with
// pdftotext sheet by sheet: no sheet ends with a heading, none is empty
// below its title, and the text is the one of data/textfluss.txt. Over a
// sweep of designation lengths, no entry leaves one of its lines alone on
// a sheet and the closing line never stands alone, nor after blank lines
// of a print template.
#include <gtest/gtest.h>

#include "PrintedSheets.h"
#include "ReferenceHost.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string kSamples = std::string(TAZU_SOURCE_DIR) + "/examples/yieldsplug";
const std::string kFlows = std::string(TAZU_SOURCE_DIR) + "/plugins/yieldsplug/tests/data/textfluss.txt";

TEST(KapEStPrintSheets, EverySampleThatPrintsBreaksItsSheetsWell) {
    const fs::path dir = fs::temp_directory_path() / ("yieldsplug_sheets_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const auto flows = tazu::testsupport::readTextFlows(kFlows);
    ASSERT_FALSE(flows.empty());
    const tazu::testsupport::ReferenceHost host;
    std::size_t printed = 0;
    for (const auto& entry : fs::directory_iterator(kSamples)) {
        if (entry.path().extension() != ".xml") {
            continue;
        }
        const std::string name = entry.path().filename().string();
        const fs::path pdf = dir / (entry.path().stem().string() + ".pdf");
        const auto run = host.run("print '" + entry.path().string() + "' --pdf '" + pdf.string() + "'");
        if (run.exitStatus > 1 || !fs::exists(pdf)) {
            EXPECT_EQ(0u, flows.count(name)) << name << " did not print";
            continue;
        }
        ++printed;
        const auto it = flows.find(name);
        if (it == flows.end()) {
            ADD_FAILURE() << name << " prints but has no line in textfluss.txt";
            continue;
        }
        tazu::testsupport::expectSheetsBreakWell(name, pdf.string(), {}, it->second);
    }
    EXPECT_EQ(flows.size(), printed);
    fs::remove_all(dir);
}

// The entries of anmeldung-nur-hinweise.xml that wrap, each as its lines.
const std::vector<std::vector<std::string>> kWrapped = {
    {"Kapitalertragsteuer-Anmeldung nach § 50 und", "§ 53 Absatz 3 Satz 1 InvStG"},
    {"Kapitalerträge vor Abstandnahme (§ 50 Absatz 1 Satz 2 Nummer 1", "InvStG): 10.000"},
    {"Bemessungsgrundlage nach Abstandnahme (§ 50 Absatz 1 Satz 2", "Nummer 1 InvStG): 10.000"},
    {"Ergänzende Angaben: Die Ausschuettung vom 15.03.2024 betrifft", "ausschliesslich institutionelle Anleger."},
};
const std::string kDesignation = "Muster Kapitalverwaltungsgesellschaft mbH";
const std::string kDesignationStart = "Vertreter des Investmentfonds: Muster";
const std::string kDesignationEnd = "meldewesen@muster-kvg.de";
const std::string kClosing = "Dieser Ausdruck gibt die übermittelten Daten wieder.";

std::string sample(const std::string& name) {
    std::ifstream in(kSamples + "/" + name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The wrapped entries of the flowing text: the designation, from its
// first line to the one that ends with the e-mail address, and those of
// kWrapped. Each of kWrapped that is not found is a failure.
std::vector<tazu::testsupport::EntryLines> wrappedEntries(const std::vector<std::string>& text, int words) {
    std::vector<tazu::testsupport::EntryLines> out;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at].rfind(kDesignationStart, 0) == 0) {
            std::size_t end = at;
            while (end < text.size() && (text[end].size() < kDesignationEnd.size() ||
                                         text[end].compare(text[end].size() - kDesignationEnd.size(), std::string::npos,
                                                           kDesignationEnd) != 0)) {
                ++end;
            }
            EXPECT_LT(end, text.size()) << words << ": the designation has no end";
            out.push_back({at, end - at + 1});
        }
    }
    for (const auto& lines : kWrapped) {
        bool found = false;
        for (std::size_t at = 0; at + lines.size() <= text.size() && !found; ++at) {
            found = std::equal(lines.begin(), lines.end(), text.begin() + static_cast<long>(at));
            if (found) {
                out.push_back({at, lines.size()});
            }
        }
        EXPECT_TRUE(found) << words << ": no entry " << lines.front();
    }
    return out;
}

// The flowing text without the lines of the designation.
std::vector<std::string> withoutDesignation(std::vector<std::string> text,
                                            const std::vector<tazu::testsupport::EntryLines>& entries) {
    if (!entries.empty() && text[entries.front().first].rfind(kDesignationStart, 0) == 0) {
        const auto first = text.begin() + static_cast<long>(entries.front().first);
        text.erase(first, first + static_cast<long>(entries.front().count));
    }
    return text;
}

TEST(KapEStPrintSheets, TextEntriesBreakWellWhateverTheDesignationsLength) {
    // The designation grows by words, which moves every entry after it
    // over the foot of the first sheet.
    const fs::path dir = fs::temp_directory_path() / ("yieldsplug_sweep_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string document = sample("anmeldung-nur-hinweise.xml");
    ASSERT_NE(std::string::npos, document.find(kDesignation));
    const tazu::testsupport::ReferenceHost host;
    std::vector<std::string> unbroken;
    std::size_t longest = 0;
    for (int words = 0; words <= 360; words += 8) {
        std::string designation = kDesignation;
        for (int i = 0; i < words; ++i) {
            designation += " wort" + std::to_string(1000 + i).substr(1);
        }
        std::string lengthened = document;
        lengthened.replace(lengthened.find(kDesignation), kDesignation.size(), designation);
        const fs::path xml = dir / "lang.xml";
        const fs::path pdf = dir / "lang.pdf";
        std::ofstream(xml, std::ios::binary) << lengthened;
        // The schema bounds the designation's length; the print does not.
        const auto run = host.run("print --no-schema '" + xml.string() + "' --pdf '" + pdf.string() + "'");
        ASSERT_LE(run.exitStatus, 1) << words;
        const auto sheets = tazu::testsupport::printedSheets(pdf.string());
        ASSERT_FALSE(sheets.empty()) << words;
        longest = std::max(longest, sheets.size());
        const std::vector<std::string> text = tazu::testsupport::flowingText(sheets, {});
        const auto entries = wrappedEntries(text, words);
        const std::vector<std::string> fragments = tazu::testsupport::oneLineFragments(sheets, {}, entries);
        EXPECT_TRUE(fragments.empty()) << words << " words: " << ::testing::PrintToString(fragments);
        EXPECT_TRUE(tazu::testsupport::sheetsHoldingOnly(sheets, kClosing).empty()) << words;
        EXPECT_TRUE(tazu::testsupport::sheetsEndingWithHeading(sheets, {}).empty()) << words;
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(kClosing, text.back()) << words;
        // Apart from the designation, the text is the one of the sample.
        if (words == 0) {
            unbroken = withoutDesignation(text, entries);
        } else {
            EXPECT_EQ(unbroken, withoutDesignation(text, entries)) << words;
        }
    }
    EXPECT_GE(longest, 2u);
    fs::remove_all(dir);
}

// A print template of `fillers` one-line texts, a text of two lines,
// `blanks` empty lines and the closing line.
std::string closingTemplate(int fillers, const std::string& text, int blanks, const std::string& closing) {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tazuprint><laufdaten>"
        "<vordruck name=\"Probe\" titel=\"Probe\">";
    for (int i = 1; i <= fillers; ++i) {
        out += "<zeile>Zeile " + std::to_string(i) + "</zeile>";
    }
    out += "<zeile>" + text + "</zeile>";
    for (int i = 0; i < blanks; ++i) {
        out += "<zeile/>";
    }
    return out + "</vordruck><hinweistext text=\"" + closing + "\"/></laufdaten></tazuprint>\n";
}

TEST(KapEStPrintSheets, TheClosingLineGoesOverWithTheTextAboveItsBlankLines) {
    // The fillers move the text, the empty lines below it and the closing
    // line over the foot of the first sheet. The empty lines print
    // nothing: a sheet that held them and the closing line would show the
    // closing line alone.
    const fs::path dir = fs::temp_directory_path() / ("yieldsplug_closing_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string text =
        "Ein Text von zwei Zeilen: dieser Satz ist so lang, dass er am Rand des Blattes umbricht und in einer "
        "zweiten Zeile weitergeht.";
    const std::string closing = "Dieser Ausdruck endet hier.";
    const tazu::testsupport::ReferenceHost host;
    for (int blanks = 0; blanks <= 2; ++blanks) {
        bool whole = false;  // all on the first sheet
        bool moved = false;  // the text first on the second sheet
        for (int fillers = 36; fillers <= 48; ++fillers) {
            const std::string at = "blank lines " + std::to_string(blanks) + ", fillers " + std::to_string(fillers);
            const fs::path print = dir / "vorlage.xml";
            const fs::path pdf = dir / "probe.pdf";
            std::ofstream(print, std::ios::binary) << closingTemplate(fillers, text, blanks, closing);
            const auto run = host.run("print '" + kSamples + "/anmeldung-gueltig.xml' --pdf '" + pdf.string() +
                                      "' --template '" + print.string() + "'");
            ASSERT_EQ(0, run.exitStatus) << at;
            const auto sheets = tazu::testsupport::printedSheets(pdf.string());
            ASSERT_FALSE(sheets.empty()) << at;
            EXPECT_TRUE(tazu::testsupport::sheetsHoldingOnly(sheets, closing).empty()) << at;
            // The title, the fillers, the text on one sheet and the
            // closing line, wherever the sheet breaks.
            const std::vector<std::string> lines = tazu::testsupport::flowingText(sheets, {});
            const std::size_t textAt = static_cast<std::size_t>(fillers) + 1;
            ASSERT_EQ(textAt + 3, lines.size()) << at << ": " << ::testing::PrintToString(lines);
            EXPECT_EQ("Zeile " + std::to_string(fillers), lines[textAt - 1]) << at;
            EXPECT_EQ(text, lines[textAt] + " " + lines[textAt + 1]) << at;
            EXPECT_EQ(closing, lines.back()) << at;
            EXPECT_TRUE(tazu::testsupport::oneLineFragments(sheets, {}, {{textAt, 2}}).empty()) << at;
            const std::vector<std::size_t> onSheet = tazu::testsupport::flowingSheets(sheets, {});
            whole = whole || (sheets.size() == 1);
            moved = moved || (onSheet[textAt] == 1 && onSheet[textAt - 1] == 0);
        }
        // The sweep moves the break across the text and the closing line.
        EXPECT_TRUE(whole) << blanks;
        EXPECT_TRUE(moved) << blanks;
    }
    fs::remove_all(dir);
}

}  // namespace
