#include "PdfPageWriter.h"

#include "FontCheck.h"
#include "ParagraphLayout.h"
#include "SheetBreaks.h"

#include "tazuapi/OutputFile.h"
#include "tazuapi/ReplaceFile.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <glib.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <numeric>
#include <optional>

namespace tazu::print2::engine {

namespace {

constexpr double kPageWidth = 595.28;  // A4 in points
constexpr double kPageHeight = 841.89;
constexpr double kMargin = 56.0;
constexpr double kTop = 64.0;     // below the sheet's header line
constexpr double kBottom = 64.0;  // above the sheet's footer line
constexpr double kIndent = 14.0;
constexpr double kCellGap = 6.0;
constexpr double kRowPadding = 2.0;
// Above a table.
constexpr double kTableGap = 3.0;
constexpr double kFrameWidth = (kPageWidth - 2 * kMargin) / 2;  // each half of the head and foot
constexpr char kFont[] = "DejaVu Sans";

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
struct LayoutDeleter {
    void operator()(PangoLayout* l) const { g_object_unref(l); }
};
struct FontDeleter {
    void operator()(PangoFontDescription* f) const { pango_font_description_free(f); }
};
using LayoutPtr = std::unique_ptr<PangoLayout, LayoutDeleter>;
using FontPtr = std::unique_ptr<PangoFontDescription, FontDeleter>;

double fontSize(PageLine::Style style) {
    switch (style) {
        case PageLine::Style::Title:
            return 14.0;
        case PageLine::Style::Heading:
            return 11.0;
        case PageLine::Style::Note:
            return 8.0;
        case PageLine::Style::Row:
            return 9.0;
        default:
            return 9.5;
    }
}

bool isBold(PageLine::Style style) {
    return style == PageLine::Style::Title || style == PageLine::Style::Heading;
}

// A title or heading opens what follows it and never ends a sheet.
bool isHeading(const PageLine& line) {
    return line.style == PageLine::Style::Title || line.style == PageLine::Style::Heading;
}

// A row of a table; a row without one is set as a text.
bool isRow(const PageLine& line) {
    return line.style == PageLine::Style::Row && line.table;
}

// A line that prints nothing, passed over when a heading looks ahead.
bool isBlank(const PageLine& line) {
    return line.style != PageLine::Style::Row && line.text.find_first_not_of(" \t\r\n") == std::string::npos;
}

// Pango takes UTF-8 only; whatever else a value holds is shown as U+FFFD
// instead of being dropped.
std::string validUtf8(const std::string& text) {
    if (g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) {
        return text;
    }
    gchar* fixed = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
    std::string out(fixed);
    g_free(fixed);
    return out;
}

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size())) {
        text.replace(pos, from.size(), to);
    }
    return text;
}

// A character that no font sets, and where it would stand: the print is
// not made without it. Thrown by the typesetter, answered by render.
struct UnsetCharacter {
    gunichar character;
    std::string where;
};

std::string codePoint(gunichar c) {
    char out[16];
    g_snprintf(out, sizeof out, "U+%04X", c);
    return out;
}

// A line of text as a message quotes it: a long one cut around `at`, each
// cut marked with an ellipsis, and control characters shown as blanks so
// that the message stays one line.
std::string quoted(const std::string& text, std::size_t at) {
    constexpr glong kAround = 40;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    const char* here = text.data() + at;
    const char* from = here;
    for (glong n = 0; n < kAround && from > begin; ++n) {
        from = g_utf8_prev_char(from);
    }
    const char* to = here;
    for (glong n = 0; n <= kAround && to < end; ++n) {
        to = g_utf8_next_char(to);
    }
    std::string out = from > begin ? "…" : "";
    for (const char* p = from; p < to; p = g_utf8_next_char(p)) {
        const gunichar c = g_utf8_get_char(p);
        if (g_unichar_iscntrl(c)) {
            out += ' ';
        } else {
            out.append(p, static_cast<std::size_t>(g_utf8_next_char(p) - p));
        }
    }
    return "\"" + out + (to < end ? "…" : "") + "\"";
}

