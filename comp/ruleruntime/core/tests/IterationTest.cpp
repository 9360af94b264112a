#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <stdexcept>
#include <vector>

#include "ruleruntime/core/ExpansionSlots.h"
#include "ruleruntime/core/FieldReferenceBuilder.h"
#include "ruleruntime/core/FilterPredicate.h"
#include "ruleruntime/core/InstanceIndex.h"
#include "ruleruntime/core/IterationSpace.h"
#include "ruleruntime/core/IterationState.h"
#include "ruleruntime/core/LayerMask.h"
#include "ruleruntime/core/ReferenceExpansion.h"
#include "ruleruntime/core/RepetitionNotUniqueErrorCache.h"
#include "ruleruntime/core/RtInternalIdentifier.h"
#include "ruleruntime/core/SemanticIndexTemplate.h"

namespace morvelrules_48_0 {
namespace {

using Positions = std::vector<std::vector<int>>;

Positions walk(const IterationSpace& space) {
    Positions out;
    IterationState s;
    for (IterationSpaceIterator it = space.begin(); it.hasNext();) {
        it.next(s);
        out.push_back(s.getIndexes());
    }
    return out;
}

TEST(IterationSpace, LastLayerVariesFastest) {
    const IterationSpace space({-2, 1, 1}, {-2, 2, 3});
    EXPECT_EQ(walk(space), (Positions{{-2, 1, 1}, {-2, 1, 2}, {-2, 1, 3}, {-2, 2, 1}, {-2, 2, 2}, {-2, 2, 3}}));
    EXPECT_EQ(space.boxSize(), 6);
    EXPECT_FALSE(space.isLarge());
    EXPECT_TRUE(IterationSpace({-2, 1, 1}, {-2, 150, 366}).isLarge());
}

// The product of the layers' widths, a width of zero or below counted as it
// is; beyond boxSizeBound (which no walk could reach) it stays at the bound,
// with the product's sign. A rule's text can write three layers up to
// 2^31-1, whose product does not fit in 64 bits.
TEST(IterationSpace, BoxSizeMultipliesTheWidthsUpToItsBound) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr long long kBound = IterationSpace::boxSizeBound;
    constexpr long long kWide = static_cast<long long>(kMax) * kMax;
    struct Case {
        std::vector<int> lower;
        std::vector<int> upper;
        long long size;
    };
    const std::vector<Case> cases = {
        {{}, {}, 1},
        {{-2, 1, 1}, {-2, 2, 3}, 6},
        {{-2, 1, 1}, {-2, 99, 99}, 99 * 99},
        {{-2, 1, -6}, {-2, 2, -6}, 2},
        {{-2, 2, 1}, {-2, 1, 5}, 0},
        {{-2, 9, 1}, {-2, 2, 5}, -30},
        {{-2, 9, 9}, {-2, 2, 2}, 36},
        {{-2, 1}, {-2, kMax}, kMax},
        {{1, 1}, {kMax, kMax}, kWide},
        {{1, 1, 1}, {kMax, kMax, kMax}, kBound},
        {{1, 1, 1, 1}, {kMax, kMax, kMax, kMax}, kBound},
        {{1, 1, kMax}, {kMax, kMax, 1}, -kBound},
        {{1, kMax, kMax}, {kMax, 1, 1}, kBound},
        {{kMax, kMax, kMax}, {kMin, kMin, kMin}, -kBound},
        {{kMax, 1}, {kMin, 1}, static_cast<long long>(kMin) - kMax + 1},
        {{kMax, 1}, {kMin, kMax}, -kBound},
        {{1, 1, 1, 2}, {kMax, kMax, kMax, 1}, 0},
        {{1, 1, 1, -2}, {kMax, kMax, kMax, -2}, kBound},
    };
    for (const Case& c : cases) {
        const IterationSpace space(c.lower, c.upper);
        EXPECT_EQ(space.boxSize(), c.size)
            << ::testing::PrintToString(c.lower) << " " << ::testing::PrintToString(c.upper);
    }

