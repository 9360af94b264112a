#pragma once

#include <cstddef>
#include <vector>

namespace tazu::print2::engine {

// Where an entry of a page (a text, or a table row with all cells in step,
// the tallest cell's line at each step) breaks over sheets, from the
// heights of its lines. An entry stays whole where it fits what is left of
// the sheet. One that does not is split there when at least kLinesAtBreak
// of its lines fit and as many remain for the next sheet; a shorter entry
// moves to the next sheet whole. Plain values and functions, so that the
// choice can be tested without a page.
constexpr std::size_t kLinesAtBreak = 2;

// How many lines of the entry, from line `first`, go on a sheet with `room`
// points left for them. 0 asks for a new sheet first: the entry starts on a
// sheet that holds other lines and is to move whole, or no line fits. On a
// sheet that holds nothing else yet (`fresh`) at least one line goes.
std::size_t linesOnSheet(const std::vector<double>& lineHeights, std::size_t first, double room, bool fresh);

// The least height of the entry that has to fit where it starts: the whole
// entry where it is too short to be split, else its first kLinesAtBreak
// lines. `padding` is added above and below.
double rowLead(const std::vector<double>& lineHeights, double padding);

// The heights with `room` added to the last line: breaking by them keeps
// that room free after the entry on the sheet where it ends, for what has
// to stand on the same sheet as its end.
std::vector<double> withRoomAfter(std::vector<double> lineHeights, double room);

}  // namespace tazu::print2::engine
