#ifndef MORVELRULES_CORE_FORMATCACHE_H
#define MORVELRULES_CORE_FORMATCACHE_H

#include <cstddef>
#include <string>
#include <vector>

namespace morvelrules_48_0 {

class IFormatDefinition;
class IMetaDataValidierung;

// The format definitions of the fields a controller reads, each asked of
// the meta model once: the number and date reads of the rules want the
// format of their field at every position, and the meta model finds it
// through a look-up by name. The model is read-only while a run lasts, so
// its answer for a name does not change.
//
// A direct-mapped table of names: a cheap hash of the name picks a slot,
// a full comparison of the name confirms it; another name in the slot is
// replaced. An answer the model raises is not kept, so the next read
// raises again.
class FormatCache {
public:
    explicit FormatCache(const IMetaDataValidierung* meta) : meta(meta) {}

    // meta->getFormatDefinition(name); null without a meta model.
    const IFormatDefinition* formatOf(const std::string& name) const;

private:
    struct Slot {
        std::string name;
        const IFormatDefinition* format = nullptr;
        bool filled = false;
    };

    static std::size_t slotOf(const std::string& name);

    const IMetaDataValidierung* meta;
    mutable std::vector<Slot> slots;
};

}  // namespace morvelrules_48_0

#endif
