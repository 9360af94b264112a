#include "FontCheck.h"

#include <glib-object.h>
#include <pango/pangocairo.h>

#include <memory>
#include <utility>

namespace tazu::print2::engine {

namespace {

// Letters and digits every face of a Latin font holds: a face that lacks
// one of them holds nothing it could set.
constexpr char kProbe[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

struct ObjectDeleter {
    void operator()(gpointer object) const { g_object_unref(object); }
};
struct DescriptionDeleter {
    void operator()(PangoFontDescription* d) const { pango_font_description_free(d); }
};

std::string fontName(const char* family, bool bold) {
    return std::string(family) + (bold ? " Bold" : "");
}

}  // namespace

std::string unresolvedFont(cairo_t* cr, const char* family) {
    // At the sizes of a field's line and of a heading: the fonts loaded
    // here are those that the pages' texts then find loaded.
    for (const auto& [bold, size] : {std::pair<bool, double>{false, 9.5}, std::pair<bool, double>{true, 11.0}}) {
        const std::unique_ptr<PangoFontDescription, DescriptionDeleter> description(pango_font_description_new());
        pango_font_description_set_family(description.get(), family);
        pango_font_description_set_weight(description.get(), bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        pango_font_description_set_size(description.get(), static_cast<gint>(size * PANGO_SCALE));
        // A layout of the context, as the pages' texts are laid out: the
        // same font map, the same options.
        const std::unique_ptr<PangoLayout, ObjectDeleter> layout(pango_cairo_create_layout(cr));
        PangoContext* context = pango_layout_get_context(layout.get());
        const std::unique_ptr<PangoFont, ObjectDeleter> font(
            pango_font_map_load_font(pango_context_get_font_map(context), context, description.get()));
        if (!font) {
            return "no font face found for '" + fontName(family, bold) + "'";
        }
        // A face whose file could not be read maps every character to
        // nothing; Pango counts those as unknown glyphs.
        pango_layout_set_font_description(layout.get(), description.get());
        pango_layout_set_text(layout.get(), kProbe, -1);
        if (pango_layout_get_unknown_glyphs_count(layout.get()) != 0) {
            return "the font face of '" + fontName(family, bold) + "' has no glyphs for plain text";
        }
    }
    return std::string();
}

}  // namespace tazu::print2::engine
