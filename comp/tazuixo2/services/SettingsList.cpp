#include "tazuixo2/services/SettingsList.h"

namespace tazu::ixo2 {

namespace {
const char* const kBeta = "isBetaVersion";
}

SettingsList::SettingsList() : SettingsList(Pairs()) {}

SettingsList::SettingsList(std::initializer_list<Pair> list) : SettingsList(Pairs(list)) {}

SettingsList::SettingsList(const Pairs& given) {
    pairs.reserve(given.size() + 1);
    pairs.emplace_back(kBeta, "false");
    for (const Pair& pair : given)
        if (pair.first != kBeta)
            pairs.push_back(pair);
}

const std::string* SettingsList::find(const std::string& key) const {
    for (const Pair& pair : pairs)
        if (pair.first == key)
            return &pair.second;
    return nullptr;
}

} // namespace tazu::ixo2
