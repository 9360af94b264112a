#include "ParagraphLayout.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cstdint>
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

// Texts up to this many bytes are laid out in one layout; a longer one in
// windows of this many. A window holds this many characters at most, and
// each would have to be some 500 points wide for their widths' sum to pass
// 2^31 Pango units.
constexpr std::size_t kWindow = 4096;

// Where a window from `from` ends: kWindow bytes on, at a character's start.
std::size_t windowEnd(const std::string& text, std::size_t from) {
    std::size_t end = from + kWindow;
    if (end >= text.size()) {
        return text.size();
    }
    while (end > from + 1 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        --end;
    }
    return end;
}

// Where in the cluster from `at` (ending at `end` at the latest) the
// character stands; at its start where it is not found.
std::size_t clusterCharacter(const std::string& text, std::size_t at, std::size_t end, gunichar character) {
    for (const char* p = text.data() + at; p < text.data() + end; p = g_utf8_next_char(p)) {
        if (g_utf8_get_char(p) == character) {
            return static_cast<std::size_t>(p - text.data());
        }
    }
    return at;
}

}  // namespace

ParagraphLayout::ParagraphLayout(cairo_t* cr) : cr_(cr) {
    layouts_.emplace_back(pango_cairo_create_layout(cr));
}

void ParagraphLayout::layOut(const std::string& text, const PangoFontDescription* font, double width, bool right) {
    used_ = 0;
    lines_.clear();
    unknown_.reset();
    font_ = font;
    width_ = width > 0 ? static_cast<int>(width * PANGO_SCALE) : -1;
    right_ = right;
    if (text.size() <= kWindow) {
        layOutWhole(text);
    } else {
        layOutInWindows(text);
    }
}