    // Sizes added up, as the counts over several references do.
    struct Sum {
        long long a;
        long long b;
        long long total;
    };
    const std::vector<Sum> sums = {
        {6, 36, 42},
        {-30, 6, -24},
        {kWide, kWide, kBound},
        {kBound, kBound, kBound},
        {kBound, 1, kBound},
        {kBound, -1, kBound - 1},
        {-kBound, -kBound, -kBound},
        {-kBound, kBound, 0},
        {kBound - 1, 1, kBound},
        {0, -kBound, -kBound},
    };
    for (const Sum& s : sums) {
        EXPECT_EQ(IterationSpace::addBoxSizes(s.a, s.b), s.total) << s.a << " + " << s.b;
        EXPECT_EQ(IterationSpace::addBoxSizes(s.b, s.a), s.total) << s.b << " + " << s.a;
    }
}

TEST(IterationSpace, InstanceIndexSkipsPositionsReachedByStepping) {
    InstanceIndex index;
    index.addInstance(RtInternalIdentifier("F", {1, 1}, -2));
    index.addInstance(RtInternalIdentifier("F", {1, 3}, -2));
    index.addInstance(RtInternalIdentifier("F", {2, 1}, -2));
    const IterationSpace space({-2, 1, 1}, {-2, 2, 3}, &index, -1);
    // (-2, 2, 1) is the first value of a layer entered afresh: no test.
    EXPECT_EQ(walk(space), (Positions{{-2, 1, 1}, {-2, 1, 3}, {-2, 2, 1}}));
    // Investor 3 holds no data; reached by stepping, it is skipped.
    const IterationSpace wider({-2, 1, 1}, {-2, 3, 3}, &index, -1);
    EXPECT_EQ(walk(wider), (Positions{{-2, 1, 1}, {-2, 1, 3}, {-2, 2, 1}}));
}

class LastIndexNotOne : public FilterPredicate {
public:
    bool evaluate(const IterationState& s) const override { return s.lastIndex() != 1; }
};

TEST(IterationSpace, InstanceIndexOverDeeperLayersTestsEveryStepButAFreshLayersFirstValue) {
    InstanceIndex index;
    for (const std::vector<int>& at : Positions{{1, 1, 1}, {1, 1, 3}, {1, 3, 2}, {2, 2, 1}, {3, 1, 1}}) {
        index.addInstance(RtInternalIdentifier("F", at, -2));
    }
    // Moving on in a deeper layer, moving up to the layer above, and
    // entering a layer afresh under a prefix that holds nothing below:
    // (1, 3, 1) and (2, 1, 1) are first values, taken untested.
    const IterationSpace space({-2, 1, 1, 1}, {-2, 3, 3, 3}, &index, -1);
    EXPECT_EQ(
        walk(space),
        (Positions{
            {-2, 1, 1, 1}, {-2, 1, 1, 3}, {-2, 1, 3, 1}, {-2, 1, 3, 2}, {-2, 2, 1, 1}, {-2, 2, 2, 1}, {-2, 3, 1, 1}}));
    // A filter turning a position down lets the walk move on from there
    // (the box is large enough to take the index).
    const LastIndexNotOne filter;
    const IterationState outer({-2}, "");
    IterationSpace filtered({-2, 1, 1, 1}, {-2, 3, 3, 12}, &filter, &outer);
    ASSERT_TRUE(filtered.setInstanceIndexIfLarge(&index));
    EXPECT_EQ(walk(filtered), (Positions{{-2, 1, 1, 3}, {-2, 1, 3, 2}}));
}

// The walk as advance() defines it, asking the index at every tested
// position: a layer entered afresh takes its first value untested.
Positions walkTestingEveryPosition(InstanceIndex& index, const std::vector<int>& lower, const std::vector<int>& upper) {
    Positions out;
    std::vector<int> at(lower.size());
    const std::function<void(std::size_t)> layer = [&](std::size_t k) {
        if (k == lower.size()) {
            out.push_back(at);
            return;
        }
        for (int i = lower[k]; i <= upper[k]; ++i) {
            at[k] = i;
            if (i == lower[k] || index.contains(at.data(), k + 1, -1)) layer(k + 1);
        }
    };
    layer(0);
    return out;
}

TEST(IterationSpace, InstanceWalkSkipsOnlyValuesWithoutData) {
    // Random data with and without gaps between and after the values of
    // each layer, walked in boxes that reach below, into and beyond the
    // data: the walk that skips the values above a prefix's greatest index
    // and passes those of a layer without gaps must give what testing every
    // value gives.
    std::mt19937 random(7);
    for (int round = 0; round < 60; ++round) {
        InstanceIndex index;
        std::bernoulli_distribution present(std::vector<double>{0.15, 0.5, 0.9, 1.0}[round % 4]);
        for (int a = 1; a <= 4; ++a) {
            for (int b = 1; b <= 6; ++b) {
                for (int c = 1; c <= 7; ++c) {
                    if (present(random)) index.addInstance(RtInternalIdentifier("F", {a, b, c}, -2));
                }
            }
        }
        std::uniform_int_distribution<int> from(1, 3);
        std::uniform_int_distribution<int> to(2, 9);
        const std::vector<int> lower{-2, from(random), from(random), from(random)};
        const std::vector<int> upper{-2, to(random), to(random), to(random)};
        const IterationSpace space(lower, upper, &index, -1);
        EXPECT_EQ(walk(space), walkTestingEveryPosition(index, lower, upper)) << "round " << round;
    }
}

TEST(IterationSpace, InstanceWalkSeesDataAddedWhileItRuns) {
    InstanceIndex index;
    index.addInstance(RtInternalIdentifier("F", {1, 1}, -2));
    index.addInstance(RtInternalIdentifier("F", {1, 2}, -2));
    const IterationSpace space({-2, 1, 1}, {-2, 1, 5}, &index, -1);
    IterationState s;
    IterationSpaceIterator it = space.begin();
    it.next(s);
    // Row 4 comes after the walk found row 2 to be the last one.
    index.addInstance(RtInternalIdentifier("F", {1, 4}, -2));
    Positions rest;
    while (it.hasNext()) {
        it.next(s);
        rest.push_back(s.getIndexes());
    }
    EXPECT_EQ(rest, (Positions{{-2, 1, 2}, {-2, 1, 4}}));
}

TEST(IterationSpace, RestrictToFixesOuterLayers) {
    IterationSpace unchanged({-2, 1, 1}, {-2, 2, 2});
    EXPECT_TRUE(unchanged.restrictTo({0}));
    EXPECT_EQ(walk(unchanged).size(), 4U);

    IterationSpace fixed({-2, 1, 1}, {-2, 2, 2});
    EXPECT_TRUE(fixed.restrictTo({2}));
    EXPECT_EQ(walk(fixed), (Positions{{-2, 2, 1}, {-2, 2, 2}}));

    IterationSpace outside({-2, 1, 1}, {-2, 2, 2});
    EXPECT_FALSE(outside.restrictTo({3}));
    EXPECT_FALSE(outside.restrictTo({-1}));
}

TEST(IterationSpace, RestrictToWithMoreEntriesThanLayersAnswersFalse) {
    // The partial-validation checkers hand a rule the index vector of the
    // field under validation, which can be deeper than the rule's space.
    IterationSpace space({-2, 1}, {-2, 3});
    EXPECT_FALSE(space.restrictTo({2, 1, 4}));
    IterationSpace zeros({-2, 1}, {-2, 3});
    EXPECT_TRUE(zeros.restrictTo({2, 0, 0}));
    EXPECT_EQ(walk(zeros), (Positions{{-2, 2}}));
}

class RejectAll : public FilterPredicate {
public:
    bool evaluate(const IterationState&) const override { return false; }
};

class EvenRowsOfOuter : public FilterPredicate {
public:
    mutable int calls = 0;
    mutable const IterationState* seenOuter = nullptr;
    bool evaluate(const IterationState& s) const override {
        ++calls;
        seenOuter = s.getOuter();
        return s.lastIndex() % 2 == 0;
    }
};

TEST(IterationSpace, FilterDecidesCompletePositions) {
    const RejectAll none;
    const IterationState outer({-2, 7}, "");
    const IterationSpace rejected({-2, 1}, {-2, 3}, &none, &outer);
    EXPECT_FALSE(rejected.begin().hasNext());
    EXPECT_EQ(rejected.firstState().getIndexes(), (std::vector<int>{-2, 1}));

    const EvenRowsOfOuter even;
    const IterationSpace filtered({-2, 1}, {-2, 5}, &even, &outer);
    EXPECT_EQ(walk(filtered), (Positions{{-2, 2}, {-2, 4}}));
    EXPECT_EQ(even.seenOuter, &outer);
}

TEST(IterationSpace, FixedKeyLayer) {
    IterationSpace space({-2, 1, -6}, {-2, 2, -6});
    space.setFixedKey("A");
    IterationState s;
    IterationSpaceIterator it = space.begin();
    ASSERT_TRUE(it.hasNext());
    it.next(s);
    EXPECT_EQ(s.getKey(), "A");
    EXPECT_EQ(s.getIndexes(), (std::vector<int>{-2, 1, -6}));
    it.next(s);
    EXPECT_EQ(s.getIndexes(), (std::vector<int>{-2, 2, -6}));
    EXPECT_FALSE(it.hasNext());
    EXPECT_THROW(it.next(s), std::runtime_error);
    try {
        it.next(s);
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "NoSuchElement");
    }
}

