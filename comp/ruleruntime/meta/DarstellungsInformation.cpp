/*
 * Stores display settings in one map keyed by (key, qualifier) and looks them up there. The forms
 * without a qualifier pass on an empty one, so both kinds share the map, and a setting stored
 * under a qualifier is not found without it.
 */
#include "ruleruntime/meta/DarstellungsInformation.h"

#include <stdexcept>

namespace morvelrules_48_0 {

namespace {
// "null" is how every format reads a setting that is not there.
const std::string& nichtGesetzt() {
    // Lives as long as the program, so getWert can return a reference to it when the map has no
    // entry.
    static const std::string text("null");
    return text;
}
}  // namespace

void DarstellungsInformation::setWert(const std::string& key, const std::string& qualifier,
                                      const std::string& value) {
    if (key.empty()) {
        throw std::runtime_error(
            "Ungueltiger (leerer) Schluessel fuer Darstellungsinformation (Schluessel = '" + key +
            "', Wert = '" + value + "')");
    }
    // A second call with the same key and qualifier replaces the earlier value.
    werte[std::make_pair(key, qualifier)] = value;
}

void DarstellungsInformation::setWert(const std::string& key, const std::string& value) {
    setWert(key, std::string(), value);
}

const std::string& DarstellungsInformation::getWert(const std::string& key,
                                                    const std::string& qualifier) const {
    const auto it = werte.find(std::make_pair(key, qualifier));
    return it == werte.end() ? nichtGesetzt() : it->second;
}

const std::string& DarstellungsInformation::getWert(const std::string& key) const {
    return getWert(key, std::string());
}

bool DarstellungsInformation::hasWert(const std::string& key, const std::string& qualifier) const {
    // Tells a missing setting from one stored as the text "null"; getWert returns the same text
    // for both.
    return werte.count(std::make_pair(key, qualifier)) != 0;
}

const std::string& getDarstellungsWert(const DarstellungsInformation& information,
                                       const std::string& key) {
    return information.getWert(key);
}

}  // namespace morvelrules_48_0
