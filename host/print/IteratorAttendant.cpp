#include "tazu/print2/IteratorAttendant.h"

namespace tazu::print2 {

IteratorAttendant::IteratorAttendant() = default;
IteratorAttendant::~IteratorAttendant() = default;

void IteratorAttendant::onInit(FormatState&, unsigned long) {}
void IteratorAttendant::onInitEnd(FormatState&, unsigned long) {}
void IteratorAttendant::onBlockBegin(FormatState&, unsigned long) {}
void IteratorAttendant::onBlockEnd(FormatState&, unsigned long) {}
void IteratorAttendant::onDataItem(FormatState&, unsigned long, DataField&) {}
void IteratorAttendant::onDataItemEnd(FormatState&, unsigned long, DataField&) {}
void IteratorAttendant::onPageBegin(FormatState&, unsigned long) {}
void IteratorAttendant::onPageEnd(FormatState&, unsigned long) {}
void IteratorAttendant::onDocumentBegin(FormatState&, unsigned long) {}
void IteratorAttendant::onDocumentEnd(FormatState&, unsigned long) {}
void IteratorAttendant::onVordruckBegin(FormatState&, FormatTemplateInstanceAbstract&, int) {}
void IteratorAttendant::onVordruckEnd(FormatState&, FormatTemplateInstanceAbstract&, int) {}
void IteratorAttendant::onUntersachbereichBegin(FormatState&, unsigned long, int) {}
void IteratorAttendant::onUntersachbereichEnd(FormatState&, unsigned long, int) {}
void IteratorAttendant::onMziBegin(FormatState&, unsigned long, int) {}
void IteratorAttendant::onMziEnd(FormatState&, unsigned long, int) {}
void IteratorAttendant::onTableBegin(FormatState&, unsigned long, unsigned long, unsigned long, std::string,
                                     std::string) {}
void IteratorAttendant::onTableEnd(FormatState&, unsigned long, unsigned long, unsigned long, std::string,
                                   std::string) {}
void IteratorAttendant::onRowBegin(FormatState&, unsigned long) {}
void IteratorAttendant::onRowEnd(FormatState&, unsigned long) {}
void IteratorAttendant::onConditionBegin(FormatState&, unsigned long) {}
void IteratorAttendant::onConditionEnd(FormatState&, unsigned long) {}
void IteratorAttendant::onTextBlock(unsigned long, Ptr<FormatContext>) {}

} // namespace tazu::print2
