#ifndef MORVELRULES_FORMATS_IDNRVERIFIER_H
#define MORVELRULES_FORMATS_IDNRVERIFIER_H

#include "ruleruntime/formats/IFeldtypVordefiniert.h"

namespace morvelrules_48_0 {

// Verifier of the eleven-digit tax identification number.
class IdNrVerifier : public IFeldtypVordefiniert {
public:
    int verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

const IdNrVerifier& getIdNrVerifier();

}  // namespace morvelrules_48_0

#endif
