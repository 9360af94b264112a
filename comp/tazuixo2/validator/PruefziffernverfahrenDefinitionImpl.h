/*
 * Keeps a check-digit method as plain values, so that the rule runtime can read it after the
 * host's object is gone. load() fills the members together, and the getters return copies, which
 * are empty until a load has found a method.
 */
#ifndef TAZU_IXO2_VALIDATOR_PRUEFZIFFERNVERFAHRENDEFINITIONIMPL_H
#define TAZU_IXO2_VALIDATOR_PRUEFZIFFERNVERFAHRENDEFINITIONIMPL_H

#include "ruleruntime/formats/IPruefziffernverfahrenDefinition.h"
#include "tazu/plugin2/iface/IDefdaten.h"

#include <string>
#include <vector>

namespace tazu::ixo2 {

// The check-digit method of one tax office, copied from the host's object.
class PruefziffernverfahrenDefinitionImpl : public morvelrules_48_0::IPruefziffernverfahrenDefinition {
public:
    PruefziffernverfahrenDefinitionImpl() = default;
    ~PruefziffernverfahrenDefinitionImpl() override = default;
    // Can be called repeatedly; each call replaces the former content.
    void load(int land, int finanzamt, int bezirk, const plugin2::iface::IDefdaten& defdaten);

    std::string getBezeichnung() const override { return bezeichnung; }
    std::vector<int> getFaktoren() const override { return faktoren; }
    std::vector<int> getSummanden() const override { return summanden; }

private:
    std::string bezeichnung;
    std::vector<int> faktoren;
    std::vector<int> summanden;
};

} // namespace tazu::ixo2

#endif