// A text of the sheet frame with its layout, laid out again only where the
// text differs from the sheet before.
struct FrameText {
    LayoutPtr layout;
    std::string text;
};
struct FootText {
    ParagraphLayout layout;
    std::string text;
};

// Lays the pages out twice: once to count the sheets, once to draw them
// with "Seite n von N". The measuring pass draws nothing, so both passes
// break the sheets at the same places.
//
// Each entry of a page (a text or a table row) is laid out once per pass:
// where the sheet break of one entry depends on what follows it (a heading
// on what it opens, an entry on the closing line after it), the entries
// looked at ahead keep their layout until they are set.
class Typesetter {
public:
    Typesetter(cairo_t* cr, const PageFrame& frame, bool draw, int sheetCount)
        : cr_(cr),
          frame_(frame),
          draw_(draw),
          sheetCount_(sheetCount),
          footLeft_{ParagraphLayout(cr), {}},
          footRight_{ParagraphLayout(cr), {}} {
        // A part of the sheet's head is one line on its half of the sheet,
        // cut short with an ellipsis where it is wider.
        for (FrameText* head : {&headLeft_, &headRight_}) {
            head->layout.reset(pango_cairo_create_layout(cr_));
            PangoLayout* l = head->layout.get();
            pango_layout_set_font_description(l, font(7.5, false));
            pango_layout_set_width(l, static_cast<int>(kFrameWidth * PANGO_SCALE));
            pango_layout_set_ellipsize(l, PANGO_ELLIPSIZE_END);
            pango_layout_set_single_paragraph_mode(l, TRUE);
            pango_layout_set_alignment(l, head == &headRight_ ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_LEFT);
        }
        watermark_.layout.reset(pango_cairo_create_layout(cr_));
        pango_layout_set_font_description(watermark_.layout.get(), font(40, true));
    }

    void page(const Page& page) {
        newSheet();
        keepFrom_ = keepFrom(page);
        closingRoom_.clear();
        std::size_t kept = 0;  // the lines before it went with a heading above them
        for (std::size_t i = 0; i < page.size(); ++i) {
            releaseBefore(i);
            const PageLine& line = page[i];
            if (isRow(line)) {
                row(page, i);
            } else {
                table_ = nullptr;
                if (i >= kept && isHeading(line)) {
                    kept = keepWithNext(page, i);
                }
                text(page, i);
            }
        }
        table_ = nullptr;
        releaseBefore(page.size());
        aheadFrom_ = 0;
    }

    // The texts of the sheet frame are the same on every sheet but for the
    // sheet numbers, which are digits: checked once for characters that no
    // font sets, before any sheet is set.
    void checkFrame() {
        const struct {
            const std::string& text;
            bool bold;
            double size;
            const char* where;
        } parts[] = {
            {frame_.headerLeft, false, 7.5, "the head of each sheet, left"},
            {frame_.headerRight, false, 7.5, "the head of each sheet, right"},
            {frame_.footerLeft, false, 7.5, "the foot of each sheet, left"},
            {frame_.footerRight, false, 7.5, "the foot of each sheet, right"},
            {frame_.watermark, true, 40, "the mark across each sheet"},
        };
        ParagraphLayout layout(cr_);
        for (const auto& part : parts) {
            if (part.text.empty()) {
                continue;
            }
            const std::string text = validUtf8(frameText(part.text));
            layout.layOut(text, font(part.size, part.bold), -1, false);
            if (const auto& unknown = layout.unknown()) {
                throw UnsetCharacter{unknown->character,
                                     std::string(part.where) + ": " + quoted(text, unknown->offset)};
            }
        }
    }

    void finish() {
        if (draw_ && sheet_ > 0) {
            cairo_show_page(cr_);
        }
    }

