#pragma once

#include <cstddef>
#include <vector>

namespace tazu::print2::engine {

// Where a table row breaks over sheets, from the heights of its lines (all
// cells in step, the tallest cell's line at each step). A row stays whole
// where it fits what is left of the sheet. One that does not is split
// there when at least kLinesAtBreak of its lines fit and as many remain for
// the next sheet; a shorter row moves to the next sheet whole. Plain
// values and functions, so that the choice can be tested without a page.
constexpr std::size_t kLinesAtBreak = 2;

// How many lines of the row, from line `first`, go on a sheet with `room`
// points left for them. 0 asks for a new sheet first: the row starts on a
// sheet that holds other lines and is to move whole, or no line fits. On a
// sheet that holds nothing else yet (`fresh`) at least one line goes.
std::size_t linesOnSheet(const std::vector<double>& lineHeights, std::size_t first, double room, bool fresh);

// The least height of the row that has to fit where it starts: the whole
// row where it is too short to be split, else its first kLinesAtBreak
// lines. `padding` is added above and below.
double rowLead(const std::vector<double>& lineHeights, double padding);

}  // namespace tazu::print2::engine
