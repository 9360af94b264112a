#ifndef MORVELRULES_META_MORVELRULESEXCEPTION_H
#define MORVELRULES_META_MORVELRULESEXCEPTION_H

#include <stdexcept>
#include <string>

namespace morvelrules_48_0 {

// Base of the runtime's own exceptions; the message is the runtime
// error's text, the three details name the data type.
class MorvelRulesException : public std::runtime_error {
public:
    MorvelRulesException(std::string anwendung, std::string version, std::string datenart,
                         const std::string& meldung);
    MorvelRulesException(const MorvelRulesException&) = default;
    MorvelRulesException& operator=(const MorvelRulesException&) = default;
    ~MorvelRulesException() override;

    const char* what() const noexcept override;
    std::string getMeldung() const;
    const std::string& getAnwendung() const { return anwendung; }
    const std::string& getVersion() const { return version; }
    const std::string& getDatenart() const { return datenart; }

private:
    std::string anwendung;
    std::string version;
    std::string datenart;
};

}  // namespace morvelrules_48_0

#endif
