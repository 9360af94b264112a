#ifndef TAZU_TAZUAPI_TRANSFERHEADER_H
#define TAZU_TAZUAPI_TRANSFERHEADER_H

#include "tazu/plugin2/iface/ITransferHeader.h"

#include <string>

namespace tazu::host {

// The receiver of a case's transfer header; remembers which values a
// plug-in set, so that the host reports only those.
class TAZU_IFACE_API TransferHeader final : public plugin2::iface::ITransferHeader {
public:
    TransferHeader() = default;
    ~TransferHeader() override = default;

    void setEmpfaengerId(const std::string& id) override;
    void setEmpfaenger(const std::string& empfaenger) override;
    const std::string& getEmpfaengerId() const override { return empfaengerId_; }
    const std::string& getEmpfaenger() const override { return empfaenger_; }

    bool isEmpfaengerIdSet() const { return empfaengerIdSet_; }
    bool isEmpfaengerSet() const { return empfaengerSet_; }

private:
    std::string empfaengerId_;
    std::string empfaenger_;
    bool empfaengerIdSet_ = false;
    bool empfaengerSet_ = false;
};

} // namespace tazu::host

#endif
