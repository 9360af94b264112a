#ifndef TAZU_IXO2_MODEL_IXOSTEUERUNGSINFORMATION_H
#define TAZU_IXO2_MODEL_IXOSTEUERUNGSINFORMATION_H

#include "ruleruntime/meta/ISteuerungsInformation.h"

#include <string>

namespace tazu::ixo2 {

// Receives the art, version and attachment version while the payload
// reader runs.
class IxoSteuerungsInformation : public morvelrules_48_0::ISteuerungsInformation {
public:
    std::string getArt() const override { return art; }
    std::string getVersion() const override { return version; }
    void setArt(const std::string& value) override { art = value; }
    void setVersion(const std::string& value) override { version = value; }
    const std::string& getAnhaengeVersion() const override { return anhaengeVersion; }
    void setAnhaengeVersion(const std::string& value) override { anhaengeVersion = value; }

private:
    std::string art;
    std::string version;
    std::string anhaengeVersion;
};

} // namespace tazu::ixo2

#endif
