#ifndef MORVELRULES_META_ISTEUERUNGSINFORMATION_H
#define MORVELRULES_META_ISTEUERUNGSINFORMATION_H

#include <string>

namespace morvelrules_48_0 {

// The control attributes of the payload's root element.
class ISteuerungsInformation {
public:
    virtual ~ISteuerungsInformation() = default;
    virtual std::string getArt() const = 0;
    virtual std::string getVersion() const = 0;
    virtual void setArt(const std::string& art) = 0;
    virtual void setVersion(const std::string& version) = 0;
    virtual const std::string& getAnhaengeVersion() const = 0;
    virtual void setAnhaengeVersion(const std::string& version) = 0;
};

}  // namespace morvelrules_48_0

#endif
