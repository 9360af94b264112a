/*
 * Hands out the name, factors and summands of one check-digit method from its own copy, each
 * getter replacing the caller's value. It computes no check digit itself.
 */
#ifndef TAZU_TAZUAPI_DEFDATENPRUEFZIFFERNVERFAHREN_H
#define TAZU_TAZUAPI_DEFDATENPRUEFZIFFERNVERFAHREN_H

#include "tazu/plugin2/iface/IDefdatenPruefziffernverfahren.h"
#include "tazuapi/DefdatenTable.h"

namespace tazu::host {

// A copy of one check-digit method, handed out by
// Defdaten::getPruefziffernverfahren.
class TAZU_IFACE_API DefdatenPruefziffernverfahren final : public plugin2::iface::IDefdatenPruefziffernverfahren {
public:
    explicit DefdatenPruefziffernverfahren(MethodRecord method);
    ~DefdatenPruefziffernverfahren() override;

    void getBezeichnung(std::string& out) const override { out = method_.name; }
    void getFaktoren(std::vector<int>& out) const override { out = method_.faktoren; }
    void getSummanden(std::vector<int>& out) const override { out = method_.summanden; }

    // Goes up on construction and down on destruction, so it returns to its earlier value once
    // every object handed out is deleted.
    static long liveCount();

private:
    MethodRecord method_;
};

} // namespace tazu::host

#endif
