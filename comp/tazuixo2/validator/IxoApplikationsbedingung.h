/*
 * Carries the surroundings of a validation run to the conditions derived from it. setKontext
 * stores four pointers and the getters hand them back, so it has to be called before a condition
 * reads them.
 */
#ifndef TAZU_IXO2_VALIDATOR_IXOAPPLIKATIONSBEDINGUNG_H
#define TAZU_IXO2_VALIDATOR_IXOAPPLIKATIONSBEDINGUNG_H

#include "ruleruntime/meta/IApplikationsBed.h"
#include "tazu/plugin2/iface/IProcessingParameters.h"
#include "tazuixo2/steps/ProcessingContext.h"

namespace tazu::ixo2 {

class IXODaten;
class IxoErgebnisAdapter;

// Base of the frame's application conditions: knows the request, block,
// context and result adapter of the current validation run.
class IxoApplikationsbedingung : public morvelrules_48_0::IApplikationsBed {
public:
    ~IxoApplikationsbedingung() override = default;

    // Replaces all four pointers together, so nothing of an earlier run remains. They are stored
    // unchecked and not owned: the objects must live as long as conditions use them.
    void setKontext(const plugin2::iface::IProcessingParameters* parameters, const IXODaten* block,
                    const ProcessingContext* context, IxoErgebnisAdapter* ergebnis) {
        this->parameters = parameters;
        this->block = block;
        this->context = context;
        this->ergebnis = ergebnis;
    }
    const plugin2::iface::IProcessingParameters* getRequest() const { return parameters; }
    const IXODaten* getNutzdaten() const { return block; }
    const ProcessingContext* getProcessingContext() const { return context; }
    IxoErgebnisAdapter* getErgebnis() const { return ergebnis; }

private:
    // Null until setKontext is called, and null again if it is given null.
    const plugin2::iface::IProcessingParameters* parameters = nullptr;
    const IXODaten* block = nullptr;
    const ProcessingContext* context = nullptr;
    IxoErgebnisAdapter* ergebnis = nullptr;
};

} // namespace tazu::ixo2

#endif
