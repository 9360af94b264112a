#ifndef MORVELRULES_FORMATS_WIDNRVERIFIER_H
#define MORVELRULES_FORMATS_WIDNRVERIFIER_H

#include "ruleruntime/formats/IFeldtypVordefiniert.h"

namespace morvelrules_48_0 {

// Verifier of the business identification number, DE and nine digits.
class WIdNrVerifier : public IFeldtypVordefiniert {
public:
    int verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

const WIdNrVerifier& getWIdNrVerifier();

}  // namespace morvelrules_48_0

#endif
