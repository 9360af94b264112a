#pragma once

#include <cairo.h>
#include <pango/pango.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tazu::print2::engine {

// Where one line of a laid-out paragraph sits, relative to its layout.
struct LineBox {
    double x;
    double top;
    double height;
    double baseline;
};

// A text laid out by Pango into lines of a width: wrapped at word
// boundaries, and a word wider than the line broken between its characters,
// as Pango's word-char wrapping breaks it. Pango itself would shape the rest
// of such a word again for every line it breaks off, which grows with the
// square of the word's length; here the word is broken in a layout of its
// own with character wrapping, and the text after it goes on in the next
// layout from the word's last line, so the time grows with the text.
//
// Pango sums the widths of a run of text in an int: in a text so long that
// the sum could pass 2^31 units it would take a word as fitting its line.
// Such a text is laid out in windows of a few thousand bytes, each window's
// last line laid out again at the start of the next, so that no layout
// holds more than a window and every line is one that wrapping gives.
//
// Each layout tells whether Pango, after falling back across the fonts it
// has, found no glyph for a character; unknown() answers the first such.
//
// The layouts are the object's own and are reused by the next layOut; the
// lines it answers point into them and are valid until then. The cairo
// context it lays out for must outlive it; like that context, it is used
// from one thread at a time.
class ParagraphLayout {
public:
    struct Line {
        PangoLayoutLine* line;  // owned by one of the object's layouts
        std::size_t start;      // byte offset of the line's text in the text laid out
        std::size_t length;     // its bytes, without a paragraph separator
        LineBox box;
    };
    // A character for which no font has a glyph.
    struct Unknown {
        std::size_t offset;  // its byte offset in the text laid out
        gunichar character;
    };

    explicit ParagraphLayout(cairo_t* cr);

    // The text must be UTF-8. A width of 0 or less leaves each paragraph of
    // the text on one line.
    void layOut(const std::string& text, const PangoFontDescription* font, double width, bool right);

    const std::vector<Line>& lines() const { return lines_; }
    // The first character of the text laid out last that no font sets.
    const std::optional<Unknown>& unknown() const { return unknown_; }

private:
    struct LayoutDeleter {
        void operator()(PangoLayout* l) const { g_object_unref(l); }
    };
    using LayoutPtr = std::unique_ptr<PangoLayout, LayoutDeleter>;

    // The next free layout, holding text[begin, end) wrapped as asked, in
    // the direction given or, without one, the direction of its text.
    PangoLayout* next(const std::string& text, std::size_t begin, std::size_t end, PangoWrapMode wrap,
                      const PangoDirection* direction);
    // A text no longer than a window, laid out and broken as the class says.
    void layOutWhole(const std::string& text);
    // A longer one, window by window.
    void layOutInWindows(const std::string& text);
    bool runsOver(const PangoLayoutLine* line) const;
    // Notes the first character of a layout of text[offset, ...) without a
    // glyph, where it comes before the one noted so far.
    void noteUnknown(PangoLayout* layout, std::size_t offset, const std::string& text);
    // Appends the first `stop` lines of a layout of text[offset, ...).
    void take(PangoLayout* layout, std::size_t offset, int stop);
    // A line text[begin, end) too wide for a word's break, laid out again
    // wrapped at characters: appends every part but the last and answers
    // where the last begins, or npos where it makes one part only.
    std::size_t takeAllButItsLastPart(const std::string& text, std::size_t begin, std::size_t end,
                                      const PangoDirection* direction);
    // Appends the line the iterator is at.
    void add(PangoLayoutIter* iter, std::size_t offset);

    cairo_t* cr_;
    std::vector<LayoutPtr> layouts_;
    std::size_t used_ = 0;
    const PangoFontDescription* font_ = nullptr;
    int width_ = -1;  // Pango units
    bool right_ = false;
    std::vector<Line> lines_;
    std::optional<Unknown> unknown_;
};

}  // namespace tazu::print2::engine
