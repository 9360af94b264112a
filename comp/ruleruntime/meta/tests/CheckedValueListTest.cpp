// The formal check's value list: drain() must hand out exactly the order
// of RtInternalIdentifier's operator< (the order in which the values enter
// the validation context), whatever order or runs the keys came in, also
// when keys are added between lookups as the group pass does; a key stored
// twice keeps its first texts, in and out of order; lookups find keys of
// ascending paths and of paths whose keys came out of order.
#include "ruleruntime/meta/CheckedValueList.h"

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ruleruntime/core/RtInternalIdentifier.h"

namespace morvelrules_48_0 {
namespace {

// Paths of equal and unequal lengths, bytes above 0x7f among them.
const std::vector<std::string> kPaths = {"/a", "/b", "/ab", "/a\xc3\xa4", "/zz", "/a/b", "/a/c", "/B/a", "x"};

std::vector<RtInternalIdentifier> randomKeys(std::mt19937& random, std::size_t count) {
    std::set<RtInternalIdentifier> keys;
    while (keys.size() < count) {
        const std::string& path = kPaths[random() % kPaths.size()];
        std::vector<int> indexes(random() % 7);
        for (int& i : indexes) i = static_cast<int>(random() % 4) - 1;
        const int usbChoices[] = {-2, 0, 1, 2, 3};
        keys.emplace(path, indexes, usbChoices[random() % 5]);
    }
    return {keys.begin(), keys.end()};
}

std::string givenOf(const RtInternalIdentifier& id) {
    std::string text = id.getPath() + "#" + std::to_string(id.getUsb());
    for (const int i : id.getIndexes()) text += "," + std::to_string(i);
    return text;
}

// Drains the list, checking each entry's texts against its key.
std::vector<RtInternalIdentifier> drained(CheckedValueList& list) {
    std::vector<RtInternalIdentifier> out;
    list.drain([&](const CheckedValueList::Item& item) {
        out.emplace_back(list.pathText(item.path), std::vector<int>(item.indexes, item.indexes + item.indexCount),
                         item.usb);
        EXPECT_EQ(item.given, givenOf(out.back()));
        EXPECT_EQ(item.internal, "i" + givenOf(out.back()));
    });
    return out;
}

bool add(CheckedValueList& list, const RtInternalIdentifier& id) {
    const std::string given = givenOf(id);
    return list.add(list.intern(id.getPath()), id.getUsb(), id.getIndexes(), given, "i" + given);
}

TEST(CheckedValueListTest, DrainsInTheIdentifiersOrderHoweverTheKeysCame) {
    std::mt19937 random(20241227);
    for (int round = 0; round < 60; ++round) {
        std::vector<RtInternalIdentifier> keys = randomKeys(random, 1 + random() % 300);
        std::vector<RtInternalIdentifier> expected = keys;
        std::sort(expected.begin(), expected.end());
        if (round % 3 == 0) {
            std::shuffle(keys.begin(), keys.end(), random);
        } else if (round % 3 == 1) {
            // Ascending runs of random lengths, as the data hands its values out.
            std::shuffle(keys.begin(), keys.end(), random);
            for (std::size_t start = 0; start < keys.size();) {
                const std::size_t end = std::min(keys.size(), start + 1 + random() % 40);
                std::sort(keys.begin() + static_cast<std::ptrdiff_t>(start),
                          keys.begin() + static_cast<std::ptrdiff_t>(end));
                start = end;
            }
        }  // else in order: every path stays ascending
        // Some keys come in only after lookups of all of them, as the groups do.
        const std::size_t split = random() % (keys.size() + 1);

        CheckedValueList list;
        for (std::size_t i = 0; i < split; ++i) ASSERT_TRUE(add(list, keys[i]));
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const RtInternalIdentifier& k = keys[i];
            EXPECT_EQ(list.contains(list.intern(k.getPath()), k.getUsb(), k.getIndexes()), i < split);
        }
        for (std::size_t i = split; i < keys.size(); ++i) ASSERT_TRUE(add(list, keys[i]));
        for (const RtInternalIdentifier& k : keys) {
            EXPECT_TRUE(list.contains(list.intern(k.getPath()), k.getUsb(), k.getIndexes()));
            EXPECT_FALSE(add(list, k));
        }
        ASSERT_EQ(list.size(), keys.size());

        ASSERT_EQ(drained(list), expected) << "round " << round << ", split " << split;
        EXPECT_TRUE(list.empty());
        EXPECT_FALSE(list.contains(list.intern(keys[0].getPath()), keys[0].getUsb(), keys[0].getIndexes()));
    }
}

TEST(CheckedValueListTest, PathsHoldTheSameKeysOnlyWithTheSameUsbNumbersIndexesAndOrder) {
    using Keys = std::vector<std::pair<int, std::vector<int>>>;
    const Keys rows = {{1, {1, 2}}, {1, {1, 3}}, {2, {1, 2}}};
    struct Case {
        const char* what;
        Keys other;
        bool same;
    };
    const std::vector<Case> cases = {
        {"the same", rows, true},
        {"one Usb number other", {{1, {1, 2}}, {2, {1, 3}}, {2, {1, 2}}}, false},
        {"one index other", {{1, {1, 2}}, {1, {1, 4}}, {2, {1, 2}}}, false},
        {"the same indexes split otherwise", {{1, {1, 2, 1}}, {1, {3}}, {2, {1, 2}}}, false},
        {"one key less", {{1, {1, 2}}, {1, {1, 3}}}, false},
        {"another order", {{1, {1, 3}}, {1, {1, 2}}, {2, {1, 2}}}, false},
    };
    for (const Case& c : cases) {
        CheckedValueList list;
        const CheckedValueList::PathId a = list.intern("/G/a");
        const CheckedValueList::PathId b = list.intern("/G/b");
        for (const auto& [usb, indexes] : rows) list.add(a, usb, indexes, "x", "x");
        for (const auto& [usb, indexes] : c.other) list.add(b, usb, indexes, "other text", "y");
        EXPECT_EQ(list.sameKeys(a, b), c.same) << c.what;
        EXPECT_EQ(list.sameKeys(b, a), c.same) << c.what;
    }
}

TEST(CheckedValueListTest, AKeyStoredTwiceKeepsItsFirstTextsInAndOutOfOrder) {
    CheckedValueList list;
    const CheckedValueList::PathId path = list.intern("/a/b");
    const std::vector<int> low{1, 2};
    const std::vector<int> high{1, 3};
    const std::vector<int> longIndexes{1, 2, 3, 4, 5, 6};
    EXPECT_TRUE(list.add(path, -2, low, "1,5", "1.5"));
    EXPECT_TRUE(list.add(path, -2, high, "x", "x"));
    EXPECT_FALSE(list.add(path, -2, high, "9", "9"));  // the last one again
    EXPECT_FALSE(list.add(path, -2, low, "9", "9"));   // an earlier one, the path still ascending
    EXPECT_TRUE(list.add(path, -2, {1, 1}, "o", "o"));  // out of order: the path gets its table
    EXPECT_FALSE(list.add(path, -2, low, "9", "9"));
    EXPECT_FALSE(list.add(path, -2, {1, 1}, "9", "9"));
    EXPECT_TRUE(list.add(path, -2, longIndexes, "l", "l"));
    EXPECT_TRUE(list.add(path, 1, low, "u", "u"));
    EXPECT_FALSE(list.contains(path, -2, {1}));
    EXPECT_FALSE(list.contains(list.intern("/a/c"), -2, low));
    ASSERT_EQ(list.size(), 5u);

    std::vector<std::pair<std::string, std::string>> texts;
    list.drain([&](const CheckedValueList::Item& item) {
        texts.emplace_back(std::string(item.given), std::string(item.internal));
    });
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"o", "o"}, {"1,5", "1.5"}, {"x", "x"}, {"u", "u"}, {"l", "l"}};
    EXPECT_EQ(texts, expected);
}

