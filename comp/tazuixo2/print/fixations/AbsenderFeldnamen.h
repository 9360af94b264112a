#pragma once

#include <array>
#include <string>

namespace tazu::print2::businesslogic {

// The names (relative to a base path) of the data fields of a sender's
// name and contact lines. Position 3 is always empty; 6 and 7 are not read.
class AbsenderFeldnamen {
public:
    AbsenderFeldnamen() = default;
    // The eight names for the positions 1, 2, 4, 5, 6, 7, 8 and 9.
    AbsenderFeldnamen(std::string vorname, std::string bezeichnung, std::string nachname, std::string namenszeile,
                      std::string position6, std::string position7, std::string telefon, std::string email);

    const std::string& vorname() const noexcept { return names_[0]; }
    const std::string& bezeichnung() const noexcept { return names_[1]; }
    const std::string& nachname() const noexcept { return names_[3]; }
    const std::string& namenszeile() const noexcept { return names_[4]; }
    const std::string& telefon() const noexcept { return names_[7]; }
    const std::string& email() const noexcept { return names_[8]; }
    // Position 1 to 9.
    const std::string& at(std::size_t position) const { return names_.at(position - 1); }

private:
    std::array<std::string, 9> names_;
};

} // namespace tazu::print2::businesslogic
