#ifndef TAZU_PRINT2_OBJECTFACTORY_H
#define TAZU_PRINT2_OBJECTFACTORY_H

#include "tazu/print2/BaseObject.h"
#include "tazu/print2/PrintApi.h"

#include <map>
#include <memory>
#include <string>

namespace tazu::print2 {

// Makes instances of one registered print class.
class TAZU_PRINT_API ObjectAllocatorBase {
public:
    virtual ~ObjectAllocatorBase();
    // A new instance owned by the caller.
    virtual BaseObject* createInstance() const = 0;
    virtual void initInstance(BaseObject& instance) const;
};

template <class T>
class ObjectAllocator final : public ObjectAllocatorBase {
public:
    BaseObject* createInstance() const override { return new T(); }
};

// The classes that the plug-in offers to the engine, by name. The factory
// owns its allocators.
class TAZU_PRINT_API ObjectFactory {
public:
    ObjectFactory();
    ~ObjectFactory();
    ObjectFactory(const ObjectFactory&) = delete;
    ObjectFactory& operator=(const ObjectFactory&) = delete;

    // Takes over the allocator; a second registration of a name replaces
    // the first.
    void registerAllocator(std::string name, ObjectAllocatorBase* allocator);
    bool isRegistered(const std::string& name) const;
    // Null when the name is not registered.
    std::unique_ptr<BaseObject> createInstance(const std::string& name) const;

    template <class T>
    static void registerClass(ObjectFactory& factory, const std::string& name) {
        factory.registerAllocator(name, new ObjectAllocator<T>());
    }

private:
    std::map<std::string, std::unique_ptr<ObjectAllocatorBase>> allocators_;
};

} // namespace tazu::print2

#endif
