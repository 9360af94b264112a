#ifndef TAZU_TAZUAPI_RESULTENTRY_H
#define TAZU_TAZUAPI_RESULTENTRY_H

#include "tazu/plugin2/iface/IResultEntry.h"

#include <optional>
#include <string>

namespace tazu::host {

// The fields of one finding; a field the plug-in did not set stays empty
// (not present), which is different from an empty text.
struct TAZU_IFACE_API EntryFields {
    std::optional<std::string> ticket;
    std::optional<std::string> feldpfad;
    std::optional<std::string> letzterIndex;
    std::optional<std::string> ersterIndex;
    std::optional<std::string> vordruckZeilennummer;
    std::optional<plugin2::iface::Indexfelder> indexfelder;
    std::optional<std::string> usb;
    std::optional<std::string> privateKennnummer;
    std::optional<std::string> regelId;
    std::optional<std::string> meldungsId;
    std::optional<std::string> meldungstext;
};

// The entry the result collector hands out.
class TAZU_IFACE_API ResultEntry final : public plugin2::iface::IResultEntry {
public:
    ResultEntry();
    ~ResultEntry() override;
    ResultEntry(const ResultEntry&) = delete;
    ResultEntry& operator=(const ResultEntry&) = delete;

    void setTicket(const std::string& v) override { fields_.ticket = v; }
    void setFeldpfad(const std::string& v) override { fields_.feldpfad = v; }
    void setLetzterIndex(const std::string& v) override { fields_.letzterIndex = v; }
    void setErsterIndex(const std::string& v) override { fields_.ersterIndex = v; }
    void setVordruckZeilennummer(const std::string& v) override { fields_.vordruckZeilennummer = v; }
    void setIndexfelder(const plugin2::iface::Indexfelder& v) override { fields_.indexfelder = v; }
    void setUsb(const std::string& v) override { fields_.usb = v; }
    void setPrivateKennnummer(const std::string& v) override { fields_.privateKennnummer = v; }
    void setRegelId(const std::string& v) override { fields_.regelId = v; }
    void setMeldungsId(const std::string& v) override { fields_.meldungsId = v; }
    void setMeldungstext(const std::string& v) override { fields_.meldungstext = v; }

    const EntryFields& fields() const { return fields_; }

    // Entries alive now: a plug-in must delete every entry it asked for.
    static long liveCount();

private:
    EntryFields fields_;
};

} // namespace tazu::host

#endif
