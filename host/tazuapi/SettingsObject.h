#ifndef TAZU_TAZUAPI_SETTINGSOBJECT_H
#define TAZU_TAZUAPI_SETTINGSOBJECT_H

#include "tazu/plugin2/iface/ISettingsObject.h"

#include <map>
#include <string>

namespace tazu::host {

// The host settings: a map of texts, filled from the command line and an
// optional settings file. The settings the host defines (test date,
// runtime debug switch, print template) are always found: one left unset
// reads empty (getBool: false). Any other key is found only when set.
class TAZU_IFACE_API SettingsObject final : public plugin2::iface::ISettingsObject {
public:
    SettingsObject() = default;
    ~SettingsObject() override = default;

    int getString(const std::string& key, std::string& value) const override;
    int getBool(const std::string& key, bool& value) const override;

    void set(const std::string& key, const std::string& value);
    void erase(const std::string& key);
    bool has(const std::string& key) const;

    // Reads "key=value" lines; blank lines and lines starting with '#' are
    // skipped, blanks around key and value are dropped, a later line
    // overrides an earlier one. Throws std::runtime_error naming the file
    // and line for an unreadable file or a line without '='.
    void loadFile(const std::string& path);
    void loadText(const std::string& text, const std::string& sourceName);

    const std::map<std::string, std::string>& values() const { return values_; }

private:
    // The value of a key, or null when the key is unknown.
    const std::string* find(const std::string& key) const;

    std::map<std::string, std::string> values_;
};

} // namespace tazu::host

#endif
