#pragma once

#include "tazu/print2/IteratorAttendant.h"

#include <string>

namespace tazu::print2 {

// Publishes the properties of each data item as local variables, under
// their own names (pass-through) or under the "feld." names of the
// mapping table ("exportModus" = "MAPPING").
class PropertyPublisherAttendant : public IteratorAttendant {
public:
    static constexpr int MODE_PASS_THROUGH = 1;
    static constexpr int MODE_MAPPING = 2;

    void onInit(FormatState& state, unsigned long flags) override;
    void onDataItem(FormatState& state, unsigned long itemNumber, DataField& item) override;

    virtual bool mapPropertyName(const std::string& property, std::string& variable) const;

    int getExportMode() const noexcept { return mode_; }
    void setExportMode(int mode) noexcept { mode_ = mode; }

    // Marks the properties that are deliberately not published.
    static const std::string& notExported();

private:
    int mode_ = MODE_PASS_THROUGH;
};

} // namespace tazu::print2
