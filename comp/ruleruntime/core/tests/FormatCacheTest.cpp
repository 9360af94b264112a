#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "FakeMeta.h"
#include "ruleruntime/core/FormatCache.h"

namespace morvelrules_48_0 {
namespace {

using testing_support::FakeMeta;

// A model whose answers the test can change between reads, and which can
// be made to raise.
class ChangingMeta : public FakeMeta {
public:
    bool raise = false;
    const IFormatDefinition* getFormatDefinition(const std::string& name) const override {
        if (raise) throw std::runtime_error("kein Format fuer " + name);
        return FakeMeta::getFormatDefinition(name);
    }
};

// Tokens standing for formats; the cache hands pointers on, it never
// reads through them.
const IFormatDefinition* token(const std::vector<char>& tokens, std::size_t i) {
    return reinterpret_cast<const IFormatDefinition*>(&tokens[i]);
}

TEST(FormatCache, EveryNameGetsTheFormatOfTheModelThroughManySharedSlots) {
    FakeMeta meta;
    // Far more names than slots, short and long ones, and long ones that
    // differ only at their start, read in an order that keeps replacing
    // slots.
    std::vector<std::string> names;
    for (int i = 0; i < 1500; ++i) names.push_back("F" + std::to_string(i));
    for (int i = 0; i < 300; ++i)
        names.push_back("/" + std::to_string(i % 10) + "/" + std::to_string(i / 10) + "/Gruppe/Unterkategorie");
    names.push_back("");
    const std::vector<char> tokens(names.size());
    for (std::size_t i = 0; i < names.size(); i += 2) meta.formats[names[i]] = token(tokens, i);
    FormatCache cache(&meta);
    for (int pass = 0; pass < 3; ++pass) {
        for (std::size_t k = 0; k < names.size(); ++k) {
            const std::size_t i = pass == 1 ? names.size() - 1 - k : (k * 7) % names.size();
            SCOPED_TRACE(names[i]);
            EXPECT_EQ(cache.formatOf(names[i]), i % 2 == 0 ? token(tokens, i) : nullptr);
        }
    }
}

TEST(FormatCache, WithoutModelNoFormatAndARaisingModelRaisesAtEveryRead) {
    EXPECT_EQ(FormatCache(nullptr).formatOf("Betrag"), nullptr);

    ChangingMeta meta;
    const std::vector<char> tokens(2);
    meta.formats["Betrag"] = token(tokens, 0);
    FormatCache cache(&meta);
    meta.raise = true;
    EXPECT_THROW(cache.formatOf("Betrag"), std::runtime_error);
    EXPECT_THROW(cache.formatOf("Betrag"), std::runtime_error);
    meta.raise = false;
    EXPECT_EQ(cache.formatOf("Betrag"), token(tokens, 0));
}

}  // namespace
}  // namespace morvelrules_48_0
