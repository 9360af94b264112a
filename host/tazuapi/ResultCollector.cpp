/*
 * Turns each report of a plug-in into a Finding and appends it to one list. Coded, block and
 * formal errors arrive as plain arguments and are built here; errors and hints arrive as entries
 * that createEntry made and the caller filled, and both go through addEntry.
 */
#include "tazuapi/ResultCollector.h"

#include <algorithm>

namespace tazu::host {

namespace {

// The plain arguments cannot say "not set", so an empty text is taken as a field that is not
// present.
std::optional<std::string> unlessEmpty(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

} // namespace

plugin2::iface::IResultEntry* ResultCollector::createEntry() {
    // The caller gets ownership; the collector keeps no pointer to the entry.
    return new ResultEntry();
}

void ResultCollector::addCodedError(const std::string& ticket, int code, const std::string& text) {
    Finding f;
    f.kind = FindingKind::CodedError;
    // The ticket skips unlessEmpty: an empty one counts as present.
    f.fields.ticket = ticket;
    f.code = code;
    f.text = text;
    findings_.push_back(std::move(f));
}

void ResultCollector::addBlockError(const std::string& ticket, int code) {
    Finding f;
    f.kind = FindingKind::BlockError;
    f.fields.ticket = ticket;
    f.code = code;
    findings_.push_back(std::move(f));
}

void ResultCollector::addFormalError(const std::string& ticket, const std::string& feldpfad,
                                     const std::string& letzterIndex, const std::string& ersterIndex,
                                     const std::string& vordruckZeilennummer,
                                     const std::vector<std::string>& indexfelder, const std::string& usb,
                                     const std::string& privateKennnummer, const std::string& regelId,
                                     const std::string& meldungsId, const std::string& meldungstext) {
    Finding f;
    f.kind = FindingKind::FormalError;
    f.fields.ticket = ticket;
    f.fields.feldpfad = unlessEmpty(feldpfad);
    f.fields.letzterIndex = unlessEmpty(letzterIndex);
    f.fields.ersterIndex = unlessEmpty(ersterIndex);
    f.fields.vordruckZeilennummer = unlessEmpty(vordruckZeilennummer);
    if (!indexfelder.empty()) {
        plugin2::iface::Indexfelder pairs;
        for (const std::string& item : indexfelder) {
            // Split at the first '=' only: "a=b=c" gives the pair "a" and "b=c", and "a" alone
            // gives "a" with an empty text.
            const auto eq = item.find('=');
            if (eq == std::string::npos)
                pairs.emplace_back(item, std::string());
            else
                pairs.emplace_back(item.substr(0, eq), item.substr(eq + 1));
        }
        f.fields.indexfelder = std::move(pairs);
    }
    f.fields.usb = unlessEmpty(usb);
    f.fields.privateKennnummer = unlessEmpty(privateKennnummer);
    f.fields.regelId = unlessEmpty(regelId);
    f.fields.meldungsId = unlessEmpty(meldungsId);
    f.fields.meldungstext = unlessEmpty(meldungstext);
    findings_.push_back(std::move(f));
}

void ResultCollector::addError(const plugin2::iface::IResultEntry& entry) {
    addEntry(FindingKind::Error, entry);
}

void ResultCollector::addHint(const plugin2::iface::IResultEntry& entry) {
    addEntry(FindingKind::Hint, entry);
}

void ResultCollector::addEntry(FindingKind kind, const plugin2::iface::IResultEntry& entry) {
    Finding f;
    f.kind = kind;
    // Only a ResultEntry has fields to read back. They are copied, so the caller may delete the
    // entry after the call.
    if (const auto* own = dynamic_cast<const ResultEntry*>(&entry))
        f.fields = own->fields();
    else
        ++foreign_;
    // A foreign entry is still appended, so count() includes it under its kind.
    findings_.push_back(std::move(f));
}

std::size_t ResultCollector::count(FindingKind kind) const {
    return static_cast<std::size_t>(
        std::count_if(findings_.begin(), findings_.end(), [kind](const Finding& f) { return f.kind == kind; }));
}

void ResultCollector::clear() {
    findings_.clear();
    // The foreign count belongs to the findings just dropped and must be reset with them.
    foreign_ = 0;
}

} // namespace tazu::host
