#include "SheetBreaks.h"

#include <algorithm>
#include <numeric>

namespace tazu::print2::engine {

namespace {

bool splittable(std::size_t lines) {
    return lines >= 2 * kLinesAtBreak;
}

}  // namespace

std::size_t linesOnSheet(const std::vector<double>& lineHeights, std::size_t first, double room, bool fresh) {
    const std::size_t n = lineHeights.size();
    if (first >= n) {
        return 0;
    }
    std::size_t fit = 0;
    double used = 0;
    while (first + fit < n && used + lineHeights[first + fit] <= room) {
        used += lineHeights[first + fit];
        ++fit;
    }
    const std::size_t rest = n - first - fit;
    if (rest == 0) {
        return fit;
    }
    if (!fresh && (!splittable(n - first) || fit < kLinesAtBreak)) {
        return 0;
    }
    if (fit == 0) {
        return fresh ? 1 : 0;
    }
    // Lines enough for the next sheet, taken from this one.
    if (rest < kLinesAtBreak) {
        const std::size_t lower = fresh ? 1 : kLinesAtBreak;
        fit = std::max(lower, fit - std::min(fit, kLinesAtBreak - rest));
    }
    return fit;
}

double rowLead(const std::vector<double>& lineHeights, double padding) {
    const std::size_t n = lineHeights.size();
    const std::size_t lead = splittable(n) ? kLinesAtBreak : n;
    return 2 * padding + std::accumulate(lineHeights.begin(), lineHeights.begin() + static_cast<long>(lead), 0.0);
}

std::vector<double> withRoomAfter(std::vector<double> lineHeights, double room) {
    if (!lineHeights.empty()) {
        lineHeights.back() += room;
    }
    return lineHeights;
}

}  // namespace tazu::print2::engine
