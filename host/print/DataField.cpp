/*
 * Implements data fields and the typed properties that can accompany them. A property keeps its
 * string, int, unsigned or double until getProperty turns it into text.
 */
#include "tazu/print2/DataField.h"
#include "tazu/print2/DataItemDataField.h"
#include "tazu/print2/DataItemPropertySet.h"

#include <utility>

namespace tazu::print2 {

DataField::DataField(Description description) : d_(std::move(description)) {}

DataItemDataField::DataItemDataField(Description description, std::shared_ptr<DataItemPropertySet> properties)
    : DataField(std::move(description)), properties_(std::move(properties)) {}

// The code is the variant index plus one, so the order of the alternatives in value_ determines
// it.
int PropertyValue::getType() const noexcept {
    switch (value_.index()) {
    case 0: return 1;
    case 1: return 2;
    case 2: return 3;
    default: return 4;
    }
}

std::string PropertyValue::toText() const {
    switch (value_.index()) {
    case 0: return std::get<std::string>(value_);
    case 1: return std::to_string(std::get<int>(value_));
    case 2: return std::to_string(std::get<unsigned>(value_));
    // std::to_string writes six decimals, so 2.5 becomes "2.500000".
    default: return std::to_string(std::get<double>(value_));
    }
}

// Duplicates are kept; getProperty answers with the first one added.
void DataItemPropertySet::add(const std::string& name, PropertyValue value) {
    entries_.emplace_back(name, std::move(value));
}

bool DataItemPropertySet::getProperty(const std::string& name, std::string& out) const {
    for (const auto& [n, v] : entries_) {
        if (n == name) {
            out = v.toText();
            return true;
        }
    }
    return false;
}

} // namespace tazu::print2
