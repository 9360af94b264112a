// The formal check's value list: the order it works out must be exactly
// that of RtInternalIdentifier's operator< (the order in which the values
// enter the validation context), whatever order or runs the keys came in
// and however the sort is split; a key stored twice keeps its first texts; lookups find
// keys with inline and with spilled indexes.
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
        std::vector<int> indexes(random() % 7);  // up to 6: more than fit inline
        for (int& i : indexes) i = static_cast<int>(random() % 4) - 1;
        const int usbChoices[] = {-2, 0, 1, 2, 3};
        keys.emplace(path, indexes, usbChoices[random() % 5]);
    }
    return {keys.begin(), keys.end()};
}

std::vector<RtInternalIdentifier> listed(const CheckedValueList& list) {
    std::vector<RtInternalIdentifier> out;
    std::vector<int> indexes;
    for (std::size_t k = 0; k < list.size(); ++k) {
        const std::size_t i = list.sorted(k);
        list.indexesOf(i, indexes);
        out.emplace_back(list.pathText(list.pathOf(i)), indexes, list.usbOf(i));
        EXPECT_EQ(list.givenOf(i), out.back().getPath() + "#given");
    }
    return out;
}

void add(CheckedValueList& list, const RtInternalIdentifier& id) {
    const std::string given = id.getPath() + "#given";
    EXPECT_TRUE(list.add(list.intern(id.getPath()), id.getUsb(), id.getIndexes(), given, given));
}

TEST(CheckedValueListTest, OrdersAsTheIdentifiersOrderHoweverTheKeysCameAndTheSortIsSplit) {
    std::mt19937 random(20241227);
    for (int round = 0; round < 40; ++round) {
        std::vector<RtInternalIdentifier> keys = randomKeys(random, 1 + random() % 300);
        std::vector<RtInternalIdentifier> expected = keys;
        std::sort(expected.begin(), expected.end());
        std::shuffle(keys.begin(), keys.end(), random);
        if (round % 2 == 1) {
            // Ascending runs of random lengths, as the data hands its values out.
            for (std::size_t start = 0; start < keys.size();) {
                const std::size_t end = std::min(keys.size(), start + 1 + random() % 40);
                std::sort(keys.begin() + static_cast<std::ptrdiff_t>(start),
                          keys.begin() + static_cast<std::ptrdiff_t>(end));
                start = end;
            }
        }
        const std::size_t split = random() % (keys.size() + 1);

        CheckedValueList list;
        for (std::size_t i = 0; i < split; ++i) add(list, keys[i]);
        list.sortFrom(0);
        for (std::size_t i = split; i < keys.size(); ++i) add(list, keys[i]);
        list.sortFrom(split);

        ASSERT_EQ(listed(list), expected) << "round " << round << ", split " << split;
        for (const RtInternalIdentifier& k : keys) {
            EXPECT_TRUE(list.contains(list.intern(k.getPath()), k.getUsb(), k.getIndexes()));
        }
    }
}

TEST(CheckedValueListTest, AKeyStoredTwiceKeepsItsFirstTexts) {
    CheckedValueList list;
    const CheckedValueList::PathId path = list.intern("/a/b");
    const std::vector<int> shortIndexes{1, 2};
    const std::vector<int> longIndexes{1, 2, 3, 4, 5, 6};
    EXPECT_TRUE(list.add(path, -2, shortIndexes, "1,5", "1.5"));
    EXPECT_TRUE(list.add(path, -2, longIndexes, "x", "x"));
    EXPECT_FALSE(list.add(path, -2, shortIndexes, "9", "9"));
    EXPECT_FALSE(list.add(path, -2, longIndexes, "9", "9"));
    EXPECT_TRUE(list.add(path, 1, shortIndexes, "u", "u"));
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list.givenOf(0), "1,5");
    EXPECT_EQ(list.internalOf(0), "1.5");
    EXPECT_EQ(list.givenOf(1), "x");
    EXPECT_EQ(list.internalOf(1), "x");
    EXPECT_FALSE(list.contains(path, -2, {1}));
    EXPECT_FALSE(list.contains(list.intern("/a/c"), -2, shortIndexes));
}

TEST(CheckedValueListTest, FindsEveryKeyAsTheTableGrowsAndKeepsPathIdsWhenCleared) {
    CheckedValueList list;
    const CheckedValueList::PathId a = list.intern("/a");
    for (int row = 1; row <= 5000; ++row) {
        ASSERT_TRUE(list.add(a, -2, {1, row}, std::to_string(row), std::to_string(row)));
    }
    for (int row = 1; row <= 5000; ++row) ASSERT_TRUE(list.contains(a, -2, {1, row})) << row;
    EXPECT_FALSE(list.contains(a, -2, {1, 5001}));

    list.clearEntries();
    EXPECT_TRUE(list.empty());
    EXPECT_FALSE(list.contains(a, -2, {1, 1}));
    EXPECT_EQ(list.intern("/a"), a);
    EXPECT_EQ(list.pathText(a), "/a");
    EXPECT_TRUE(list.add(a, -2, {1, 1}, "n", "n"));
}

}  // namespace
}  // namespace morvelrules_48_0