class SecondIndexEven : public FilterPredicate {
public:
    bool evaluate(const IterationState& s) const override { return s.index(2) % 2 == 0; }
};

TEST(IterationSpace, LayersOfOneIndexAfterTheLastRangeAreTakenAtEveryPosition) {
    InstanceIndex index;
    for (const std::vector<int>& at : Positions{{1, 1, 1, 1}, {1, 3, 1, 1}, {2, 2, 1, 1}}) {
        index.addInstance(RtInternalIdentifier("F", at, -2));
    }
    const std::vector<int> lower{-2, 1, 1, 1, 1};
    const std::vector<int> upper{-2, 2, 3, 1, 1};
    EXPECT_EQ(walk(IterationSpace(lower, upper)), (Positions{{-2, 1, 1, 1, 1},
                                                             {-2, 1, 2, 1, 1},
                                                             {-2, 1, 3, 1, 1},
                                                             {-2, 2, 1, 1, 1},
                                                             {-2, 2, 2, 1, 1},
                                                             {-2, 2, 3, 1, 1}}));
    EXPECT_EQ(walk(IterationSpace(lower, upper, &index, -1)), walkTestingEveryPosition(index, lower, upper));
    // A space of such layers only is one position; a filter turning a
    // position down moves on above those layers.
    EXPECT_EQ(walk(IterationSpace({-2, 2, 1}, {-2, 2, 1})), (Positions{{-2, 2, 1}}));
    const SecondIndexEven even;
    const IterationState outer({-2}, "");
    EXPECT_EQ(walk(IterationSpace({-2, 1, 1}, {-2, 1, 1}, &even, &outer)), Positions{});
    const IterationSpace rows({-2, 1, 1, 2}, {-2, 2, 4, 2}, &even, &outer);
    EXPECT_EQ(walk(rows), (Positions{{-2, 1, 2, 2}, {-2, 1, 4, 2}, {-2, 2, 2, 2}, {-2, 2, 4, 2}}));
    // An iterator that walked such a space walks the next one in full.
    const IterationSpace ranges({-2, 1, 1}, {-2, 2, 2});
    IterationSpaceIterator it = rows.begin();
    ranges.beginInto(it);
    Positions again;
    IterationState s;
    while (it.hasNext()) {
        it.next(s);
        again.push_back(s.getIndexes());
    }
    EXPECT_EQ(again, walk(ranges));
}

