/*
 * Declares a validator that adds only a constructor without arguments to TableValidator;
 * everything specific to the data type is passed to the base there.
 */
#ifndef TAZU_TOLKEXTDATENHALTUNGCHECK_1_IXVALIDATOR_H
#define TAZU_TOLKEXTDATENHALTUNGCHECK_1_IXVALIDATOR_H

#include "tazuixo2/plugin/TableValidator.h"

namespace tazu_tolkextdatenhaltungcheck_1 {

// The exported validator of TolkExtDatenhaltungCheck version 1.
class IXValidator_tazu_tolkextdatenhaltungcheck_1 : public tazu::ixo2::TableValidator {
public:
    IXValidator_tazu_tolkextdatenhaltungcheck_1();
};

}  // namespace tazu_tolkextdatenhaltungcheck_1

#endif
