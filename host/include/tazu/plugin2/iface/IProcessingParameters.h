#ifndef TAZU_PLUGIN2_IFACE_IPROCESSINGPARAMETERS_H
#define TAZU_PLUGIN2_IFACE_IPROCESSINGPARAMETERS_H

#include "tazu/plugin2/iface/ITransferHeader.h"
#include "tazu/plugin2/iface/ITransferInfo.h"
#include "tazu/plugin2/iface/IfaceApi.h"

#include <string>
#include <vector>

namespace tazu::plugin2::iface {

// What the host asks for in one case. Host-owned; lives as long as the
// request it belongs to.
class TAZU_IFACE_API IProcessingParameters {
public:
    virtual ITransferHeader& getTransferHeader() const = 0;
    virtual const ITransferInfo& getTransferInfo() const = 0;
    // Footer text of printed pages.
    virtual const std::string& getFusstext() const = 0;
    virtual bool isVorschau() const = 0;
    // Plausibility rules (errors) requested.
    virtual bool isPlausiRequested() const = 0;
    virtual bool isPrintRequested() const = 0;
    virtual bool isSendRequested() const = 0;
    virtual bool isSendAuthenticatedRequested() const = 0;
    // Hint rules requested.
    virtual bool isHinweisRequested() const = 0;
    // Partial validation (first-page fields only).
    virtual bool isTeilvalidierung() const = 0;
    // The requested PDF name; may contain "%t" for the block's ticket.
    virtual const std::string& getPdfFileName() const = 0;
    // True when the PDF name is to be used exactly as given.
    virtual bool isPdfNameOnly() const = 0;
    // The data-type identifier the host chose the plug-in by.
    virtual const std::string& getDatenartId() const = 0;
    virtual bool isTestfall() const = 0;
    // The fields a partial validation is restricted to, as XPaths with a
    // predicate on every step ("/A[1]/B[2]/Feld[1]"); empty when the host
    // names none and the plug-in chooses the fields itself.
    virtual const std::vector<std::string>& getTeilvalidierungsFelder() const;

protected:
    virtual ~IProcessingParameters();
};

} // namespace tazu::plugin2::iface

#endif
