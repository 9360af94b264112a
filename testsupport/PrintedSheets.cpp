/*
 * Rebuilds the lines of each PDF page from the word boxes of pdftotext and checks where the pages
 * break. printedSheets does the parsing: it gathers the words of a page, and linesOf groups them
 * into lines and rates each line by a box height. The checks then work on these sheets and not on
 * the PDF. Those on the flowing text go through flowing, so that texts, sheet numbers and entry
 * positions share one index. expectSheetsBreakWell ties the steps together for a test and compares
 * the text with a stored line count and digest.
 */
#include "PrintedSheets.h"

#include "ReferenceHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace tazu::testsupport {

namespace {

// The print engine's sheet: its head rule and its foot rule, in points
// from the top of an A4 sheet.
constexpr double kHeadRule = 56.0;
// This comes to 785.89, so a word belongs to the sheet's text when its top lies from 56.0 to
// 785.89, both ends included.
constexpr double kFootRule = 841.89 - 64.0 + 8.0;

// Words of one line share their top within this much.
constexpr double kSameLine = 1.0;

// A word box in points, top and left measured from the upper left corner of the page; the height
// is yMax less yMin.
struct Word {
    double top;
    double left;
    double height;
    std::string text;
};

// Goes once from left to right and does not look again at what it wrote, so "&amp;lt;" becomes
// "&lt;" and not "<". An entity outside the table stays as it stands.
std::string unescaped(const std::string& text) {
    static const std::pair<const char*, const char*> entities[] = {{"&amp;", "&"},   {"&lt;", "<"},   {"&gt;", ">"},
                                                                   {"&quot;", "\""}, {"&apos;", "'"}, {"&#39;", "'"}};
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        bool replaced = false;
        if (text[i] == '&') {
            for (const auto& [from, to] : entities) {
                if (text.compare(i, std::char_traits<char>::length(from), from) == 0) {
                    out += to;
                    i += std::char_traits<char>::length(from);
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced) {
            out += text[i++];
        }
    }
    return out;
}

// Steps over the name, the equals sign and the opening quote; strtod then stops at the closing
// quote, so yMin="56.5" gives 56.5. A missing attribute gives 0.0, which for yMin lies above the
// head rule and drops the word.
double attribute(const std::string& tag, const char* name) {
    const std::size_t at = tag.find(std::string(name) + "=\"");
    return at == std::string::npos ? 0.0
                                   : std::strtod(tag.c_str() + at + std::char_traits<char>::length(name) + 2, nullptr);
}

// The font sizes of the engine (title 14, heading 11, text 9.5, row 9,
// note 8 points) by the height of DejaVu Sans's word boxes, 1.551 times
// the size; the bounds lie between them.
SheetLine::Kind kindOf(double boxHeight) {
    // The sizes give heights of about 21.7, 17.1, 14.7, 14.0 and 12.4, and each bound is near the
    // middle between two neighbours. Text and row are less than 0.8 apart, so the bound 14.35
    // leaves the least room for a change of font or size.
    if (boxHeight > 19.4) return SheetLine::Kind::Title;
    if (boxHeight > 15.9) return SheetLine::Kind::Heading;
    if (boxHeight > 14.35) return SheetLine::Kind::Text;
    if (boxHeight > 13.2) return SheetLine::Kind::Row;
    return SheetLine::Kind::Note;
}

// The lines hold pointers into words, so the vector must not be sorted or grown once the grouping
// has begun.
Sheet linesOf(std::vector<Word> words) {
    std::stable_sort(words.begin(), words.end(), [](const Word& a, const Word& b) { return a.top < b.top; });
    Sheet sheet;
    std::vector<std::vector<const Word*>> lines;
    for (const Word& w : words) {
        // Measured from the topmost word of the line, not from the word before, so small steps
        // cannot add up: tops of 100.0, 100.6 and 101.1 make two lines, the second starting at
        // 101.1.
        if (lines.empty() || w.top - lines.back().front()->top >= kSameLine) {
            lines.emplace_back();
        }
        lines.back().push_back(&w);
    }
    for (auto& line : lines) {
        // Taken before the sort by left edge: the topmost word of the line decides its kind, not
        // the leftmost one.
        const Word* first = line.front();
        std::stable_sort(line.begin(), line.end(), [](const Word* a, const Word* b) { return a->left < b->left; });
        SheetLine out;
        out.kind = kindOf(first->height);
        for (const Word* w : line) {
            out.text += (out.text.empty() ? "" : " ") + w->text;
        }
        sheet.push_back(std::move(out));
    }
    return sheet;
}

// A table heading row has the same kind as any other table row, so only its text tells it apart.
// The set has to hold the whole line, joined with single blanks as linesOf does it.
bool isHeading(const SheetLine& line, const TableHeadings& headings) {
    return line.kind == SheetLine::Kind::Title || line.kind == SheetLine::Kind::Heading ||
           (line.kind == SheetLine::Kind::Row && headings.count(line.text) != 0);
}

}  // namespace

std::vector<Sheet> printedSheets(const std::string& pdf) {
    const ProgramRun run = runCommand("pdftotext -bbox '" + pdf + "' - 2>/dev/null");
    std::vector<Sheet> sheets;
    // Whatever was written before a failure is dropped, so a caller does not take part of a
    // printout for the whole.
    if (run.exitStatus != 0) {
        return sheets;
    }
    const std::string& html = run.output;
    std::vector<Word> words;
    bool inPage = false;
    for (std::size_t at = 0; at < html.size();) {
        const std::size_t tag = html.find('<', at);
        if (tag == std::string::npos) {
            break;
        }
        const std::size_t end = html.find('>', tag);
        if (end == std::string::npos) {
            break;
        }
        const std::string head = html.substr(tag, end - tag + 1);
        at = end + 1;
        if (head.rfind("<page ", 0) == 0) {
            inPage = true;
            // Each page starts afresh; a word met outside a page does not reach a sheet.
            words.clear();
        } else if (head == "</page>" && inPage) {
            // A page without words between the two rules still adds an empty sheet. This keeps
            // index i at page i + 1, on which the reported sheet numbers rest.
            sheets.push_back(linesOf(std::move(words)));
            words = {};
            inPage = false;
        } else if (head.rfind("<word ", 0) == 0) {
            const std::size_t close = html.find("</word>", at);
            if (close == std::string::npos) {
                break;
            }
            const double top = attribute(head, "yMin");
            const Word w{top, attribute(head, "xMin"), attribute(head, "yMax") - top,
                         unescaped(html.substr(at, close - at))};
            // Steps over the seven characters of "</word>".
            at = close + 7;
            // Only the top counts: a word that starts above the foot rule and reaches below it is
            // kept.
            if (top >= kHeadRule && top <= kFootRule) {
                words.push_back(w);
            }
        }
    }
    return sheets;
}

std::vector<int> sheetsEndingWithHeading(const std::vector<Sheet>& sheets, const TableHeadings& headings) {
    std::vector<int> out;
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        // An empty sheet has no last line to look at and is left to sheetsEmptyBelowTitle.
        if (!sheets[i].empty() && isHeading(sheets[i].back(), headings)) {
            out.push_back(static_cast<int>(i + 1));
        }
    }
    return out;
}

