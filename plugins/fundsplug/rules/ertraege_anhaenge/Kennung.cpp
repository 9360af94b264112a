#include "rules/ertraege_anhaenge/Kennung.h"

#include <algorithm>
#include <string>

#include "ruleruntime/core/IdentifierConstruction.h"

namespace tazu_invstg51feststellung_4::ertraege_anhaenge {

using namespace morvelrules_48_0;

const RtInternalIdentifier& Kennung::an(const IterationState& s) {
    if (!rueckbar || !ruecke(s.getIndexes().data(), s.getIndexes().size())) fuelle(s);
    return id;
}

const RtInternalIdentifier& Kennung::an(const int* indizes, std::size_t anzahl) {
    if (rueckbar && ruecke(indizes, anzahl)) return id;
    hilfsindizes.assign(indizes, indizes + anzahl);
    hilfe.assign(hilfsindizes, std::string());
    fuelle(hilfe);
    return id;
}

void Kennung::fuelle(const IterationState& s) {
    identifierInto(*referenz, s, id);
    // Without a semantic index and without the semantic marker among the
    // indexes, the whole identifier stays the same from one position to
    // the next but for the parts read from the position.
    rueckbar = id.getSpec().isNone() && std::find(id.getIndexes().begin(), id.getIndexes().end(),
                                                   static_cast<int>(IndexSemantic)) == id.getIndexes().end();
}

bool Kennung::ruecke(const int* indizes, std::size_t anzahl) {
    // A part beyond the state names no position (-5); a semantic marker
    // read from the state makes the identifier take the state's key.
    const auto teil = [&](std::size_t k) { return k < anzahl ? indizes[k] : static_cast<int>(IndexNotFound); };
    for (std::uint32_t rest = stellen & ~1u; rest != 0; rest &= rest - 1) {
        if (teil(static_cast<std::size_t>(__builtin_ctz(rest))) == IndexSemantic) return false;
    }
    const int usb = (stellen & 1u) != 0 ? teil(0) : id.getUsb();
    std::vector<int>& teile = id.retargetBorrowing(referenz->getPath(), referenz->getPathHash(), usb,
                                                   referenz->getDisplayVariant(), referenz->storeKeyCell());
    for (std::uint32_t rest = stellen & ~1u; rest != 0; rest &= rest - 1) {
        const auto k = static_cast<std::size_t>(__builtin_ctz(rest));
        teile[k - 1] = teil(k);
    }
    return true;
}

}  // namespace tazu_invstg51feststellung_4::ertraege_anhaenge
