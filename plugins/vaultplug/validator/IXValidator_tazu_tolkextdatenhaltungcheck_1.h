#ifndef TAZU_TOLKEXTDATENHALTUNGCHECK_1_IXVALIDATOR_H
#define TAZU_TOLKEXTDATENHALTUNGCHECK_1_IXVALIDATOR_H

#include <string>

#include "tazuixo2/ExportedValidator.h"

namespace tazu_tolkextdatenhaltungcheck_1 {

// The exported validator of TolkExtDatenhaltungCheck version 1, on the
// frame's validator pattern: the meta object and the rule set are bound on
// first use; afterwards the instance is read-only and may serve concurrent
// runs.
class IXValidator_tazu_tolkextdatenhaltungcheck_1 : public tazu::ixo2::ExportedValidator {
public:
    IXValidator_tazu_tolkextdatenhaltungcheck_1();

    // The data type's fixed properties; works without initialisation.
    boost::any getWert(const std::string& key) const override;

    // Whether the rule set exists yet (it is created on first use).
    bool hatRegelwerk() const { return isInitialised(); }
};

}  // namespace tazu_tolkextdatenhaltungcheck_1

#endif
