#ifndef MORVELRULES_META_IMETAFELD_H
#define MORVELRULES_META_IMETAFELD_H

#include <string>
#include <utility>
#include <vector>

#include "ruleruntime/meta/IMetaEntity.h"

namespace morvelrules_48_0 {

class DarstellungsInformation;
class IDefdatenSteuernummer;

// The first text of an SbKz entry is the SbKz, the second its value.
using SbKzPaar = std::pair<std::string, std::string>;

class IMetaFeld : public IMetaEntity {
public:
    virtual const std::string& getSbKzWert(const std::vector<long>& indices,
                                           const std::string& indexWert) const = 0;
    virtual boost::any getWertParams(const std::string& key, const MetaParameter& params) const = 0;
    virtual const std::string& getSbKz(const std::vector<long>& indices,
                                       const std::string& indexWert) const = 0;
    // inDarstellung true: internal form to display form. Throws
    // FormalUngueltigException for a value that is formally invalid.
    virtual std::string konvertiereWert(const std::string& wert,
                                        const DarstellungsInformation* darstellungsInformation,
                                        bool inDarstellung,
                                        const IDefdatenSteuernummer* defdaten) const = 0;
};

}  // namespace morvelrules_48_0

#endif
