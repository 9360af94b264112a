#ifndef TAZU_PRINT2_FORMATFIXATIONEXTERNALCLASS_H
#define TAZU_PRINT2_FORMATFIXATIONEXTERNALCLASS_H

#include "tazu/print2/BaseObject.h"
#include "tazu/print2/DataSetServiceTAZUDataImpl.h"
#include "tazu/print2/FormatState.h"
#include "tazu/print2/FormatStateVariables.h"
#include "tazu/print2/PrintApi.h"
#include "tazu/print2/SimplyTypedMap.h"

#include <string>
#include <vector>

namespace tazu::print2 {

// A data type's fixation: called once per PDF before the pages are laid
// out, it fills the global variables and the export map.
class TAZU_PRINT_API FormatFixationExternalClass : public BaseObject {
public:
    FormatFixationExternalClass();
    ~FormatFixationExternalClass() override;

    virtual void fixate(FormatState& state, std::vector<std::string> names,
                        SimplyTypedMap& configuration, SimplyTypedMap& exports) = 0;
    virtual void finalize(FormatState& state) = 0;
    // Exports prefix + the value of the data field fieldId under varName.
    // A missing field is no failure when optional is set; false otherwise.
    virtual bool exportDataField(FormatState& state, const std::string& fieldId, SimplyTypedMap& exports,
                                 const std::string& varName, bool optional, const std::string& prefix);

protected:
    static bool getVariables(const FormatState& state, int scope, Ptr<FormatStateVariables>& out);
    static bool getDataSetService(const FormatState& state, Ptr<DataSetServiceTAZUDataImpl>& out);
};

} // namespace tazu::print2

#endif
