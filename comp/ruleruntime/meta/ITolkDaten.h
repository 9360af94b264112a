#ifndef MORVELRULES_META_ITOLKDATEN_H
#define MORVELRULES_META_ITOLKDATEN_H

#include <string>

namespace morvelrules_48_0 {

class IIdentifier;
class ITolkDatenIterator;

// Document-retrieval data of one data block.
class ITolkDaten {
public:
    virtual ~ITolkDaten() = default;
    // Empty text when the identifier carries no reference id.
    virtual std::string getReferenzId(const IIdentifier* identifier) const = 0;
    virtual void setReferenzId(const IIdentifier* identifier, const std::string& referenzId) = 0;
    virtual std::string getTolkId() const = 0;
    virtual void setTolkId(const std::string& tolkId) = 0;
    virtual std::string getVerifikationsId() const = 0;
    virtual void setVerifikationsId(const std::string& verifikationsId) = 0;
    // Over the reference ids; the caller deletes it.
    virtual ITolkDatenIterator* createIterator() const = 0;
};

}  // namespace morvelrules_48_0

#endif
