/*
 * Looks up settings by key and fills them from text. Both getters go through find, which tells a
 * key nobody knows from a host setting left unset. A file is read whole by loadFile and parsed by
 * loadText, which gathers its pairs in a map of its own before touching the settings.
 */
#include "tazuapi/SettingsObject.h"

#include "pathwalk/ShownName.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace tazu::host {

namespace {

// '\r' is dropped too, so files with CRLF line ends read the same as those with LF.
std::string trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return std::string();
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// The settings this host defines. One the user left unset is still a
// setting of the host: it reads empty.
bool isHostSetting(const std::string& key) {
    static const std::set<std::string> keys = {plugin2::iface::kSettingTestDatum, plugin2::iface::kSettingRuntimeDebug,
                                               plugin2::iface::kSettingDruckvorlage};
    return keys.count(key) != 0;
}

}  // namespace

const std::string* SettingsObject::find(const std::string& key) const {
    // Static because find returns its address, which must outlive the call.
    static const std::string unset;
    const auto it = values_.find(key);
    if (it != values_.end()) return &it->second;
    return isHostSetting(key) ? &unset : nullptr;
}

int SettingsObject::getString(const std::string& key, std::string& value) const {
    const std::string* found = find(key);
    // 1 means unknown key, and value is left as it was.
    if (found == nullptr) return 1;
    value = *found;
    return 0;
}

int SettingsObject::getBool(const std::string& key, bool& value) const {
    const std::string* found = find(key);
    if (found == nullptr) return 1;
    std::string v = trim(*found);
    std::transform(v.begin(), v.end(), v.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Any other text reads false and still returns 0: " Ja " is true, "on" is false.
    value = v == "true" || v == "1" || v == "yes" || v == "ja" || v == "j";
    return 0;
}

void SettingsObject::set(const std::string& key, const std::string& value) {
    values_[key] = value;
}

void SettingsObject::erase(const std::string& key) {
    values_.erase(key);
}

// Looks at stored values only: a host setting left unset gives false here although getString finds
// it.
bool SettingsObject::has(const std::string& key) const {
    return values_.count(key) != 0;
}

void SettingsObject::loadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(pathwalk::shownName(path) + ": cannot read settings file");
    std::ostringstream text;
    text << in.rdbuf();
    loadText(text.str(), path);
}

void SettingsObject::loadText(const std::string& text, const std::string& sourceName) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    std::map<std::string, std::string> read;
    while (std::getline(in, line)) {
        // Skipped lines count too, so the number in an error matches the file.
        ++number;
        const std::string t = trim(line);
        if (t.empty() || t[0] == '#') continue;
        const auto eq = t.find('=');
        // A line such as "=x" is refused like one without '=', since its key is empty.
        if (eq == std::string::npos || trim(t.substr(0, eq)).empty())
            throw std::runtime_error(pathwalk::shownName(sourceName) + ":" + std::to_string(number) +
                                     ": expected key=value");
        // Cut at the first '=', so " a = b=c " stores "b=c" under "a".
        read[trim(t.substr(0, eq))] = trim(t.substr(eq + 1));
    }
    // Only a file read completely changes the settings.
    for (auto& [k, v] : read) values_[k] = v;
}

}  // namespace tazu::host
