#ifndef MORVELRULES_META_VALIDATIONCOMMAND_H
#define MORVELRULES_META_VALIDATIONCOMMAND_H

#include <map>
#include <set>
#include <string>

#include "ruleruntime/meta/CheckCommand.h"
#include "ruleruntime/meta/IApplikationsBed.h"
#include "ruleruntime/meta/IIXValidator.h"

namespace morvelrules_48_0 {

class IDaten;
class IErgebnis;

// One validation of one data block: the formal check, the check mode's
// decision, then the rules of the requested kind (all of them, or for a
// partial validation only those that read the named fields).
class ValidationCommand : public CheckCommand {
public:
    ValidationCommand(const IValidatorIntern* rules, const ValidierungsModus* mode,
                      IMetaDataValidierung* meta, const ILogger* logger);

    void validate(const IDaten* daten, const ApplikationsBedingungen& bedingungen, IErgebnis& ergebnis);
    void validatePartial(const IDaten* daten, const IdentifierSet& felder,
                         const ApplikationsBedingungen& bedingungen, IErgebnis& ergebnis);

private:
    using IdSet = std::set<RtInternalIdentifier>;
    using Groups = std::map<std::string, std::map<RtInternalIdentifier, IdSet>>;

    bool continueAfterFormalCheck();
    IdSet collectRelevantFields(const IdentifierSet& felder);
    IdSet expandContainer(const RtInternalIdentifier& id) const;
    void checkUsbCompleteness(const IdSet& expanded);
    std::map<std::string, RtInternalIdentifier> buildPartialInstances(const IdSet& expanded);
    void collectCompleteGroups(Groups& groups);
    IdSet findCompleteParents(const std::string& path, std::map<RtInternalIdentifier, IdSet>& parents) const;
    IdSet compressInstances(const std::string& path, const IdSet& s) const;
    IdSet selectOpenInstances(const IdSet& s) const;
    void addToParentGroup(Groups& groups, const RtInternalIdentifier& id) const;
};

}  // namespace morvelrules_48_0

#endif
