#ifndef MORVELRULES_FORMATS_INDEXHILFEN_H
#define MORVELRULES_FORMATS_INDEXHILFEN_H

// The index and identifier helpers belong to core; this forwarder keeps
// the rule sources that still name the old place compiling until their
// include lines follow, and then goes.
#include "ruleruntime/core/IndexHilfen.h"

#endif
