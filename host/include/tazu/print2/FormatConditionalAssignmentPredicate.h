#ifndef TAZU_PRINT2_FORMATCONDITIONALASSIGNMENTPREDICATE_H
#define TAZU_PRINT2_FORMATCONDITIONALASSIGNMENTPREDICATE_H

#include "tazu/print2/BaseObject.h"
#include "tazu/print2/FormatState.h"
#include "tazu/print2/PrintApi.h"

#include <map>
#include <string>

namespace tazu::print2 {

// A condition named by a `bedingung auswerten="..."` alternative of a
// conditional template part; the first alternative that holds is printed.
class TAZU_PRINT_API FormatConditionalAssignmentPredicate : public BaseObject {
public:
    using Parameters = std::map<std::string, std::string>;

    FormatConditionalAssignmentPredicate();
    ~FormatConditionalAssignmentPredicate() override;

    virtual bool evaluate(FormatState& state) = 0;
    virtual bool getParameter(const std::string& name, std::string& out) const;
    virtual void setParameters(const Parameters& parameters);

private:
    Parameters parameters_;
};

} // namespace tazu::print2

#endif
