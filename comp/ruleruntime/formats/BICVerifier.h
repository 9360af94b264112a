#ifndef MORVELRULES_FORMATS_BICVERIFIER_H
#define MORVELRULES_FORMATS_BICVERIFIER_H

#include "ruleruntime/formats/IFeldtypVordefiniert.h"

namespace morvelrules_48_0 {

// Verifier of business identifier codes of the supported countries.
class BICVerifier : public IFeldtypVordefiniert {
public:
    int verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

const BICVerifier& getBICVerifier();

}  // namespace morvelrules_48_0

#endif