    int sheets() const { return sheet_; }

private:
    // One entry laid out: a text in one cell, a table row in one cell per
    // column. The layouts are reused for the next entry the object holds.
    struct Entry {
        std::vector<ParagraphLayout> cells;  // the first `used` are the entry's
        std::size_t used = 0;
        std::vector<double> x;        // where each cell starts
        std::vector<double> heights;  // each line's, the tallest cell's line in a row
        // The first character of the entry that no font sets: the line of
        // the entry it stands on, and what a message says of it besides
        // the sheet and the line there.
        struct Unset {
            std::size_t line;
            gunichar character;
            std::string what;
        };
        std::optional<Unset> unset;
    };

    PangoFontDescription* font(double size, bool bold) {
        const int key = static_cast<int>(size * 10) * 2 + (bold ? 1 : 0);
        for (auto& [k, f] : fonts_) {
            if (k == key) {
                return f.get();
            }
        }
        FontPtr f(pango_font_description_new());
        pango_font_description_set_family(f.get(), kFont);
        pango_font_description_set_weight(f.get(), bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        pango_font_description_set_size(f.get(), static_cast<gint>(size * PANGO_SCALE));
        fonts_.emplace_back(key, std::move(f));
        return fonts_.back().second.get();
    }

    ParagraphLayout& cell(Entry& entry, std::size_t i) {
        while (entry.cells.size() <= i) {
            entry.cells.emplace_back(cr_);
        }
        return entry.cells[i];
    }

    static void measure(Entry& entry) {
        entry.heights.clear();
        for (std::size_t i = 0; i < entry.used; ++i) {
            const auto& lines = entry.cells[i].lines();
            if (entry.heights.size() < lines.size()) {
                entry.heights.resize(lines.size(), 0.0);
            }
            for (std::size_t k = 0; k < lines.size(); ++k) {
                entry.heights[k] = std::max(entry.heights[k], lines[k].box.height);
            }
        }
    }

    void layOut(Entry& entry, const PageLine& line) {
        if (isRow(line)) {
            layOutCells(entry, *line.table, line.indent, line.cells, line.alignment, false);
            return;
        }
        const double left = kMargin + kIndent * line.indent;
        const std::string text = validUtf8(line.text);
        entry.unset.reset();
        cell(entry, 0).layOut(text, font(fontSize(line.style), isBold(line.style)), kPageWidth - kMargin - left, false);
        noteUnset(entry, 0, text, "");
        entry.used = 1;
        entry.x.assign(1, left);
        measure(entry);
    }

    // The x position and width of each column of a table at an indent.
    static std::vector<std::pair<double, double>> columnsOf(const TableColumns& table, int indent) {
        const double left = kMargin + kIndent * indent;
        const double width = kPageWidth - kMargin - left;
        const std::size_t n = std::max<std::size_t>(table.columns.size(), 1);
        const double usable = width - kCellGap * static_cast<double>(n - 1);
        double fixed = 0;
        std::size_t open = 0;
        for (const auto& c : table.columns) {
            if (c.share > 0) {
                fixed += c.share;
            } else {
                ++open;
            }
        }
        const double rest = open > 0 ? std::max(0.0, 1.0 - fixed) / static_cast<double>(open) : 0;
        std::vector<std::pair<double, double>> out;
        double x = left;
        for (const auto& c : table.columns) {
            const double w = usable * (c.share > 0 ? c.share : rest);
            out.emplace_back(x, w);
            x += w + kCellGap;
        }
        return out;
    }

    void layOutCells(Entry& entry, const TableColumns& table, int indent, const std::vector<std::string>& texts,
                     const std::vector<signed char>& alignment, bool bold) {
        const auto columns = columnsOf(table, indent);
        entry.x.clear();
        entry.unset.reset();
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const std::string text = validUtf8(i < texts.size() ? texts[i] : std::string());
            bool right = table.columns[i].right;
            if (i < alignment.size() && alignment[i] >= 0) {
                right = alignment[i] == 1;
            }
            cell(entry, i).layOut(text, font(fontSize(PageLine::Style::Row), bold), columns[i].second, right);
            noteUnset(entry, i, text, ", column " + std::to_string(i + 1));
            entry.x.push_back(columns[i].first);
        }
        entry.used = columns.size();
        measure(entry);
    }

