#ifndef MORVELRULES_FORMATS_DATUMMMJJVERIFIER_H
#define MORVELRULES_FORMATS_DATUMMMJJVERIFIER_H

#include "ruleruntime/formats/IFeldtypVordefiniert.h"

namespace morvelrules_48_0 {

// Verifier of a month and two-digit year, MM.JJ.
class DatumMMJJVerifier : public IFeldtypVordefiniert {
public:
    int verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

const DatumMMJJVerifier& getDatumMMJJVerifier();

}  // namespace morvelrules_48_0

#endif
