#include "tazuixo2/print/fixations/AbsenderFeldnamen.h"

#include <utility>

namespace tazu::print2::businesslogic {

AbsenderFeldnamen::AbsenderFeldnamen(std::string vorname, std::string bezeichnung, std::string nachname,
                                     std::string namenszeile, std::string position6, std::string position7,
                                     std::string telefon, std::string email)
    : names_{std::move(vorname),   std::move(bezeichnung), std::string(),     std::move(nachname),
             std::move(namenszeile), std::move(position6), std::move(position7), std::move(telefon),
             std::move(email)} {}

} // namespace tazu::print2::businesslogic
