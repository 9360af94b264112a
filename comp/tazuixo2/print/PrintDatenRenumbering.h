#pragma once

#include "tazuixo2/model/IXODaten.h"

#include "ruleruntime/meta/IMetaDatenartVZApp.h"

#include <map>
#include <string>

namespace tazu::ixo2 {

// Prepares a block for printing: missing index fields get their start
// values, and the repetitions of every container with an index field are
// numbered by the order of that field's values. The block keeps the
// result.
class PrintDatenRenumbering {
public:
    explicit PrintDatenRenumbering(const morvelrules_48_0::IMetaDatenartVZApp& meta);

    void apply(IXODaten& block);

private:
    struct IndexContainer {
        std::string indexPath;
        int indexDepth = 0;
        int containerDepth = 0;
        std::map<std::string, int> ordinals;
        std::string startValue;
    };

    void collect(const IXODaten& block);
    void addContainer(const IXODaten& block, const std::string& containerPath);
    void insertStartValues(IXODaten& block) const;
    void renumber(IXODaten& block) const;
    IXOIdentifier indexIdentifier(const IndexContainer& entry, const std::vector<int>& indexes) const;

    const morvelrules_48_0::IMetaDatenartVZApp& meta_;
    std::map<std::string, IndexContainer> containers_;
};

} // namespace tazu::ixo2