TEST(IterationSpace, ClampUpperOnlyLowersRanges) {
    IterationSpace space({-2, 1, 3}, {-2, 99, 3});
    EXPECT_TRUE(space.clampUpper(1, 4));
    EXPECT_EQ(space.getUpper()[1], 4);
    EXPECT_FALSE(space.clampUpper(1, 10));
    EXPECT_TRUE(space.clampUpper(1, 0));
    EXPECT_EQ(space.getUpper()[1], 1);
    EXPECT_FALSE(space.clampUpper(2, 1));
    EXPECT_FALSE(space.clampUpper(7, 1));
}

TEST(InstanceIndex, WildcardLookups) {
    InstanceIndex index;
    index.addInstance(RtInternalIdentifier("F", {2, 5}, 9));
    EXPECT_TRUE(index.contains({9, 2, 5}, -1));
    EXPECT_TRUE(index.contains({9, 7, 5}, 0));
    EXPECT_FALSE(index.contains({9, 7}, 0));
    EXPECT_FALSE(index.contains({9, 2, 5, 1}, -1));
}

TEST(InstanceIndex, PrefixesOfIdentifiersAddedInAnyOrderAreFound) {
    // Identifiers that share a long, a short or no prefix with the one
    // before, one of another Usb number and a deeper and a shallower one.
    InstanceIndex index;
    for (const RtInternalIdentifier& id :
         {RtInternalIdentifier("F", {1, 1, 1}, -2), RtInternalIdentifier("G", {1, 1, 2}, -2),
          RtInternalIdentifier("F", {2, 1, 1}, -2), RtInternalIdentifier("F", {1, 2, 1}, -2),
          RtInternalIdentifier("F", {1, 2, 1}, 3), RtInternalIdentifier("F", {1, 2, 1, 7}, 3),
          RtInternalIdentifier("F", {4}, 3)}) {
        index.addInstance(id);
    }
    const std::vector<std::pair<std::vector<int>, bool>> probes = {
        {{-2}, true},          {{-2, 1}, true},           {{-2, 1, 1}, true},
        {{-2, 1, 1, 1}, true}, {{-2, 1, 1, 2}, true},     {{-2, 2}, true},
        {{-2, 2, 1, 1}, true}, {{-2, 1, 2}, true},        {{-2, 1, 2, 1}, true},
        {{3, 1, 2, 1}, true},  {{3, 1, 2, 1, 7}, true},   {{3, 4}, true},
        {{3}, true},           {{-2, 4}, false},          {{-2, 2, 2}, false},
        {{3, 1, 1}, false},    {{-2, 1, 2, 1, 7}, false}, {{3, 2}, false},
        {{-2, 1, 1, 3}, false}};
    for (const auto& [prefix, found] : probes) {
        EXPECT_EQ(index.contains(prefix, -1), found) << ::testing::PrintToString(prefix);
    }
}

TEST(InstanceIndex, ManyPrefixesStayFoundAfterTheTableGrew) {
    InstanceIndex index;
    for (int a = 1; a <= 40; ++a) {
        for (int b = 1; b <= 60; b += 2) index.addInstance(RtInternalIdentifier("F", {a, b, 1}, -2));
    }
    for (int a = 1; a <= 41; ++a) {
        EXPECT_EQ(index.contains({-2, a}, -1), a <= 40) << a;
        for (int b = 1; b <= 60; ++b) {
            EXPECT_EQ(index.contains({-2, a, b, 1}, -1), a <= 40 && b % 2 == 1) << a << "/" << b;
        }
    }
    EXPECT_FALSE(index.contains({-2, 1, 1, 2}, -1));
    EXPECT_FALSE(index.contains({3, 1}, -1));
    // Wildcards at two positions: each finds the rows of any group, and
    // both at once the entries that had the first one already.
    EXPECT_TRUE(index.contains({-2, 77, 59, 1}, 0));
    EXPECT_FALSE(index.contains({-2, 77, 60, 1}, 0));
    EXPECT_TRUE(index.contains({-2, 40, 77, 1}, 1));
    EXPECT_FALSE(index.contains({-2, 41, 77, 1}, 1));
    EXPECT_TRUE(index.contains({-2, -4, 77, 1}, 1));
}

InstanceIndex::Following following(const InstanceIndex& index, const std::vector<int>& prefix) {
    std::size_t hash = InstanceIndex::kPrefixHashSeed;
    for (const int i : prefix) hash = InstanceIndex::extendPrefixHash(hash, i);
    return index.followingHashed(prefix.data(), prefix.size(), hash);
}

