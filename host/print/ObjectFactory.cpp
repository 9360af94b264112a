#include "tazu/print2/ObjectFactory.h"

namespace tazu::print2 {

ObjectAllocatorBase::~ObjectAllocatorBase() = default;

void ObjectAllocatorBase::initInstance(BaseObject&) const {}

ObjectFactory::ObjectFactory() = default;
ObjectFactory::~ObjectFactory() = default;

void ObjectFactory::registerAllocator(std::string name, ObjectAllocatorBase* allocator) {
    std::unique_ptr<ObjectAllocatorBase> owned(allocator);
    if (owned) {
        allocators_[std::move(name)] = std::move(owned);
    }
}

bool ObjectFactory::isRegistered(const std::string& name) const {
    return allocators_.count(name) != 0;
}

std::unique_ptr<BaseObject> ObjectFactory::createInstance(const std::string& name) const {
    const auto it = allocators_.find(name);
    if (it == allocators_.end()) {
        return nullptr;
    }
    std::unique_ptr<BaseObject> instance(it->second->createInstance());
    if (instance) {
        it->second->initInstance(*instance);
    }
    return instance;
}

} // namespace tazu::print2