TEST(CheckedValueListTest, FindsEveryKeyOfALargePathInEitherModeAndKeepsPathIdsWhenCleared) {
    for (const bool shuffled : {false, true}) {
        CheckedValueList list;
        const CheckedValueList::PathId a = list.intern("/a");
        std::vector<int> rows(5000);
        for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = static_cast<int>(i) + 1;
        if (shuffled) std::shuffle(rows.begin(), rows.end(), std::mt19937(7));
        for (const int row : rows) ASSERT_TRUE(list.add(a, -2, {1, row}, std::to_string(row), std::to_string(row)));
        for (int row = 1; row <= 5000; ++row) ASSERT_TRUE(list.contains(a, -2, {1, row})) << row;
        EXPECT_FALSE(list.contains(a, -2, {1, 5001}));
        EXPECT_FALSE(list.contains(a, -2, {1, 0}));

        list.clearEntries();
        EXPECT_TRUE(list.empty());
        EXPECT_FALSE(list.contains(a, -2, {1, 1}));
        EXPECT_EQ(list.intern("/a"), a);
        EXPECT_EQ(list.pathText(a), "/a");
        EXPECT_TRUE(list.add(a, -2, {1, 1}, "n", "n"));
    }
}

}  // namespace
}  // namespace morvelrules_48_0
