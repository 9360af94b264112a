#ifndef MORVELRULES_FORMATS_DEUTSCHEUSTIDNRVERIFIER_H
#define MORVELRULES_FORMATS_DEUTSCHEUSTIDNRVERIFIER_H

#include "ruleruntime/formats/IFeldtypVordefiniert.h"

namespace morvelrules_48_0 {

// Verifier of the German VAT identification number without prefix.
class DeutscheUStIdNrVerifier : public IFeldtypVordefiniert {
public:
    int verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

const DeutscheUStIdNrVerifier& getDeutscheUStIdNrVerifier();

}  // namespace morvelrules_48_0

#endif
