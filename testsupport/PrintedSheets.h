#ifndef TAZU_TESTSUPPORT_PRINTEDSHEETS_H
#define TAZU_TESTSUPPORT_PRINTEDSHEETS_H
// The lines of each sheet of a printout as `pdftotext -bbox` finds its
// words, for tests of where the sheets break. The print engine's sheet
// frame (the lines above its head rule and below its foot rule) is left
// out; each line is known by its font size as the word boxes show it:
// titles, headings, text, table rows (the table heading rows among them)
// and notes.
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tazu::testsupport {

struct SheetLine {
    enum class Kind { Title, Heading, Text, Row, Note };
    Kind kind = Kind::Text;
    std::string text;  // the words from left to right, one blank between them
};

using Sheet = std::vector<SheetLine>;

// Empty when pdftotext cannot read the file.
std::vector<Sheet> printedSheets(const std::string& pdf);

// The texts of the tables' heading rows, which a table repeats on each
// sheet it goes on to.
using TableHeadings = std::set<std::string>;

// The sheets (counted from 1) whose last line is a title, a heading or a
// table heading row.
std::vector<int> sheetsEndingWithHeading(const std::vector<Sheet>& sheets, const TableHeadings& headings);

// The sheets that hold nothing but titles, headings and table heading rows.
std::vector<int> sheetsEmptyBelowTitle(const std::vector<Sheet>& sheets, const TableHeadings& headings);

// The lines of all sheets in reading order, without a table heading row
// that follows a table row: the heading a table repeats on the next sheet,
// and one that opens a table right below another, at whichever place the
// sheets break. What stays does not depend on where the sheets break.
std::vector<std::string> flowingText(const std::vector<Sheet>& sheets, const TableHeadings& headings);

// The sheet (from 0) of each line of flowingText.
std::vector<std::size_t> flowingSheets(const std::vector<Sheet>& sheets, const TableHeadings& headings);

// An entry of a printout that wraps over lines: `count` lines of the
// flowing text from line `first` on.
struct EntryLines {
    std::size_t first = 0;
    std::size_t count = 0;
};

// Where a sheet break leaves one line of an entry alone on a sheet, its
// first or its last line, as "sheet N: TEXT" (N from 1). An entry of three
// lines or fewer is split by any break, so it has to stand on one sheet.
std::vector<std::string> oneLineFragments(const std::vector<Sheet>& sheets, const TableHeadings& headings,
                                          const std::vector<EntryLines>& entries);

// The sheets (counted from 1) that hold a line of `text` and nothing else.
std::vector<int> sheetsHoldingOnly(const std::vector<Sheet>& sheets, const std::string& text);

// FNV-1a over the lines, each followed by a line feed: a short fixture for
// a long text.
std::uint64_t textDigest(const std::vector<std::string>& lines);

// A fixture line "document lines digest" (the digest in hex); '#' starts
// a comment line.
struct TextFlow {
    std::size_t lines = 0;
    std::uint64_t digest = 0;
};
std::map<std::string, TextFlow> readTextFlows(const std::string& file);

// Test failures, named after the document, unless the printout's sheets
// break well: none ends with a heading, none is empty below its title, and
// the flowing text is the one expected. Answers the number of sheets.
std::size_t expectSheetsBreakWell(const std::string& document, const std::string& pdf, const TableHeadings& headings,
                                  const TextFlow& expected);

}  // namespace tazu::testsupport

#endif
