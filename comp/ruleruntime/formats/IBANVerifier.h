#ifndef MORVELRULES_FORMATS_IBANVERIFIER_H
#define MORVELRULES_FORMATS_IBANVERIFIER_H

#include "ruleruntime/formats/IFeldtypVordefiniert.h"

namespace morvelrules_48_0 {

// Verifier of international bank account numbers (national format and MOD 97-10).
class IBANVerifier : public IFeldtypVordefiniert {
public:
    int verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

const IBANVerifier& getIBANVerifier();

}  // namespace morvelrules_48_0

#endif
