#ifndef MORVELRULES_CORE_COMBINER_H
#define MORVELRULES_CORE_COMBINER_H

namespace morvelrules_48_0 {

class IFormatDefinition;

// Folds the values an aggregate walks into one result and tells the result
// about positions the references name but the data do not hold.
template <typename In, typename Out>
class Combiner {
public:
    virtual ~Combiner() = default;
    virtual Out undefinedResult() const = 0;
    virtual Out result(bool withFilter) const = 0;
    virtual void add(const In& value, const IFormatDefinition* format, bool skipOpen) = 0;
    virtual void addMissing(const IFormatDefinition* format) = 0;
};

}  // namespace morvelrules_48_0

#endif
