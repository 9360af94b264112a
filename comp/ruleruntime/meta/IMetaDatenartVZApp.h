#ifndef MORVELRULES_META_IMETADATENARTVZAPP_H
#define MORVELRULES_META_IMETADATENARTVZAPP_H

#include "ruleruntime/meta/IMetaEntity.h"

namespace morvelrules_48_0 {

// The meta model of one data type.
class IMetaDatenartVZApp : public IMetaEntity {
public:
    virtual boost::any getWertParams(const std::string& key, const MetaParameter& params) const = 0;
};

}  // namespace morvelrules_48_0

#endif
