// How many lines of an entry (a text or a table row) go on a sheet: whole
// where it fits, split with two lines at least on each side of a break,
// moved whole where it is too short to be split or too little of it fits.
#include "print/SheetBreaks.h"

#include <gtest/gtest.h>

#include <vector>

namespace tazu::print2::engine {
namespace {

std::vector<double> lines(std::size_t n, double height = 10.0) {
    return std::vector<double>(n, height);
}

TEST(SheetBreaksTest, LinesOnSheet) {
    const struct {
        const char* name;
        std::size_t lines;
        std::size_t first;
        double room;
        bool fresh;
        std::size_t expected;
    } cases[] = {
        {"fits whole", 3, 0, 30, false, 3},
        {"fits whole with room to spare", 1, 0, 500, false, 1},
        {"short row moves whole", 3, 0, 25, false, 0},
        {"two lines move whole", 2, 0, 15, false, 0},
        {"long row split where it starts", 50, 0, 200, false, 20},
        {"long row moves where one line fits", 50, 0, 15, false, 0},
        {"long row split where two lines fit", 50, 0, 20, false, 2},
        {"four lines split two and two", 4, 0, 35, false, 2},
        {"two lines kept for the next sheet", 10, 0, 95, false, 8},
        {"continuation fills the fresh sheet", 50, 20, 200, true, 20},
        {"continuation ends on this sheet", 50, 40, 200, true, 10},
        {"continuation leaves two lines", 23, 0, 215, true, 21},
        {"short row on a fresh sheet leaves two lines for the next", 3, 0, 25, true, 1},
        {"one line where only one fits", 3, 1, 10, true, 1},
        {"a line taller than a fresh sheet still goes", 2, 0, 5, true, 1},
        {"nothing left", 5, 5, 100, true, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.expected, linesOnSheet(lines(c.lines), c.first, c.room, c.fresh)) << c.name;
    }
}

TEST(SheetBreaksTest, LinesOfUnequalHeight) {
    // The room is counted line by line, not in lines of one height.
    const std::vector<double> heights = {10, 30, 10, 10, 10};
    EXPECT_EQ(2u, linesOnSheet(heights, 0, 45, false));
    EXPECT_EQ(0u, linesOnSheet(heights, 0, 35, false));
    EXPECT_EQ(1u, linesOnSheet(heights, 0, 35, true));
}

TEST(SheetBreaksTest, RowLeadIsTheWholeShortRowOrTheFirstLinesOfALongOne) {
    EXPECT_DOUBLE_EQ(4 + 30, rowLead(lines(3), 2));
    EXPECT_DOUBLE_EQ(4 + 20, rowLead(lines(4), 2));
    EXPECT_DOUBLE_EQ(4 + 20, rowLead(lines(300), 2));
    EXPECT_DOUBLE_EQ(4 + 10, rowLead(lines(1), 2));
    EXPECT_DOUBLE_EQ(4, rowLead({}, 2));
    // Where rowLead fits, the row does not move: it goes on from there.
    for (std::size_t n = 1; n < 12; ++n) {
        EXPECT_GT(linesOnSheet(lines(n), 0, rowLead(lines(n), 0), false), 0u) << n;
        EXPECT_EQ(0u, linesOnSheet(lines(n), 0, rowLead(lines(n), 0) - 1, false)) << n;
    }
}

TEST(SheetBreaksTest, RoomKeptAfterTheLastLine) {
    // Room kept for what has to follow the entry on the sheet where it
    // ends: the entry is whole where both fit, else it moves or splits as
    // though its last line were taller, so that two lines go on with that.
    const std::vector<double> three = withRoomAfter(lines(3), 12);
    EXPECT_EQ(3u, linesOnSheet(three, 0, 42, false));
    EXPECT_EQ(0u, linesOnSheet(three, 0, 35, false));
    const std::vector<double> six = withRoomAfter(lines(6), 12);
    EXPECT_EQ(6u, linesOnSheet(six, 0, 80, false));
    EXPECT_EQ(4u, linesOnSheet(six, 0, 65, false));
    EXPECT_EQ(2u, linesOnSheet(six, 4, 40, true));
    EXPECT_DOUBLE_EQ(42, rowLead(three, 0));
    EXPECT_DOUBLE_EQ(20, rowLead(six, 0));
    EXPECT_TRUE(withRoomAfter({}, 12).empty());
}

}  // namespace
}  // namespace tazu::print2::engine
