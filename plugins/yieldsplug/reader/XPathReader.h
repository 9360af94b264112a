#ifndef TAZU_IXO2_XPATHREADER_H
#define TAZU_IXO2_XPATHREADER_H

#include <cstdint>
#include <string>

#include "reader/XPathMapping.h"

namespace tazu::plugin2::iface {
class IHostContext;
class IProcessingRequest;
}  // namespace tazu::plugin2::iface

namespace tazu::ixo2 {

class IXONutzdatenListe;

// The payload reader of the payloads without an A12 model: parses the
// whole transfer document once and builds the request's data list itself,
// one IxoMappedDaten per Nutzdatenblock, every value under the field
// identifier the mapping gives its XPath (or under the XPath itself). Made
// on the caller's stack for one load; the host context is borrowed.
// Nothing it raises leaves readMorvelData: every failure is a result code.
class XPathReader {
public:
    XPathReader(plugin2::iface::IHostContext* context, bool mehrereBloecke)
        : context(context), mehrereBloecke(mehrereBloecke) {}

    // Loads the request's transfer document: 0, or the code of the read
    // (610301006 unreadable, 610301109 two Nutzdaten in a block, 610301110
    // a second block where one is allowed, 610001001 no memory). The
    // request owns the new data list also when reading fails.
    int readMorvelData(plugin2::iface::IProcessingRequest& request, const XPathMapping& mapping);
    // The parse alone: fills the list and the data-part offsets.
    int readXml(IXONutzdatenListe& liste, const XPathMapping& mapping, const std::string& text);

    std::int64_t getDatenTeilStart() const { return datenTeilStart; }
    std::int64_t getDatenTeilEnde() const { return datenTeilEnde; }

private:
    plugin2::iface::IHostContext* context;
    bool mehrereBloecke;
    std::int64_t datenTeilStart = 0;
    std::int64_t datenTeilEnde = 0;
};

}  // namespace tazu::ixo2

#endif
