#pragma once

#include "TemplateNode.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace tazu::print2::engine {

// How deep references to format templates nest while a template is
// rendered: the forms' references are the first level.
constexpr int kMaxTemplateReferenceDepth = 32;

// How many elements the references of a template may bring into its forms
// once each is inlined. A reference copies its format template, and a
// format template that refers to the next one twice doubles what the
// forms print with each link of the chain; the stock templates bring in a
// few dozen elements. Data repeat blocks besides, which this leaves alone.
constexpr std::uint64_t kMaxTemplateExpansion = 100000;

// Counts the elements a template's references bring into its forms, every
// reference inlined, before anything is rendered: each format template is
// counted once for each depth of reference it is met at, so that the count
// takes time in step with the template's text, however much it expands
// to. A conditional counts as the largest of its alternatives; references
// deeper than kMaxTemplateReferenceDepth, and those to a format template
// that does not exist, count nothing, the renderer refuses them where it
// meets them. Counts stop at kMaxTemplateExpansion + 1.
//
// templates and the nodes handed in are the caller's and must outlive the
// object.
class TemplateExpansion {
public:
    using Templates = std::map<std::string, const TemplateNode*>;

    explicit TemplateExpansion(const Templates& templates) : templates_(templates) {}

    // The elements the references in the forms of laufdaten bring in.
    std::uint64_t ofForms(const TemplateNode& laufdaten);

    // Where the elements brought into the forms pass kMaxTemplateExpansion,
    // counted in the order they print: the reference whose format template
    // holds the element beyond the bound, as "2. Verweis auf 'b' in der
    // Formatvorlage 'a'"; empty where they stay within the bound.
    std::string referenceBeyondBound(const TemplateNode& laufdaten);

private:
    // What the elements below parent bring in, each counting weight: 1 in
    // a format template, 0 in the forms themselves, whose own elements are
    // not brought in. alternatives: parent is a conditional, which counts
    // as the largest of its alternatives. depth is that of the references
    // that brought parent in.
    std::uint64_t below(const TemplateNode& parent, bool alternatives, int depth, std::uint64_t weight);
    // What the format template name brings in at depth.
    std::uint64_t reference(const std::string& name, int depth);
    std::uint64_t form(const TemplateNode& vordruck);

    const Templates& templates_;
    std::map<std::pair<const TemplateNode*, int>, std::uint64_t> references_;
    // What conditionals and their alternatives hold below them, their own
    // elements aside, where the walk for the place beyond the bound asks
    // for it again.
    std::map<std::pair<const TemplateNode*, int>, std::uint64_t> alternatives_;
};

}  // namespace tazu::print2::engine
