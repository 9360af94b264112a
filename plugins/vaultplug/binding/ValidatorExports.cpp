// The validator factory pair of TolkExtDatenhaltungCheck, for callers that
// want an instance of their own besides the plug-in's shared one.
#include "tazuixo2/plugin/PluginExports.h"
#include "validator/IXValidator_tazu_tolkextdatenhaltungcheck_1.h"

namespace tazu_tolkextdatenhaltungcheck_1 {

TAZU_VALIDATOR_EXPORTS(IXValidator_tazu_tolkextdatenhaltungcheck_1,
                       ErzeugeIXValidator_tazu_tolkextdatenhaltungcheck_1,
                       ReleaseIXValidator_tazu_tolkextdatenhaltungcheck_1)

}  // namespace tazu_tolkextdatenhaltungcheck_1