void ParagraphLayout::layOutWhole(const std::string& text) {
    // Wrapped at words only, a word too wide for the line stands on a line
    // of its own that runs over the width; every other line is already the
    // one that word-char wrapping gives.
    PangoLayout* layout = next(text, 0, text.size(), PANGO_WRAP_WORD, nullptr);
    noteUnknown(layout, 0, text);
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
                const std::size_t last = takeAllButItsLastPart(text, begin, end, &paragraphs[paragraph].direction);
                if (last != std::string::npos) {
                    resume = last;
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

void ParagraphLayout::layOutInWindows(const std::string& text) {
    std::size_t from = 0;
    bool paragraphStart = true;                      // from starts a paragraph, whose direction its text gives
    PangoDirection direction = PANGO_DIRECTION_LTR;  // else the direction of the paragraph from is in
    // Where the wide words that the last whole window holds end, in order:
    // a window reaches no further than the next of them, so that a word
    // broken costs no more than the text from the word before.
    std::vector<std::size_t> wideEnds;
    std::size_t nextWide = 0;
    std::size_t broken = 0;  // the end of the wide word broken last
    for (;;) {
        std::size_t to = windowEnd(text, from);
        while (nextWide < wideEnds.size() && wideEnds[nextWide] <= std::max(from, broken)) {
            ++nextWide;
        }
        const bool whole = nextWide == wideEnds.size() || wideEnds[nextWide] >= to;
        if (!whole) {
            to = wideEnds[nextWide];
        }
        std::size_t after = to;       // where the next window starts once each line is taken
        bool cut = to < text.size();  // the window ends within a line
        if (!paragraphStart) {
            // A window within a paragraph keeps its direction and ends
            // with it. A separator that starts at the window's end is
            // looked at whole.
            const std::size_t look = std::min(text.size(), to + 4);
            gint delimiter = 0;
            gint nextStart = 0;
            pango_find_paragraph_boundary(text.data() + from, static_cast<gint>(look - from), &delimiter, &nextStart);
            const std::size_t separator = from + static_cast<std::size_t>(delimiter);
            if (separator == from && separator < look) {
                // The paragraph ended with the line before.
                from += static_cast<std::size_t>(nextStart);
                paragraphStart = true;
                continue;
            }
            if (separator <= to && separator < look) {
                to = separator;
                after = from + static_cast<std::size_t>(nextStart);
                cut = false;
            }
        }
        PangoLayout* layout = next(text, from, to, PANGO_WRAP_WORD, paragraphStart ? nullptr : &direction);
        noteUnknown(layout, from, text);
        const int count = pango_layout_get_line_count(layout);
        if (whole) {
            wideEnds.clear();
            nextWide = 0;
            int k = 0;
            for (const GSList* l = pango_layout_get_lines_readonly(layout); l != nullptr; l = l->next, ++k) {
                const auto* line = static_cast<const PangoLayoutLine*>(l->data);
                // The window's end is no word's.
                if (runsOver(line) && !(cut && k == count - 1)) {
                    wideEnds.push_back(from + static_cast<std::size_t>(line->start_index + line->length));
                }
            }
        }
        bool ended = true;  // every line of the window taken
        PangoLayoutIter* iter = pango_layout_get_iter(layout);
        for (int k = 0; k < count; ++k) {
            const PangoLayoutLine* line = pango_layout_iter_get_line_readonly(iter);
            const std::size_t begin = from + static_cast<std::size_t>(line->start_index);
            const std::size_t end = begin + static_cast<std::size_t>(line->length);
            const auto lineDirection = static_cast<PangoDirection>(line->resolved_dir);
            if (runsOver(line)) {
                // Its last part goes on with the text after it.
                const std::size_t last = takeAllButItsLastPart(text, begin, end, &lineDirection);
                if (last != std::string::npos) {
                    broken = end;
                    from = last;
                    paragraphStart = false;
                    direction = lineDirection;
                    ended = false;
                    break;
                }
            }
            if (cut && k == count - 1) {
                // The window's end cut this line short: it is laid out
                // again in the next window. A window that holds less than
                // a line is taken as a line of its own.
                direction = lineDirection;
                ended = false;
                if (k > 0) {
                    from = begin;
                    paragraphStart = line->is_paragraph_start;
                    break;
                }
                add(iter, from);
                from = end;
                paragraphStart = false;
                break;
            }
            add(iter, from);
            pango_layout_iter_next_line(iter);
        }
        pango_layout_iter_free(iter);
        if (ended) {
            if (to == text.size()) {
                return;
            }
            from = after;
            paragraphStart = true;
        }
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
    if (direction == nullptr && !pango_layout_get_auto_dir(l)) {
        // A layout that held part of a paragraph before finds the
        // direction of its text again.
        pango_layout_set_auto_dir(l, TRUE);
        pango_context_set_base_dir(pango_layout_get_context(l), PANGO_DIRECTION_WEAK_LTR);
        pango_layout_context_changed(l);
    }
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
    if (width_ <= 0) {
        return false;
    }
    // The sum of the glyphs' widths, which is the line's logical width, in
    // a type that a long line cannot overflow as Pango's int would.
    std::int64_t width = 0;
    for (const GSList* r = line->runs; r != nullptr; r = r->next) {
        const PangoGlyphString* glyphs = static_cast<const PangoGlyphItem*>(r->data)->glyphs;
        for (int i = 0; i < glyphs->num_glyphs; ++i) {
            width += glyphs->glyphs[i].geometry.width;
        }
    }
    return width > width_;
}

void ParagraphLayout::noteUnknown(PangoLayout* layout, std::size_t offset, const std::string& text) {
    if (pango_layout_get_unknown_glyphs_count(layout) == 0) {
        return;
    }
    for (const GSList* l = pango_layout_get_lines_readonly(layout); l != nullptr; l = l->next) {
        for (const GSList* r = static_cast<const PangoLayoutLine*>(l->data)->runs; r != nullptr; r = r->next) {
            const auto* run = static_cast<const PangoGlyphItem*>(r->data);
            const PangoGlyphString* glyphs = run->glyphs;
            for (int i = 0; i < glyphs->num_glyphs; ++i) {
                const PangoGlyph glyph = glyphs->glyphs[i].glyph;
                if ((glyph & PANGO_GLYPH_UNKNOWN_FLAG) == 0) {
                    continue;
                }
                // The glyph stands for its cluster; Pango's unknown glyph
                // carries the character it lacks, found in the cluster.
                std::size_t at = offset + static_cast<std::size_t>(run->item->offset + glyphs->log_clusters[i]);
                gunichar character = g_utf8_get_char(text.data() + at);
                if (glyph != PANGO_GLYPH_INVALID_INPUT) {
                    character = glyph & ~PANGO_GLYPH_UNKNOWN_FLAG;
                    at = clusterCharacter(
                        text, at, offset + static_cast<std::size_t>(run->item->offset + run->item->length), character);
                }
                if (!unknown_ || at < unknown_->offset) {
                    unknown_ = Unknown{at, character};
                }
            }
        }
    }
}

std::size_t ParagraphLayout::takeAllButItsLastPart(const std::string& text, std::size_t begin, std::size_t end,
                                                   const PangoDirection* direction) {
    PangoLayout* pieces = next(text, begin, breakingEnd(text, end), PANGO_WRAP_CHAR, direction);
    const int parts = pango_layout_get_line_count(pieces);
    if (parts <= 1) return std::string::npos;
    take(pieces, begin, parts - 1);
    return begin + static_cast<std::size_t>(pango_layout_get_line_readonly(pieces, parts - 1)->start_index);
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