    // Whether line k of an entry holds text in one of its cells: the lines
    // of a sheet are counted as a reader counts them, blank ones aside.
    static bool printsOnLine(const Entry& entry, std::size_t k) {
        for (std::size_t i = 0; i < entry.used; ++i) {
            const auto& lines = entry.cells[i].lines();
            if (k < lines.size() && lines[k].length > 0) {
                return true;
            }
        }
        return false;
    }

    // Notes the character of a cell that no font sets, where the entry has
    // none before it: the line it stands on and the text of that line.
    static void noteUnset(Entry& entry, std::size_t index, const std::string& text, const std::string& column) {
        const ParagraphLayout& cell = entry.cells[index];
        if (!cell.unknown()) {
            return;
        }
        const std::vector<ParagraphLayout::Line>& lines = cell.lines();
        const std::size_t at = cell.unknown()->offset;
        std::size_t k = 0;
        while (k + 1 < lines.size() && lines[k + 1].start <= at) {
            ++k;
        }
        if (entry.unset && entry.unset->line <= k) {
            return;
        }
        const std::size_t start = std::min(lines[k].start, at);
        const auto after = static_cast<std::size_t>(g_utf8_next_char(text.data() + at) - text.data());
        std::size_t end = std::max(lines[k].start + lines[k].length, after);
        while (end > after && (text[end - 1] == ' ' || text[end - 1] == '\t')) {
            --end;
        }
        entry.unset = Entry::Unset{k, cell.unknown()->character,
                                   column + ": " + quoted(text.substr(start, end - start), at - start)};
    }

    // The entry of page[index], laid out where it is first asked for and
    // kept until the entries before it are set.
    Entry& entry(const Page& page, std::size_t index) {
        while (aheadFrom_ + ahead_.size() <= index) {
            const PageLine& line = page[aheadFrom_ + ahead_.size()];
            if (spare_.empty()) {
                ahead_.emplace_back();
            } else {
                ahead_.push_back(std::move(spare_.back()));
                spare_.pop_back();
            }
            layOut(ahead_.back(), line);
        }
        return ahead_[index - aheadFrom_];
    }

    // The entries before `index` are set: their layouts go back for reuse.
    void releaseBefore(std::size_t index) {
        while (!ahead_.empty() && aheadFrom_ < index) {
            spare_.push_back(std::move(ahead_.front()));
            ahead_.pop_front();
            ++aheadFrom_;
        }
        if (ahead_.empty()) {
            aheadFrom_ = std::max(aheadFrom_, index);
        }
    }

    double bottom() const { return kPageHeight - kBottom; }
    double body() const { return bottom() - kTop; }
    // Nothing but the sheet's frame and a repeated table heading above.
    bool fresh() const { return y_ <= sheetTop_; }

    static double spaceAbove(const PageLine& line, bool atTop) {
        return isBold(line.style) && !atTop ? fontSize(line.style) * 0.6 : 0;
    }
    static double spaceBelow(const PageLine& line) { return line.style == PageLine::Style::Title ? 4 : 0; }

    // The first entry of a page that keeps room for its closing line: the
    // last one above it that prints something. The blank lines between
    // print nothing; a sheet that held them and the closing line would
    // hold the closing line alone.
    static std::size_t keepFrom(const Page& page) {
        if (page.size() < 2) {
            return page.size();
        }
        std::size_t k = page.size() - 2;
        while (k > 0 && isBlank(page[k])) {
            --k;
        }
        return k;
    }

    // The height a blank line takes where it follows other lines.
    double blankHeight(const Page& page, std::size_t index) {
        const PageLine& line = page[index];
        const std::vector<double>& heights = entry(page, index).heights;
        return spaceAbove(line, false) + std::accumulate(heights.begin(), heights.end(), 0.0) + spaceBelow(line);
    }

