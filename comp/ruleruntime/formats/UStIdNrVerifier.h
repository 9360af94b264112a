#ifndef MORVELRULES_FORMATS_USTIDNRVERIFIER_H
#define MORVELRULES_FORMATS_USTIDNRVERIFIER_H

#include "ruleruntime/formats/IFeldtypVordefiniert.h"

namespace morvelrules_48_0 {

// Verifier of VAT identification numbers with their two-letter prefix.
class UStIdNrVerifier : public IFeldtypVordefiniert {
public:
    int verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

const UStIdNrVerifier& getUStIdNrVerifier();

}  // namespace morvelrules_48_0

#endif
