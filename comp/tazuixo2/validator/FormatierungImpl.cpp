/*
 * Copies the host's layout of one Land into own members, so that nothing refers to the host's
 * object after load returns.
 */
#include "tazuixo2/validator/FormatierungImpl.h"

#include <memory>

namespace tazu::ixo2 {

void FormatierungImpl::load(int landnummer, const plugin2::iface::IDefdaten& defdaten) {
    // The returned object is owned here and deleted on every way out.
    const std::unique_ptr<plugin2::iface::IDefdatenFormatierung> host(defdaten.getFormatierung(landnummer));
    // Without a host layout, all members are reset, so an earlier Land's values cannot linger.
    if (!host) {
        *this = FormatierungImpl();
        return;
    }
    stellenBezirk = host->getStellenBezirk();
    stellenFinanzamt = host->getStellenFinanzamt();
    stellenReserve = host->getStellenReserve();
    stellenUnterscheidung = host->getStellenUnterscheidung();
    host->getPraefix(praefix);
    host->getTrenner1(trenner1);
    host->getTrenner2(trenner2);
    host->getTrenner3(trenner3);
}

} // namespace tazu::ixo2
