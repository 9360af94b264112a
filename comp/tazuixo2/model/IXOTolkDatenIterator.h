/*
 * Steps through a map of ReferenzIds without copying it, starting on the first entry: read the
 * entry while hasNext() is true, then call next().
 */
#ifndef TAZU_IXO2_MODEL_IXOTOLKDATENITERATOR_H
#define TAZU_IXO2_MODEL_IXOTOLKDATENITERATOR_H

#include "ruleruntime/meta/ITolkDatenIterator.h"
#include "tazuixo2/model/IXOTolkDaten.h"

namespace tazu::ixo2 {

// Walks the ReferenzIds of one IXOTolkDaten in identifier order; the data
// must outlive it.
class IXOTolkDatenIterator : public morvelrules_48_0::ITolkDatenIterator {
public:
    explicit IXOTolkDatenIterator(const IXOTolkDaten::ReferenzIds& ids) : current(ids.begin()), end(ids.end()) {}
    bool hasNext() const override { return current != end; }
    // At the end this does nothing, so a surplus call is harmless.
    void next() override {
        if (current != end)
            ++current;
    }
    const morvelrules_48_0::IIdentifier* getIdentifier() const override {
        // Points to the key inside the map, so it stays valid after next() for as long as the
        // entry exists.
        return current != end ? &current->first : nullptr;
    }
    std::string getReferenzId() const override { return current != end ? current->second : std::string(); }

private:
    IXOTolkDaten::ReferenzIds::const_iterator current;
    const IXOTolkDaten::ReferenzIds::const_iterator end;
};

} // namespace tazu::ixo2

#endif
