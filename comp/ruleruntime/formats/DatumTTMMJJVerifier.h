#ifndef MORVELRULES_FORMATS_DATUMTTMMJJVERIFIER_H
#define MORVELRULES_FORMATS_DATUMTTMMJJVERIFIER_H

#include "ruleruntime/formats/IFeldtypVordefiniert.h"

namespace morvelrules_48_0 {

// Verifier of a day, month and two-digit year, TT.MM.JJ.
class DatumTTMMJJVerifier : public IFeldtypVordefiniert {
public:
    int verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

const DatumTTMMJJVerifier& getDatumTTMMJJVerifier();

}  // namespace morvelrules_48_0

#endif
