/*
 * Declares a validator whose only own member is a default constructor; everything else it offers
 * comes from the TableValidator base it configures.
 */
#ifndef TAZU_KAPESTINVSTG_JAHRESVERS_2024_IXVALIDATOR_H
#define TAZU_KAPESTINVSTG_JAHRESVERS_2024_IXVALIDATOR_H

#include "tazuixo2/plugin/TableValidator.h"

namespace tazu_kapestinvstg_jahresvers_2024 {

// The exported validator of KapEStInvStG_Jahresvers 2024.
class IXValidator_tazu_kapestinvstg_jahresvers_2024 : public tazu::ixo2::TableValidator {
public:
    IXValidator_tazu_kapestinvstg_jahresvers_2024();
};

}  // namespace tazu_kapestinvstg_jahresvers_2024

#endif
