/*
 * Helps fixation classes copy field values into the export map, going from the state to its data
 * service and from there to the field.
 */
#include "tazu/print2/FormatFixationExternalClass.h"

namespace tazu::print2 {

FormatFixationExternalClass::FormatFixationExternalClass() = default;
FormatFixationExternalClass::~FormatFixationExternalClass() = default;

bool FormatFixationExternalClass::exportDataField(FormatState& state, const std::string& fieldId,
                                                  SimplyTypedMap& exports, const std::string& varName,
                                                  bool optional, const std::string& prefix) {
    Ptr<DataSetServiceTAZUDataImpl> service;
    Ptr<DataField> field;
    // The service must be fetched first; the short circuit keeps a null service from being
    // dereferenced.
    if (!getDataSetService(state, service) || !service->getDataField(fieldId, field)) {
        // A missing service or field is a success only for an optional export, and then varName is
        // not set at all, not even to the prefix.
        return optional;
    }
    exports.setStringVariable(varName, prefix + field->getValue());
    return true;
}

bool FormatFixationExternalClass::getVariables(const FormatState& state, int scope, Ptr<FormatStateVariables>& out) {
    return state.getVariables(scope, out);
}

bool FormatFixationExternalClass::getDataSetService(const FormatState& state, Ptr<DataSetServiceTAZUDataImpl>& out) {
    return state.getDataSetService(out);
}

} // namespace tazu::print2
