#ifndef MORVELRULES_FORMATS_BUNDESSTEUERNUMMERVERIFIER_H
#define MORVELRULES_FORMATS_BUNDESSTEUERNUMMERVERIFIER_H

#include "ruleruntime/formats/IFeldtypVordefiniert.h"

namespace morvelrules_48_0 {

// Verifier of the federal tax numbers of the federal tax office (prefix 91160).
class BundessteuernummerVerifier : public IFeldtypVordefiniert {
public:
    int verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

const BundessteuernummerVerifier& getBundessteuernummerVerifier();

}  // namespace morvelrules_48_0

#endif
