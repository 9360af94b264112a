#ifndef MORVELRULES_FORMATS_EMAILVERIFIER_H
#define MORVELRULES_FORMATS_EMAILVERIFIER_H

#include "ruleruntime/formats/IFeldtypVordefiniert.h"

namespace morvelrules_48_0 {

// Verifier of e-mail addresses whose top-level domain is delegated in the root zone.
class EMailVerifier : public IFeldtypVordefiniert {
public:
    int verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

const EMailVerifier& getEMailVerifier();

}  // namespace morvelrules_48_0

#endif
