#ifndef MORVELRULES_FORMATS_LAENDERKUERZELVERIFIER_H
#define MORVELRULES_FORMATS_LAENDERKUERZELVERIFIER_H

#include "ruleruntime/formats/IFeldtypVordefiniert.h"

namespace morvelrules_48_0 {

// Verifier of a Land code accepted by the definition data.
class LaenderkuerzelVerifier : public IFeldtypVordefiniert {
public:
    int verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

const LaenderkuerzelVerifier& getLaenderkuerzelVerifier();

}  // namespace morvelrules_48_0

#endif
