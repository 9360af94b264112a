/*
 * Declares the collector a plug-in reports into and the host reads afterwards. A plug-in asks for
 * an entry, fills it and hands it back as an error or a hint, or reports other errors in a single
 * call. The host then walks the findings or counts them by kind.
 */
#ifndef TAZU_TAZUAPI_RESULTCOLLECTOR_H
#define TAZU_TAZUAPI_RESULTCOLLECTOR_H

#include "tazu/plugin2/iface/IResultCollector.h"
#include "tazuapi/Finding.h"

#include <vector>

namespace tazu::host {

// Keeps every finding of a case in the order it arrived.
class TAZU_IFACE_API ResultCollector final : public plugin2::iface::IResultCollector {
public:
    ResultCollector() = default;
    ~ResultCollector() override = default;

    plugin2::iface::IResultEntry* createEntry() override;
    void addCodedError(const std::string& ticket, int code, const std::string& text) override;
    void addBlockError(const std::string& ticket, int code) override;
    void addFormalError(const std::string& ticket, const std::string& feldpfad, const std::string& letzterIndex,
                        const std::string& ersterIndex, const std::string& vordruckZeilennummer,
                        const std::vector<std::string>& indexfelder, const std::string& usb,
                        const std::string& privateKennnummer, const std::string& regelId,
                        const std::string& meldungsId, const std::string& meldungstext) override;
    // An entry this collector did not make is kept without fields and
    // counted in getForeignEntryCount().
    void addError(const plugin2::iface::IResultEntry& entry) override;
    void addHint(const plugin2::iface::IResultEntry& entry) override;

    // A reference to the live list: a later add may move its elements, and clear() empties it.
    const std::vector<Finding>& getFindings() const { return findings_; }
    // Goes through the whole list on each call.
    std::size_t count(FindingKind kind) const;
    int getForeignEntryCount() const { return foreign_; }
    void clear();

private:
    // Shared by addError and addHint, which differ only in the kind.
    void addEntry(FindingKind kind, const plugin2::iface::IResultEntry& entry);

    std::vector<Finding> findings_;
    int foreign_ = 0;
};

} // namespace tazu::host

#endif