TEST(InstanceIndex, PrefixesMetAgainPassAfterPassKeepTheirFollowingIndexes) {
    // As the formal check hands values over: pass after pass in key order,
    // each pass meeting the prefixes of the ones before, in part, with gaps
    // and with new ones between them.
    InstanceIndex index;
    for (int a = 1; a <= 2; ++a) {
        for (const int r : {1, 3, 5}) index.addInstance(RtInternalIdentifier("F", {a, r, 1}, -2));
    }
    for (int a = 1; a <= 2; ++a) {
        for (int r = 1; r <= 6; ++r) index.addInstance(RtInternalIdentifier("G", {a, r, 1}, -2));
    }
    for (int a = 1; a <= 2; ++a) {
        for (int r = 1; r <= 6; ++r) index.addInstance(RtInternalIdentifier("H", {a, r, 2}, -2));
    }
    for (int a = 1; a <= 3; ++a) {
        for (int r = 6; r >= 1; r -= 1) index.addInstance(RtInternalIdentifier("I", {a, r}, -2));
    }
    for (int a = 1; a <= 3; ++a) {
        for (int r = 0; r <= 7; ++r) {
            const bool row = r >= 1 && r <= 6;
            EXPECT_EQ(index.contains({-2, a, r}, -1), row) << a << "/" << r;
            for (int k = 1; k <= 3; ++k) {
                EXPECT_EQ(index.contains({-2, a, r, k}, -1), row && a <= 2 && k <= 2) << a << "/" << r << "/" << k;
            }
            const InstanceIndex::Following f = following(index, {-2, a, r});
            EXPECT_EQ(f.count, row && a <= 2 ? 2u : 0u) << a << "/" << r;
            if (row && a <= 2) {
                EXPECT_TRUE(f.isDense() && f.least == 1 && f.greatest == 2) << a << "/" << r;
            }
        }
        const InstanceIndex::Following rows = following(index, {-2, a});
        EXPECT_TRUE(rows.isDense() && rows.least == 1 && rows.greatest == 6 && rows.count == 6) << a;
    }
    const InstanceIndex::Following first = following(index, {-2});
    EXPECT_TRUE(first.isDense() && first.least == 1 && first.greatest == 3 && first.count == 3);
}

TEST(InstanceIndex, IndexesFollowingAPrefix) {
    InstanceIndex index;
    for (const RtInternalIdentifier& id :
         {RtInternalIdentifier("F", {1, 1, 4}, -2), RtInternalIdentifier("F", {1, 3, 2}, -2),
          RtInternalIdentifier("F", {1, 1, 1}, -2), RtInternalIdentifier("G", {1, 1, 4}, -2),
          RtInternalIdentifier("F", {2, 7}, -2), RtInternalIdentifier("F", {1, 2}, -2),
          RtInternalIdentifier("F", {5}, 3)}) {
        index.addInstance(id);
    }
    // Wildcard entries are prefixes as well: after the first lookup with a
    // wildcard at position 1, [-2] and [3] are also followed by -4, and
    // [-2, -4] by every second index.
    ASSERT_TRUE(index.contains({-2, 9, 3}, 0));
    struct Case {
        std::vector<int> prefix;
        int least;
        int greatest;
        std::uint32_t count;
        bool dense;
    };
    const std::vector<Case> cases = {
        {{}, -2, 3, 2, false},
        {{-2}, -4, 2, 3, false},
        {{3}, -4, 5, 2, false},
        {{-2, 1}, 1, 3, 3, true},
        {{-2, 1, 1}, 1, 4, 2, false},
        {{-2, 2}, 7, 7, 1, true},
        {{-2, -4}, 1, 7, 4, false},
        {{-2, -4, 1}, 1, 4, 2, false},
        {{-2, -4, 3}, 2, 2, 1, true},
        {{-2, 4}, INT_MAX, INT_MIN, 0, false},
        {{7}, INT_MAX, INT_MIN, 0, false},
        {{-2, 1, 1, 4}, INT_MAX, INT_MIN, 0, false},
        {{-2, 1, 1, 4, 1}, INT_MAX, INT_MIN, 0, false},
    };
    for (const Case& c : cases) {
        const InstanceIndex::Following f = following(index, c.prefix);
        EXPECT_EQ(f.least, c.least) << ::testing::PrintToString(c.prefix);
        EXPECT_EQ(f.greatest, c.greatest) << ::testing::PrintToString(c.prefix);
        EXPECT_EQ(f.count, c.count) << ::testing::PrintToString(c.prefix);
        EXPECT_EQ(f.isDense(), c.dense) << ::testing::PrintToString(c.prefix);
    }
}

TEST(LayerMask, Selection) {
    LayerMask empty;
    EXPECT_TRUE(empty.isLayerSelected(0));
    EXPECT_TRUE(empty.isLayerSelected(17));
    EXPECT_TRUE(empty.isLastLayerSelected());
    LayerMask mask;
    mask.resize(3, false);
    EXPECT_FALSE(mask.isLayerSelected(0));
    EXPECT_FALSE(mask.isLayerSelected(1));
    EXPECT_TRUE(mask.isLayerSelected(2));
    EXPECT_FALSE(mask.isLastLayerSelected());
    LayerMask other;
    other.resize(3, false);
    EXPECT_TRUE(mask == other);
    other.setBit(1, true);
    EXPECT_FALSE(mask == other);
}

TEST(RepetitionNotUniqueErrorCache, PairsFormGroups) {
    RepetitionNotUniqueErrorCache cache;
    const std::vector<int> a{1}, b{2}, c{3};
    cache.addDuplicatePair(a, b);
    cache.addDuplicatePair(b, c);
    EXPECT_EQ(cache.groupOf(a)->size(), 2U);
    EXPECT_EQ(cache.groupOf(b)->size(), 3U);
    EXPECT_EQ(cache.groupOf(c)->size(), 2U);
    EXPECT_TRUE(cache.contains(c));
    EXPECT_FALSE(cache.contains({4}));
    cache.setFilled();
    cache.clear();
    EXPECT_FALSE(cache.contains(a));
    EXPECT_FALSE(cache.isFilled());
}

}  // namespace
}  // namespace morvelrules_48_0

