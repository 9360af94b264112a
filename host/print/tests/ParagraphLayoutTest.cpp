// The lines of a paragraph beside those of Pango's own word-char wrapping
// of the same text, and a word far longer than a line.
#include "print/ParagraphLayout.h"

#include <cairo-pdf.h>
#include <gtest/gtest.h>
#include <pango/pangocairo.h>

#include <memory>
#include <string>
#include <vector>

namespace tazu::print2::engine {
namespace {

// part may be several bytes long: 80 times U+05E9 gives 160 bytes, so offsets into such a text are
// not character counts. An n of 0 or less gives an empty string.
std::string repeat(const std::string& part, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) {
        out += part;
    }
    return out;
}

// start and length are bytes in the UTF-8 text, as Pango counts them; x is in points, already
// divided by PANGO_SCALE.
struct WrappedLine {
    std::size_t start;
    std::size_t length;
    double x;
};

class ParagraphLayoutTest : public ::testing::Test {
protected:
    // The surface has no file name, so nothing is written to disk. surface_ must stay declared
    // before cr_: members are initialised in that order, and the context is created from the
    // surface.
    ParagraphLayoutTest()
        : surface_(cairo_pdf_surface_create(nullptr, 595.28, 841.89), cairo_surface_destroy),
          cr_(cairo_create(surface_.get()), cairo_destroy),
          font_(pango_font_description_from_string("DejaVu Sans 9.5"), pango_font_description_free) {}

