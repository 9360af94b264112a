/*
 * Gives formatters read access to the field and to the template variables around it. Lookups go
 * through the format state to the global or local store and fall back to an empty text or false
 * when either is missing.
 */
#include "tazuixo2/print/formatter/FieldContext.h"

#include <utility>

namespace tazu::print2::businesslogic::formatter {

// Without a state or print data, variable lookups find nothing. The item is held by reference and
// must outlive the context.
FieldContext::FieldContext(const DataField& item) : item_(item) {}

FieldContext::FieldContext(const DataField& item, FormatState* state, std::string period,
                           plugin2::iface::IPrintDaten* printDaten)
    : item_(item), state_(state), period_(std::move(period)), printDaten_(printDaten) {}

// State and print data are borrowed and not released here.
FieldContext::~FieldContext() = default;

std::string FieldContext::globalText(const std::string& name) const {
    std::string value;
    Ptr<FormatStateVariables> store;
    if (state_ != nullptr && state_->getVariables(FormatState::SCOPE_GLOBAL, store)) {
        store->getStringVariable(name, value);
    }
    return value;
}

std::string FieldContext::localText(const std::string& name) const {
    std::string value;
    Ptr<FormatStateVariables> store;
    if (state_ != nullptr && state_->getVariables(FormatState::SCOPE_LOCAL, store)) {
        store->getStringVariable(name, value);
    }
    return value;
}

bool FieldContext::hasLocal(const std::string& name) const {
    Ptr<FormatStateVariables> store;
    return state_ != nullptr && state_->getVariables(FormatState::SCOPE_LOCAL, store) && store->hasVariable(name);
}

} // namespace tazu::print2::businesslogic::formatter
