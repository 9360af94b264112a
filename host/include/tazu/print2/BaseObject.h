#ifndef TAZU_PRINT2_BASEOBJECT_H
#define TAZU_PRINT2_BASEOBJECT_H

#include "tazu/print2/PrintApi.h"

#include <boost/intrusive_ptr.hpp>

#include <atomic>
#include <ostream>

namespace tazu::print2 {

// Base of every object the print engine creates or shares. Objects that the
// engine hands around (variable stores, contexts, services, data items,
// formatters) are reference counted through boost::intrusive_ptr; objects
// created through the factory are owned by the engine alone.
class TAZU_PRINT_API BaseObject {
public:
    BaseObject() = default;
    BaseObject(const BaseObject&) : refs_(0) {}
    BaseObject& operator=(const BaseObject&) { return *this; }
    virtual ~BaseObject();

    // Writes a short description for diagnostics.
    virtual void dump(std::ostream& out) const;

    friend void intrusive_ptr_add_ref(const BaseObject* p) noexcept {
        p->refs_.fetch_add(1, std::memory_order_relaxed);
    }
    friend void intrusive_ptr_release(const BaseObject* p) noexcept {
        if (p->refs_.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            delete p;
        }
    }

private:
    mutable std::atomic<long> refs_{0};
};

template <class T>
using Ptr = boost::intrusive_ptr<T>;

} // namespace tazu::print2

#endif
