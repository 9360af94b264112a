/*
 * Adds up the time and the number of calls of each rule method from the trace lines and returns
 * the slowest ones.
 */
#include "RegelZeitLogger.h"

#include <algorithm>
#include <cstdlib>

namespace tazu::invstg51feststellung::bench {

void RegelZeitLogger::trace(const std::string& text) const
{
    // Only the rule timer's lines: "mvk_<rule>[(index)]: <n> microsec".
    static const std::string kEnde = " microsec";
    if (text.rfind("mvk_", 0) != 0 || text.size() < kEnde.size() ||
        text.compare(text.size() - kEnde.size(), kEnde.size(), kEnde) != 0) {
        return;
    }
    // Searched from the right, so the time after the last ": " is used: "mvk_a(2): 15 microsec" is
    // counted as 15 under "mvk_a".
    const std::size_t doppelpunkt = text.rfind(": ");
    if (doppelpunkt == std::string::npos) return;
    std::string methode = text.substr(0, doppelpunkt);
    const std::size_t klammer = methode.find('(');
    if (klammer != std::string::npos) methode.resize(klammer);
    Summe& s = summen[methode];
    // atoll stops at the blank before the unit.
    s.mikrosekunden += std::atoll(text.c_str() + doppelpunkt + 2);
    ++s.aufrufe;
}

std::vector<std::pair<std::string, RegelZeitLogger::Summe>> RegelZeitLogger::langsamste(std::size_t anzahl) const
{
    std::vector<std::pair<std::string, Summe>> alle(summen.begin(), summen.end());
    // Methods with equal totals come out in no fixed order.
    std::sort(alle.begin(), alle.end(),
              [](const auto& a, const auto& b) { return a.second.mikrosekunden > b.second.mikrosekunden; });
    if (alle.size() > anzahl) alle.resize(anzahl);
    return alle;
}

} // namespace tazu::invstg51feststellung::bench
