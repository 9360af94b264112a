#pragma once

#include "tazu/print2/DataField.h"
#include "tazu/print2/FormatState.h"
#include "tazu/print2/IPrintDaten.h"

#include <string>

namespace tazu::print2::businesslogic::formatter {

// What a formatter knows about the field it formats: the engine's data
// item, the format state of the template position, the assessment period
// and the plug-in's view of the block (null when the service is missing).
class FieldContext {
public:
    explicit FieldContext(const DataField& item);
    FieldContext(const DataField& item, FormatState* state, std::string period,
                 plugin2::iface::IPrintDaten* printDaten);
    virtual ~FieldContext();

    const DataField& getDataItem() const noexcept { return item_; }
    FormatState* getFormatState() const noexcept { return state_; }
    const std::string& getPeriod() const noexcept { return period_; }
    plugin2::iface::IPrintDaten* getPrintDaten() const noexcept { return printDaten_; }

    // A text variable of the template; empty when it cannot be read.
    std::string globalText(const std::string& name) const;
    std::string localText(const std::string& name) const;
    bool hasLocal(const std::string& name) const;

private:
    const DataField& item_;
    FormatState* state_ = nullptr;
    std::string period_;
    plugin2::iface::IPrintDaten* printDaten_ = nullptr;
};

} // namespace tazu::print2::businesslogic::formatter
