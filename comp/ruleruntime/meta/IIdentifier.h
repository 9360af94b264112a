#ifndef MORVELRULES_META_IIDENTIFIER_H
#define MORVELRULES_META_IIDENTIFIER_H

#include <string>
#include <vector>

namespace morvelrules_48_0 {

// A field address as it crosses to the plug-in frame: path, one index per
// repetition layer (outermost first) and the Usb number (-2: none).
class IIdentifier {
public:
    virtual ~IIdentifier() = default;
    virtual const std::string& getPath() const = 0;
    virtual const std::vector<int>& getIndices() const = 0;
    virtual int getUsb() const = 0;
    // A new copy owned by the caller.
    virtual IIdentifier* clone() const = 0;

protected:
    IIdentifier() = default;
    IIdentifier(const IIdentifier&) = default;
    IIdentifier& operator=(const IIdentifier&) = default;
};

}  // namespace morvelrules_48_0

#endif
