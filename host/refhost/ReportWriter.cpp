#include "refhost/ReportWriter.h"

#include "refhost/JsonWriter.h"

namespace tazu::refhost {

namespace {

void field(JsonWriter& json, const char* name, const std::optional<std::string>& value) {
    if (value) {
        json.key(name);
        json.value(*value);
    }
}

void writeEntry(JsonWriter& json, const host::Finding& f) {
    json.beginObject();
    json.key("kind");
    json.value(host::findingKindName(f.kind));
    const host::EntryFields& e = f.fields;
    field(json, "ticket", e.ticket);
    if (f.code) {
        json.key("code");
        json.value(*f.code);
    }
    field(json, "text", f.text);
    field(json, "feldpfad", e.feldpfad);
    field(json, "ersterIndex", e.ersterIndex);
    field(json, "letzterIndex", e.letzterIndex);
    field(json, "vordruckZeilennummer", e.vordruckZeilennummer);
    if (e.indexfelder) {
        json.key("indexfelder");
        json.beginArray();
        for (const auto& [name, value] : *e.indexfelder) {
            json.beginObject();
            json.key("name");
            json.value(name);
            json.key("value");
            json.value(value);
            json.endObject();
        }
        json.endArray();
    }
    field(json, "usb", e.usb);
    field(json, "privateKennnummer", e.privateKennnummer);
    field(json, "regelId", e.regelId);
    field(json, "meldungsId", e.meldungsId);
    field(json, "meldungstext", e.meldungstext);
    json.endObject();
}

std::string orDash(const std::optional<std::string>& v) {
    return v && !v->empty() ? *v : "-";
}

} // namespace

void ReportWriter::writeText(std::ostream& out, const DocumentResult& doc) {
    out << doc.file << ": result " << doc.result;
    const std::string meaning = describeResult(doc.result);
    if (!meaning.empty())
        out << " (" << meaning << ")";
    if (!doc.plugin.empty())
        out << " [" << doc.plugin << "]";
    out << "\n";
    for (const host::Finding& f : doc.findings) {
        const host::EntryFields& e = f.fields;
        out << "  " << host::findingKindName(f.kind);
        switch (f.kind) {
        case host::FindingKind::CodedError:
            out << " " << orDash(e.ticket) << " " << *f.code << ": " << f.text.value_or("");
            break;
        case host::FindingKind::BlockError:
            out << " " << orDash(e.ticket) << " " << *f.code;
            break;
        default:
            out << " " << orDash(e.meldungsId) << " " << orDash(e.feldpfad);
            if (e.ersterIndex || e.letzterIndex)
                out << "[" << e.ersterIndex.value_or("") << "," << e.letzterIndex.value_or("") << "]";
            out << ": " << e.meldungstext.value_or("");
            if (e.regelId)
                out << " (" << *e.regelId << ")";
        }
        out << "\n";
    }
    if (doc.empfaengerId || doc.empfaenger)
        out << "  header empfaengerId=" << doc.empfaengerId.value_or("") << " empfaenger="
            << doc.empfaenger.value_or("") << "\n";
}

void ReportWriter::writeJson(std::ostream& out, const std::vector<DocumentResult>& docs) {
    JsonWriter json;
    json.beginArray();
    for (const DocumentResult& doc : docs) {
        json.beginObject();
        json.key("file");
        json.value(doc.file);
        json.key("result");
        json.value(doc.result);
        if (!doc.error.empty()) {
            json.key("error");
            json.value(doc.error);
        }
        if (!doc.plugin.empty()) {
            json.key("plugin");
            json.value(doc.plugin);
        }
        json.key("entries");
        json.beginArray();
        for (const host::Finding& f : doc.findings)
            writeEntry(json, f);
        json.endArray();
        json.key("header");
        json.beginObject();
        field(json, "empfaengerId", doc.empfaengerId);
        field(json, "empfaenger", doc.empfaenger);
        json.endObject();
        json.endObject();
    }
    json.endArray();
    out << json.text() << "\n";
}

} // namespace tazu::refhost
