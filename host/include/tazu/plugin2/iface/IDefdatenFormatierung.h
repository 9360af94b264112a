#ifndef TAZU_PLUGIN2_IFACE_IDEFDATENFORMATIERUNG_H
#define TAZU_PLUGIN2_IFACE_IDEFDATENFORMATIERUNG_H

#include "tazu/plugin2/iface/IfaceApi.h"

#include <string>

namespace tazu::plugin2::iface {

// The tax-number layout of one Land: how many digits each part has in the
// Land's own (screen) form and what stands around them. Made by
// IDefdaten::getFormatierung and deleted by the caller.
class TAZU_IFACE_API IDefdatenFormatierung {
public:
    virtual ~IDefdatenFormatierung();
    virtual int getStellenBezirk() const = 0;
    virtual int getStellenFinanzamt() const = 0;
    virtual int getStellenReserve() const = 0;
    virtual int getStellenUnterscheidung() const = 0;
    virtual void getPraefix(std::string& out) const = 0;
    virtual void getTrenner1(std::string& out) const = 0;
    virtual void getTrenner2(std::string& out) const = 0;
    virtual void getTrenner3(std::string& out) const = 0;
};

} // namespace tazu::plugin2::iface

#endif
