/*
 * Keeps the three details by move and leaves the message to std::runtime_error, so what() and
 * getMeldung() give the same text.
 */
#include "ruleruntime/meta/MorvelRulesException.h"

#include <utility>

namespace morvelrules_48_0 {

MorvelRulesException::MorvelRulesException(std::string anwendung, std::string version,
                                           std::string datenart, const std::string& meldung)
    : std::runtime_error(meldung),
      anwendung(std::move(anwendung)),
      version(std::move(version)),
      datenart(std::move(datenart)) {}

MorvelRulesException::~MorvelRulesException() = default;

const char* MorvelRulesException::what() const noexcept {
    return std::runtime_error::what();
}

// The copy outlives the exception, unlike the pointer from what().
std::string MorvelRulesException::getMeldung() const {
    return what();
}

}  // namespace morvelrules_48_0
