// The binding rows of the rules whose bodies stand in this folder.
#include "rules/R_tazu_invstg51feststellung_4.h"

namespace tazu_invstg51feststellung_4 {

tazu::ixo2::TableSpan<tazu::ixo2::RuleBinding> bindungenBesteuerungsgrundlagen()
{
    return {};
}

}  // namespace tazu_invstg51feststellung_4
