#include "rules/gemeinsam/Kennung.h"

#include <algorithm>
#include <string>

#include "ruleruntime/core/IdentifierConstruction.h"

namespace tazu_invstg51feststellung_4::gemeinsam {

using namespace morvelrules_48_0;

Kennung::Kennung(const FieldReference& referenz, std::uint32_t stellen)
    : referenz(&referenz), mitUsb((stellen & 1u) != 0) {
    for (std::uint32_t rest = stellen & ~1u; rest != 0; rest &= rest - 1) {
        teile.push_back(static_cast<unsigned char>(__builtin_ctz(rest)));
    }
}

const RtInternalIdentifier& Kennung::an(const IterationState& s) {
    if (!rueckbar || !ruecke(s.getIndexes().data(), s.getIndexes().size())) fuelle(s);
    return id;
}

const RtInternalIdentifier& Kennung::inGanzem(const int* indizes, std::size_t anzahl) {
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
    // From now on the identifier reads the path where the reference keeps
    // it, together with what the store made of it; all else stays.
    if (rueckbar) {
        indizesVonId = &id.retargetBorrowing(referenz->getPath(), referenz->getPathHash(), id.getUsb(),
                                             referenz->getDisplayVariant(), referenz->storeKeyCell());
    }
}

}  // namespace tazu_invstg51feststellung_4::gemeinsam
