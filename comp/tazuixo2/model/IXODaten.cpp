/*
 * Stores and looks up the field values of one data block and turns identifiers into XPaths below
 * the block's root. Values enter through the add and insert methods, which first have the block's
 * identifier parts make a key that borrows from them, and then file the value under that key.
 * Lookups and iterators read the same store, so an iterator depends on the block staying alive and
 * unchanged.
 */
#include "tazuixo2/model/IXODaten.h"

#include "ruleruntime/formats/NamesInMessages.h"
#include "tazuixo2/model/IXODatenIterator.h"
#include "tazuixo2/model/IdentifierText.h"
#include "tazuixo2/logging/Logging.h"

#include <sstream>
#include <stdexcept>

namespace tazu::ixo2 {

// The header gets all its slots at once, as empty strings, because the getters and setters index
// it without a check.
IXODaten::IXODaten(std::string rootPath) : rootPath(std::move(rootPath)), header(kHeaderCount) {}

// The copy's keys borrow from its own parts.
IXODaten::IXODaten(const IXODaten& other) : IXODaten(other, OhneWerte{}) {
    werte.reserve(other.werte.size());
    for (const auto& [id, wert] : other.werte)
        werte.setzen(teile.keyOf(id), wert);
}

// The values and their identifier parts are left out and start empty; a class built this way has
// to answer value queries from elsewhere.
IXODaten::IXODaten(const IXODaten& other, OhneWerte)
    : IDaten(other), INutzdatenblock(other), rootPath(other.rootPath), header(other.header),
      zusatzInfos(other.zusatzInfos), anhaengeVersion(other.anhaengeVersion), tolkDaten(other.tolkDaten) {}

IXODaten::~IXODaten() = default;

std::string IXODaten::getWert(const morvelrules_48_0::IIdentifier* identifier) const {
    // A null identifier reads as an empty string, just like one without a stored value, so callers
    // cannot tell the two apart.
    if (!identifier)
        return std::string();
    // A key of the values (the rules' walks hand them out) has indexes.
    if (const auto* eigener = werte.eigenerEintrag(*identifier))
        return eigener->second;
    // Checked after the shortcut above, so an identifier that is itself a stored key skips this
    // test. Any other without indexes is a caller's error and throws instead of reading as empty.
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
    // Goes through the virtual getXPath(), so a subclass that overrides that one changes this
    // answer too.
    return getXPath(identifier);
}

morvelrules_48_0::IDatenIterator* IXODaten::createIterator() const {
    return new IXODatenIterator(werte);
}

void IXODaten::addWert(const morvelrules_48_0::IIdentifier* identifier, const std::string& wert) {
    if (!identifier)
        return;
    werte.setzen(teile.keyOf(*identifier), wert);
}

void IXODaten::addWertWithStablePath(const morvelrules_48_0::IIdentifier* identifier, const std::string& wert) {
    if (!identifier)
        return;
    werte.setzen(teile.keyOfStablePath(*identifier), wert);
}

bool IXODaten::insertWert(const IXOIdentifier& identifier, const std::string& wert) {
    // False means the identifier already had a value, which is then kept.
    return werte.emplace(teile.keyOf(identifier), wert).second;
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
    // The dump names paths, indexes, Usb and delivery index but leaves out the values themselves.
    logLine(1, "IXODaten  Nutzdaten mit ", werte.size(), " Feldern.");
    // The keys of one path share its text: it is cut for the lines once.
    const std::string* letzterPfad = nullptr;
    std::string pfadImText;
    for (const auto& wert : werte) {
        const IXOIdentifier& id = wert.first;
        // Compares addresses, not text. Should equal paths ever lie at different addresses, the
        // text is merely cut again.
        if (&id.getPath() != letzterPfad) {
            letzterPfad = &id.getPath();
            pfadImText = morvelrules_48_0::cutPathNames(id.getPath());
        }
        std::ostringstream indexes;
        // Keeps a host locale from grouping digits: indexes 1 and 1200 come out as "1, 1200".
        indexes.imbue(std::locale::classic());
        for (std::size_t i = 0; i < id.getIndices().size(); ++i)
            indexes << (i ? ", " : "") << id.getIndices()[i];
        logLine(1, "IXODaten  ", pfadImText, " (", indexes.str(), "), ", "Usb: ", id.getUsb(), ", ",
                "Index Lieferung: ", id.getIndexLieferung());
    }
}

void IXODaten::dump() const {
    dumpWerte();
}

} // namespace tazu::ixo2
