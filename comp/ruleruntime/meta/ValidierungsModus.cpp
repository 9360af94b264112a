/*
 * Reads the clock once at construction; copies keep that time.
 */
#include "ruleruntime/meta/ValidierungsModus.h"

#include "ruleruntime/formats/LocalTime.h"

namespace morvelrules_48_0 {

ValidierungsModus::ValidierungsModus() : validierungszeit(localNow()) {}

}  // namespace morvelrules_48_0
