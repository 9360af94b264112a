#ifndef TAZU_PRINT2_FORMATSTATEVARIABLES_H
#define TAZU_PRINT2_FORMATSTATEVARIABLES_H

#include "tazu/print2/BaseObject.h"
#include "tazu/print2/PrintApi.h"

#include <map>
#include <string>
#include <variant>

namespace tazu::print2 {

// One variable store of the format state. A store may have an enclosing
// store: lookups fall through to it, writes stay in this store. That is how
// the variables of one data item live inside those of its block and form.
class TAZU_PRINT_API FormatStateVariables : public BaseObject {
public:
    using Value = std::variant<std::string, int, unsigned>;

    explicit FormatStateVariables(int contextId, Ptr<FormatStateVariables> enclosing = {});

    // Integers are answered in decimal text form as well.
    bool getStringVariable(const std::string& name, std::string& out) const;
    // Texts that hold a whole number are answered as integers as well.
    bool getIntVariable(const std::string& name, int& out) const;
    void setStringVariable(const std::string& name, const std::string& value);
    void setIntVariable(const std::string& name, int value);
    void setUnsignedVariable(const std::string& name, unsigned value);
    bool hasVariable(const std::string& name) const;
    int getContextId() const noexcept { return contextId_; }
    const Ptr<FormatStateVariables>& getEnclosing() const noexcept { return enclosing_; }
    // This store's own values, without the enclosing ones.
    const std::map<std::string, Value>& ownValues() const noexcept { return values_; }

private:
    const Value* find(const std::string& name) const;

    int contextId_;
    Ptr<FormatStateVariables> enclosing_;
    std::map<std::string, Value> values_;
};

} // namespace tazu::print2

#endif
