#ifndef TAZU_IXO2_VALIDATOR_DEFDATENSTEUERNUMMERIMPL_H
#define TAZU_IXO2_VALIDATOR_DEFDATENSTEUERNUMMERIMPL_H

#include "ruleruntime/formats/IDefdatenSteuernummer.h"
#include "tazu/plugin2/iface/IDefdaten.h"
#include "tazuixo2/validator/FormatierungImpl.h"
#include "tazuixo2/validator/PruefziffernverfahrenDefinitionImpl.h"

namespace tazu::ixo2 {

// The runtime's view of the host's definition data for one validation
// run. The objects it hands out are reloaded by each call of the same
// operation and stay valid as long as the adapter lives.
class DefdatenSteuernummerImpl : public morvelrules_48_0::IDefdatenSteuernummer {
public:
    // defdaten may be null: every question is then answered as unknown.
    explicit DefdatenSteuernummerImpl(const plugin2::iface::IDefdaten* defdaten);
    ~DefdatenSteuernummerImpl() override = default;

    const morvelrules_48_0::IFormatierung* getFormatierung(int landnummer) const override;
    bool getZahlwert(int finanzamtsnummer) const override;
    const morvelrules_48_0::IPruefziffernverfahrenDefinition* getPruefziffernverfahren(int land, int finanzamt,
                                                                                       int bezirk) const override;
    std::string getTextwert(int wert) const override;
    const morvelrules_48_0::NegativmusterListe& getNegativmuster(int landnummer) const override;
    bool pruefeWert(const std::string& landeskuerzel) const override;
    bool getZahlwert2(int finanzamtsnummer) const override;

private:
    const plugin2::iface::IDefdaten* const defdaten;
    mutable morvelrules_48_0::NegativmusterListe negativmuster;
    mutable FormatierungImpl formatierung;
    mutable PruefziffernverfahrenDefinitionImpl pruefziffernverfahren;
};

} // namespace tazu::ixo2

#endif
