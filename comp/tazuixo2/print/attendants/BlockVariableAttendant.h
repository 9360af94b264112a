#pragma once

#include "tazu/print2/IPrintDaten.h"
#include "tazu/print2/IteratorAttendant.h"
#include "util/Regex.h"

#include <string>
#include <vector>

namespace tazu::print2 {

// Fills the placeholders of text blocks: "$Name.Wert$" with a field value
// and "$#/Pfad$" with the repetition number of the current data item. A
// text block with a placeholder is noted when the engine meets it and
// filled at the next data item, whose local variables ("feld.kennung",
// "feld.index.<n>") the property publisher has set by then.
class BlockVariableAttendant : public IteratorAttendant {
public:
    BlockVariableAttendant();
    ~BlockVariableAttendant() override;

    void onDataItem(FormatState& state, unsigned long itemNumber, DataField& item) override;
    void onTextBlock(unsigned long blockNumber, Ptr<FormatContext> context) override;

    std::string replaceVariable(const plugin2::iface::IPrintDaten& daten, const std::string& name, int formNumber,
                                int usb) const;

    std::size_t pendingCount() const noexcept { return pending_.size(); }

private:
    void fill(FormatContext& context, const FormatStateVariables& local, const plugin2::iface::IPrintDaten& daten);
    void replaceValues(FormatContext& context, const FormatStateVariables& local,
                       const plugin2::iface::IPrintDaten& daten, std::string& own, std::string& appended);
    void replaceIndexes(FormatContext& context, const FormatStateVariables& local,
                        const plugin2::iface::IPrintDaten& daten, std::string& text);

    std::vector<Ptr<FormatContext>> pending_;
    util::Regex containment_;
    util::Regex value_;
    util::Regex index_;
};

} // namespace tazu::print2
