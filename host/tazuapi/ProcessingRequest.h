#ifndef TAZU_TAZUAPI_PROCESSINGREQUEST_H
#define TAZU_TAZUAPI_PROCESSINGREQUEST_H

#include "tazu/plugin2/iface/IProcessingRequest.h"
#include "tazuapi/ProcessingParameters.h"

#include <cstddef>
#include <memory>
#include <string>
#include <utility>

namespace tazu::host {

// One case: the transfer document, the parameters, and what the plug-in
// hands back (the data list, which the request owns, the DatenTeil range
// and the transformed XML), and what the host's print engine says of a
// print of it that failed. Delete the request before the plug-in that
// made its data list is unloaded.
class TAZU_IFACE_API ProcessingRequest final : public plugin2::iface::IProcessingRequest {
public:
    explicit ProcessingRequest(std::string transferXml);
    ~ProcessingRequest() override;
    ProcessingRequest(const ProcessingRequest&) = delete;
    ProcessingRequest& operator=(const ProcessingRequest&) = delete;

    const std::string& getTransferXml() const override { return transferXml_; }
    plugin2::iface::IProcessingParameters& getParameters() const override { return parameters_; }
    plugin2::iface::INutzdaten* getNutzdaten() const override { return nutzdaten_.get(); }
    void setNutzdaten(plugin2::iface::INutzdaten* nutzdaten) override;
    void getDatenTeil(const char*& start, std::size_t& length) const override;
    // A range outside the transfer document is refused (kept unset): the
    // host reads it later and must not follow a stray pointer.
    void setDatenTeil(const char* start, std::size_t length) override;
    void setTransformedXml(const std::string& xml) override;

    ProcessingParameters& parameters() { return parameters_; }
    const ProcessingParameters& parameters() const { return parameters_; }
    bool hasTransformedXml() const { return transformedSet_; }
    const std::string& getTransformedXml() const { return transformedXml_; }
    // The DatenTeil text as set by the plug-in; empty when unset.
    std::string getDatenTeilText() const;
    // Deletes the data list now.
    void releaseNutzdaten();
    // Why the print engine's last call for this request that failed did
    // not print, as the engine's error line says it; the engine sets it
    // itself, beside the code it answers. Empty while none failed.
    void setPrintFailure(std::string failure) { printFailure_ = std::move(failure); }
    const std::string& getPrintFailure() const { return printFailure_; }

private:
    const std::string transferXml_;
    mutable ProcessingParameters parameters_;
    std::unique_ptr<plugin2::iface::INutzdaten> nutzdaten_;
    const char* datenTeilStart_ = nullptr;
    std::size_t datenTeilLength_ = 0;
    std::string transformedXml_;
    bool transformedSet_ = false;
    std::string printFailure_;
};

} // namespace tazu::host

#endif