    // The line heights by which page[index] breaks over sheets. The page's
    // closing line never stands alone on a sheet: the last entry above it
    // that prints something keeps room after its last line for the blank
    // lines below it and the beginning of the closing line, and each of
    // those blank lines for what follows it.
    std::vector<double> breakHeights(const Page& page, std::size_t index) {
        const std::vector<double>& heights = entry(page, index).heights;
        if (index < keepFrom_ || index + 1 >= page.size() || isRow(page.back())) {
            return heights;
        }
        if (closingRoom_.empty()) {
            // Once a page, from the closing line up: what each entry from
            // keepFrom_ on keeps room for is what the one below it keeps
            // and that one's own height.
            const std::size_t closing = page.size() - 1;
            double room = spaceAbove(page[closing], false) + rowLead(entry(page, closing).heights, 0);
            closingRoom_.assign(closing - keepFrom_, 0.0);
            for (std::size_t k = closing; k-- > keepFrom_;) {
                closingRoom_[k - keepFrom_] = room;
                room += blankHeight(page, k);
            }
        }
        return withRoomAfter(heights, closingRoom_[index - keepFrom_]);
    }

    // A table's heading is the same on every sheet: laid out once a table.
    const Entry& headingEntry(const TableColumns& table, int indent) {
        if (headingOf_ != &table || headingIndent_ != indent) {
            layOutCells(heading_, table, indent, titles(table), {}, true);
            headingOf_ = &table;
            headingIndent_ = indent;
        }
        return heading_;
    }

    double headingHeight(const TableColumns& table, int indent) {
        if (!table.hasHeading()) {
            return 0;
        }
        const std::vector<double>& heights = headingEntry(table, indent).heights;
        return 2 * kRowPadding + std::accumulate(heights.begin(), heights.end(), 0.0);
    }

    // What a new table needs where it starts: the gap above it, its heading
    // and the beginning of its first row.
    double tableLead(const PageLine& first, const std::vector<double>& heights) {
        return kTableGap + headingHeight(*first.table, first.indent) + rowLead(heights, kRowPadding);
    }

    // A heading, with the headings stacked on it, goes on the sheet where
    // what it opens begins: the beginning of a text, or a table's heading
    // and the beginning of its first row. Answers the index after the
    // headings and blank lines the group holds.
    std::size_t keepWithNext(const Page& page, std::size_t first) {
        double need = 0;
        std::size_t k = first;
        for (; k < page.size() && (isHeading(page[k]) || isBlank(page[k])); ++k) {
            const PageLine& line = page[k];
            const std::vector<double>& heights = entry(page, k).heights;
            need += spaceAbove(line, k == first && y_ <= kTop) + std::accumulate(heights.begin(), heights.end(), 0.0) +
                    spaceBelow(line);
        }
        if (k < page.size()) {
            const PageLine& next = page[k];
            const std::vector<double> heights = breakHeights(page, k);
            need += isRow(next) ? tableLead(next, heights) : spaceAbove(next, false) + rowLead(heights, 0);
        }
        if (y_ > kTop && y_ + need > bottom()) {
            newSheet();
        }
        return k;
    }

    void newSheet() {
        if (draw_ && sheet_ > 0) {
            cairo_show_page(cr_);
        }
        ++sheet_;
        lineOnSheet_ = 0;
        y_ = kTop;
        if (draw_) {
            drawFrame();
        }
        // The repeated table heading is drawn on a fresh sheet, and what
        // follows it still counts the sheet as fresh: its top is set before
        // the heading and again after it.
        sheetTop_ = y_;
        // A heading taller than half a sheet is printed where its table
        // starts only: repeated, it would leave little room on each sheet.
        if (table_ != nullptr && headingHeight(*table_, tableIndent_) <= body() / 2) {
            heading(*table_);
        }
        sheetTop_ = y_;
    }

    std::string frameText(const std::string& text) const {
        return replaceAll(replaceAll(text, "${seite}", std::to_string(sheet_)), "${seiten}",
                          std::to_string(sheetCount_));
    }

