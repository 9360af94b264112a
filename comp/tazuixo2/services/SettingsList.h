#ifndef TAZU_IXO2_SERVICES_SETTINGSLIST_H
#define TAZU_IXO2_SERVICES_SETTINGSLIST_H

#include <string>
#include <utility>
#include <vector>

namespace tazu::ixo2 {

// The plug-in's settings in their order. The first pair is always
// ("isBetaVersion", "false"); any other "isBetaVersion" pair is dropped.
// Lookups take the first pair of a key.
class SettingsList {
public:
    using Pair = std::pair<std::string, std::string>;
    using Pairs = std::vector<Pair>;

    SettingsList();
    explicit SettingsList(const Pairs& pairs);
    SettingsList(std::initializer_list<Pair> pairs);

    const Pairs& getPairs() const { return pairs; }
    // The form the print engine takes its settings in.
    const Pairs& toPairs() const { return pairs; }
    // Null when the key is absent.
    const std::string* find(const std::string& key) const;
    std::size_t size() const { return pairs.size(); }
    Pairs::const_iterator begin() const { return pairs.begin(); }
    Pairs::const_iterator end() const { return pairs.end(); }

private:
    Pairs pairs;
};

} // namespace tazu::ixo2

#endif
