#ifndef MORVELRULES_META_IIXVALIDATOR_H
#define MORVELRULES_META_IIXVALIDATOR_H

#include <set>
#include <string>

#include <boost/any.hpp>

#include "ruleruntime/meta/IApplikationsBed.h"

namespace morvelrules_48_0 {

class IDaten;
class IErgebnis;
class IIdentifier;
class ILogger;
class IMetaDatenartVZApp;
class ValidierungsModus;

// Identifiers handed to a partial validation; only iterated.
using IdentifierSet = std::set<const IIdentifier*>;

// The exported validator of a data type.
class IIXValidator {
public:
    virtual ~IIXValidator() = default;
    // Full validation of one data block. Exceptions are logged and rethrown.
    virtual void checkAll(IDaten* daten, const ApplikationsBedingungen& bedingungen,
                          IErgebnis* ergebnis, ValidierungsModus* modus, ILogger* logger) = 0;
    // Partial validation of the named fields and containers.
    virtual void check(IDaten* daten, const IdentifierSet& felder,
                       const ApplikationsBedingungen& bedingungen, IErgebnis* ergebnis,
                       ValidierungsModus* modus, ILogger* logger) = 0;
    // The data type's meta object, owned by the validator.
    virtual const IMetaDatenartVZApp* getMetaDaten() const = 0;
    virtual boost::any getWert(const std::string& key) const = 0;
};

}  // namespace morvelrules_48_0

#endif
