#include "tazuapi/HostFactoryTable.h"

#include <array>
#include <atomic>

namespace tazu::host {

namespace {

// Indexed by factory id; ids above the table's size have no factory.
constexpr std::size_t kSlots = 16;

std::array<std::atomic<plugin2::iface::UntypedFactory>, kSlots>& slots() {
    static std::array<std::atomic<plugin2::iface::UntypedFactory>, kSlots> table{};
    return table;
}

} // namespace

plugin2::iface::UntypedFactory HostFactoryTable::get(int id) {
    if (id < 0 || static_cast<std::size_t>(id) >= kSlots)
        return nullptr;
    return slots()[static_cast<std::size_t>(id)].load(std::memory_order_acquire);
}

plugin2::iface::UntypedFactory HostFactoryTable::set(int id, plugin2::iface::UntypedFactory factory) {
    if (id < 0 || static_cast<std::size_t>(id) >= kSlots)
        return nullptr;
    return slots()[static_cast<std::size_t>(id)].exchange(factory, std::memory_order_acq_rel);
}

} // namespace tazu::host

namespace tazu::plugin2::iface {

UntypedFactory getFactoryFuncById(int id) {
    return host::HostFactoryTable::get(id);
}

} // namespace tazu::plugin2::iface
