#ifndef TAZU_IXO2_VALIDATOR_IXOVALIDATOR_H
#define TAZU_IXO2_VALIDATOR_IXOVALIDATOR_H

#include "ruleruntime/meta/IIXValidator.h"
#include "ruleruntime/meta/IMetaDatenartVZApp.h"
#include "tazuixo2/steps/INutzdatenProcessingStep.h"
#include "tazuixo2/validator/IxoApplikationsbedingung.h"

#include <memory>
#include <string>
#include <vector>

namespace tazu::ixo2 {

class IxoErgebnisAdapter;

// The step that validates one data block through the data type's
// validator: logger, mode (rule kind, test date), definition data, result
// adapter and application conditions around the call; empty contexts are
// reported first when the data type asks for it.
class IxoValidator : public INutzdatenProcessingStep {
public:
    // The empty-context check follows the meta model's eXML schema version.
    explicit IxoValidator(morvelrules_48_0::IIXValidator& validator);
    IxoValidator(morvelrules_48_0::IIXValidator& validator, bool leereKontextePruefen);
    ~IxoValidator() override;

    // Takes the condition over; a name registered before is replaced.
    void registerBedingung(const std::string& name, std::unique_ptr<IxoApplikationsbedingung> bedingung);
    // Registers "TAZU_DV_Freigabedatum_pruefen".
    void registerFreigabedatumPruefen();

    int run(const plugin2::iface::IProcessingParameters& parameters, IXODaten& block,
            const ProcessingContext& context, plugin2::iface::IResultCollector& collector) override;

private:
    void setKontextAllerBedingungen(const plugin2::iface::IProcessingParameters& parameters, const IXODaten& block,
                                    const ProcessingContext& context, IxoErgebnisAdapter& ergebnis);

    morvelrules_48_0::ApplikationsBedingungen bedingungen;
    std::vector<std::unique_ptr<IxoApplikationsbedingung>> eigeneBedingungen;
    morvelrules_48_0::IIXValidator& validator;
    const bool leereKontextePruefen;
};

// Active unless the eXML schema version begins with "1.".
bool isLeereKontextePruefungAktiv(const morvelrules_48_0::IMetaDatenartVZApp& meta);

// Adds an identifier {0, 0} for every first-page field below the context
// path, recursively; the caller owns (and deletes) what it adds.
void collectKontextContainer(const std::string& kontextPfad, const morvelrules_48_0::IMetaDatenartVZApp& meta,
                             morvelrules_48_0::IdentifierSet& felder);

// An XPath with predicates ("/A[1]/B[2]/Feld[1]") as an identifier: the
// steps without predicates, the predicate values as indexes ("*" or a
// missing predicate: 1). Null when the text is no such path.
std::unique_ptr<morvelrules_48_0::IIdentifier> identifierFromXPath(const std::string& xpath);

} // namespace tazu::ixo2

#endif
