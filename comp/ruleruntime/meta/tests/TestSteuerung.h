/*
 * Stores the art and the two versions as plain strings, so that a test can read back what was set
 * during a read.
 */
#ifndef MORVELRULES_META_TESTS_TESTSTEUERUNG_H
#define MORVELRULES_META_TESTS_TESTSTEUERUNG_H

#include <string>

#include "ruleruntime/meta/ISteuerungsInformation.h"

namespace morvelrules_48_0 {
namespace test {

// Control information that keeps what the reader sets.
class Steuerung : public ISteuerungsInformation {
public:
    std::string getArt() const override { return art; }
    std::string getVersion() const override { return version; }
    void setArt(const std::string& v) override { art = v; }
    void setVersion(const std::string& v) override { version = v; }
    // Returns a reference to the member, so a later setAnhaengeVersion changes what the caller
    // sees, and the reference must not outlive this object.
    const std::string& getAnhaengeVersion() const override { return anhaengeVersion; }
    void setAnhaengeVersion(const std::string& v) override { anhaengeVersion = v; }
    std::string art, version, anhaengeVersion;
};

}  // namespace test
}  // namespace morvelrules_48_0

#endif
