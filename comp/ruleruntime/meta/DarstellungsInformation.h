#ifndef MORVELRULES_META_DARSTELLUNGSINFORMATION_H
#define MORVELRULES_META_DARSTELLUNGSINFORMATION_H

#include <map>
#include <string>
#include <utility>

namespace morvelrules_48_0 {

// The caller's wishes for the display form of values, as plain texts keyed
// by (key, qualifier). A missing setting reads "null".
class DarstellungsInformation {
public:
    // Throws std::runtime_error for an empty key.
    void setWert(const std::string& key, const std::string& qualifier, const std::string& value);
    void setWert(const std::string& key, const std::string& value);
    const std::string& getWert(const std::string& key, const std::string& qualifier) const;
    const std::string& getWert(const std::string& key) const;
    bool hasWert(const std::string& key, const std::string& qualifier = std::string()) const;
    bool isEmpty() const { return werte.empty(); }
    const std::map<std::pair<std::string, std::string>, std::string>& getWerte() const { return werte; }

private:
    std::map<std::pair<std::string, std::string>, std::string> werte;
};

const std::string& getDarstellungsWert(const DarstellungsInformation& information,
                                       const std::string& key);

}  // namespace morvelrules_48_0

#endif
