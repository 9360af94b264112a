#ifndef TAZU_PRINT2_DATAITEMPROPERTYSET_H
#define TAZU_PRINT2_DATAITEMPROPERTYSET_H

#include "tazu/print2/PrintApi.h"

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace tazu::print2 {

// A typed property of a data item. Type codes as the attendants read them:
// 1 text, 2 integer, 3 unsigned; anything else is unexpected.
class TAZU_PRINT_API PropertyValue {
public:
    using Value = std::variant<std::string, int, unsigned, double>;

    explicit PropertyValue(Value value) : value_(std::move(value)) {}

    int getType() const noexcept;
    const std::string& getString() const { return std::get<std::string>(value_); }
    int getInt() const { return std::get<int>(value_); }
    unsigned getUnsigned() const { return std::get<unsigned>(value_); }
    std::string toText() const;

private:
    Value value_;
};

// The ordered properties of one data item.
class TAZU_PRINT_API DataItemPropertySet {
public:
    using Entry = std::pair<std::string, PropertyValue>;

    explicit DataItemPropertySet(std::string itemName) : itemName_(std::move(itemName)) {}

    void add(const std::string& name, PropertyValue value);
    // False when no property has the name.
    bool getProperty(const std::string& name, std::string& out) const;
    const std::vector<Entry>& entries() const noexcept { return entries_; }
    const std::string& getItemName() const noexcept { return itemName_; }

private:
    std::string itemName_;
    std::vector<Entry> entries_;
};

} // namespace tazu::print2

#endif
