#ifndef MORVELRULES_META_METACONTAINER_H
#define MORVELRULES_META_METACONTAINER_H

#include <string>
#include <vector>

#include "ruleruntime/meta/IMetaContainer.h"
#include "ruleruntime/meta/MetaBeschreibung.h"
#include "ruleruntime/meta/MetaEntity.h"

namespace morvelrules_48_0 {

class IMetaFeld;

// A repeating or non-repeating group of fields, addressed by its path.
class MetaContainer : public IMetaContainer {
public:
    MetaContainer(const ContainerBeschreibung& beschreibung, const AnnotationMap& annotationen);
    MetaContainer(const MetaContainer&) = delete;
    MetaContainer& operator=(const MetaContainer&) = delete;

    const std::set<std::string>& getSchluessel() const override;
    const std::string& getName() const override;
    const boost::any& getWert(const std::string& key) const override;
    boost::any getWertParams(const std::string& key, const MetaParameter& params) const override;

    void addKindContainer(const IMetaContainer* container);
    // Also records the field as an index field when the description names it.
    void addFeld(const IMetaFeld* feld);
    // "MaxIndices": the parent's list (none for null) followed by maxIndex.
    void setMaxIndices(const MetaContainer* parent, long maxIndex);
    void setUsbIndexFeldPfad(const std::string& pfad);
    const std::string& getUsbIndexFeldPfad() const;
    // Publishes the child and field lists under their keys.
    void schliesseListenAb();
    void setWert(const std::string& key, const boost::any& value);

private:
    MetaEntity entity;
    std::vector<const IMetaContainer*> kindContainer;
    std::vector<const IMetaFeld*> felder;
    std::vector<const IMetaFeld*> indexFelder;
    std::vector<std::string> indexFeldNamen;
    std::string usbIndexFeldPfad;
};

}  // namespace morvelrules_48_0

#endif
