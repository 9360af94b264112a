#include "ruleruntime/meta/ErgebnisFacade.h"

#include "ruleruntime/meta/IIdentifier.h"

namespace morvelrules_48_0 {

void ErgebnisFacade::add(int art, const std::string& regelId, const std::string& schluessel,
                         const IIdentifier* identifier, const std::string& text) {
    RtInternalIdentifier id;
    if (identifier != nullptr) {
        id = RtInternalIdentifier(identifier->getPath(), identifier->getIndices(), identifier->getUsb());
    }
    eintraege.push_back(Eintrag{schluessel, art, regelId, text, id});
}

void ErgebnisFacade::fuegeInfoEin(const std::string& regelId, const std::string& schluessel,
                                  const IIdentifier* identifier, const std::string& text) {
    add(2, regelId, schluessel, identifier, text);
}

void ErgebnisFacade::fuegeHinweisEin(const std::string& regelId, const std::string& schluessel,
                                     const IIdentifier* identifier, const std::string& text) {
    add(1, regelId, schluessel, identifier, text);
}

void ErgebnisFacade::fuegeFehlerEin(const std::string& regelId, const std::string& schluessel,
                                    const IIdentifier* identifier, const std::string& text) {
    add(0, regelId, schluessel, identifier, text);
}

int ErgebnisFacade::getAnzahl() const {
    return getAnzahl(std::string());
}

int ErgebnisFacade::getAnzahl(const std::string&) const {
    return static_cast<int>(eintraege.size());
}

}  // namespace morvelrules_48_0
