#include "tazuixo2/model/IXODaten.h"

#include "tazuixo2/model/IXODatenIterator.h"
#include "tazuixo2/model/IdentifierText.h"
#include "tazuixo2/logging/Logging.h"

#include <sstream>
#include <stdexcept>

namespace tazu::ixo2 {

IXODaten::IXODaten(std::string rootPath) : rootPath(std::move(rootPath)), header(kHeaderCount) {}

// The copy starts without hints: those of the other block point into its
// map; its keys borrow from its own parts.
IXODaten::IXODaten(const IXODaten& other) : IXODaten(other, OhneWerte{}) {
    for (const auto& [id, wert] : other.werte)
        werte.emplace_hint(werte.end(), teile.keyOf(id), wert);
}

IXODaten::IXODaten(const IXODaten& other, OhneWerte)
    : IDaten(other), INutzdatenblock(other), rootPath(other.rootPath), header(other.header),
      zusatzInfos(other.zusatzInfos), anhaengeVersion(other.anhaengeVersion), tolkDaten(other.tolkDaten) {}

IXODaten::~IXODaten() = default;

std::string IXODaten::getWert(const morvelrules_48_0::IIdentifier* identifier) const {
    if (!identifier)
        return std::string();
    if (identifier->getIndices().empty())
        throw std::invalid_argument("Es muss immer mindestens ein Index angegeben werden");
    const auto it = werte.find(*identifier);
    return it == werte.end() ? std::string() : it->second;
}

std::string IXODaten::getXPath(const morvelrules_48_0::IIdentifier* identifier) const {
    if (!identifier)
        return std::string();
    return rootPath + toXPath(*identifier);
}

std::string IXODaten::getXPathOriginal(const morvelrules_48_0::IIdentifier* identifier) const {
    return getXPath(identifier);
}

morvelrules_48_0::IDatenIterator* IXODaten::createIterator() const {
    return new IXODatenIterator(werte);
}

void IXODaten::addWert(const morvelrules_48_0::IIdentifier* identifier, const std::string& wert) {
    if (!identifier)
        return;
    IXOIdentifier key = teile.keyOf(*identifier);
    // A small block is searched in a few steps; hints pay off only beyond.
    const bool hinted = werte.size() >= kHintsAb;
    const auto last = hinted ? letzte.find(&key.getPath()) : letzte.end();
    if (last != letzte.end()) {
        const Werte::iterator vorher = last->second;
        if (vorher->first < key) {
            const Werte::iterator danach = std::next(vorher);
            if (danach == werte.end() || key < danach->first) {
                last->second = werte.emplace_hint(danach, std::move(key), wert);
                return;
            }
            if (!(danach->first < key)) {
                danach->second = wert;
                return;
            }
        } else if (!(key < vorher->first)) {
            vorher->second = wert;
            return;
        }
    }
    // A small block, a path not seen before or one out of order: search.
    const auto it = werte.lower_bound(key);
    if (it != werte.end() && !(key < it->first)) {
        it->second = wert;
        if (hinted)
            remember(it);
        return;
    }
    const Werte::iterator stored = werte.emplace_hint(it, std::move(key), wert);
    if (hinted)
        remember(stored);
}

bool IXODaten::insertWert(const IXOIdentifier& identifier, const std::string& wert) {
    const auto stored = werte.emplace(teile.keyOf(identifier), wert);
    if (stored.second && werte.size() > kHintsAb)
        remember(stored.first);
    return stored.second;
}

void IXODaten::remember(Werte::iterator stored) {
    letzte[&stored->first.getPath()] = stored;
}

plugin2::iface::IPrintDatenIterator* IXODaten::createPrintIterator() const {
    return new IXODatenIterator(werte);
}

const std::vector<std::string>& IXODaten::getZusatzInfos() const {
    return zusatzInfos;
}

void IXODaten::addZusatzInfo(const std::string& info) {
    zusatzInfos.push_back(info);
}

void IXODaten::dumpWerte() const {
    logLine(1, "IXODaten  Nutzdaten mit ", werte.size(), " Feldern.");
    for (const auto& wert : werte) {
        const IXOIdentifier& id = wert.first;
        std::ostringstream indexes;
        indexes.imbue(std::locale::classic());
        for (std::size_t i = 0; i < id.getIndices().size(); ++i)
            indexes << (i ? ", " : "") << id.getIndices()[i];
        logLine(1, "IXODaten  ", id.getPath(), " (", indexes.str(), "), ", "Usb: ", id.getUsb(), ", ",
                "Index Lieferung: ", id.getIndexLieferung());
    }
}

void IXODaten::dump() const {
    dumpWerte();
}

} // namespace tazu::ixo2
