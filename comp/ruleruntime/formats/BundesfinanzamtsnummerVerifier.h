#ifndef MORVELRULES_FORMATS_BUNDESFINANZAMTSNUMMERVERIFIER_H
#define MORVELRULES_FORMATS_BUNDESFINANZAMTSNUMMERVERIFIER_H

#include "ruleruntime/formats/IFeldtypVordefiniert.h"

namespace morvelrules_48_0 {

// Verifier of the four-digit tax-office number, known to the definition data.
class BundesfinanzamtsnummerVerifier : public IFeldtypVordefiniert {
public:
    int verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

const BundesfinanzamtsnummerVerifier& getBundesfinanzamtsnummerVerifier();

}  // namespace morvelrules_48_0

#endif
