#ifndef MORVELRULES_CORE_INDEXMAPPER_H
#define MORVELRULES_CORE_INDEXMAPPER_H

#include <map>
#include <optional>
#include <set>
#include <string>

namespace morvelrules_48_0 {

class IMetaDataValidierung;
class RtInternalIdentifier;

// Maps the Usb numbers of the data to dense internal numbers 1, 2, ...
// and back, so that rules can iterate over Usb repetitions by counting.
// Missing entries never raise.
class IndexMapper {
public:
    explicit IndexMapper(const IMetaDataValidierung* meta);
    IndexMapper(const IndexMapper&) = delete;
    IndexMapper& operator=(const IndexMapper&) = delete;

    // Whether a Usb number stays as it is, whatever the path: 0 and none.
    static bool keepsUsb(int usb) { return usb == 0 || usb == -2; }
    int toInternalIndex(const RtInternalIdentifier& id);
    // What of a path decides how the Usb numbers of its identifiers map:
    // nothing for a path that keeps them as they are (no Usb limit, or no
    // meta model), else its first path segment. Identifiers whose paths
    // answer alike and that share their first index map a Usb number
    // alike. Raises where the meta model does.
    std::optional<std::string> usbScopeOf(const std::string& path) const;
    int toExternalIndex(const RtInternalIdentifier& id) const;
    // Records the value of a Usb index field; a value that is no integer
    // raises std::runtime_error.
    void registerUsbValue(const RtInternalIdentifier& id, const std::string& valueText);
    // "0" when the internal number has no external value.
    std::string formatExternalIndex(int internal) const;
    void toInternalIdentifiers(const std::set<RtInternalIdentifier>& in, std::set<RtInternalIdentifier>& out);
    const std::map<int, int>& internalToExternalMap() const { return internalToExternal; }
    const std::map<int, int>& externalToInternalMap() const { return externalToInternal; }
    bool hasDuplicateUsbIndexValue() const { return duplicateUsbIndexValue; }

private:
    std::string keyOf(const RtInternalIdentifier& id, bool firstIndexZeroAsOne) const;
    std::string segmentOf(const std::string& path) const;
    void registerPair(const std::string& key, int usb, int external);

    std::map<std::string, std::map<int, int>> internalToUsbByKey;
    std::map<std::string, std::map<int, int>> usbToInternalByKey;
    std::map<int, int> internalToExternal;
    std::map<int, int> externalToInternal;
    int counter = 0;
    bool perContainer = false;
    bool duplicateUsbIndexValue = false;
    const IMetaDataValidierung* meta;
};

}  // namespace morvelrules_48_0

#endif
