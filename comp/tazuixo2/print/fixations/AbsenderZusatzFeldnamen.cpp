#include "tazuixo2/print/fixations/AbsenderZusatzFeldnamen.h"

#include <utility>

namespace tazu::print2::businesslogic {

AbsenderZusatzFeldnamen::AbsenderZusatzFeldnamen(std::string p1, std::string p2, std::string p3, std::string p4,
                                                 std::string p5, std::string p6, std::string p7, std::string p8)
    : names_{std::move(p1), std::move(p2), std::move(p3), std::move(p4),
             std::move(p5), std::move(p6), std::move(p7), std::move(p8)} {}

} // namespace tazu::print2::businesslogic
