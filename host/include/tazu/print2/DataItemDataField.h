#ifndef TAZU_PRINT2_DATAITEMDATAFIELD_H
#define TAZU_PRINT2_DATAITEMDATAFIELD_H

#include "tazu/print2/DataField.h"
#include "tazu/print2/DataItemPropertySet.h"
#include "tazu/print2/PrintApi.h"

#include <memory>

namespace tazu::print2 {

// A data field that carries the properties of its data item, the form in
// which the engine hands every printed value to the attendants.
class TAZU_PRINT_API DataItemDataField : public DataField {
public:
    DataItemDataField(Description description, std::shared_ptr<DataItemPropertySet> properties);

    // Null when the item has no property set.
    const DataItemPropertySet* getPropertySet() const noexcept { return properties_.get(); }

private:
    std::shared_ptr<DataItemPropertySet> properties_;
};

} // namespace tazu::print2

#endif
