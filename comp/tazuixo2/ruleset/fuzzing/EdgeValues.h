#ifndef TAZU_IXO2_RULESET_FUZZING_EDGEVALUES_H
#define TAZU_IXO2_RULESET_FUZZING_EDGEVALUES_H

#include <string>
#include <vector>

#include "ruleruntime/meta/MetaBeschreibung.h"

namespace tazu::ixo2::fuzzing {

// The values worth trying in a field of this format: those its parameters
// name (list values, the yes and no values), values at and just beyond its
// limits (lengths, digits before and after the point, dates that do not
// exist, the first and last years) and the shapes a number or date is
// easily mistyped in; each once.
std::vector<std::string> edgeValues(const morvelrules_48_0::FeldBeschreibung& feld);

// What any field may be given besides, whatever its format: nothing,
// blanks, line breaks, non-ASCII, control and non-characters, broken
// UTF-8, markup, placeholders, and texts too long for any format.
const std::vector<std::string>& commonEdgeValues();

}  // namespace tazu::ixo2::fuzzing

#endif
