#ifndef TAZU_PLUGIN2_IFACE_IRESULTENTRY_H
#define TAZU_PLUGIN2_IFACE_IRESULTENTRY_H

#include "tazu/plugin2/iface/IfaceApi.h"

#include <string>
#include <utility>
#include <vector>

namespace tazu::plugin2::iface {

// (name, value) pairs of the index fields of the containers around a field.
using Indexfelder = std::vector<std::pair<std::string, std::string>>;

// One finding, made by IResultCollector::createEntry, filled by the plug-in
// and handed to addError or addHint, which copy it; the plug-in deletes it
// afterwards. Every setter is optional; the host reports only what was set.
class TAZU_IFACE_API IResultEntry {
public:
    virtual ~IResultEntry();

    virtual void setTicket(const std::string& ticket) = 0;
    virtual void setFeldpfad(const std::string& feldpfad) = 0;
    virtual void setLetzterIndex(const std::string& index) = 0;
    virtual void setErsterIndex(const std::string& index) = 0;
    virtual void setVordruckZeilennummer(const std::string& zeile) = 0;
    virtual void setIndexfelder(const Indexfelder& indexfelder) = 0;
    virtual void setUsb(const std::string& usb) = 0;
    virtual void setPrivateKennnummer(const std::string& kennnummer) = 0;
    virtual void setRegelId(const std::string& regelId) = 0;
    virtual void setMeldungsId(const std::string& meldungsId) = 0;
    virtual void setMeldungstext(const std::string& text) = 0;
};

} // namespace tazu::plugin2::iface

#endif
