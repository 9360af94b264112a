#ifndef TAZU_PLUGIN2_IFACE_IDEFDATENPRUEFZIFFERNVERFAHREN_H
#define TAZU_PLUGIN2_IFACE_IDEFDATENPRUEFZIFFERNVERFAHREN_H

#include "tazu/plugin2/iface/IfaceApi.h"

#include <string>
#include <vector>

namespace tazu::plugin2::iface {

// The check-digit method of one tax office. Made by
// IDefdaten::getPruefziffernverfahren and deleted by the caller.
class TAZU_IFACE_API IDefdatenPruefziffernverfahren {
public:
    virtual ~IDefdatenPruefziffernverfahren();
    // "11er-Verfahren", "2er-Verfahren", "modifiziertes 11er-Verfahren" or
    // "11er-Verfahren-NRW".
    virtual void getBezeichnung(std::string& out) const = 0;
    // Twelve weights, one per digit of the 13-digit form before the check digit.
    virtual void getFaktoren(std::vector<int>& out) const = 0;
    // Summands per position; only the 2er method has any.
    virtual void getSummanden(std::vector<int>& out) const = 0;
};

} // namespace tazu::plugin2::iface

#endif
