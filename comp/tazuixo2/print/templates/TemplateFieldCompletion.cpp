/*
 * Scans a template for `feld` tags and inserts the attributes their fields still lack, copying
 * everything else byte for byte. The field tables are first indexed by path. For each tag, its
 * present attributes are read, its id is looked up and the missing ones are rendered as text. This
 * is a light scan and not an XML parse, so malformed markup ends the scan and the rest is copied
 * as it stands.
 */
#include "tazuixo2/print/templates/TemplateFieldCompletion.h"

#include <map>
#include <vector>

#include "tazuixo2/print/templates/TemplateFieldAttributes.h"

namespace tazu::ixo2 {

namespace mr = morvelrules_48_0;

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The end of the tag that opens at `begin` (the position of its '>'),
// quoted attribute values skipped; npos when the text ends first.
std::size_t tagEnd(const std::string& text, std::size_t begin) {
    // Holds the quote character that opened the current value, or '\0' outside one. The other kind
    // of quote and a '>' inside the value are thus ignored.
    char quote = '\0';
    for (std::size_t i = begin; i < text.size(); ++i) {
        const char c = text[i];
        if (quote != '\0') {
            if (c == quote) quote = '\0';
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return i;
        }
    }
    return std::string::npos;
}

// The attributes of a tag's text (from after its name to before its end),
// as written: entities are not resolved, field paths hold none.
std::map<std::string, std::string> attributesOf(const std::string& tag) {
    std::map<std::string, std::string> out;
    std::size_t i = 0;
    while (i < tag.size()) {
        while (i < tag.size() && isBlank(tag[i])) ++i;
        const std::size_t nameBegin = i;
        while (i < tag.size() && tag[i] != '=' && !isBlank(tag[i])) ++i;
        const std::string name = tag.substr(nameBegin, i - nameBegin);
        while (i < tag.size() && isBlank(tag[i])) ++i;
        // A name without '=' ends the reading; the attributes found so far are still returned.
        if (i >= tag.size() || tag[i] != '=') break;
        ++i;
        while (i < tag.size() && isBlank(tag[i])) ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) break;
        const char quote = tag[i++];
        const std::size_t valueEnd = tag.find(quote, i);
        if (valueEnd == std::string::npos) break;
        // If a name occurs twice, the later value wins.
        out[name] = tag.substr(i, valueEnd - i);
        i = valueEnd + 1;
    }
    return out;
}

// Looks up field descriptions by path across several tables. It stores pointers into the tables,
// which must therefore outlive the index.
class FieldIndex {
public:
    explicit FieldIndex(const mr::FeldBeschreibung* const* tabellen) {
        // A null pointer ends the list of tables, and a null pfadName ends a table. A null list
        // gives an empty index.
        for (const mr::FeldBeschreibung* const* table = tabellen; table != nullptr && *table != nullptr; ++table) {
            for (const mr::FeldBeschreibung* f = *table; f->pfadName != nullptr; ++f) {
                // emplace keeps an existing entry, so for a path that occurs twice the first table
                // row wins.
                byPath_.emplace(f->pfadName, f);
            }
        }
    }

    const mr::FeldBeschreibung* find(const std::string& path) const {
        const auto it = byPath_.find(path);
        return it != byPath_.end() ? it->second : nullptr;
    }

private:
    std::map<std::string, const mr::FeldBeschreibung*> byPath_;
};

// The attributes to add to the `feld` tag whose text after the name is
// `tag`.
std::string missingAttributes(const std::string& tag, const FieldIndex& fields) {
    const std::map<std::string, std::string> present = attributesOf(tag);
    const auto id = present.find("id");
    const mr::FeldBeschreibung* feld = id != present.end() ? fields.find(id->second) : nullptr;
    if (feld == nullptr) return {};
    std::vector<TemplateFieldAttribute> missing;
    for (TemplateFieldAttribute& a : templateFieldAttributes(*feld)) {
        // Compared by name alone: an attribute written by hand blocks the derived one even if the
        // values differ.
        if (present.count(a.name) == 0) missing.push_back(std::move(a));
    }
    return attributeText(missing);
}

}  // namespace

std::string completeTemplateFields(const std::string& vorlage, const mr::FeldBeschreibung* const* feldTabellen) {
    static const std::string kFeld = "<feld";
    static const std::string kCommentBegin = "<!--";
    static const std::string kCommentEnd = "-->";
    const FieldIndex fields(feldTabellen);
    std::string out;
    out.reserve(vorlage.size() + vorlage.size() / 8);
    // Everything before `done` has been copied to `out`; text is copied when a tag's insertion
    // point is reached, and the remainder after the loop.
    std::size_t done = 0;
    for (std::size_t at = vorlage.find('<'); at != std::string::npos; at = vorlage.find('<', at + 1)) {
        if (vorlage.compare(at, kCommentBegin.size(), kCommentBegin) == 0) {
            const std::size_t end = vorlage.find(kCommentEnd, at + kCommentBegin.size());
            if (end == std::string::npos) break;
            // Continuing from the comment's end keeps `feld` tags inside comments from being
            // completed.
            at = end;
            continue;
        }
        const std::size_t nameEnd = at + kFeld.size();
        // The character after the name must end it, otherwise a longer name such as "<feldgruppe"
        // would match.
        if (vorlage.compare(at, kFeld.size(), kFeld) != 0 || nameEnd >= vorlage.size() ||
            !(isBlank(vorlage[nameEnd]) || vorlage[nameEnd] == '/' || vorlage[nameEnd] == '>')) {
            continue;
        }
        const std::size_t end = tagEnd(vorlage, nameEnd);
        if (end == std::string::npos) break;
        // The new attributes go before "/>" or ">".
        const std::size_t insertAt = end > nameEnd && vorlage[end - 1] == '/' ? end - 1 : end;
        // For `<feld id="/A"/>` at position 0, nameEnd is 5, end is 14 and insertAt is 13, so the
        // text examined is ` id="/A"` and additions land before the slash.
        const std::string added = missingAttributes(vorlage.substr(nameEnd, insertAt - nameEnd), fields);
        out.append(vorlage, done, insertAt - done);
        out += added;
        done = insertAt;
        at = end;
    }
    // Copies what follows the last insertion point. It also covers the early exits from the loop
    // and a template without any `feld` tag, which comes back unchanged.
    out.append(vorlage, done, std::string::npos);
    return out;
}

}  // namespace tazu::ixo2
