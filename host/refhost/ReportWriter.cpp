/*
 * Turns a DocumentResult into indented text lines or into one JSON object. Both forms take the
 * meaning of a code from describeResult. For an absent field the text form prints a dash, an empty
 * string or nothing, while JSON leaves the key out of an entry. A JSON array needs its calls in
 * order: beginJson, one writeJsonDocument per document, then endJson, as writeJson does it. Each
 * document has its own JsonWriter, so only the stream carries the array from one document to the
 * next.
 */
#include "refhost/ReportWriter.h"

#include "pathwalk/ShownName.h"
#include "refhost/JsonWriter.h"

#include <string_view>

namespace tazu::refhost {

namespace {

// Flushed into the stream whenever it holds this much.
constexpr std::size_t kJsonChunk = 1u << 16;

// Tests whether the value is set, not whether it has text: a field set to an empty string is still
// written, which keeps it distinct from one that was never set.
void field(JsonWriter& json, const char* name, const std::optional<std::string>& value) {
    if (value) {
        json.member(name, *value);
    }
}

void writeEntry(JsonWriter& json, const host::Finding& f) {
    json.beginObject();
    json.member("kind", host::findingKindName(f.kind));
    const host::EntryFields& e = f.fields;
    field(json, "ticket", e.ticket);
    if (f.code) {
        json.member("code", *f.code);
        json.member("meaning", describeResult(*f.code));
    }
    field(json, "text", f.text);
    field(json, "fieldPath", e.feldpfad);
    field(json, "firstIndex", e.ersterIndex);
    field(json, "lastIndex", e.letzterIndex);
    field(json, "formLine", e.vordruckZeilennummer);
    // A list that is set but empty gives an empty array; one that is not set gives no key.
    if (e.indexfelder) {
        json.key("indexFields");
        json.beginArray();
        for (const auto& [name, value] : *e.indexfelder) {
            json.beginObject();
            json.member("name", name);
            json.member("value", value);
            json.endObject();
        }
        json.endArray();
    }
    field(json, "usbNumber", e.usb);
    field(json, "privateId", e.privateKennnummer);
    field(json, "ruleId", e.regelId);
    field(json, "messageId", e.meldungsId);
    field(json, "messageText", e.meldungstext);
    if (e.meldungstext) {
        const std::string readable = readableText(*e.meldungstext);
        // Written only when a marker was really replaced, so that a plain message does not appear
        // twice.
        if (readable != *e.meldungstext) {
            json.member("readableText", readable);
        }
    }
    json.endObject();
}

// An empty string gets the dash as well, so that the columns of a text line stay countable.
std::string orDash(const std::optional<std::string>& v) {
    return v && !v->empty() ? *v : "-";
}

// Any number outside 0 to 3 reads as "error", negative ones included.
const char* levelName(int level) {
    switch (level) {
        case 0:
            return "trace";
        case 1:
            return "progress";
        case 2:
            return "note";
        case 3:
            return "warning";
        default:
            return "error";
    }
}

// One field marker without its '$' signs as a readable path.
std::string readablePath(std::string_view marker) {
    std::vector<std::string_view> steps;
    // The marker must not be empty, since its first character is read; readableText passes one
    // that starts with '/'. The bound is inclusive so that the step after a final slash is kept as
    // an empty one. "/A/B" has size 4: a=1 gives "A", a=3 gives "B", and a=5 ends the loop.
    for (std::size_t a = marker[0] == '/' ? 1 : 0; a <= marker.size();) {
        const std::size_t b = std::min(marker.find('/', a), marker.size());
        steps.push_back(marker.substr(a, b - a));
        a = b + 1;
    }
    std::string block;
    std::size_t first = 0;
    // Morvel[1]/DatenTeil[1]/Nutzdatenblock[n]/Nutzdaten[1]/payload...
    if (steps.size() > 4 && steps[0].rfind("Morvel", 0) == 0 && steps[1].rfind("DatenTeil", 0) == 0 &&
        steps[2].rfind("Nutzdatenblock", 0) == 0 && steps[3].rfind("Nutzdaten", 0) == 0) {
        const std::string_view b = steps[2];
        const std::size_t open = b.find('[');
        // The subtraction of 2 drops both brackets. For "Nutzdatenblock[12]" open is 14 and the
        // size 18, so 2 characters from position 15 give "block 12: ". Position 1, or no position
        // at all, adds no prefix.
        if (open != std::string_view::npos && b.compare(open, std::string_view::npos, "[1]") != 0)
            block = "block " + std::string(b.substr(open + 1, b.size() - open - 2)) + ": ";
        // The envelope steps are skipped. The test for more than 4 steps ensures that something is
        // left to show.
        first = 4;
    }
    std::string out = block;
    for (std::size_t i = first; i < steps.size(); ++i) {
        std::string_view step = steps[i];
        // "Feld[1]" becomes "Feld" and "Tag[2]" stays. A step that is only "[1]" is kept, as it
        // would otherwise vanish.
        if (step.size() > 3 && step.compare(step.size() - 3, 3, "[1]") == 0) step.remove_suffix(3);
        if (i > first) out += '/';
        out += step;
    }
    return out;
}

}  // namespace

std::string readableText(const std::string& text) {
    std::string out;
    std::size_t pos = 0;
    for (;;) {
        const std::size_t open = text.find("$/", pos);
        const std::size_t close = open == std::string::npos ? std::string::npos : text.find('$', open + 2);
        // A "$/" with no closing '$' is no marker: the rest of the text is copied unchanged.
        if (close == std::string::npos) {
            out.append(text, pos, std::string::npos);
            return out;
        }
        out.append(text, pos, open - pos);
        // Cuts off both '$' signs but keeps the leading slash. In "a $/X$ b" open is 2 and close
        // is 5, so the marker is "/X" and the search goes on at 6.
        out += readablePath(std::string_view(text).substr(open + 1, close - open - 1));
        pos = close + 1;
    }
}

void ReportWriter::writeText(std::ostream& out, const DocumentResult& doc) {
    out << pathwalk::shownName(doc.file) << ": result " << doc.result;
    const std::string meaning = describeResult(doc.result);
    if (!meaning.empty()) out << " (" << meaning << ")";
    if (!doc.plugin.empty()) out << " [" << pathwalk::shownName(doc.plugin) << "]";
    out << "\n";
    if (!doc.error.empty()) out << "  reason: " << doc.error << "\n";
    for (const SchemaError& e : doc.schemaErrors)
        out << "  schema error, line " << e.line << ", column " << e.column << ": " << e.message << "\n";
    for (const host::LogRecord& line : doc.log) out << "  log " << levelName(line.level) << ": " << line.text << "\n";
    for (const host::Finding& f : doc.findings) {
        const host::EntryFields& e = f.fields;
        out << "  " << host::findingKindName(f.kind) << " " << orDash(e.ticket);
        switch (f.kind) {
            case host::FindingKind::CodedError:
                out << " " << *f.code << ": " << f.text.value_or("");
                break;
            case host::FindingKind::BlockError: {
                out << " " << *f.code;
                const std::string m = describeResult(*f.code);
                if (!m.empty()) out << " (" << m << ")";
                break;
            }
            default:
                out << " " << orDash(e.meldungsId) << " " << orDash(e.feldpfad);
                // One index is enough for the brackets; the other is then left blank, as in
                // "[3,]".
                if (e.ersterIndex || e.letzterIndex)
                    out << "[" << e.ersterIndex.value_or("") << "," << e.letzterIndex.value_or("") << "]";
                out << ": " << readableText(e.meldungstext.value_or(""));
                if (e.regelId) out << " (" << *e.regelId << ")";
        }
        out << "\n";
    }
    // Either value alone brings out the line, with nothing in the place of the other.
    if (doc.empfaengerId || doc.empfaenger)
        out << "  header receiver id " << doc.empfaengerId.value_or("") << ", receiver " << doc.empfaenger.value_or("")
            << "\n";
}

void ReportWriter::writeJsonDocument(std::ostream& out, const DocumentResult& doc, bool first) {
    JsonWriter json;
    // The comma belongs to the array around this object, so it is put in raw, before the object
    // opens.
    if (!first) json.raw(",");
    json.beginObject();
    json.member("file", doc.file);
    json.member("result", doc.result);
    json.member("meaning", describeResult(doc.result));
    if (!doc.error.empty()) {
        json.member("error", doc.error);
    }
    if (!doc.plugin.empty()) {
        json.member("plugin", doc.plugin);
    }
    json.key("schemaErrors");
    json.beginArray();
    for (const SchemaError& e : doc.schemaErrors) {
        json.beginObject();
        json.member("line", static_cast<long long>(e.line));
        json.member("column", static_cast<long long>(e.column));
        json.member("message", e.message);
        json.endObject();
    }
    json.endArray();
    json.key("log");
    json.beginArray();
    for (const host::LogRecord& line : doc.log) {
        json.beginObject();
        json.member("level", line.level);
        json.member("text", line.text);
        json.endObject();
    }
    json.endArray();
    json.key("entries");
    json.beginArray();
    for (const host::Finding& f : doc.findings) {
        writeEntry(json, f);
        // Checked after a complete entry, so the buffer may pass the limit by up to one entry.
        // Schema errors and log lines are gathered before the first check and are held in full
        // until then.
        if (json.text().size() >= kJsonChunk) json.flushTo(out);
    }
    json.endArray();
    json.key("header");
    json.beginObject();
    field(json, "receiverId", doc.empfaengerId);
    field(json, "receiver", doc.empfaenger);
    json.endObject();
    json.endObject();
    // Sends what is left since the last flush; for a small document that is the whole object.
    json.flushTo(out);
}

void ReportWriter::writeJson(std::ostream& out, const std::vector<DocumentResult>& docs) {
    beginJson(out);
    // The first document gets no comma. An empty vector gives "[]" and a line end.
    for (std::size_t i = 0; i < docs.size(); ++i) writeJsonDocument(out, docs[i], i == 0);
    endJson(out);
}

}  // namespace tazu::refhost
