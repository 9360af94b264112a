#ifndef MORVELRULES_CORE_IXOVALUE_H
#define MORVELRULES_CORE_IXOVALUE_H

namespace morvelrules_48_0 {

// A value as a rule sees it: its content plus where it came from.
class IXOValue {
public:
    virtual ~IXOValue() = default;
    // The field could not be resolved, or an operand was undefined.
    virtual bool isUndefined() const = 0;
    virtual bool isEmpty() const = 0;
    virtual bool hasValue() const = 0;

protected:
    IXOValue() = default;
    IXOValue(const IXOValue&) = default;
    IXOValue& operator=(const IXOValue&) = default;
};

}  // namespace morvelrules_48_0

#endif
