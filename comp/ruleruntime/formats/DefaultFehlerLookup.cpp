/*
 * Finds error texts in one catalogue shared by the whole process. Both lookups go through
 * katalog(), which loads it once under a flag, and the free functions forward to a single
 * stateless lookup object.
 */
#include "ruleruntime/formats/DefaultFehlerLookup.h"

#include <stdexcept>

#include <boost/thread/once.hpp>

#include "ruleruntime/formats/Utf8Text.h"
#include "ruleruntime/formats/FehlertextKatalog.h"

namespace morvelrules_48_0 {

namespace {

FehlertextKatalog& geladenerKatalog() {
    static FehlertextKatalog katalog;
    return katalog;
}

// A function-local static, so the flag is ready even if a lookup happens while other statics are
// still being initialised.
boost::once_flag& ladeFlag() {
    static boost::once_flag flag = BOOST_ONCE_INIT;
    return flag;
}

// Runs only through call_once; concurrent first lookups wait until the assignment is complete, and
// afterwards the catalogue is only read.
void initFehlertexte() { geladenerKatalog() = FehlertextKatalog::laden(buildFehlertextKatalog()); }

// Loads on first use; a failed load leaves the flag unset so the next
// lookup tries again and reports the same error.
const FehlertextKatalog& katalog() {
    boost::call_once(ladeFlag(), &initFehlertexte);
    return geladenerKatalog();
}

const DefaultFehlerLookup& lookup() {
    static const DefaultFehlerLookup instance;
    return instance;
}

}  // namespace

std::string DefaultFehlerLookup::getText(const std::string& errorKey, int fehlerId) const {
    if (fehlerId == 0) return std::string();
    const FehlertextKatalog& k = katalog();
    const auto key = k.verifierTexte.find(errorKey);
    if (key != k.verifierTexte.end()) {
        // The special entry is searched first and wins over an entry for the id, so such a key
        // gives the same text for every non-zero id.
        auto text = key->second.find(ERRORKEY_VERWENDET_KEINE_FEHLERIDS);
        if (text == key->second.end()) text = key->second.find(fehlerId);
        if (text != key->second.end()) return text->second;
    }
    throw std::runtime_error("Unbekannte Kombination aus errorKey '" + errorKey + "' und fehlerId '" +
                             intToString(fehlerId) + "'\n");
}

std::string DefaultFehlerLookup::getRuntimeText(int runtimeFormalError) const {
    if (runtimeFormalError == 0) return std::string();
    const FehlertextKatalog& k = katalog();
    const auto text = k.runtimeTexte.find(runtimeFormalError);
    if (text == k.runtimeTexte.end()) {
        throw std::runtime_error("Unbekannte fehlerId '" + intToString(runtimeFormalError) + "'\n");
    }
    return text->second;
}

std::string getRuntimeFehlertext(int runtimeFormalError) { return lookup().getRuntimeText(runtimeFormalError); }

std::string getFehlertext(const std::string& errorKey, int fehlerId) { return lookup().getText(errorKey, fehlerId); }

}  // namespace morvelrules_48_0