    static PangoLayout* withText(FrameText& part, const std::string& text) {
        if (part.text != text) {
            part.text = text;
            const std::string valid = validUtf8(text);
            pango_layout_set_text(part.layout.get(), valid.c_str(), static_cast<int>(valid.size()));
        }
        return part.layout.get();
    }

    void headLine(FrameText& head, const std::string& text, bool right) {
        if (text.empty()) {
            return;
        }
        cairo_move_to(cr_, right ? kPageWidth / 2 : kMargin, kMargin / 2);
        pango_cairo_show_layout(cr_, withText(head, frameText(text)));
    }

    // A part of the sheet's foot wraps on its half of the sheet.
    void footLine(FootText& foot, const std::string& text, bool right) {
        if (text.empty()) {
            return;
        }
        const std::string expanded = frameText(text);
        if (foot.text != expanded) {
            foot.layout.layOut(validUtf8(expanded), font(7.5, false), kFrameWidth, right);
            foot.text = expanded;
        }
        const double x = right ? kPageWidth / 2 : kMargin;
        double y = kPageHeight - kMargin / 2 - 10;
        for (const ParagraphLayout::Line& l : foot.layout.lines()) {
            cairo_move_to(cr_, x + l.box.x, y + l.box.baseline - l.box.top);
            pango_cairo_show_layout_line(cr_, l.line);
            y += l.box.height;
        }
    }

    void drawFrame() {
        if (!frame_.watermark.empty()) {
            PangoLayout* l = withText(watermark_, frameText(frame_.watermark));
            int w = 0;
            int h = 0;
            pango_layout_get_size(l, &w, &h);
            cairo_save(cr_);
            cairo_translate(cr_, kPageWidth / 2, kPageHeight / 2);
            cairo_rotate(cr_, -std::atan2(kPageHeight, kPageWidth));
            cairo_move_to(cr_, -static_cast<double>(w) / PANGO_SCALE / 2, -static_cast<double>(h) / PANGO_SCALE / 2);
            cairo_set_source_rgba(cr_, 0.55, 0.55, 0.55, 0.35);
            pango_cairo_show_layout(cr_, l);
            cairo_restore(cr_);
        }
        cairo_set_source_rgb(cr_, 0.3, 0.3, 0.3);
        headLine(headLeft_, frame_.headerLeft, false);
        headLine(headRight_, frame_.headerRight, true);
        footLine(footLeft_, frame_.footerLeft, false);
        footLine(footRight_, frame_.footerRight, true);
        cairo_set_line_width(cr_, 0.5);
        cairo_move_to(cr_, kMargin, kTop - 8);
        cairo_line_to(cr_, kPageWidth - kMargin, kTop - 8);
        cairo_move_to(cr_, kMargin, bottom() + 8);
        cairo_line_to(cr_, kPageWidth - kMargin, bottom() + 8);
        cairo_stroke(cr_);
        cairo_set_source_rgb(cr_, 0, 0, 0);
    }

    // Sets the lines of an entry from here on, all cells in step, breaking
    // the sheets as linesOnSheet says by `heights` (the entry's own, the
    // last one perhaps with room kept after it). `padding` is kept above
    // and below the entry on its sheets.
    void setLines(const Entry& entry, const std::vector<double>& heights, double padding) {
        const std::size_t lines = heights.size();
        bool onFresh = fresh();
        y_ += padding;
        for (std::size_t k = 0; k < lines;) {
            const double room = bottom() - y_ - padding;
            const std::size_t count = linesOnSheet(heights, k, room, onFresh);
            if (count == 0) {
                newSheet();
                onFresh = true;
                continue;
            }
            for (const std::size_t end = k + count; k < end; ++k) {
                if (printsOnLine(entry, k)) {
                    ++lineOnSheet_;
                }
                if (entry.unset && entry.unset->line == k) {
                    throw UnsetCharacter{entry.unset->character, "sheet " + std::to_string(sheet_) + ", line " +
                                                                     std::to_string(lineOnSheet_) + entry.unset->what};
                }
                if (draw_) {
                    for (std::size_t i = 0; i < entry.used; ++i) {
                        const auto& cellLines = entry.cells[i].lines();
                        if (k < cellLines.size()) {
                            const ParagraphLayout::Line& l = cellLines[k];
                            cairo_move_to(cr_, entry.x[i] + l.box.x, y_ + l.box.baseline - l.box.top);
                            pango_cairo_show_layout_line(cr_, l.line);
                        }
                    }
                }
                y_ += entry.heights[k];
            }
            if (k < lines) {
                newSheet();
                onFresh = true;
            }
        }
        y_ += padding;
    }

