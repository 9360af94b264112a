#ifndef TAZU_IXO2_PRINT_TEMPLATES_TEMPLATECOMPLETIONTOOL_H
#define TAZU_IXO2_PRINT_TEMPLATES_TEMPLATECOMPLETIONTOOL_H

#include "ruleruntime/meta/MetaBeschreibung.h"

namespace tazu::ixo2 {

// The whole of a data type's build tool that writes its print template
// from the hand-written one, completed from its field tables
// (completeTemplateFields):
//   <program> INPUT_FILE OUTPUT_FILE
// Answers the exit status: 0, 1 for a file that cannot be read or
// written, 64 for a wrong call; messages go to standard error.
int runTemplateCompletion(int argc, char** argv, const morvelrules_48_0::FeldBeschreibung* const* feldTabellen);

}  // namespace tazu::ixo2

#endif
