/*
 * Keeps the mapping in two maps: byXPath owns the entries under their step path, byField points to
 * the same entries under their field. addMapping fills both together. A lookup by XPath finds the
 * entry by step path, then compares the indexes and collects those at placeholders into the
 * identifier. The way back finds the entry by field and puts the identifier's indexes into the
 * pattern.
 */
#include "reader/XPathMapping.h"

#include <stdexcept>

#include "reader/InvalidXPathSyntax.h"
#include "ruleruntime/formats/NamesInMessages.h"
#include "ruleruntime/meta/IIdentifier.h"
#include "tazuixo2/model/IdentifierText.h"
#include "tazuixo2/logging/Logging.h"

namespace tazu::ixo2 {

using morvelrules_48_0::cutPathNames;

// byField is not copied, since its pointers would still lead into the other object's entries.
XPathMapping::XPathMapping(const XPathMapping& other) : meta(other.meta), byXPath(other.byXPath) {
    rebuildByField();
}

XPathMapping& XPathMapping::operator=(const XPathMapping& other) {
    if (this != &other) {
        meta = other.meta;
        byXPath = other.byXPath;
        rebuildByField();
    }
    return *this;
}

// Must follow every wholesale replacement of byXPath, because the old pointers no longer match its
// entries.
void XPathMapping::rebuildByField() {
    byField.clear();
    for (const auto& [schritte, eintrag] : byXPath) byField.emplace(eintrag.feld, &eintrag);
}

bool XPathMapping::addMapping(const std::string& xpath, const std::string& feldAngabe) {
    std::string feld = feldAngabe;
    if (feld.empty()) return false;
    if (feld[0] != '/') {
        if (meta == nullptr) {
            logLine(
                4,
                "Es liegen keine Meta-Informationen vor, daher kann kein vollstaendiger Kontextpfad bestimmt werden");
            return false;
        }
        try {
            feld = getPfadName(feld, *meta);
        } catch (const std::runtime_error& e) {
            logLine(4, "Zum Feld \"", feld, "\" konnte kein vollstaendiger Kontextpfad bestimmt werden: ", e.what());
        }
        if (feld.empty()) {
            logLine(4, "Es konnte kein vollstaendiger Kontextpfad bestimmt werden");
            return false;
        }
    }
    ParsedXPath parsed(xpath);
    // Indexes play no part in the key: once "/A[1]/B[1]" is mapped, "/A[2]/B[1]" is refused as a
    // duplicate. Both sides are checked before either map changes.
    if (byXPath.count(parsed.getStepPath()) != 0 || byField.count(feld) != 0) {
        logLine(4, "Es liegt bereits eine Mapping fuer \"", feld, "\" vor");
        return false;
    }
    // Copied before parsed is moved into the entry below.
    const std::string schritte = parsed.getStepPath();
    const auto it = byXPath.emplace(schritte, Eintrag{std::move(parsed), feld}).first;
    // A std::map does not relocate its elements on insertion, so this address stays valid as more
    // mappings are added.
    byField.emplace(feld, &it->second);
    return true;
}

bool XPathMapping::addMappings(const char* const* xpaths, const char* const* felder) {
    try {
        // The xpaths array ends with a null pointer; a null in felder before that counts as a
        // failure. Entries added before a failure stay in the mapping.
        for (std::size_t i = 0; xpaths[i] != nullptr; ++i) {
            if (felder[i] == nullptr || !addMapping(xpaths[i], felder[i])) return false;
        }
    } catch (const InvalidXPathSyntax& e) {
        logLine(4, e.what());
        return false;
    }
    return true;
}

// Here the count sets the end, and no terminating entry is needed. As above, a failure does not
// undo the entries already added.
bool XPathMapping::addMappings(const std::pair<const char*, const char*>* paare, std::size_t anzahl) {
    try {
        for (std::size_t i = 0; i < anzahl; ++i) {
            if (!addMapping(paare[i].first, paare[i].second)) return false;
        }
    } catch (const InvalidXPathSyntax& e) {
        logLine(4, e.what());
        return false;
    }
    return true;
}

// Takes the quoted text as a callable, so the cost of cutting names arises only when a miss is
// logged.
template <class Quoted>
std::optional<IXOIdentifier> XPathMapping::lookUp(const std::string& schritte, const std::vector<int>& wert,
                                                  const Quoted& quoted) const {
    const auto it = byXPath.find(schritte);
    if (it == byXPath.end()) {
        logLine(1, "Es liegt kein Mapping fuer den XPath \"", quoted(), "\" vor");
        return std::nullopt;
    }
    // Equal step paths have equally many steps.
    const std::vector<IndexSpec>& muster = it->second.xpath.getSpecs();
    // Indexes without a placeholder stay 1. The pattern "/A[%1]/B[2]/C[%3]" read at
    // "/A[4]/B[2]/C[7]" starts from 1,1, sets the first to 4, grows to three and ends as 4,1,7.
    std::vector<int> indizes{1, 1};
    for (std::size_t i = 0; i < muster.size(); ++i) {
        const IndexSpec& m = muster[i];
        if (m.placeholder) {
            const auto n = static_cast<std::size_t>(m.number);
            if (indizes.size() < n) indizes.resize(n, 1);
            indizes[n - 1] = wert[i];
        } else if (m.number != 0 && m.number != wert[i]) {
            // A differing fixed index, such as B[3] against B[2] in the pattern, gives no
            // identifier and, unlike an unmapped step path, no log line.
            return std::nullopt;
        }
    }
    return IXOIdentifier(it->second.feld, std::move(indizes));
}

std::optional<IXOIdentifier> XPathMapping::getIdentifier(const std::string& xpath) const {
    const ParsedXPath konkret(xpath);
    if (!konkret.isConcrete()) throw InvalidXPathSyntax("Kein konkreter XPath: " + cutPathNames(xpath));
    std::vector<int> wert;
    wert.reserve(konkret.getSpecs().size());
    // After the isConcrete check each number is a real index, neither a wildcard's 0 nor a
    // placeholder's position.
    for (const IndexSpec& s : konkret.getSpecs()) wert.push_back(s.number);
    return lookUp(konkret.getStepPath(), wert, [&] { return cutPathNames(xpath); });
}

std::optional<IXOIdentifier> XPathMapping::getIdentifier(const ElementXPath& xpath) const {
    return lookUp(xpath.stepPath(), xpath.indexes(), [&] { return xpath.quoted(); });
}

std::string XPathMapping::getXPath(const morvelrules_48_0::IIdentifier& id) const {
    if (id.getUsb() != IXOIdentifier::kKeinUsb) {
        logLine(4, "Untersachbereiche werden beim XPath-Mapping nicht unterstuetzt");
        return std::string();
    }
    const auto it = byField.find(id.getPath());
    if (it == byField.end()) {
        logLine(4, "Zum Feld \"", cutPathNames(id.getPath()), "\" wurde kein XPath-Mapping hinterlegt");
        return std::string();
    }
    const ParsedXPath& x = it->second->xpath;
    const std::vector<int>& indizes = id.getIndices();
    std::string text;
    for (std::size_t i = 0; i < x.getNames().size(); ++i) {
        // An attribute can only be the last step, and its fixed index is not written.
        if (x.hasAttribute() && i + 1 == x.getNames().size()) {
            text += "/@" + x.getNames()[i];
            break;
        }
        const IndexSpec& s = x.getSpecs()[i];
        std::string index;
        if (s.placeholder) {
            const auto n = static_cast<std::size_t>(s.number);
            // Placeholder numbers count from 1, the vector from 0. An index that is absent or not
            // positive becomes "*": "%3" with the indexes 1,1 gives "[*]", and such a text is not
            // concrete, so getIdentifier would throw on it.
            index = indizes.size() >= n && indizes[n - 1] > 0 ? std::to_string(indizes[n - 1]) : "*";
        } else {
            index = s.number == 0 ? "*" : std::to_string(s.number);
        }
        text += "/" + x.getNames()[i] + "[" + index + "]";
    }
    return text;
}

}  // namespace tazu::ixo2