    // A text breaks over sheets as a table row does: one of three lines or
    // fewer moves whole, a longer one is split with two of its lines at
    // least on each side.
    void text(const Page& page, std::size_t index) {
        const PageLine& line = page[index];
        const std::vector<double> heights = breakHeights(page, index);
        if (!heights.empty() && !fresh() &&
            linesOnSheet(heights, 0, bottom() - y_ - spaceAbove(line, y_ <= kTop), false) == 0) {
            newSheet();
        }
        y_ += spaceAbove(line, y_ <= kTop);
        setLines(entry(page, index), heights, 0);
        y_ += spaceBelow(line);
    }

    void drawCells(const Entry& entry, const std::vector<double>& heights, int indent) {
        if (!heights.empty() && !fresh() && linesOnSheet(heights, 0, bottom() - y_ - 2 * kRowPadding, false) == 0) {
            newSheet();
        }
        setLines(entry, heights, kRowPadding);
        if (draw_) {
            const double left = kMargin + kIndent * indent;
            cairo_set_source_rgb(cr_, 0.75, 0.75, 0.75);
            cairo_set_line_width(cr_, 0.3);
            cairo_move_to(cr_, left, y_);
            cairo_line_to(cr_, kPageWidth - kMargin, y_);
            cairo_stroke(cr_);
            cairo_set_source_rgb(cr_, 0, 0, 0);
        }
    }

    static std::vector<std::string> titles(const TableColumns& table) {
        std::vector<std::string> out;
        for (const auto& c : table.columns) {
            out.push_back(c.title);
        }
        return out;
    }

    void heading(const TableColumns& table) {
        if (!table.hasHeading()) {
            return;
        }
        const Entry& h = headingEntry(table, tableIndent_);
        drawCells(h, h.heights, tableIndent_);
    }

    void row(const Page& page, std::size_t index) {
        const PageLine& line = page[index];
        const std::vector<double> heights = breakHeights(page, index);
        if (table_ != line.table.get()) {
            // A new table: its heading and the beginning of its first row
            // start together.
            table_ = nullptr;
            tableIndent_ = line.indent;
            if (y_ > kTop && y_ + tableLead(line, heights) > bottom()) {
                newSheet();
            }
            y_ += kTableGap;
            heading(*line.table);
            table_ = line.table.get();
        }
        drawCells(entry(page, index), heights, line.indent);
    }

    cairo_t* cr_;
    const PageFrame& frame_;
    const bool draw_;
    const int sheetCount_;
    int sheet_ = 0;
    int lineOnSheet_ = 0;  // the lines with text set on the sheet
    double y_ = 0;
    double sheetTop_ = 0;
    const TableColumns* table_ = nullptr;
    int tableIndent_ = 0;
    // The entries of the page from aheadFrom_ on that are laid out and not
    // yet set; a deque, so that an entry stays where it is while the ones
    // after it are laid out. Set entries wait in spare_ for reuse.
    std::deque<Entry> ahead_;
    std::size_t aheadFrom_ = 0;
    std::vector<Entry> spare_;
    // Of the page being set: where the entries that keep room for its
    // closing line begin, and the room each of them keeps, once asked for.
    std::size_t keepFrom_ = 0;
    std::vector<double> closingRoom_;
    // The heading of the table laid out last, drawn again on every sheet
    // the table goes on to.
    Entry heading_;
    const TableColumns* headingOf_ = nullptr;
    int headingIndent_ = 0;
    FrameText headLeft_;
    FrameText headRight_;
    FrameText watermark_;
    FootText footLeft_;
    FootText footRight_;
    std::vector<std::pair<int, FontPtr>> fonts_;
};

}  // namespace

