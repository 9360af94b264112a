#ifndef MORVELRULES_META_IDATEN_H
#define MORVELRULES_META_IDATEN_H

#include <string>

namespace morvelrules_48_0 {

class IIdentifier;
class IDatenIterator;

// The values of one data block, keyed by identifier (path, indexes, Usb).
class IDaten {
public:
    virtual ~IDaten() = default;
    // Empty text when nothing is stored under the identifier.
    virtual std::string getWert(const IIdentifier* identifier) const = 0;
    // The field's XPath as messages show it.
    virtual std::string getXPath(const IIdentifier* identifier) const = 0;
    // A new iterator over all values; the caller deletes it.
    virtual IDatenIterator* createIterator() const = 0;
    // Stores the value under a copy of the identifier.
    virtual void addWert(const IIdentifier* identifier, const std::string& wert) = 0;
    // The same, from a reader that keeps the path text of the identifier in
    // one place for all values of the path: until the read into this data
    // ends, the text at that address stays as it is, so that the data may
    // know the path again by its address rather than by its text.
    virtual void addWertWithStablePath(const IIdentifier* identifier, const std::string& wert) {
        addWert(identifier, wert);
    }
};

}  // namespace morvelrules_48_0

#endif
