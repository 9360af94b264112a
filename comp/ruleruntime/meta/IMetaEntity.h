#ifndef MORVELRULES_META_IMETAENTITY_H
#define MORVELRULES_META_IMETAENTITY_H

#include <map>
#include <set>
#include <string>
#include <vector>

#include <boost/any.hpp>

namespace morvelrules_48_0 {

// Every meta entity answers properties by text key as boost::any and
// refuses keys it does not know.
class IMetaEntity {
public:
    virtual ~IMetaEntity() = default;
    // The keys this entity accepts.
    virtual const std::set<std::string>& getSchluessel() const = 0;
    virtual const std::string& getName() const = 0;
    // An empty any for a permitted key that was never set; throws
    // SchluesselNichtDefiniertException for any other key.
    virtual const boost::any& getWert(const std::string& key) const = 0;
};

using MetaParameter = std::vector<boost::any>;
using AnnotationMap = std::map<std::string, std::string>;

}  // namespace morvelrules_48_0

#endif
