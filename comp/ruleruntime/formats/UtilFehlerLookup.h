#ifndef MORVELRULES_FORMATS_UTILFEHLERLOOKUP_H
#define MORVELRULES_FORMATS_UTILFEHLERLOOKUP_H

#include "ruleruntime/formats/DefaultFehlerLookup.h"

namespace morvelrules_48_0 {

// The catalogue texts without their leading "Feld '...': ", for messages
// that stand on their own rather than name a field.
class UtilFehlerLookup : public DefaultFehlerLookup {
public:
    std::string getText(const std::string& errorKey, int fehlerId) const override;
};

}  // namespace morvelrules_48_0

#endif
