#ifndef TAZU_IXO2_MODEL_IXODATENITERATOR_H
#define TAZU_IXO2_MODEL_IXODATENITERATOR_H

#include "ruleruntime/meta/IDatenIterator.h"
#include "tazu/print2/IPrintDatenIterator.h"
#include "tazuixo2/model/IXODaten.h"

namespace tazu::ixo2 {

// Walks the values of one block in identifier order, for the rule runtime
// and the print engine alike. The block must outlive it and keep its
// values while it is used.
class IXODatenIterator : public morvelrules_48_0::IDatenIterator, public plugin2::iface::IPrintDatenIterator {
public:
    explicit IXODatenIterator(const IXODaten::Werte& werte) : current(werte.begin()), end(werte.end()) {}
    ~IXODatenIterator() override = default;

    bool hasNext() const override { return current != end; }
    void next() override {
        if (current != end)
            ++current;
    }
    // Covariant with both bases' getIdentifier.
    const IXOIdentifier* getIdentifier() const override { return current != end ? &current->first : nullptr; }
    std::string getWert() const override { return current != end ? current->second : std::string(); }

private:
    IXODaten::Werte::const_iterator current;
    const IXODaten::Werte::const_iterator end;
};

} // namespace tazu::ixo2

#endif