std::vector<int> sheetsEmptyBelowTitle(const std::vector<Sheet>& sheets, const TableHeadings& headings) {
    std::vector<int> out;
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        // all_of holds for an empty range, so a sheet without lines is reported as well.
        if (std::all_of(sheets[i].begin(), sheets[i].end(),
                        [&](const SheetLine& l) { return isHeading(l, headings); })) {
            out.push_back(static_cast<int>(i + 1));
        }
    }
    return out;
}

namespace {

// Each line of the flowing text with the sheet it stands on.
std::vector<std::pair<std::size_t, const SheetLine*>> flowing(const std::vector<Sheet>& sheets,
                                                              const TableHeadings& headings) {
    // The pointers lead into the caller's sheets, which have to outlive the result.
    std::vector<std::pair<std::size_t, const SheetLine*>> out;
    // Not reset at a new sheet, because a repeated heading is known by the table row that ended
    // the sheet before.
    bool afterRow = false;
    for (std::size_t s = 0; s < sheets.size(); ++s) {
        for (const SheetLine& line : sheets[s]) {
            const bool row = line.kind == SheetLine::Kind::Row;
            // With the rows "A 1", "Name Value" and "B 2", where "Name Value" is a heading, the
            // second is left out wherever the break falls. After a text line or a note the same
            // heading stays, since it opens a table there.
            if (!(row && afterRow && headings.count(line.text) != 0)) {
                out.emplace_back(s, &line);
            }
            // Set for a dropped heading too, so a second heading row right below it is dropped as
            // well.
            afterRow = row;
        }
    }
    return out;
}

}  // namespace

std::vector<std::string> flowingText(const std::vector<Sheet>& sheets, const TableHeadings& headings) {
    std::vector<std::string> out;
    for (const auto& [sheet, line] : flowing(sheets, headings)) {
        out.push_back(line->text);
    }
    return out;
}

