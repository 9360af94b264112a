#pragma once

#include <array>
#include <string>

namespace tazu::print2::businesslogic {

// The names (relative to a base path) of the data fields of one kind of
// address. Which positions are read depends on the kind: domestic 1, 2,
// 3, 5 (postcode, selects it), 6; foreign 1, 2, 3, 5 (town, selects it),
// 6 (country), 7 (postcode); post box 5 (postcode), 6 (town), 8 (box,
// selects it).
class AbsenderZusatzFeldnamen {
public:
    AbsenderZusatzFeldnamen() = default;
    AbsenderZusatzFeldnamen(std::string p1, std::string p2, std::string p3, std::string p4, std::string p5,
                            std::string p6, std::string p7, std::string p8);

    // Position 1 to 8.
    const std::string& at(std::size_t position) const { return names_.at(position - 1); }

private:
    std::array<std::string, 8> names_;
};

} // namespace tazu::print2::businesslogic
