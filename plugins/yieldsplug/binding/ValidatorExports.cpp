// The validator factory pair of KapEStInvStG_Jahresvers 2024, for callers
// that want an instance of their own besides the plug-in's shared one.
#include "tazuixo2/plugin/PluginExports.h"
#include "validator/IXValidator_tazu_kapestinvstg_jahresvers_2024.h"

namespace tazu_kapestinvstg_jahresvers_2024 {

TAZU_VALIDATOR_EXPORTS(IXValidator_tazu_kapestinvstg_jahresvers_2024,
                       ErzeugeIXValidator_tazu_kapestinvstg_jahresvers_2024,
                       ReleaseIXValidator_tazu_kapestinvstg_jahresvers_2024)

}  // namespace tazu_kapestinvstg_jahresvers_2024
