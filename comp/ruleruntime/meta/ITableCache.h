#ifndef MORVELRULES_META_ITABLECACHE_H
#define MORVELRULES_META_ITABLECACHE_H

#include <map>
#include <string>
#include <vector>

#include "ruleruntime/meta/MetaBeschreibung.h"

namespace morvelrules_48_0 {

// The value tables of table-driven enumerations, inflated and parsed once
// from the generated compressed CSV texts and then served read-only.
class ITableCache {
public:
    // Column name -> values in row order; all columns have one length.
    using Table = std::map<std::string, std::vector<std::string>>;

    // quellen: the generated array, ended by an entry with null daten.
    // Throws std::runtime_error on a table it cannot inflate or parse.
    explicit ITableCache(const TabellenQuelle* quellen);
    virtual ~ITableCache() = default;

    // Throws std::out_of_range for a name the cache does not hold.
    const Table& getTable(const std::string& name) const;

private:
    std::map<std::string, Table> tables;
};

}  // namespace morvelrules_48_0

#endif
