/*
 * Decides which print preparation class serves a model and registers it with the object factory,
 * together with the helper classes that each run gets. The choice is first made as a class name by
 * druckklasseFuer, and registriereDruckklassen then turns that name into a type. The two functions
 * must therefore agree on the spelling of each name.
 */
#include "print/Druckklassen.h"

#include <boost/any.hpp>

#include "print/KapEStInvStGVorbereitung.h"
#include "print/KapEStInvStGVorbereitung_Bis10.h"
#include "print/KapEStInvStGVorbereitung_Bis7.h"
#include "print/KapEStInvStGVorbereitung_Bis8.h"
#include "print/KapEStInvStGVorbereitung_BisV5.h"
#include "ruleruntime/meta/IIXValidator.h"
#include "ruleruntime/meta/IMetaDatenartVZApp.h"
#include "tazu/print2/ObjectFactory.h"
#include "tazuixo2/print/attendants/BasicIteratorAttendant.h"
#include "tazuixo2/print/attendants/PropertyPublisherAttendant.h"
#include "tazuixo2/print/expressions/Bedingung_istVorschau.h"
#include "tazuixo2/print/expressions/Bedingung_nichtFuerFABestimmt.h"

namespace tazu::kapestinvstg {

using print2::ObjectFactory;

// The version is compared as text and not as a number, so "07" would not match "7". An A12 model
// with "2024", or with an empty version, falls through to the current class. Without the A12 flag
// the version is not looked at.
const char* druckklasseFuer(bool a12dv, const std::string& appVersion) {
    if (!a12dv) return "KapEStInvStGVorbereitung_BisV5";
    if (appVersion == "7" || appVersion == "6") return "KapEStInvStGVorbereitung_Bis7";
    if (appVersion == "8") return "KapEStInvStGVorbereitung_Bis8";
    if (appVersion == "9" || appVersion == "10") return "KapEStInvStGVorbereitung_Bis10";
    return "KapEStInvStGVorbereitung";
}

void registriereDruckklassen(ObjectFactory& factory, const morvelrules_48_0::IIXValidator& validator) {
    const morvelrules_48_0::IMetaDatenartVZApp& meta = *validator.getMetaDaten();
    // The value form of any_cast throws boost::bad_any_cast if the entry does not hold a bool, so
    // a model without this flag ends the registration before anything is registered.
    const bool a12dv = boost::any_cast<bool>(meta.getWert("A12DV"));
    std::string appVersion;
    // The pointer form yields null instead of throwing when the entry is not a std::string;
    // appVersion then stays empty, which for an A12 model selects the current class.
    if (const auto* text = boost::any_cast<std::string>(&meta.getWert("AppVersion"))) appVersion = *text;
    const std::string druckklasse = druckklasseFuer(a12dv, appVersion);
    // A new generation needs a branch here as well as a name in druckklasseFuer. A name without a
    // branch ends in the last case and registers the current class under the current name.
    if (druckklasse == "KapEStInvStGVorbereitung_BisV5") {
        ObjectFactory::registerClass<KapEStInvStGVorbereitung_BisV5>(factory, druckklasse);
    } else if (druckklasse == "KapEStInvStGVorbereitung_Bis7") {
        ObjectFactory::registerClass<KapEStInvStGVorbereitung_Bis7>(factory, druckklasse);
    } else if (druckklasse == "KapEStInvStGVorbereitung_Bis8") {
        ObjectFactory::registerClass<KapEStInvStGVorbereitung_Bis8>(factory, druckklasse);
    } else if (druckklasse == "KapEStInvStGVorbereitung_Bis10") {
        ObjectFactory::registerClass<KapEStInvStGVorbereitung_Bis10>(factory, druckklasse);
    } else {
        ObjectFactory::registerClass<KapEStInvStGVorbereitung>(factory, "KapEStInvStGVorbereitung");
    }
    ObjectFactory::registerClass<print2::BasicIteratorAttendant>(factory, "BasicIteratorAttendant");
    ObjectFactory::registerClass<print2::PropertyPublisherAttendant>(factory, "PropertyPublisherAttendant");
    ObjectFactory::registerClass<print2::Bedingung_nichtFuerFABestimmt>(factory, "Bedingung_nichtFuerFABestimmt");
    ObjectFactory::registerClass<print2::Bedingung_istVorschau>(factory, "Bedingung_istVorschau");
}

}  // namespace tazu::kapestinvstg
