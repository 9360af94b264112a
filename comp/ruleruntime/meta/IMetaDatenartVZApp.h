#ifndef MORVELRULES_META_IMETADATENARTVZAPP_H
#define MORVELRULES_META_IMETADATENARTVZAPP_H

#include "ruleruntime/meta/IMetaEntity.h"

namespace morvelrules_48_0 {

class MetaDatenartVZApp;

// The meta model of one data type.
class IMetaDatenartVZApp : public IMetaEntity {
public:
    virtual boost::any getWertParams(const std::string& key, const MetaParameter& params) const = 0;
    // The runtime's model that answers this meta object's queries, so that
    // a caller looking up fields per value reads its typed tables instead
    // of packing every query into boost::any; null for a meta object built
    // otherwise, which answers only through getWert and getWertParams.
    virtual const MetaDatenartVZApp* getModell() const { return nullptr; }
};

}  // namespace morvelrules_48_0

#endif
