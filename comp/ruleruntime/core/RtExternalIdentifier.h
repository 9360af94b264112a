/*
 * Holds a path, a Usb number and a list of indexes by value behind the IIdentifier interface. The
 * constructors take over or copy their arguments, the getters hand out references into the object,
 * and equality and order are built on those getters.
 */
#ifndef MORVELRULES_CORE_RTEXTERNALIDENTIFIER_H
#define MORVELRULES_CORE_RTEXTERNALIDENTIFIER_H

#include <string>
#include <vector>

#include "ruleruntime/meta/IIdentifier.h"

namespace morvelrules_48_0 {

// The runtime's plain identifier; every hit reaches the result sink as one.
class RtExternalIdentifier : public IIdentifier {
public:
    RtExternalIdentifier() = default;
    RtExternalIdentifier(std::string path, std::vector<int> indexes, int usb)
        : usb(usb), indexes(std::move(indexes)), path(std::move(path)) {}
    RtExternalIdentifier(std::string path, int first, int second, int usb)
        : usb(usb), indexes{first, second}, path(std::move(path)) {}
    // Reads the other identifier only through the interface, so it accepts any implementation and
    // keeps nothing that depends on the source's lifetime.
    explicit RtExternalIdentifier(const IIdentifier& other)
        : usb(other.getUsb()), indexes(other.getIndices()), path(other.getPath()) {}
    RtExternalIdentifier(const RtExternalIdentifier&) = default;
    RtExternalIdentifier& operator=(const RtExternalIdentifier&) = default;
    RtExternalIdentifier(RtExternalIdentifier&&) = default;
    RtExternalIdentifier& operator=(RtExternalIdentifier&&) = default;
    ~RtExternalIdentifier() override = default;

    // The reference points into this object, so it must not be used after the object is gone.
    const std::string& getPath() const override { return path; }
    const std::vector<int>& getIndices() const override { return indexes; }
    int getUsb() const override { return usb; }
    // The caller owns the heap copy and must delete it.
    IIdentifier* clone() const override { return new RtExternalIdentifier(*this); }
    virtual void setUsb(int value) { usb = value; }
    void setIndices(std::vector<int> value) { indexes = std::move(value); }

private:
    int usb = -2;
    std::vector<int> indexes;
    std::string path;
};

bool operator==(const RtExternalIdentifier& a, const RtExternalIdentifier& b);
inline bool operator!=(const RtExternalIdentifier& a, const RtExternalIdentifier& b) { return !(a == b); }
// By path, then Usb, then the indexes (a proper prefix first).
bool operator<(const RtExternalIdentifier& a, const RtExternalIdentifier& b);

}  // namespace morvelrules_48_0

#endif