bool TableColumns::hasHeading() const {
    return std::any_of(columns.begin(), columns.end(), [](const Column& c) { return !c.title.empty(); });
}

namespace {

cairo_status_t writeToFile(void* file, const unsigned char* data, unsigned int length) {
    return static_cast<host::OutputFile*>(file)->write(data, length) ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

}  // namespace

bool PdfPageWriter::write(const std::string& fileName, const std::vector<Page>& pages, std::string& error) {
    return write(fileName, pages, PageFrame{}, error);
}

bool PdfPageWriter::write(const std::string& fileName, const std::vector<Page>& pages, const PageFrame& frame,
                          std::string& error) {
    // A PDF that cannot be finished leaves the old file in place; a FIFO or
    // a device is handed to render as it stands.
    bool rendered = false;
    const bool ok = host::replaceFile(
        fileName,
        [&](host::OutputFile& out, std::string& why) { return rendered = render(out, fileName, pages, frame, why); },
        error);
    if (!ok && !rendered && error.rfind("PDF-Datei", 0) != 0)
        error = "PDF-Datei kann nicht angelegt werden: " + error;
    else if (!ok && rendered)
        error = "PDF-Datei kann nicht geschrieben werden: " + error;
    return ok;
}

bool PdfPageWriter::render(host::OutputFile& out, const std::string& name, const std::vector<Page>& pages,
                           const PageFrame& frame, std::string& error) {
    // The PDF goes through a stream of our own: cairo's stdio stream lets a
    // failed write (ENOSPC) pass unreported.
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(
        cairo_pdf_surface_create_for_stream(&writeToFile, &out, kPageWidth, kPageHeight));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        error = "PDF-Datei kann nicht angelegt werden: " + name + ": " +
                cairo_status_to_string(cairo_surface_status(surface.get()));
        return false;
    }
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "tazuprint");
    std::unique_ptr<cairo_t, ContextDeleter> cr(cairo_create(surface.get()));
    cairo_set_source_rgb(cr.get(), 0, 0, 0);
    // Without its fonts every letter would be an empty box: such a PDF is
    // not written at all.
    if (const std::string why = unresolvedFont(cr.get(), kFont); !why.empty()) {
        error = "PDF-Datei kann nicht angelegt werden: " + name + ": " + why;
        return false;
    }

    const std::vector<Page> none{Page{}};
    const std::vector<Page>& all = pages.empty() ? none : pages;
    try {
        // Every text is laid out in the measuring pass, which draws
        // nothing: a character that no font sets stops the print there,
        // before a page is written.
        int sheets = 0;
        {
            Typesetter measure(cr.get(), frame, false, 0);
            measure.checkFrame();
            for (const Page& page : all) {
                measure.page(page);
            }
            sheets = measure.sheets();
        }
        Typesetter typesetter(cr.get(), frame, true, sheets);
        for (const Page& page : all) {
            typesetter.page(page);
        }
        typesetter.finish();
    } catch (const UnsetCharacter& unset) {
        error = "PDF-Datei kann nicht angelegt werden: " + name + ": no font sets " + codePoint(unset.character) +
                " (" + unset.where + ")";
        return false;
    }
    cr.reset();
    cairo_surface_finish(surface.get());
    const cairo_status_t status = cairo_surface_status(surface.get());
    surface.reset();
    if (out.failed()) {
        error = "PDF-Datei kann nicht geschrieben werden: " + out.error();
        return false;
    }
    if (status != CAIRO_STATUS_SUCCESS) {
        error = "PDF-Datei kann nicht geschrieben werden: " + name + ": " + cairo_status_to_string(status);
        return false;
    }
    return true;
}

}  // namespace tazu::print2::engine
