/*
 * Holds the run's global variables, a stack of local stores and the named services. Each pushed
 * store links to the one below it, so a lookup in the innermost store also reaches the outer ones.
 * Every pushLocal needs its popLocal.
 */
#include "tazu/print2/FormatState.h"
#include "tazu/print2/DataSetServiceTAZUDataImpl.h"

#include <utility>

namespace tazu::print2 {

FormatState::FormatState() = default;

bool FormatState::getVariables(int scope, Ptr<FormatStateVariables>& out) const {
    if (scope == SCOPE_GLOBAL && globals_) {
        out = globals_;
        return true;
    }
    if (scope == SCOPE_LOCAL && !locals_.empty()) {
        out = locals_.back();
        return true;
    }
    return false;
}

// Skips the stores of single items to reach the innermost block. With a block store below an item
// store, index 1 is passed over and index 0 is returned.
bool FormatState::getBlockVariables(int scope, Ptr<FormatStateVariables>& out) const {
    if (scope != SCOPE_LOCAL) {
        return getVariables(scope, out);
    }
    for (std::size_t i = locals_.size(); i-- > 0;) {
        if (!itemScopes_[i]) {
            out = locals_[i];
            return true;
        }
    }
    return false;
}

bool FormatState::getService(const std::string& name, Ptr<BaseObject>& out) const {
    const auto it = services_.find(name);
    // An entry registered with a null pointer is treated like an absent one.
    if (it == services_.end() || !it->second) {
        return false;
    }
    out = it->second;
    return true;
}

bool FormatState::getDataSetService(Ptr<DataSetServiceTAZUDataImpl>& out) const {
    Ptr<BaseObject> service;
    if (!getService(DataSetServiceTAZUDataImpl::getDataSetServiceName(), service)) {
        return false;
    }
    // Services are stored as BaseObject, so one of another class under this name is refused here.
    auto* typed = dynamic_cast<DataSetServiceTAZUDataImpl*>(service.get());
    if (typed == nullptr) {
        return false;
    }
    out = typed;
    return true;
}

void FormatState::setGlobalVariables(Ptr<FormatStateVariables> globals) {
    globals_ = std::move(globals);
}

Ptr<FormatStateVariables> FormatState::pushLocal(bool itemScope) {
    Ptr<FormatStateVariables> enclosing = locals_.empty() ? Ptr<FormatStateVariables>() : locals_.back();
    // Ids count upwards and are not reused after popLocal or clearLocals.
    Ptr<FormatStateVariables> store(new FormatStateVariables(nextContextId_++, enclosing));
    locals_.push_back(store);
    // itemScopes_ runs parallel to locals_; both must grow and shrink together, or
    // getBlockVariables reads the wrong flag.
    itemScopes_.push_back(itemScope);
    return store;
}

void FormatState::popLocal() {
    if (!locals_.empty()) {
        locals_.pop_back();
        itemScopes_.pop_back();
    }
}

void FormatState::clearLocals() {
    locals_.clear();
    itemScopes_.clear();
}

void FormatState::setService(const std::string& name, Ptr<BaseObject> service) {
    services_[name] = std::move(service);
}

void FormatState::removeService(const std::string& name) {
    services_.erase(name);
}

} // namespace tazu::print2
