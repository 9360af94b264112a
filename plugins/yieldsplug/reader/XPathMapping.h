#ifndef TAZU_IXO2_XPATHMAPPING_H
#define TAZU_IXO2_XPATHMAPPING_H

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "reader/ElementXPath.h"
#include "reader/ParsedXPath.h"
#include "tazuixo2/model/IXOIdentifier.h"

namespace morvelrules_48_0 {
class IIdentifier;
class IMetaDatenartVZApp;
}  // namespace morvelrules_48_0

namespace tazu::ixo2 {

// Pairs XPaths of the transfer document with field paths of the data
// type, each side at most once. A placeholder "%n" in a mapped XPath
// carries the n-th index of the field identifier; a wildcard accepts any
// index. A value type: each data block of the XPath reader holds a copy;
// the meta object (may be null) is borrowed.
class XPathMapping {
public:
    explicit XPathMapping(const morvelrules_48_0::IMetaDatenartVZApp* meta = nullptr) : meta(meta) {}
    XPathMapping(const XPathMapping& other);
    XPathMapping& operator=(const XPathMapping& other);

    // A field name without a leading '/' is completed to its path through
    // the meta object. False (logged) for an empty field, a name that
    // cannot be completed, or an XPath or field mapped already; throws
    // InvalidXPathSyntax for an invalid XPath.
    bool addMapping(const std::string& xpath, const std::string& feld);
    // Stop at the first entry that fails (an invalid XPath included).
    bool addMappings(const char* const* xpaths, const char* const* felder);
    bool addMappings(const std::pair<const char*, const char*>* paare, std::size_t anzahl);

    // The field identifier of a concrete XPath; nothing when the XPath is
    // not mapped or a fixed index differs. Throws InvalidXPathSyntax for an
    // XPath that is invalid or not concrete.
    std::optional<IXOIdentifier> getIdentifier(const std::string& xpath) const;
    // The same for the path a read stands on, which is concrete; its text
    // is neither copied nor parsed. The path must be valid.
    std::optional<IXOIdentifier> getIdentifier(const ElementXPath& xpath) const;
    // The XPath of an identifier's field with its indices put in; empty
    // (logged) for a field without mapping or an identifier with a Usb.
    std::string getXPath(const morvelrules_48_0::IIdentifier& id) const;

    bool empty() const { return byXPath.empty(); }

private:
    struct Eintrag {
        ParsedXPath xpath;
        std::string feld;
    };

    void rebuildByField();
    // getIdentifier of a concrete XPath given by its step path and the
    // index of each step; quoted: the XPath as the message of a miss
    // quotes it.
    template <class Quoted>
    std::optional<IXOIdentifier> lookUp(const std::string& schritte, const std::vector<int>& indizes,
                                        const Quoted& quoted) const;

    const morvelrules_48_0::IMetaDatenartVZApp* meta;
    std::map<std::string, Eintrag> byXPath;
    std::map<std::string, const Eintrag*> byField;
};

}  // namespace tazu::ixo2

#endif
