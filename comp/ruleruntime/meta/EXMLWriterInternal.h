#ifndef MORVELRULES_META_EXMLWRITERINTERNAL_H
#define MORVELRULES_META_EXMLWRITERINTERNAL_H

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ruleruntime/core/RtInternalIdentifier.h"
#include "ruleruntime/meta/Entity.h"

namespace morvelrules_48_0 {

class IDaten;
class IIdentifier;
class IMetaDatenartVZApp;
class ITolkDaten;
class XMLWriterModus;

// One write-back: builds the element tree of one data block, orders and
// checks it, and only then assembles the text.
class EXMLWriterInternal {
public:
    explicit EXMLWriterInternal(const IMetaDatenartVZApp& meta);
    virtual ~EXMLWriterInternal() = default;

    std::string write(const IDaten& daten, const ITolkDaten* tolkDaten,
                      const XMLWriterModus& parameter);

private:
    bool isWrittenField(const IIdentifier& id) const;
    void sortAndCheck(std::vector<Entity*>& nodes);
    const std::vector<std::string>& containerList(const std::string& path);
    const std::vector<std::string>& fieldList(const std::string& path);
    void fillCaches(const std::string& path);
    std::string text(const std::string& key) const;

    const IMetaDatenartVZApp& meta;
    bool rootGroupLevelAsRoot;
    std::string rootElementName;
    std::string anhaengeVersion;
    std::map<std::string, std::vector<std::string>> containerListCache;
    std::map<std::string, std::vector<std::string>> fieldListCache;
    bool tolkAnnotation;
    std::string appVersion;
    std::map<RtInternalIdentifier, std::unique_ptr<Entity>> topEntities;
};

}  // namespace morvelrules_48_0

#endif
