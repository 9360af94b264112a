/*
 * Derives the extra attributes of a template field from the field's format description and renders
 * them as text for insertion into a tag. The format code says which parameter type stands behind
 * the untyped pointer, so it is compared before each cast.
 */
#include "tazuixo2/print/templates/TemplateFieldAttributes.h"

#include "ruleruntime/formats/FormatParameter.h"
#include "ruleruntime/meta/MetaRows.h"

namespace tazu::ixo2 {

namespace mr = morvelrules_48_0;

namespace {

// The yes/no formatter compares the value with "jaWert": a format that
// writes yes as "true" needs "true" there, one that writes it as "1"
// needs "1".
const char* yesValueOf(const mr::FeldBeschreibung& feld) {
    // A field may carry a format code without parameters; null ends the lookup before a cast
    // result is dereferenced.
    if (feld.formatParameter == nullptr) return nullptr;
    if (feld.formatCode == mr::FormatCodeVon<mr::JaParameter>::code) {
        return static_cast<const mr::JaParameter*>(feld.formatParameter)->WertWahr;
    }
    if (feld.formatCode == mr::FormatCodeVon<mr::JaNeinParameter>::code) {
        return static_cast<const mr::JaNeinParameter*>(feld.formatParameter)->WertWahr;
    }
    return nullptr;
}

// True for an enumeration whose display text list has at least one entry. A null first entry marks
// an empty list and counts as no texts.
bool hasDisplayTexts(const mr::FeldBeschreibung& feld) {
    if (feld.formatParameter == nullptr || feld.formatCode != mr::FormatCodeVon<mr::EnumerationParameter>::code) {
        return false;
    }
    const auto* parameter = static_cast<const mr::EnumerationParameter*>(feld.formatParameter);
    return parameter->oberflaechenwerte != nullptr && parameter->oberflaechenwerte[0] != nullptr;
}

}  // namespace

std::string xmlAttributeValue(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    // One pass over the input, so the ampersands of inserted entities are not escaped again. UTF-8
    // text passes through intact, because its multi-byte sequences contain no ASCII bytes.
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::vector<TemplateFieldAttribute> templateFieldAttributes(const mr::FeldBeschreibung& feld) {
    std::vector<TemplateFieldAttribute> out;
    // Tests the pointer and not the text: a yes value that is an empty string would still give a
    // jaWert attribute.
    if (const char* yes = yesValueOf(feld)) {
        out.push_back({"jaWert", yes});
    }
    if (hasDisplayTexts(feld)) {
        out.push_back({"oberflaechenwertDrucken", "ja"});
    }
    return out;
}

// The leading blank of each attribute lets the result be put directly behind the existing text of
// a tag; an empty list gives an empty string.
std::string attributeText(const std::vector<TemplateFieldAttribute>& attributes) {
    std::string out;
    for (const TemplateFieldAttribute& a : attributes) {
        out += " " + a.name + "=\"" + xmlAttributeValue(a.value) + "\"";
    }
    return out;
}

}  // namespace tazu::ixo2
