#ifndef MORVELRULES_META_IMETACONTAINER_H
#define MORVELRULES_META_IMETACONTAINER_H

#include "ruleruntime/meta/IMetaEntity.h"

namespace morvelrules_48_0 {

class IMetaContainer : public IMetaEntity {
public:
    virtual boost::any getWertParams(const std::string& key, const MetaParameter& params) const = 0;
};

}  // namespace morvelrules_48_0

#endif
