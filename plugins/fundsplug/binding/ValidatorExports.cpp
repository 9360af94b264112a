// The validator factory pair of InvStG51Feststellung, for callers that want
// an instance of their own besides the plug-in's shared one.
#include "tazuixo2/plugin/PluginExports.h"
#include "validator/IXValidator_tazu_invstg51feststellung_4.h"

namespace tazu_invstg51feststellung_4 {

TAZU_VALIDATOR_EXPORTS(IXValidator_tazu_invstg51feststellung_4, ErzeugeIXValidator_tazu_invstg51feststellung_4,
                       ReleaseIXValidator_tazu_invstg51feststellung_4)

}  // namespace tazu_invstg51feststellung_4
