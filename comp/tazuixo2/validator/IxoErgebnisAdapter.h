/*
 * Declares the sink through which rule findings reach the host, with separate counts of errors and
 * hints. One object serves one run: the counts start at 0 and are never reset. Block, metadata and
 * collector are held by reference, so they must outlive the adapter.
 */
#ifndef TAZU_IXO2_VALIDATOR_IXOERGEBNISADAPTER_H
#define TAZU_IXO2_VALIDATOR_IXOERGEBNISADAPTER_H

#include "ruleruntime/meta/IErgebnis.h"
#include "ruleruntime/meta/IMetaDatenartVZApp.h"
#include "tazu/plugin2/iface/IProcessingParameters.h"
#include "tazu/plugin2/iface/IResultCollector.h"
#include "tazuixo2/model/IXODaten.h"

namespace tazu::ixo2 {

// The result sink of one validation run: every error and hint becomes an
// entry of the host's result collector, with ticket, field path, indexes,
// form line, index fields, Usb, private Kennnummer, rule and message.
class IxoErgebnisAdapter : public morvelrules_48_0::IErgebnis {
public:
    IxoErgebnisAdapter(const plugin2::iface::IProcessingParameters& parameters, const IXODaten& block,
                       const morvelrules_48_0::IMetaDatenartVZApp& meta, plugin2::iface::IResultCollector& collector);
    ~IxoErgebnisAdapter() override = default;

    void fuegeInfoEin(const std::string& regelId, const std::string& schluessel,
                      const morvelrules_48_0::IIdentifier* identifier, const std::string& text) override;
    void fuegeHinweisEin(const std::string& regelId, const std::string& schluessel,
                         const morvelrules_48_0::IIdentifier* identifier, const std::string& text) override;
    void fuegeFehlerEin(const std::string& regelId, const std::string& schluessel,
                        const morvelrules_48_0::IIdentifier* identifier, const std::string& text) override;
    // The number of errors entered (hints are not counted).
    int getAnzahl() const override { return fehlerAnzahl; }

    // These two variants are new virtual methods, not overrides of the runtime's interface. The
    // zusatz argument is ignored and the rest is passed to the plain hint or error method.
    virtual void fuegeHinweisMitZusatzEin(const std::string& regelId, const std::string& schluessel,
                                          const morvelrules_48_0::IIdentifier* identifier,
                                          const std::string& zusatz, const std::string& text);
    virtual void fuegeFehlerMitZusatzEin(const std::string& regelId, const std::string& schluessel,
                                         const morvelrules_48_0::IIdentifier* identifier, const std::string& zusatz,
                                         const std::string& text);

    int getHinweisAnzahl() const { return hinweisAnzahl; }

private:
    // Fills the entry only; adding it to the collector and counting it are left to the caller,
    // which is why it can be const.
    void buildErgebnisEintrag(plugin2::iface::IResultEntry& entry, const std::string& regelId,
                              const std::string& schluessel, const morvelrules_48_0::IIdentifier* identifier,
                              const std::string& text) const;
    plugin2::iface::Indexfelder collectIndexfelder(const morvelrules_48_0::IIdentifier& identifier) const;

    // Read once from the metadata at construction. It decides whether an entry's field path is the
    // whole indexed path or just its last step.
    const bool indiziertePfade;
    // Read once from the request; it affects errors only, not hints.
    const bool testfall;
    const IXODaten& block;
    plugin2::iface::IResultCollector& collector;
    // Both counts rise only after the entry was handed to the collector, so dropped or suppressed
    // findings and a throwing add leave them unchanged.
    int hinweisAnzahl = 0;
    int fehlerAnzahl = 0;
    const morvelrules_48_0::IMetaDatenartVZApp& meta;
};

} // namespace tazu::ixo2

#endif
