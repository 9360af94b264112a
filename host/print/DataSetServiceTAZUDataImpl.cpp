/*
 * Answers requests for a data field by name through the lookup function given at construction, and
 * supplies the name under which FormatState finds this service.
 */
#include "tazu/print2/DataSetServiceTAZUDataImpl.h"

#include <utility>

namespace tazu::print2 {

DataSetServiceTAZUDataImpl::DataSetServiceTAZUDataImpl(plugin2::iface::IPrintDaten* printDaten, FieldLookup lookup)
    : printDaten_(printDaten), lookup_(std::move(lookup)) {}

const std::string& DataSetServiceTAZUDataImpl::getDataSetServiceName() {
    static const std::string name = "tazuprint.service.datenzugriff";
    return name;
}

bool DataSetServiceTAZUDataImpl::getDataField(const std::string& name, Ptr<DataField>& out) const {
    if (!lookup_) {
        return false;
    }
    Ptr<DataField> found;
    // A lookup that reports success but leaves the pointer null counts as not found, so callers
    // can dereference out after true.
    if (!lookup_(name, found) || !found) {
        return false;
    }
    out = std::move(found);
    return true;
}

} // namespace tazu::print2