std::vector<std::size_t> flowingSheets(const std::vector<Sheet>& sheets, const TableHeadings& headings) {
    std::vector<std::size_t> out;
    for (const auto& [sheet, line] : flowing(sheets, headings)) {
        out.push_back(sheet);
    }
    return out;
}

std::vector<std::string> oneLineFragments(const std::vector<Sheet>& sheets, const TableHeadings& headings,
                                          const std::vector<EntryLines>& entries) {
    const auto lines = flowing(sheets, headings);
    std::vector<std::string> out;
    auto fragment = [&](std::size_t at) {
        out.push_back("sheet " + std::to_string(lines[at].first + 1) + ": " + lines[at].second->text);
    };
    for (const EntryLines& entry : entries) {
        // One line cannot be split, and an entry that reaches past the end of the text is passed
        // over without a report.
        if (entry.count < 2 || entry.first + entry.count > lines.size()) {
            continue;
        }
        const std::size_t last = entry.first + entry.count - 1;
        // If the first two lines stand on different sheets, the first is alone; the test below
        // does the same for the last two. Three lines on sheets 0, 0 and 1 report the last as
        // "sheet 2: ...", a split pair reports both lines, and four lines split two and two report
        // none.
        if (lines[entry.first].first != lines[entry.first + 1].first) {
            fragment(entry.first);
        }
        if (lines[last].first != lines[last - 1].first) {
            fragment(last);
        }
    }
    return out;
}

std::vector<int> sheetsHoldingOnly(const std::vector<Sheet>& sheets, const std::string& text) {
    std::vector<int> out;
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        // Without the test for empty, all_of would report sheets that have no line at all.
        if (!sheets[i].empty() && std::all_of(sheets[i].begin(), sheets[i].end(),
                                              [&](const SheetLine& l) { return l.text == text; })) {
            out.push_back(static_cast<int>(i + 1));
        }
    }
    return out;
}

std::uint64_t textDigest(const std::vector<std::string>& lines) {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    // Taking the byte as unsigned keeps the digest the same whether char is signed or not. The
    // product wraps at 64 bits, as the hash expects.
    auto add = [&](unsigned char c) {
        h ^= c;
        h *= 0x100000001b3ULL;
    };
    for (const std::string& line : lines) {
        for (const char c : line) {
            add(static_cast<unsigned char>(c));
        }
        // Ends each line in the hash, so that "ab", "c" and "a", "bc" differ.
        add('\n');
    }
    return h;
}

// A file that cannot be opened gives an empty map, and of two lines for one document the later one
// counts.
std::map<std::string, TextFlow> readTextFlows(const std::string& file) {
    std::map<std::string, TextFlow> out;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream fields(line);
        std::string document;
        TextFlow flow;
        fields >> document >> flow.lines >> std::hex >> flow.digest;
        // A line with too few fields or an unreadable number sets the fail state and is skipped.
        // "report 42 ff" is read as 42 lines, in decimal, and the digest 255.
        if (fields) {
            out[document] = flow;
        }
    }
    return out;
}

namespace {

std::string numbers(const std::vector<int>& sheets) {
    std::string out;
    for (const int s : sheets) {
        out += (out.empty() ? "" : ", ") + std::to_string(s);
    }
    return out;
}

}  // namespace

// Only EXPECT checks are used, so one run shows every failure of a document and the count is still
// returned.
std::size_t expectSheetsBreakWell(const std::string& document, const std::string& pdf, const TableHeadings& headings,
                                  const TextFlow& expected) {
    const std::vector<Sheet> sheets = printedSheets(pdf);
    EXPECT_FALSE(sheets.empty()) << document << ": no sheets in " << pdf;
    const std::vector<int> endings = sheetsEndingWithHeading(sheets, headings);
    EXPECT_TRUE(endings.empty()) << document << ": sheets ending with a heading: " << numbers(endings);
    const std::vector<int> empty = sheetsEmptyBelowTitle(sheets, headings);
    EXPECT_TRUE(empty.empty()) << document << ": sheets empty below their title: " << numbers(empty);
    const std::vector<std::string> text = flowingText(sheets, headings);
    // Both digests are compared as hex text, so a failure prints them in the form the fixture file
    // uses.
    std::ostringstream digest;
    digest << std::hex << textDigest(text);
    std::ostringstream wanted;
    wanted << std::hex << expected.digest;
    EXPECT_EQ(expected.lines, text.size()) << document << ": lines of the flowing text";
    EXPECT_EQ(wanted.str(), digest.str()) << document << ": digest of the flowing text";
    return sheets.size();
}

}  // namespace tazu::testsupport
