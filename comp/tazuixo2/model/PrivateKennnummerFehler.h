#ifndef TAZU_IXO2_MODEL_PRIVATEKENNNUMMERFEHLER_H
#define TAZU_IXO2_MODEL_PRIVATEKENNNUMMERFEHLER_H

#include <stdexcept>
#include <string>

namespace tazu::ixo2 {

// A second private Kennnummer for one field.
class PrivateKennnummerFehler : public std::runtime_error {
public:
    explicit PrivateKennnummerFehler(const std::string& message) : std::runtime_error(message) {}
};

} // namespace tazu::ixo2

#endif
