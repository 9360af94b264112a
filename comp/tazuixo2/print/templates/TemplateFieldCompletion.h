#ifndef TAZU_IXO2_PRINT_TEMPLATES_TEMPLATEFIELDCOMPLETION_H
#define TAZU_IXO2_PRINT_TEMPLATES_TEMPLATEFIELDCOMPLETION_H

#include <string>

#include "ruleruntime/meta/MetaBeschreibung.h"

namespace tazu::ixo2 {

// A hand-written print template with every `feld` element completed by
// the attributes its field's format asks for (templateFieldAttributes),
// so that the template says only what to print where and the tables say
// how an answer reads. An attribute the element already carries stays as
// written; an element whose id names no field of the tables, comments and
// everything else stay as they are. feldTabellen is the data type's
// null-terminated list of field tables.
std::string completeTemplateFields(const std::string& vorlage,
                                   const morvelrules_48_0::FeldBeschreibung* const* feldTabellen);

}  // namespace tazu::ixo2

#endif
