#ifndef MORVELRULES_META_IAPPLIKATIONSBED_H
#define MORVELRULES_META_IAPPLIKATIONSBED_H

#include <map>
#include <set>
#include <string>

namespace morvelrules_48_0 {

class IDaten;
class ILogger;
class RtExternalIdentifier;
class RtInternalIdentifier;

// A named application condition that rules may ask for; implemented by
// the plug-in frame.
class IApplikationsBed {
public:
    virtual ~IApplikationsBed() = default;
    virtual bool evaluate(const IDaten* runInput, const RtExternalIdentifier& identifier,
                          const std::set<RtInternalIdentifier>& partialIdentifiers,
                          const std::set<RtExternalIdentifier>& erroneousFields,
                          const ILogger* logger) const = 0;
};

// Condition name -> condition, borrowed for one run.
using ApplikationsBedingungen = std::map<std::string, IApplikationsBed*>;

}  // namespace morvelrules_48_0

#endif