    // One Pango layout with word-char wrapping, as the pages were laid out
    // before; quick enough for words of a few hundred characters.
    std::vector<WrappedLine> wordChar(const std::string& text, double width, bool right) const {
        std::unique_ptr<PangoLayout, void (*)(gpointer)> layout(pango_cairo_create_layout(cr_.get()), g_object_unref);
        PangoLayout* l = layout.get();
        pango_layout_set_wrap(l, PANGO_WRAP_WORD_CHAR);
        pango_layout_set_font_description(l, font_.get());
        // Pango takes widths in units of 1/PANGO_SCALE: 150 points become 150 * 1024 = 153600.
        pango_layout_set_width(l, static_cast<int>(width * PANGO_SCALE));
        pango_layout_set_alignment(l, right ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_LEFT);
        pango_layout_set_text(l, text.data(), static_cast<int>(text.size()));
        std::vector<WrappedLine> lines;
        PangoLayoutIter* iter = pango_layout_get_iter(l);
        // A Pango layout has at least one line even for empty text, so the body may run before the
        // first check.
        do {
            PangoRectangle logical;
            // The logical rectangle is relative to the layout, so its x carries the shift that
            // right alignment gives a line.
            pango_layout_iter_get_line_extents(iter, nullptr, &logical);
            const PangoLayoutLine* line = pango_layout_iter_get_line_readonly(iter);
            lines.push_back({static_cast<std::size_t>(line->start_index), static_cast<std::size_t>(line->length),
                             static_cast<double>(logical.x) / PANGO_SCALE});
        } while (pango_layout_iter_next_line(iter));
        pango_layout_iter_free(iter);
        return lines;
    }

    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface_;
    std::unique_ptr<cairo_t, void (*)(cairo_t*)> cr_;
    std::unique_ptr<PangoFontDescription, void (*)(PangoFontDescription*)> font_;
};

// Pango's own wrapping is the reference: for each case the number of lines, their byte ranges and
// their left edges must agree with it.
TEST_F(ParagraphLayoutTest, LinesAreThoseOfWordCharWrapping) {
    struct Case {
        const char* name;
        std::string text;
        double width;
        bool right;
    };
    const std::string words =
        "Erklärung zur gesonderten und einheitlichen Feststellung der Besteuerungsgrundlagen nach § 51 InvStG";
    const std::string wide = repeat("A", 300);
    // Set right to left, so within the line visual order runs against byte order; a break inside
    // the word must still give the byte ranges that Pango gives.
    const std::string hebrew = repeat("\u05E9", 80);
    // The short cases cover ordinary breaks, words too wide for a line, hyphens, direction and
    // combining marks; the long ones repeat such texts until a window boundary falls inside them,
    // where a line could be split or lost. The name identifies the case in a failure message.
    const std::vector<Case> cases = {
        {"words", words, 150, false},
        {"words aligned right", words, 150, true},
        {"paragraphs", "erste Zeile\nzweite\n\nnach einer leeren Zeile", 80, false},
        {"wide word between words", "Bezeichnung: " + wide + " und danach weiter im Text", 150, false},
        {"wide word aligned right", "Bezeichnung: " + wide + " und danach", 150, true},
        {"wide word alone", wide, 150, false},
        {"wide words one after another",
         repeat("W", 40) + " " + repeat("i", 120) + " kurz " + repeat("m", 50) + "\n" + repeat("A", 90), 90, false},
        {"wide word followed by blanks", wide + "    Ende", 120, false},
        {"wide word broken at a hyphen", repeat("A", 150) + "-" + repeat("B", 150) + " Ende", 120, false},
        // Breaking after a soft hyphen shows a hyphen, which the line must hold.
        {"soft hyphen after a wide word", "Te " + repeat("A", 80) + "iiii\u00ADCC und", 90, false},
        {"right-to-left word in a left-to-right paragraph", "Name: " + hebrew + " Ende", 100, false},
        {"right-to-left word aligned right", "Name: " + hebrew + " Ende", 100, true},
        {"right-to-left paragraph", repeat("\u05E9", 10) + " " + hebrew + " " + repeat("\u05E9", 10), 100, false},
        {"combining marks", repeat("e\u0301", 150) + " x", 60, false},
        // Longer than a window of the layout: laid out window by window.
        {"words past a window", repeat(words + " ", 100), 150, false},
        {"paragraphs past a window",
         repeat(words + " ", 40) + "\n\n" + repeat(words + "\n", 40) + repeat(words + " ", 45) + "\r\n" + words + "\n",
         120, false},
        {"wide words past a window", repeat("Bezeichnung: " + wide + " und danach weiter im Text ", 30), 150, false},
        {"wide words aligned right past a window", repeat(words + " " + wide + " ", 20), 150, true},
        {"right-to-left paragraph past a window", repeat(repeat("\u05E9", 10) + " ", 300) + "\n" + words, 100, false},
    };
    // One object lays out all the cases in turn, so anything a layout left behind would show up as
    // a difference in the next case.
    ParagraphLayout paragraph(cr_.get());
    for (const Case& c : cases) {
        const std::vector<WrappedLine> expected = wordChar(c.text, c.width, c.right);
        paragraph.layOut(c.text, font_.get(), c.width, c.right);
        const std::vector<ParagraphLayout::Line>& lines = paragraph.lines();
        // Must be an ASSERT: the loop below indexes expected by the positions of lines and would
        // read past its end if there were fewer. A mismatch also ends the test, so later cases do
        // not run.
        ASSERT_EQ(expected.size(), lines.size()) << c.name;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(expected[i].start, lines[i].start) << c.name << ", line " << i;
            EXPECT_EQ(expected[i].length, lines[i].length) << c.name << ", line " << i;
            // The positions are floating point; 0.01 points is about 10 Pango units.
            EXPECT_NEAR(expected[i].x, lines[i].box.x, 0.01) << c.name << ", line " << i;
        }
    }
}

TEST_F(ParagraphLayoutTest, LongWordBreaksIntoLinesThatFitAndHoldEveryCharacter) {
    std::string text = "Bezeichnung ";
    for (int i = 0; i < 30000; ++i) {
        // The letters leave no blank or hyphen to break at, and each is one byte, so the text is
        // 12 + 30000 + 5 = 30017 bytes long.
        text += static_cast<char>('A' + i % 26);
    }
    text += " Ende";
    const double width = 200;
    ParagraphLayout paragraph(cr_.get());
    paragraph.layOut(text, font_.get(), width, false);
    const std::vector<ParagraphLayout::Line>& lines = paragraph.lines();
    // A loose lower bound: 100 lines would mean about 300 capitals in each 200 points.
    ASSERT_GT(lines.size(), 100u);
    std::size_t next = 0;
    for (const ParagraphLayout::Line& line : lines) {
        // Each line must begin where the one before ended, which rules out gaps and overlaps. This
        // works because the text has no line feed; Pango leaves paragraph separators out of a
        // line's length.
        ASSERT_EQ(next, line.start);
        next = line.start + line.length;
        PangoRectangle logical;
        pango_layout_line_get_extents(line.line, nullptr, &logical);
        EXPECT_LE(logical.width, static_cast<int>(width * PANGO_SCALE));
    }
    EXPECT_EQ(text.size(), next);
    // The blank is the first choice for a break, so the long word starts on a line of its own, and
    // the blank counts towards the line it ends.
    EXPECT_EQ("Bezeichnung ", text.substr(lines.front().start, lines.front().length));
    // Only searched for, not compared: the last letters of the long word may share the line with
    // it.
    EXPECT_NE(std::string::npos, text.substr(lines.back().start, lines.back().length).find("Ende"));
}

