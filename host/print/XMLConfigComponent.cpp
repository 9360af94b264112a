/*
 * Holds a component's configuration map, created empty on first access and replaced by a copy when
 * one is set, which ends references handed out earlier.
 */
#include "tazu/print2/XMLConfigComponent.h"

namespace tazu::print2 {

XMLConfigComponent::XMLConfigComponent() = default;
XMLConfigComponent::~XMLConfigComponent() = default;

SimplyTypedMap& XMLConfigComponent::getConfiguration() {
    if (!configuration_) {
        configuration_ = std::make_unique<SimplyTypedMap>();
    }
    return *configuration_;
}

void XMLConfigComponent::setConfiguration(const SimplyTypedMap& configuration) {
    configuration_ = std::make_unique<SimplyTypedMap>(configuration);
}

} // namespace tazu::print2
