#ifndef TAZU_PRINT2_IPRINTENGINE_H
#define TAZU_PRINT2_IPRINTENGINE_H

#include "tazu/print2/IPrintDaten.h"
#include "tazu/print2/ObjectFactory.h"
#include "tazu/print2/PrintApi.h"

#include <string>
#include <utility>
#include <vector>

namespace tazu::plugin2::iface {
class IProcessingRequest;
}

namespace tazu::print2 {

// The plug-in's settings list as key/value pairs.
using PrintSettings = std::vector<std::pair<std::string, std::string>>;

// The host's print engine: renders a template over one data block into
// the PDF the view names, calling back into the registered classes.
class TAZU_PRINT_API IPrintEngine {
public:
    virtual ~IPrintEngine() = default;

    // 0 when the PDF is written, else a code the caller passes on. May
    // throw a standard exception (a print class's PrintException among them).
    virtual int createPdf(plugin2::iface::IProcessingRequest& request, plugin2::iface::IPrintDaten& daten,
                          ObjectFactory& factory, const PrintSettings& settings, const std::string& templateText,
                          bool severalBlocks, int reserved1, int reserved2) = 0;
};

} // namespace tazu::print2

#endif
