/*
 * Maps a VAT prefix to the validator object that knows the country's rule. The constructor fills
 * the map once, when instance() is first called, and the registry owns the validators from then
 * on. UStIdNrVerifier cuts the prefix from a number and asks findValidator() for the matching
 * object. Lookups change nothing, so they can share the one registry.
 */
#include "ruleruntime/formats/UstIdNrValidatorRegistry.h"

#include "ruleruntime/formats/AustriaValidator.h"
#include "ruleruntime/formats/BelgienValidator.h"
#include "ruleruntime/formats/BritannienValidator.h"
#include "ruleruntime/formats/BulgarienValidator.h"
#include "ruleruntime/formats/DaenemarkValidator.h"
#include "ruleruntime/formats/DeutschlandValidator.h"
#include "ruleruntime/formats/EstlandValidator.h"
#include "ruleruntime/formats/FinnlandValidator.h"
#include "ruleruntime/formats/FrankreichValidator.h"
#include "ruleruntime/formats/GriechenlandValidator.h"
#include "ruleruntime/formats/IrlandValidator.h"
#include "ruleruntime/formats/ItalienValidator.h"
#include "ruleruntime/formats/KroatienValidator.h"
#include "ruleruntime/formats/LettlandValidator.h"
#include "ruleruntime/formats/LitauenValidator.h"
#include "ruleruntime/formats/LuxemburgValidator.h"
#include "ruleruntime/formats/MaltaValidator.h"
#include "ruleruntime/formats/NiederlandeValidator.h"
#include "ruleruntime/formats/PolenValidator.h"
#include "ruleruntime/formats/PortugalValidator.h"
#include "ruleruntime/formats/RumaenienValidator.h"
#include "ruleruntime/formats/SchwedenValidator.h"
#include "ruleruntime/formats/SlowakeiValidator.h"
#include "ruleruntime/formats/SlowenienValidator.h"
#include "ruleruntime/formats/SpanienValidator.h"
#include "ruleruntime/formats/TschechienValidator.h"
#include "ruleruntime/formats/UngarnValidator.h"
#include "ruleruntime/formats/ZypernValidator.h"

namespace morvelrules_48_0 {

// The key written here alone decides which validator a prefix reaches; getLaendercode() is not
// consulted. Each key must appear once, because a second assignment to the same key would destroy
// the validator stored before it. A further country needs its include above and an entry here.
UstIdNrValidatorRegistry::UstIdNrValidatorRegistry() {
    validatoren["AT"] = std::make_unique<AustriaValidator>();
    validatoren["BE"] = std::make_unique<BelgienValidator>();
    // The same class also serves XI below, as a separate object that is told its prefix through
    // the constructor.
    validatoren["GB"] = std::make_unique<BritannienValidator>("GB");
    validatoren["BG"] = std::make_unique<BulgarienValidator>();
    validatoren["DK"] = std::make_unique<DaenemarkValidator>();
    validatoren["DE"] = std::make_unique<DeutschlandValidator>();
    validatoren["EE"] = std::make_unique<EstlandValidator>();
    validatoren["FI"] = std::make_unique<FinnlandValidator>();
    validatoren["FR"] = std::make_unique<FrankreichValidator>();
    // The key is EL, so a number starting with GR finds no validator.
    validatoren["EL"] = std::make_unique<GriechenlandValidator>();
    validatoren["IE"] = std::make_unique<IrlandValidator>();
    validatoren["IT"] = std::make_unique<ItalienValidator>();
    validatoren["HR"] = std::make_unique<KroatienValidator>();
    validatoren["LV"] = std::make_unique<LettlandValidator>();
    validatoren["LT"] = std::make_unique<LitauenValidator>();
    validatoren["LU"] = std::make_unique<LuxemburgValidator>();
    validatoren["MT"] = std::make_unique<MaltaValidator>();
    validatoren["NL"] = std::make_unique<NiederlandeValidator>();
    validatoren["XI"] = std::make_unique<BritannienValidator>("XI");
    validatoren["PL"] = std::make_unique<PolenValidator>();
    validatoren["PT"] = std::make_unique<PortugalValidator>();
    validatoren["RO"] = std::make_unique<RumaenienValidator>();
    validatoren["SE"] = std::make_unique<SchwedenValidator>();
    validatoren["SK"] = std::make_unique<SlowakeiValidator>();
    validatoren["SI"] = std::make_unique<SlowenienValidator>();
    validatoren["ES"] = std::make_unique<SpanienValidator>();
    validatoren["CZ"] = std::make_unique<TschechienValidator>();
    validatoren["HU"] = std::make_unique<UngarnValidator>();
    validatoren["CY"] = std::make_unique<ZypernValidator>();
}

// The local static is constructed on the first call, and the language makes that construction
// happen once even when several threads arrive together.
const UstIdNrValidatorRegistry& UstIdNrValidatorRegistry::instance() {
    static const UstIdNrValidatorRegistry registry;
    return registry;
}

// The caller gets a borrowed pointer that stays valid as long as the registry and must not be
// deleted. The comparison is exact, so "at" does not find the entry for "AT".
const IUstIdNrValidator* UstIdNrValidatorRegistry::findValidator(const std::string& praefix) const {
    // Uses find() because operator[] would insert an empty entry for an unknown prefix and cannot
    // be called on a const map.
    const auto it = validatoren.find(praefix);
    return it != validatoren.end() ? it->second.get() : nullptr;
}

}  // namespace morvelrules_48_0