// Pango sums a run's widths in an int: 232,997 capitals at 14 points are
// wider than 2^31 units, and Pango alone would take them as one line.
TEST_F(ParagraphLayoutTest, AWordWiderThanPangoCanSumBreaksIntoLinesThatFit) {
    const std::unique_ptr<PangoFontDescription, void (*)(PangoFontDescription*)> title(
        pango_font_description_from_string("DejaVu Sans Bold 14"), pango_font_description_free);
    // 2^31 / 232,997 is about 9,217 units or 9 points, so capitals wider than that take the sum
    // past the range of an int.
    const std::string text = "Fonds " + std::string(232997, 'A') + " Ende";
    const double width = 483;
    ParagraphLayout paragraph(cr_.get());
    paragraph.layOut(text, title.get(), width, false);
    const std::vector<ParagraphLayout::Line>& lines = paragraph.lines();
    // 4000 lines would put about 58 capitals in each 483 points, a little over 8 points apiece.
    ASSERT_GT(lines.size(), 4000u);
    std::size_t next = 0;
    for (const ParagraphLayout::Line& line : lines) {
        ASSERT_EQ(next, line.start);
        next = line.start + line.length;
        PangoRectangle logical;
        pango_layout_line_get_extents(line.line, nullptr, &logical);
        ASSERT_LE(logical.width, static_cast<int>(width * PANGO_SCALE)) << "at " << line.start;
        // A sum that overflowed can come out negative and would pass the upper bound above, so the
        // width must be positive too.
        ASSERT_GT(logical.width, 0) << "at " << line.start;
    }
    EXPECT_EQ(text.size(), next);
    EXPECT_EQ("Fonds ", text.substr(lines.front().start, lines.front().length));
    EXPECT_NE(std::string::npos, text.substr(lines.back().start, lines.back().length).find("Ende"));
}

// The first character of a text that no font sets, by its offset, where a
// layout of the object left it; none where every character has a glyph.
TEST_F(ParagraphLayoutTest, AnswersTheFirstCharacterThatNoFontSets) {
    const std::string unset = "\xCD\xB8";  // U+0378, unassigned
    struct Case {
        const char* name;
        std::string text;
        // Counted in bytes: "e" and its combining accent take 1 + 2, so the character after them
        // is at 3.
        std::size_t offset;  // npos: none
    };
    const std::string words =
        "Erklärung zur gesonderten und einheitlichen Feststellung der Besteuerungsgrundlagen nach § 51 InvStG ";
    // Where two unset characters occur, U+0378 comes first and U+0379 second, so answering the
    // later one fails on both offset and character.
    const std::vector<Case> cases = {
        {"none", words, std::string::npos},
        {"one", "vor " + unset + " nach", 4},
        {"the first of two", "a" + unset + "b\xCD\xB9" + "c", 1},
        {"after a combining mark", "e\u0301" + unset, 3},
        {"in a wide word", repeat("A", 300) + unset + repeat("A", 300), 300},
        {"in a later window", repeat(words, 100) + unset, repeat(words, 100).size()},
        {"none in windows", repeat(words, 100), std::string::npos},
    };
    ParagraphLayout paragraph(cr_.get());
    for (const Case& c : cases) {
        paragraph.layOut(c.text, font_.get(), 150, false);
        // Nothing may be read from unknown() in this case, hence the continue before the checks
        // that dereference it.
        if (c.offset == std::string::npos) {
            EXPECT_FALSE(paragraph.unknown()) << c.name;
            continue;
        }
        // An ASSERT, because the next two lines dereference the answer.
        ASSERT_TRUE(paragraph.unknown()) << c.name;
        EXPECT_EQ(c.offset, paragraph.unknown()->offset) << c.name;
        EXPECT_EQ(0x378u, paragraph.unknown()->character) << c.name;
    }
}

}  // namespace
}  // namespace tazu::print2::engine
