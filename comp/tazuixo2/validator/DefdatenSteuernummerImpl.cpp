/*
 * Answers the rule runtime's tax-number questions from the host's definition data. Every operation
 * tests the host pointer first and otherwise gives false, an empty text or list, or a
 * default-built object. Operations that return a pointer or reference refill a mutable member, so
 * an earlier result shows the newer content after the next call of the same operation.
 */
#include "tazuixo2/validator/DefdatenSteuernummerImpl.h"

namespace tazu::ixo2 {

DefdatenSteuernummerImpl::DefdatenSteuernummerImpl(const plugin2::iface::IDefdaten* defdaten) : defdaten(defdaten) {}

const morvelrules_48_0::IFormatierung* DefdatenSteuernummerImpl::getFormatierung(int landnummer) const {
    if (defdaten)
        formatierung.load(landnummer, *defdaten);
    else
        formatierung = FormatierungImpl();
    return &formatierung;
}

bool DefdatenSteuernummerImpl::getZahlwert(int finanzamtsnummer) const {
    return defdaten && defdaten->getZahlwert(finanzamtsnummer);
}

const morvelrules_48_0::IPruefziffernverfahrenDefinition*
DefdatenSteuernummerImpl::getPruefziffernverfahren(int land, int finanzamt, int bezirk) const {
    if (defdaten)
        pruefziffernverfahren.load(land, finanzamt, bezirk, *defdaten);
    else
        pruefziffernverfahren = PruefziffernverfahrenDefinitionImpl();
    return &pruefziffernverfahren;
}

std::string DefdatenSteuernummerImpl::getTextwert(int wert) const {
    // Starts empty, so the result is an empty string if there is no host to fill it.
    std::string text;
    if (defdaten)
        defdaten->getTextwert(text, wert);
    return text;
}

const morvelrules_48_0::NegativmusterListe& DefdatenSteuernummerImpl::getNegativmuster(int landnummer) const {
    std::vector<std::string> liste;
    if (defdaten)
        defdaten->getTextliste(liste, landnummer);
    // Without the clear, the patterns of a Land asked for earlier would stay in the list.
    negativmuster.clear();
    for (std::string& muster : liste)
        negativmuster.emplace_back(std::move(muster), std::string());
    return negativmuster;
}

bool DefdatenSteuernummerImpl::pruefeWert(const std::string& landeskuerzel) const {
    return defdaten && defdaten->pruefeWert(landeskuerzel);
}

bool DefdatenSteuernummerImpl::getZahlwert2(int finanzamtsnummer) const {
    return defdaten && defdaten->getZahlwert2(finanzamtsnummer);
}

} // namespace tazu::ixo2
