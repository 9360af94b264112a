#pragma once

#include <memory>
#include <string>
#include <vector>

namespace tazu::host {
class OutputFile;
}

namespace tazu::print2::engine {

// The columns of one table as the template declares them; every row of
// the table shares them, and the titles are its heading.
struct TableColumns {
    struct Column {
        double share = 0;  // part of the line width; 0: an equal part of what the others leave
        bool right = false;
        std::string title;
    };
    std::vector<Column> columns;

    bool hasHeading() const;
};

// One laid-out line of a page; a row is a line of a table, with one text
// per column.
struct PageLine {
    enum class Style { Title, Heading, Text, Field, Note, Row };
    Style style = Style::Text;
    std::string text;
    int indent = 0;                             // nesting level of the block
    std::vector<std::string> cells;             // Row: one text per column
    std::vector<signed char> alignment;         // Row: per cell 1 right, 0 left, -1 the column's
    std::shared_ptr<const TableColumns> table;  // Row: the table it belongs to
};

using Page = std::vector<PageLine>;

// What every sheet carries besides its lines: a line above and one below,
// each with a left and a right part, and a mark across the page. "${seite}" and "${seiten}" stand for the
// sheet's number and the number of sheets; an empty text is left out. A part
// of the line above stays one line, cut short with an ellipsis where it is
// wider than its half of the sheet; a part of the line below wraps.
struct PageFrame {
    std::string headerLeft;
    std::string headerRight;
    std::string footerLeft;
    std::string footerRight = "Seite ${seite} von ${seiten}";
    std::string watermark;
};

// Writes pages as A4 PDF through cairo, the text laid out and shaped by
// Pango (DejaVu Sans, with the fonts Fontconfig falls back to for what it
// lacks). Long lines wrap; a page that runs over continues on a new sheet.
// An entry of a page, a text or a table row, stays whole where it fits what
// is left of the sheet; a taller one is split there, with two of its lines
// at least on each side of the break (one of three lines or fewer moves
// whole), and a table that goes on on a new sheet repeats its heading
// there. A title or heading never ends a sheet: it goes on with the
// beginning of the text after it, or with the heading and the beginning of
// the first row of the table after it (headings stacked on each other go
// together). The last line of a page never stands alone on a sheet: it goes
// over with the last entry above it that prints something, and with the
// blank lines between them.
class PdfPageWriter {
public:
    // False with error set when the file cannot be created or written, or
    // when the fonts resolve to no face with glyphs, or no font sets a
    // character of the pages or the frame (then no file is made); the
    // error names the file once, and the font where that is missing, or
    // the first character no font sets and where it stands. A
    // file is replaced whole or left as it was; a FIFO or a device is
    // written into (host::replaceFile).
    static bool write(const std::string& fileName, const std::vector<Page>& pages, std::string& error);
    static bool write(const std::string& fileName, const std::vector<Page>& pages, const PageFrame& frame,
                      std::string& error);

private:
    // Renders into out; a failure of the PDF surface names the file as
    // name, which write was given.
    static bool render(host::OutputFile& out, const std::string& name, const std::vector<Page>& pages,
                       const PageFrame& frame, std::string& error);
};

}  // namespace tazu::print2::engine
