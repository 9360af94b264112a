/*
 * Checks the helpers that cut and compare index vectors and build lookup keys from identifiers;
 * some fill an output parameter, others return their result.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "ruleruntime/core/RtInternalIdentifier.h"
#include "ruleruntime/core/IndexHilfen.h"

using namespace morvelrules_48_0;
using V = std::vector<int>;

TEST(IndexHilfen, SlicesAndTails) {
    V out;
    // The result has end minus start entries, here 5 - 1 = 4, filled up with zeros past the input.
    // A start equal to the size gives an empty vector; a start beyond it, or an end before the
    // start, raises.
    subVector({7, 8, 9}, 1, 5, out);
    EXPECT_EQ(V({8, 9, 0, 0}), out);
    subVector({7, 8, 9}, 3, 5, out);
    EXPECT_TRUE(out.empty());
    EXPECT_THROW(subVector({7, 8, 9}, 4, 5, out), std::invalid_argument);
    EXPECT_THROW(subVector({7, 8, 9}, 2, 1, out), std::invalid_argument);
    // Unlike subVector, this cuts at the input's end and adds no zeros.
    EXPECT_EQ(V({8, 9}), sliceIndices({7, 8, 9}, 1, 10));
    EXPECT_TRUE(sliceIndices({7, 8, 9}, 3, 10).empty());
    EXPECT_TRUE(equalIndicesFrom({1, 2, 3}, {9, 2, 3}, 1));
    EXPECT_FALSE(equalIndicesFrom({1, 2, 3}, {9, 2, 3}, 0));
    EXPECT_FALSE(equalIndicesFrom({1, 2, 3}, {1, 2}, 0));
    // An offset at the end leaves nothing to compare, and that counts as unequal.
    EXPECT_FALSE(equalIndicesFrom({1, 2}, {1, 2}, 2));
}

// The Usb number leads both keys; the parent's key lacks the last index.
TEST(IndexHilfen, IdentifierKeys) {
    const RtInternalIdentifier id("/FB/AT/EK", {2, 5}, 3);
    V voll;
    fullIndexKey(id, voll);
    EXPECT_EQ(V({3, 2, 5}), voll);
    V eltern;
    parentIndexKey(id, eltern);
    EXPECT_EQ(V({3, 2}), eltern);
    EXPECT_TRUE(isAbsolutePath(id));
    EXPECT_FALSE(isAbsolutePath(RtInternalIdentifier("EK", {}, -2)));
}