namespace morvelrules_48_0 {
namespace {

TEST(IterationSpace, UpperBoundAtIntMaxEndsTheWalk) {
    const IterationSpace space({-2, std::numeric_limits<int>::max() - 1}, {-2, std::numeric_limits<int>::max()});
    EXPECT_EQ(walk(space).size(), 2U);
}

// Chooses, as the row filters do, from the walk of the bare box, and
// counts the candidates it is asked about.
class ChoosesFromTheBareBox : public FilterPredicate {
public:
    mutable int evaluated = 0;
    bool evaluate(const IterationState&) const override {
        ++evaluated;
        return true;
    }
    FilterPreselection preselect(const IterationSpace& space) const override {
        chosen.clear();
        const IterationSpace bare = space.withoutFilter();
        IterationState s;
        for (IterationSpaceIterator it = bare.begin(); it.hasNext();) {
            it.next(s);
            chosen.push_back(s);
        }
        return {&chosen, false};
    }

private:
    mutable std::vector<IterationState> chosen;
};

// A layer whose lower bound lies above its upper one holds no value, so the
// space holds no position, however wide the layers around it. The other
// layers reach from 1 to INT_MAX: a walk that stepped through the layers
// above the empty one before giving up would not end (for an empty inner
// layer of three, about 2^62 steps), so each walk below ending empty shows
// that the space answers at once.
TEST(IterationSpace, ALayerWithoutAValueLeavesTheSpaceEmptyAtOnce) {
    constexpr int kMax = std::numeric_limits<int>::max();
    struct Bounds {
        int lower;
        int upper;
    };
    const std::vector<Bounds> emptyRanges = {{2, 1}, {9, 2}, {1, 0}, {kMax, 1}, {kMax, kMax - 1}};
    InstanceIndex index;
    for (const int i : {1, 2, kMax}) {
        index.addInstance(RtInternalIdentifier("F", {i, i}, i));
        index.addInstance(RtInternalIdentifier("F", {i, kMax}, 1));
    }
    const IterationState outer({-2, 1}, "");
    const IterationSpace full({1, 1}, {2, 2});
    for (int layers = 1; layers <= 3; ++layers) {
        // 0 the outer layer, layers - 1 the inner one, a middle one between.
        for (int at = 0; at < layers; ++at) {
            for (const Bounds& empty : emptyRanges) {
                SCOPED_TRACE(::testing::Message()
                             << layers << " layers, layer " << at << " from " << empty.lower << " to " << empty.upper);
                std::vector<int> lower(static_cast<std::size_t>(layers), 1);
                std::vector<int> upper(static_cast<std::size_t>(layers), kMax);
                lower[static_cast<std::size_t>(at)] = empty.lower;
                upper[static_cast<std::size_t>(at)] = empty.upper;

                const IterationSpace plain(lower, upper);
                EXPECT_EQ(walk(plain), Positions{});
                EXPECT_EQ(plain.firstState().getIndexes(), lower);
                EXPECT_EQ(walk(IterationSpace(lower, upper, &index, -1)), Positions{});
                EXPECT_EQ(walk(IterationSpace(lower, upper, &index, 0)), Positions{});
                const ChoosesFromTheBareBox filter;
                EXPECT_EQ(walk(IterationSpace(lower, upper, &filter, &outer)), Positions{});
                EXPECT_EQ(filter.evaluated, 0);

                // An iterator that walked another space before.
                IterationSpaceIterator it = full.begin();
                it.moveOn();
                plain.beginInto(it);
                EXPECT_FALSE(it.hasNext());
                IterationState s;
                EXPECT_THROW(it.next(s), std::runtime_error);

                // A key layer after them: the walk through the keys.
                std::vector<int> keyedLower = lower;
                std::vector<int> keyedUpper = upper;
                keyedLower.push_back(-6);
                keyedUpper.push_back(-6);
                IterationSpace keyed(keyedLower, keyedUpper);
                keyed.setFixedKey("A");
                EXPECT_EQ(walk(keyed), Positions{});
            }
        }
    }
    // The key layer itself walks its keys whatever its bounds say.
    IterationSpace keyed({-2, -6}, {-2, -9});
    keyed.setFixedKey("A");
    EXPECT_EQ(walk(keyed), (Positions{{-2, -6}}));
}

// A key layer walks the fixed key or, without one, the keys its source
// collects below each prefix. With neither it has no key at any prefix and
// the space holds no position: the walk must say so as it starts, not after
// trying every value of the layers above the key layer (here 1 to INT_MAX
// each, 2^31 or 2^62 combinations), and as soon with an instance index, a
// filter or an iterator that walked another space before.
TEST(IterationSpace, AKeyLayerWithoutKeysLeavesTheSpaceEmptyAtOnce) {
    constexpr int kMax = std::numeric_limits<int>::max();
    InstanceIndex index;
    for (const int i : {1, 2, kMax}) index.addInstance(RtInternalIdentifier("F", {i, i}, i));
    const IterationState outer({-2, 1}, "");
    const IterationSpace full({1, 1}, {2, 2});
    for (int layers = 1; layers <= 3; ++layers) {
        for (int at = 0; at < layers; ++at) {
            SCOPED_TRACE(::testing::Message() << layers << " layers, key layer " << at);
            std::vector<int> lower(static_cast<std::size_t>(layers), 1);
            std::vector<int> upper(static_cast<std::size_t>(layers), kMax);
            lower[static_cast<std::size_t>(at)] = upper[static_cast<std::size_t>(at)] = -6;
            std::vector<int> first = lower;
            first[static_cast<std::size_t>(at)] = 1;

            const IterationSpace plain(lower, upper);
            EXPECT_EQ(walk(plain), Positions{});
            EXPECT_EQ(plain.firstState().getIndexes(), first);
            EXPECT_EQ(walk(IterationSpace(lower, upper, &index, -1)), Positions{});
            EXPECT_EQ(walk(IterationSpace(lower, upper, &index, {}, nullptr)), Positions{});
            const ChoosesFromTheBareBox filter;
            EXPECT_EQ(walk(IterationSpace(lower, upper, &filter, &outer)), Positions{});
            EXPECT_EQ(filter.evaluated, 0);

            IterationSpaceIterator it = full.begin();
            it.moveOn();
            plain.beginInto(it);
            EXPECT_FALSE(it.hasNext());

            // A fixed key is the one key at every prefix.
            IterationSpace keyed(lower, upper);
            keyed.setFixedKey("A");
            IterationState s;
            IterationSpaceIterator k = keyed.begin();
            ASSERT_TRUE(k.hasNext());
            k.next(s);
            EXPECT_EQ(s.getIndexes(), lower);
            EXPECT_EQ(s.getKey(), "A");
        }
    }
}

// Each case: a reference at a state and the identifiers its expansion
// hands out, in order (a Usb of 0 stands for 1 + k / 2 at position k).
struct ExpansionCase {
    const char* name;
    FieldReference reference;
    IterationState state;
    std::vector<std::vector<int>> indexes;
    int usb;
    SemanticIndexSpec spec;
    std::string variant;
};

// Chooses the last position of the space's box in advance, as final.
class ChoosesLastOfBox : public FilterPredicate {
public:
    bool evaluate(const IterationState&) const override { return false; }
    FilterPreselection preselect(const IterationSpace& space) const override {
        chosen.assign(1, IterationState(space.getUpper(), space.getFixedKey()));
        return {&chosen, true};
    }

private:
    mutable std::vector<IterationState> chosen;
};

const std::vector<ExpansionCase>& expansionCases() {
    static const IterationState keyed({3, 2}, "K");
    static const ChoosesLastOfBox lastOfBox;
    const auto rowsOfKeyedGroup = [](FieldReferenceBuilder b) {
        return b.setPath("Zeile")
            .setRelative(1)
            .setFirstLayerIndex(-1)
            .addLayerIndex(-1)
            .addLayerIndex(-6)
            .addLayerRange(1, 2)
            .build();
    };
    static const std::vector<ExpansionCase> cases = {
        {"plain range",
         FieldReferenceBuilder()
             .setPath("/FB/AT/Betrag")
             .setFirstLayerRange(1, 2)
             .addLayerIndex(-1)
             .addLayerRange(4, 5)
             .build(),
         IterationState({1, 7}, ""),
         {{7, 4}, {7, 5}, {7, 4}, {7, 5}},
         0,
         SemanticIndexSpec(),
         ""},
        {"a filter choosing in advance",
         FieldReferenceBuilder()
             .setPath("/FB/AT/Betrag")
             .setFirstLayerRange(1, 2)
             .addLayerIndex(-1)
             .addLayerRange(4, 5)
             .setFilter(&lastOfBox)
             .build(),
         IterationState({1, 7}, ""),
         {{7, 5}},
         2,
         SemanticIndexSpec(),
         ""},
        {"key layer takes the state's key",
         rowsOfKeyedGroup(FieldReferenceBuilder()),
         keyed,
         {{2, -4, 1}, {2, -4, 2}},
         3,
         SemanticIndexSpec(std::string("K")),
         ""},
        {"a literal template wins over the key",
         rowsOfKeyedGroup(FieldReferenceBuilder().setIndexTemplate("L")),
         keyed,
         {{2, -4, 1}, {2, -4, 2}},
         3,
         SemanticIndexSpec(std::string("L")),
         ""},
        {"display variant",
         rowsOfKeyedGroup(FieldReferenceBuilder().setDisplayVariant("kurz")),
         keyed,
         {{2, -4, 1}, {2, -4, 2}},
         3,
         SemanticIndexSpec(std::string("K")),
         "kurz"},
    };
    return cases;
}

void expectWalk(const ExpansionCase& c, ReferenceExpansionIterator& it) {
    std::size_t k = 0;
    for (; it.hasNext(); ++k) {
        const RtInternalIdentifier& id = it.next();
        ASSERT_LT(k, c.indexes.size());
        const int usb = c.usb != 0 ? c.usb : static_cast<int>(1 + k / 2);
        const RtInternalIdentifier expected(c.reference.getPath(), c.indexes[k], usb, c.variant, c.spec);
        EXPECT_EQ(id, expected) << "position " << k;
        EXPECT_EQ(id.hash(), expected.hash()) << "position " << k;
        EXPECT_EQ(id.getDisplayVariant(), c.variant);
    }
    EXPECT_EQ(k, c.indexes.size());
}

// The walk of an expansion rebuilds one identifier in place at every
// position; each must be the identifier of its position alone, with nothing
// left over from the one before (key, semantic index, display variant, the
// path's hash).
TEST(ReferenceExpansion, WalkHandsOutTheIdentifierOfEachPosition) {
    for (const ExpansionCase& c : expansionCases()) {
        SCOPED_TRACE(c.name);
        const ReferenceExpansion e(c.reference, c.state);
        ReferenceExpansionIterator it = e.begin();
        expectWalk(c, it);
    }
}

// A slot keeps the space, walk and identifier of the expansion before; the
// next one must walk as a fresh expansion would, whatever the one before
// left: a clamp, a pinned layer, a key, a semantic index, a variant.
TEST(ExpansionSlots, ReusedSlotWalksAsAFreshExpansion) {
    ExpansionSlots slots;
    const std::vector<ExpansionCase>& cases = expansionCases();
    {
        const ExpansionSlots::Lease lease(slots, cases[0].reference, cases[0].state);
        lease.expansion().clampLayer(0, 1);
        lease.expansion().pinLayer(2, 5);
        ReferenceExpansionIterator& it = lease.begin();
        ASSERT_TRUE(it.hasNext());
        EXPECT_EQ(it.next(), RtInternalIdentifier("/FB/AT/Betrag", {7, 5}, 1));
        EXPECT_FALSE(it.hasNext());
    }
    for (int round = 0; round < 2; ++round) {
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const ExpansionCase& c = cases[round == 0 ? i : cases.size() - 1 - i];
            SCOPED_TRACE(c.name);
            const ExpansionSlots::Lease lease(slots, c.reference, c.state);
            expectWalk(c, lease.begin());
            // Started again, the walk begins anew.
            expectWalk(c, lease.begin());
        }
    }
}

// A lease taken while another one walks (a row filter expanding a
// reference) gets a slot of its own; the outer walk goes on unharmed.
TEST(ExpansionSlots, NestedLeasesKeepTheirOwnWalks) {
    ExpansionSlots slots;
    const std::vector<ExpansionCase>& cases = expansionCases();
    const ExpansionCase& outer = cases[0];
    const ExpansionSlots::Lease lease(slots, outer.reference, outer.state);
    ReferenceExpansionIterator& it = lease.begin();
    std::size_t k = 0;
    for (; it.hasNext(); ++k) {
        const RtInternalIdentifier& id = it.next();
        for (std::size_t i = 1; i < cases.size(); ++i) {
            const ExpansionSlots::Lease inner(slots, cases[i].reference, cases[i].state);
            expectWalk(cases[i], inner.begin());
        }
        ASSERT_LT(k, outer.indexes.size());
        EXPECT_EQ(id, RtInternalIdentifier(outer.reference.getPath(), outer.indexes[k], static_cast<int>(1 + k / 2)));
    }
    EXPECT_EQ(k, outer.indexes.size());
}

// A state too short for the reference raises as the constructor does, and
// the slot serves the next lease.
TEST(ExpansionSlots, UnresolvableStateRaisesAndLeavesTheSlotUsable) {
    ExpansionSlots slots;
    const ExpansionCase& c = expansionCases()[1];
    const IterationState tooShort({3}, "K");
    for (int round = 0; round < 2; ++round) {
        try {
            const ExpansionSlots::Lease lease(slots, c.reference, tooShort);
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(),
                         "given iteration state is insufficient to resolve all iterations in given layer spec");
        }
        const ExpansionSlots::Lease lease(slots, c.reference, c.state);
        expectWalk(c, lease.begin());
    }
}

