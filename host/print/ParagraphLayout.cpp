#include "ParagraphLayout.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cstring>

namespace tazu::print2::engine {

namespace {

double points(int pangoUnits) {
    return static_cast<double>(pangoUnits) / PANGO_SCALE;
}

bool endsWith(const std::string& text, std::size_t end, const char* tail) {
    const std::size_t n = std::strlen(tail);
    return end >= n && text.compare(end - n, n, tail) == 0;
}

// How far the layout that breaks text[begin, end) between characters must
// reach. A soft hyphen at the end shows as a hyphen where the line breaks
// after it, but not at the end of a text, so that layout sees the character
// after it too, unless a paragraph or line ends there anyway.
std::size_t breakingEnd(const std::string& text, std::size_t end) {
    if (end >= text.size() || !endsWith(text, end, "\u00AD")) {
        return end;
    }
    const char* at = text.data() + end;
    if (*at == '\n' || *at == '\r' || text.compare(end, 3, "\u2028") == 0 || text.compare(end, 3, "\u2029") == 0) {
        return end;
    }
    return end + static_cast<std::size_t>(g_utf8_next_char(at) - at);
}

}  // namespace

ParagraphLayout::ParagraphLayout(cairo_t* cr) : cr_(cr) {
    layouts_.emplace_back(pango_cairo_create_layout(cr));
}

void ParagraphLayout::layOut(const std::string& text, const PangoFontDescription* font, double width, bool right) {
    used_ = 0;
    lines_.clear();
    font_ = font;
    width_ = width > 0 ? static_cast<int>(width * PANGO_SCALE) : -1;
    right_ = right;

    // Wrapped at words only, a word too wide for the line stands on a line
    // of its own that runs over the width; every other line is already the
    // one that word-char wrapping gives.
    PangoLayout* layout = next(text, 0, text.size(), PANGO_WRAP_WORD, nullptr);
    struct Paragraph {
        std::size_t begin;
        std::size_t end;  // before its separator
        PangoDirection direction;
    };
    std::vector<Paragraph> paragraphs;
    std::vector<std::size_t> wideEnds;
    for (GSList* l = pango_layout_get_lines_readonly(layout); l != nullptr; l = l->next) {
        const auto* line = static_cast<PangoLayoutLine*>(l->data);
        const auto begin = static_cast<std::size_t>(line->start_index);
        const std::size_t end = begin + static_cast<std::size_t>(line->length);
        if (line->is_paragraph_start || paragraphs.empty()) {
            paragraphs.push_back({begin, end, static_cast<PangoDirection>(line->resolved_dir)});
        }
        paragraphs.back().end = end;
        if (runsOver(line)) {
            wideEnds.push_back(end);
        }
    }
    if (wideEnds.empty()) {
        take(layout, 0, pango_layout_get_line_count(layout));
        return;
    }

    // The lines are taken in order from a layout of text[from, to). A line
    // that runs over is broken between its characters in a layout of its
    // own; its last part goes on with the text after it, in a layout that
    // reaches to the end of the next wide word or of the paragraph. Before
    // a wide word the line then ends as a wrapped line does, not as the end
    // of a text, and that layout's last line is laid out again at the start
    // of the next one unless it is the wide word and is broken at once. A
    // layout that starts within a paragraph keeps the paragraph's direction.
    std::size_t from = 0;
    std::size_t to = text.size();
    std::size_t paragraph = 0;  // of the line being taken
    bool cut = false;           // `to` ends a wide word, not the paragraph
    for (;;) {
        const int count = pango_layout_get_line_count(layout);
        bool ended = true;       // every line of the layout taken
        std::size_t resume = 0;  // else where the next layout starts
        std::size_t after = 0;   // and which wide word it reaches past
        PangoLayoutIter* iter = pango_layout_get_iter(layout);
        for (int k = 0; k < count; ++k) {
            const PangoLayoutLine* line = pango_layout_iter_get_line_readonly(iter);
            const std::size_t begin = from + static_cast<std::size_t>(line->start_index);
            const std::size_t end = begin + static_cast<std::size_t>(line->length);
            while (paragraphs[paragraph].end < begin && paragraph + 1 < paragraphs.size()) {
                ++paragraph;
            }
            if (runsOver(line)) {
                PangoLayout* broken =
                    next(text, begin, breakingEnd(text, end), PANGO_WRAP_CHAR, &paragraphs[paragraph].direction);
                const int parts = pango_layout_get_line_count(broken);
                if (parts > 1) {
                    take(broken, begin, parts - 1);
                    const PangoLayoutLine* last = pango_layout_get_line_readonly(broken, parts - 1);
                    resume = begin + static_cast<std::size_t>(last->start_index);
                    after = end;
                    ended = false;
                    break;
                }
            }
            if (cut && k == count - 1) {
                resume = begin;
                after = end;
                ended = false;
                break;
            }
            add(iter, from);
            pango_layout_iter_next_line(iter);
        }
        pango_layout_iter_free(iter);
        if (ended) {
            if (to == text.size() || paragraph + 1 == paragraphs.size()) {
                return;
            }
            ++paragraph;
            resume = after = paragraphs[paragraph].begin;
        }
        from = resume;
        const std::size_t paragraphEnd = paragraphs[paragraph].end;
        to = paragraphEnd;
        for (const std::size_t e : wideEnds) {
            if (e > after) {
                to = std::min(e, paragraphEnd);
                break;
            }
        }
        cut = to < paragraphEnd;
        layout = next(text, from, to, PANGO_WRAP_WORD, &paragraphs[paragraph].direction);
    }
}

PangoLayout* ParagraphLayout::next(const std::string& text, std::size_t begin, std::size_t end, PangoWrapMode wrap,
                                   const PangoDirection* direction) {
    if (used_ == layouts_.size()) {
        // Its own context, whose direction it may set.
        layouts_.emplace_back(pango_cairo_create_layout(cr_));
    }
    PangoLayout* l = layouts_[used_++].get();
    bool right = right_;
    if (direction != nullptr) {
        // Pango turns the alignment round for a right-to-left paragraph only
        // where it finds the direction itself.
        pango_layout_set_auto_dir(l, FALSE);
        pango_context_set_base_dir(pango_layout_get_context(l), *direction);
        pango_layout_context_changed(l);
        right = right != (*direction == PANGO_DIRECTION_RTL);
    }
    pango_layout_set_font_description(l, font_);
    pango_layout_set_width(l, width_);
    pango_layout_set_alignment(l, right ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_LEFT);
    pango_layout_set_wrap(l, wrap);
    pango_layout_set_text(l, text.data() + begin, static_cast<int>(end - begin));
    return l;
}

bool ParagraphLayout::runsOver(const PangoLayoutLine* line) const {
    PangoRectangle logical;
    pango_layout_line_get_extents(const_cast<PangoLayoutLine*>(line), nullptr, &logical);
    return width_ > 0 && logical.width > width_;
}

void ParagraphLayout::take(PangoLayout* layout, std::size_t offset, int stop) {
    PangoLayoutIter* iter = pango_layout_get_iter(layout);
    for (int index = 0; index < stop; ++index) {
        add(iter, offset);
        if (!pango_layout_iter_next_line(iter)) {
            break;
        }
    }
    pango_layout_iter_free(iter);
}

void ParagraphLayout::add(PangoLayoutIter* iter, std::size_t offset) {
    PangoRectangle logical;
    pango_layout_iter_get_line_extents(iter, nullptr, &logical);
    PangoLayoutLine* line = pango_layout_iter_get_line_readonly(iter);
    lines_.push_back(
        {line,
         offset + static_cast<std::size_t>(line->start_index),
         static_cast<std::size_t>(line->length),
         {points(logical.x), points(logical.y), points(logical.height), points(pango_layout_iter_get_baseline(iter))}});
}

}  // namespace tazu::print2::engine
