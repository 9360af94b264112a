#ifndef TAZU_PRINT2_SIMPLYTYPEDMAP_H
#define TAZU_PRINT2_SIMPLYTYPEDMAP_H

#include "tazu/print2/PrintApi.h"

#include <map>
#include <string>

namespace tazu::print2 {

// A plain text-to-text map: the configuration of a component or fixation
// and the export map that the template prints from.
class TAZU_PRINT_API SimplyTypedMap {
public:
    using Entries = std::map<std::string, std::string>;

    // False (and out unchanged) when the variable is absent.
    bool getStringVariable(const std::string& name, std::string& out) const;
    void setStringVariable(const std::string& name, const std::string& value);
    bool hasVariable(const std::string& name) const;
    const Entries& entries() const noexcept { return entries_; }

private:
    Entries entries_;
};

} // namespace tazu::print2

#endif