// An expansion of an identifier holds its own path, display variant and
// semantic index: the identifier may end before the walk, and a copy of the
// expansion walks the same single position.
TEST(ReferenceExpansion, ExpansionOfAnIdentifierOutlivesTheIdentifier) {
    const std::string path = "/FB/AT/Zeile/BetragMitEinemLangenNamen";
    const SemanticIndexSpec spec(std::string("Schluessel"));
    const IterationState at({1, 1}, "");
    std::optional<ReferenceExpansion> e;
    {
        const RtInternalIdentifier id(path, {2, 3}, 4, "kurz", spec);
        e.emplace(id, at);
    }
    const ReferenceExpansion copy(*e);
    const RtInternalIdentifier expected(path, {2, 3}, 4, "kurz", spec);
    for (const ReferenceExpansion* x : {static_cast<const ReferenceExpansion*>(&*e), &copy}) {
        ReferenceExpansionIterator it = x->begin();
        ASSERT_TRUE(it.hasNext());
        const RtInternalIdentifier& got = it.next();
        EXPECT_EQ(got, expected);
        EXPECT_EQ(got.hash(), expected.hash());
        EXPECT_EQ(got.getDisplayVariant(), "kurz");
        EXPECT_FALSE(it.hasNext());
        EXPECT_THROW((void)it.next(), std::runtime_error);
    }
}

}  // namespace
}  // namespace morvelrules_48_0
