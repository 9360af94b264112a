#pragma once

#include "tazu/print2/IteratorAttendant.h"

#include <string>

namespace tazu::print2 {

// The main attendant: puts the printable form of each data item (value,
// Sachbereich, Kennzahl, marking) and the form, sub-area and multi-line
// numbers into the local variables that the template prints.
class BasicIteratorAttendant : public IteratorAttendant {
public:
    void onBlockBegin(FormatState& state, unsigned long blockNumber) override;
    void onDataItem(FormatState& state, unsigned long itemNumber, DataField& item) override;
    void onVordruckBegin(FormatState& state, FormatTemplateInstanceAbstract& form, int formNumber) override;
    void onUntersachbereichBegin(FormatState& state, unsigned long flags, int usb) override;
    void onMziBegin(FormatState& state, unsigned long flags, int mzi) override;

    virtual void selectFormatter(FormatState& state, Ptr<DataField> item, std::string& value,
                                 std::string& kennzahlValue);
    virtual std::string schluesselText(Ptr<DataField> item);
    virtual std::string religionText(FormatState& state, Ptr<DataField> item, int year);

    static void setAbstandVorErstemFeld(Ptr<FormatStateVariables> local);

private:
    void fillDataItem(FormatState& state, DataField& item);
};

} // namespace tazu::print2
