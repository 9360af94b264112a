#ifndef TAZU_TAZUAPI_PROCESSINGPARAMETERS_H
#define TAZU_TAZUAPI_PROCESSINGPARAMETERS_H

#include "tazu/plugin2/iface/IProcessingParameters.h"
#include "tazuapi/TransferHeader.h"
#include "tazuapi/TransferInfo.h"

#include <string>
#include <vector>

namespace tazu::host {

// What the host asks for in one case; a plain value the host fills.
class TAZU_IFACE_API ProcessingParameters final : public plugin2::iface::IProcessingParameters {
public:
    ProcessingParameters() = default;
    ~ProcessingParameters() override = default;

    plugin2::iface::ITransferHeader& getTransferHeader() const override { return transferHeader; }
    const plugin2::iface::ITransferInfo& getTransferInfo() const override { return transferInfo; }
    const std::string& getFusstext() const override { return fusstext; }
    bool isVorschau() const override { return vorschau; }
    bool isPlausiRequested() const override { return plausiRequested; }
    bool isPrintRequested() const override { return printRequested; }
    bool isSendRequested() const override { return sendRequested; }
    bool isSendAuthenticatedRequested() const override { return sendAuthenticatedRequested; }
    bool isHinweisRequested() const override { return hinweisRequested; }
    bool isTeilvalidierung() const override { return teilvalidierung; }
    const std::string& getPdfFileName() const override { return pdfFileName; }
    bool isPdfNameOnly() const override { return pdfNameOnly; }
    const std::string& getDatenartId() const override { return datenartId; }
    bool isTestfall() const override { return testfall; }
    const std::vector<std::string>& getTeilvalidierungsFelder() const override { return teilvalidierungsFelder; }

    // The plug-ins write the receiver through a const parameters object.
    mutable TransferHeader transferHeader;
    TransferInfo transferInfo;
    std::string fusstext;
    bool vorschau = false;
    bool plausiRequested = true;
    bool printRequested = false;
    bool sendRequested = false;
    bool sendAuthenticatedRequested = false;
    bool hinweisRequested = false;
    bool teilvalidierung = false;
    std::string pdfFileName;
    bool pdfNameOnly = false;
    std::string datenartId;
    bool testfall = false;
    std::vector<std::string> teilvalidierungsFelder;
};

} // namespace tazu::host

#endif
