#ifndef TAZU_PRINT2_FORMATCONTEXT_H
#define TAZU_PRINT2_FORMATCONTEXT_H

#include "tazu/print2/BaseObject.h"
#include "tazu/print2/FormatStateVariables.h"
#include "tazu/print2/PrintApi.h"

#include <map>
#include <string>

namespace tazu::print2 {

// The context of one text block of the template: its own variables
// ("block.text", "kontext") and, behind them, the local store that was
// current when the block was met, so form and sub-area numbers are found.
class TAZU_PRINT_API FormatContext : public BaseObject {
public:
    explicit FormatContext(Ptr<FormatStateVariables> enclosing = {});

    bool getStringVariable(const std::string& name, std::string& out) const;
    void setStringVariable(const std::string& name, const std::string& value);

private:
    std::map<std::string, std::string> values_;
    Ptr<FormatStateVariables> enclosing_;
};

} // namespace tazu::print2

#endif
