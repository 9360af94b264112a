#ifndef TAZU_PLUGIN2_IFACE_ISETTINGSOBJECT_H
#define TAZU_PLUGIN2_IFACE_ISETTINGSOBJECT_H

#include "tazu/plugin2/iface/IfaceApi.h"

#include <string>

namespace tazu::plugin2::iface {

// Keys of the host settings that the plug-ins read. The host chooses them;
// these are the ones this host uses.
//   test date of a test case, "YYYYMMDD" optionally followed by "HHMMSS"
inline constexpr const char* kSettingTestDatum = "test.datum";
//   truth value: the rule runtime's debug logging
inline constexpr const char* kSettingRuntimeDebug = "ixo.runtime.debug";
//   the print template: either the template text itself (it contains
//   "<?xml") or the path of a template file (34 bytes, as the plug-ins
//   expect a key of that length)
inline constexpr const char* kSettingDruckvorlage = "tazu.print.druckvorlage.extern.xml";

// The host's settings for one host context (factory id 1). Host-owned: a
// plug-in never deletes it. Both getters answer 0 when the key is known
// (a setting the host defines is known also when nobody set it, and reads
// empty) and leave the out value unchanged otherwise (answer 1).
class TAZU_IFACE_API ISettingsObject {
public:
    virtual int getString(const std::string& key, std::string& value) const = 0;
    // A value is true for "true", "1", "yes", "ja" and "j" (any case),
    // false for everything else.
    virtual int getBool(const std::string& key, bool& value) const = 0;

protected:
    virtual ~ISettingsObject();
};

} // namespace tazu::plugin2::iface

#endif
