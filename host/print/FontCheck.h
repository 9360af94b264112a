#pragma once

#include <cairo.h>

#include <string>

namespace tazu::print2::engine {

// Whether the fonts of a family resolve, for the context's font map and
// options, to faces that hold the glyphs of plain text, in the normal and
// the bold weight. Without a face at all (a font configuration that names
// no font folder, or a font library that could not open its files) every
// letter would be laid out as an empty box. A character that a face lacks
// is set by whatever font Pango falls back to; one that no font sets is
// found where the pages' texts are laid out (ParagraphLayout::unknown).
//
// Answers an empty text when the fonts resolve, otherwise why they do not,
// naming the font. The context must be valid for the call; nothing of it
// is kept.
std::string unresolvedFont(cairo_t* cr, const char* family);

}  // namespace tazu::print2::engine
