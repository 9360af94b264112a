#include "PdfPageWriter.h"

#include "tazuapi/ReplaceFile.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <memory>

namespace tazu::print2::engine {

namespace {

constexpr double kPageWidth = 595.28;  // A4 in points
constexpr double kPageHeight = 841.89;
constexpr double kMargin = 56.0;
constexpr double kIndent = 14.0;
constexpr char kFont[] = "DejaVu Sans";

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};

double fontSize(PageLine::Style style) {
    switch (style) {
    case PageLine::Style::Title: return 15.0;
    case PageLine::Style::Heading: return 12.0;
    case PageLine::Style::Note: return 8.5;
    default: return 10.0;
    }
}

// Length of the UTF-8 sequence that starts with byte c.
std::size_t sequenceLength(unsigned char c) {
    if (c >= 0xF0) return 4;
    if (c >= 0xE0) return 3;
    if (c >= 0xC0) return 2;
    return 1;
}

double widthOf(cairo_t* cr, const std::string& text) {
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    return extents.x_advance;
}

// Breaks text into pieces no wider than maxWidth, at blanks where possible,
// inside over-long words otherwise (never inside a UTF-8 sequence).
std::vector<std::string> wrap(cairo_t* cr, const std::string& text, double maxWidth) {
    std::vector<std::string> lines;
    std::string current;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t end = text.find(' ', pos);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string word = text.substr(pos, end - pos);
        std::string candidate = current.empty() ? word : current + " " + word;
        if (widthOf(cr, candidate) <= maxWidth || (current.empty() && word.empty())) {
            current = std::move(candidate);
        } else {
            if (!current.empty()) {
                lines.push_back(current);
                current.clear();
            }
            // A word wider than the line is cut at character boundaries.
            while (widthOf(cr, word) > maxWidth && word.size() > 1) {
                std::size_t cut = 0;
                std::size_t next = 0;
                while (next < word.size()) {
                    const std::size_t step = sequenceLength(static_cast<unsigned char>(word[next]));
                    if (widthOf(cr, word.substr(0, next + step)) > maxWidth && next > 0) {
                        break;
                    }
                    next += step;
                    cut = next;
                }
                if (cut == 0 || cut >= word.size()) {
                    break;
                }
                lines.push_back(word.substr(0, cut));
                word.erase(0, cut);
            }
            current = std::move(word);
        }
        pos = end + 1;
    }
    lines.push_back(current);
    return lines;
}

} // namespace

bool PdfPageWriter::write(const std::string& fileName, const std::vector<Page>& pages, std::string& error) {
    // A PDF that cannot be finished leaves the old file in place.
    bool rendered = false;
    const bool ok = host::replaceFile(
        fileName,
        [&](const std::string& temporary, std::string& why) { return rendered = render(temporary, pages, why); },
        error);
    if (!ok && !rendered && error.rfind("PDF-Datei", 0) != 0)
        error = "PDF-Datei kann nicht angelegt werden: " + error;
    else if (!ok && rendered)
        error = "PDF-Datei kann nicht geschrieben werden: " + error;
    return ok;
}

bool PdfPageWriter::render(const std::string& fileName, const std::vector<Page>& pages, std::string& error) {
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(
        cairo_pdf_surface_create(fileName.c_str(), kPageWidth, kPageHeight));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        error = std::string("PDF-Datei kann nicht angelegt werden: ") +
                cairo_status_to_string(cairo_surface_status(surface.get()));
        return false;
    }
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "tazuprint");
    std::unique_ptr<cairo_t, ContextDeleter> cr(cairo_create(surface.get()));
    cairo_set_source_rgb(cr.get(), 0, 0, 0);

    int sheet = 0;
    double y = 0;
    auto startSheet = [&] {
        if (sheet > 0) {
            cairo_show_page(cr.get());
        }
        ++sheet;
        y = kMargin;
        cairo_select_font_face(cr.get(), kFont, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr.get(), 8.0);
        const std::string footer = "Seite " + std::to_string(sheet);
        cairo_move_to(cr.get(), kPageWidth - kMargin - widthOf(cr.get(), footer), kPageHeight - kMargin / 2);
        cairo_show_text(cr.get(), footer.c_str());
    };

    const std::vector<Page> none{Page{}};
    for (const Page& page : pages.empty() ? none : pages) {
        startSheet();
        for (const PageLine& line : page) {
            const double size = fontSize(line.style);
            const bool bold = line.style == PageLine::Style::Title || line.style == PageLine::Style::Heading;
            cairo_select_font_face(cr.get(), kFont, CAIRO_FONT_SLANT_NORMAL,
                                   bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
            cairo_set_font_size(cr.get(), size);
            const double left = kMargin + kIndent * line.indent;
            const double lineHeight = size * 1.35;
            if (bold && y > kMargin) {
                y += lineHeight * 0.4;
            }
            for (const std::string& piece : wrap(cr.get(), line.text, kPageWidth - kMargin - left)) {
                if (y + lineHeight > kPageHeight - kMargin) {
                    startSheet();
                    cairo_select_font_face(cr.get(), kFont, CAIRO_FONT_SLANT_NORMAL,
                                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
                    cairo_set_font_size(cr.get(), size);
                }
                y += lineHeight;
                cairo_move_to(cr.get(), left, y);
                cairo_show_text(cr.get(), piece.c_str());
            }
        }
    }
    cairo_show_page(cr.get());
    cr.reset();
    cairo_surface_finish(surface.get());
    const cairo_status_t status = cairo_surface_status(surface.get());
    if (status != CAIRO_STATUS_SUCCESS) {
        error = std::string("PDF-Datei kann nicht geschrieben werden: ") + cairo_status_to_string(status);
        return false;
    }
    return true;
}

} // namespace tazu::print2::engine
