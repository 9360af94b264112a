/*
 * Copies one check-digit method from the host's definition data into the object's own members.
 */
#include "tazuixo2/validator/PruefziffernverfahrenDefinitionImpl.h"

#include <memory>

namespace tazu::ixo2 {

void PruefziffernverfahrenDefinitionImpl::load(int land, int finanzamt, int bezirk,
                                               const plugin2::iface::IDefdaten& defdaten) {
    // Cleared before the lookup, so that an unknown method leaves empty values and not those of
    // the previous load.
    bezeichnung.clear();
    faktoren.clear();
    summanden.clear();
    const std::unique_ptr<plugin2::iface::IDefdatenPruefziffernverfahren> host(
        defdaten.getPruefziffernverfahren(land, finanzamt, bezirk));
    if (!host)
        return;
    host->getBezeichnung(bezeichnung);
    host->getFaktoren(faktoren);
    host->getSummanden(summanden);
}

} // namespace tazu::ixo2
