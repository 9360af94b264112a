// The validator factory pair of TolkExtDatenhaltungCheck, for callers that
// want an instance of their own besides the plug-in's shared one.
#include "tazu/plugin2/iface/PluginExports.h"
#include "validator/IXValidator_tazu_tolkextdatenhaltungcheck_1.h"

namespace tazu_tolkextdatenhaltungcheck_1 {

TAZU_PLUGIN_EXPORT morvelrules_48_0::IIXValidator* ErzeugeIXValidator_tazu_tolkextdatenhaltungcheck_1()
{
    return new IXValidator_tazu_tolkextdatenhaltungcheck_1();
}

TAZU_PLUGIN_EXPORT void ReleaseIXValidator_tazu_tolkextdatenhaltungcheck_1(morvelrules_48_0::IIXValidator* validator)
{
    delete validator;
}

}  // namespace tazu_tolkextdatenhaltungcheck_1
