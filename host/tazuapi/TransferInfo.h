/*
 * Serves a case's values through a read-only interface while the host writes the public members
 * directly. The getters hand out references to those members, not copies, so a reference lasts
 * only as long as the object and shows later changes.
 */
#ifndef TAZU_TAZUAPI_TRANSFERINFO_H
#define TAZU_TAZUAPI_TRANSFERINFO_H

#include "tazu/plugin2/iface/ITransferInfo.h"

#include <string>

namespace tazu::host {

// The transmission data of a case; a plain value the host fills.
class TAZU_IFACE_API TransferInfo final : public plugin2::iface::ITransferInfo {
public:
    TransferInfo() = default;
    ~TransferInfo() override = default;

    const std::string& getBezeichnung() const override { return bezeichnung; }
    const std::string& getUebermittlungszeitpunkt() const override { return uebermittlungszeitpunkt; }
    const std::string& getHerstellerId() const override { return herstellerId; }
    const std::string& getTestmerker() const override { return testmerker; }
    const std::string& getHashcode() const override { return hashcode; }
    const std::string& getVersandart() const override { return versandart; }
    bool isSigniert() const override { return signiert; }

    std::string bezeichnung;
    std::string uebermittlungszeitpunkt;
    std::string herstellerId;
    std::string testmerker;
    std::string hashcode;
    std::string versandart;
    // Needs its initializer: the strings start empty by themselves, a bool would start
    // indeterminate.
    bool signiert = false;
};

} // namespace tazu::host

#endif
