/*
 * Maps the name of a predefined type to its verifier through a chain of string comparisons. The
 * free function at the end goes through the one shared factory, so both ways give the same
 * verifier and the same error for an unknown name. A further type needs a name constant, its
 * definition here and a branch in the chain.
 */
#include "ruleruntime/formats/FeldtypVordefiniertFactory.h"

#include <stdexcept>

#include "ruleruntime/formats/BICVerifier.h"
#include "ruleruntime/formats/BundesfinanzamtsnummerVerifier.h"
#include "ruleruntime/formats/BundessteuernummerVerifier.h"
#include "ruleruntime/formats/DatumMMJJVerifier.h"
#include "ruleruntime/formats/DatumTTMMJJVerifier.h"
#include "ruleruntime/formats/DeutscheUStIdNrVerifier.h"
#include "ruleruntime/formats/EMailVerifier.h"
#include "ruleruntime/formats/EWAzVerifier.h"
#include "ruleruntime/formats/IBANVerifier.h"
#include "ruleruntime/formats/IdNrVerifier.h"
#include "ruleruntime/formats/LaenderkuerzelVerifier.h"
#include "ruleruntime/formats/SteuernummerVerifier.h"
#include "ruleruntime/formats/UStIdNrVerifier.h"
#include "ruleruntime/formats/WIdNrVerifier.h"

namespace morvelrules_48_0 {

// These strings are built during static initialisation, so initialisers of static objects in other
// source files must not count on them being ready.
const std::string VordefinierteTypNamen::IDNr = "IDNr";
const std::string VordefinierteTypNamen::Steuernummer = "Steuernummer";
const std::string VordefinierteTypNamen::Bundesfinanzamtsnummer = "Bundesfinanzamtsnummer";
const std::string VordefinierteTypNamen::Laenderkuerzel = "Laenderkuerzel";
const std::string VordefinierteTypNamen::UStIdNr = "UStIdNr";
const std::string VordefinierteTypNamen::Bundessteuernummer = "Bundessteuernummer";
const std::string VordefinierteTypNamen::EMail = "EMail";
const std::string VordefinierteTypNamen::IBAN = "IBAN";
const std::string VordefinierteTypNamen::BIC = "BIC";
const std::string VordefinierteTypNamen::DATUM_MMJJ = "DATUM_MMJJ";
const std::string VordefinierteTypNamen::DATUM_TTMMJJ = "DATUM_TTMMJJ";
const std::string VordefinierteTypNamen::deutscheUStIdNr = "deutscheUStIdNr";
const std::string VordefinierteTypNamen::EinheitswertAktenzeichen = "EinheitswertAktenzeichen";
const std::string VordefinierteTypNamen::WirtschaftsIdentifikationsnummer = "WirtschaftsIdentifikationsnummer";

// The comparison is exact and case-sensitive: "IBAN" is found, "iban" is not. The caller gets a
// reference to a shared object and must not delete it; getEWAzVerifier, for one, returns a
// function-local static.
const IFeldtypVordefiniert& FeldtypVordefiniertFactory::getFeldtypVordefiniert(const std::string& n) const {
    using T = VordefinierteTypNamen;
    if (n == T::IDNr) return getIdNrVerifier();
    if (n == T::Steuernummer) return getSteuernummerVerifier();
    if (n == T::Bundesfinanzamtsnummer) return getBundesfinanzamtsnummerVerifier();
    if (n == T::Laenderkuerzel) return getLaenderkuerzelVerifier();
    if (n == T::UStIdNr) return getUStIdNrVerifier();
    if (n == T::Bundessteuernummer) return getBundessteuernummerVerifier();
    if (n == T::EMail) return getEMailVerifier();
    if (n == T::IBAN) return getIBANVerifier();
    if (n == T::BIC) return getBICVerifier();
    if (n == T::DATUM_MMJJ) return getDatumMMJJVerifier();
    if (n == T::DATUM_TTMMJJ) return getDatumTTMMJJVerifier();
    if (n == T::deutscheUStIdNr) return getDeutscheUStIdNrVerifier();
    if (n == T::EinheitswertAktenzeichen) return getEWAzVerifier();
    if (n == T::WirtschaftsIdentifikationsnummer) return getWIdNrVerifier();
    // There is no fallback verifier: an empty or misspelt name ends here as well, so a wrong type
    // name cannot pass as a field without checks.
    throw std::runtime_error("Ungueltiger Vordefinierter Typ");
}

const FeldtypVordefiniertFactory& getFeldtypVordefiniertFactory() {
    // Created on the first call, which the language makes safe for concurrent callers.
    static const FeldtypVordefiniertFactory factory;
    return factory;
}

const IFeldtypVordefiniert& getFeldtypVordefiniert(const std::string& typName) {
    return getFeldtypVordefiniertFactory().getFeldtypVordefiniert(typName);
}

}  // namespace morvelrules_48_0
