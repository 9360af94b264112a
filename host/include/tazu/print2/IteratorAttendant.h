/*
 * Gives a print class one hook for each event of a run, nearly all in begin and end pairs that
 * bracket a stretch of the output. Through XMLConfigComponent an attendant also carries a name, a
 * number and its own configuration map, so settings reach it apart from the walk itself. The run's
 * variables and services come in with the FormatState argument; only onTextBlock gets a
 * FormatContext instead, and it has no end hook.
 */
#ifndef TAZU_PRINT2_ITERATORATTENDANT_H
#define TAZU_PRINT2_ITERATORATTENDANT_H

#include "tazu/print2/DataField.h"
#include "tazu/print2/FormatContext.h"
#include "tazu/print2/FormatState.h"
#include "tazu/print2/FormatTemplateInstanceAbstract.h"
#include "tazu/print2/PrintApi.h"
#include "tazu/print2/XMLConfigComponent.h"

#include <string>

namespace tazu::print2 {

// The callbacks of the engine's walk over template and data. Every hook
// does nothing by default; an attendant overrides what it needs. The
// engine calls the attendants of the renderer configuration in their
// configured order for every event. Hooks are expected not to throw.
class TAZU_PRINT_API IteratorAttendant : public XMLConfigComponent {
public:
    IteratorAttendant();
    ~IteratorAttendant() override;

    // The order and signatures of these virtual functions fix the vtable layout that plug-ins are
    // compiled against. Adding, removing or moving a hook means rebuilding every plug-in that
    // derives from this class.
    virtual void onInit(FormatState& state, unsigned long flags);
    virtual void onInitEnd(FormatState& state, unsigned long flags);
    virtual void onBlockBegin(FormatState& state, unsigned long blockNumber);
    virtual void onBlockEnd(FormatState& state, unsigned long blockNumber);
    virtual void onDataItem(FormatState& state, unsigned long itemNumber, DataField& item);
    virtual void onDataItemEnd(FormatState& state, unsigned long itemNumber, DataField& item);
    virtual void onPageBegin(FormatState& state, unsigned long pageNumber);
    virtual void onPageEnd(FormatState& state, unsigned long pageNumber);
    virtual void onDocumentBegin(FormatState& state, unsigned long flags);
    virtual void onDocumentEnd(FormatState& state, unsigned long flags);
    // The form is known here only by its abstract base; form.getTemplate().getName() leads to the
    // template's name.
    virtual void onVordruckBegin(FormatState& state, FormatTemplateInstanceAbstract& form, int formNumber);
    virtual void onVordruckEnd(FormatState& state, FormatTemplateInstanceAbstract& form, int formNumber);
    virtual void onUntersachbereichBegin(FormatState& state, unsigned long flags, int usb);
    virtual void onUntersachbereichEnd(FormatState& state, unsigned long flags, int usb);
    virtual void onMziBegin(FormatState& state, unsigned long flags, int mzi);
    virtual void onMziEnd(FormatState& state, unsigned long flags, int mzi);
    // Name and kontext are passed by value. An override that takes const references would hide
    // this hook instead of replacing it, so mark overrides with override.
    virtual void onTableBegin(FormatState& state, unsigned long rows, unsigned long columns,
                              unsigned long flags, std::string name, std::string kontext);
    virtual void onTableEnd(FormatState& state, unsigned long rows, unsigned long columns,
                            unsigned long flags, std::string name, std::string kontext);
    virtual void onRowBegin(FormatState& state, unsigned long row);
    virtual void onRowEnd(FormatState& state, unsigned long row);
    virtual void onConditionBegin(FormatState& state, unsigned long alternative);
    virtual void onConditionEnd(FormatState& state, unsigned long alternative);
    virtual void onTextBlock(unsigned long blockNumber, Ptr<FormatContext> context);
};

} // namespace tazu::print2

#endif
