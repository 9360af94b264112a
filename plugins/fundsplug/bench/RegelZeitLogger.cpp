#include "RegelZeitLogger.h"

#include <algorithm>
#include <cstdlib>

namespace tazu::invstg51feststellung::bench {

void RegelZeitLogger::trace(const std::string& text) const
{
    const std::size_t doppelpunkt = text.rfind(": ");
    if (doppelpunkt == std::string::npos || text.compare(text.size() - 9, 9, " microsec") != 0) return;
    std::string methode = text.substr(0, doppelpunkt);
    const std::size_t klammer = methode.find('(');
    if (klammer != std::string::npos) methode.resize(klammer);
    Summe& s = summen[methode];
    s.mikrosekunden += std::atoll(text.c_str() + doppelpunkt + 2);
    ++s.aufrufe;
}

std::vector<std::pair<std::string, RegelZeitLogger::Summe>> RegelZeitLogger::langsamste(std::size_t anzahl) const
{
    std::vector<std::pair<std::string, Summe>> alle(summen.begin(), summen.end());
    std::sort(alle.begin(), alle.end(),
              [](const auto& a, const auto& b) { return a.second.mikrosekunden > b.second.mikrosekunden; });
    if (alle.size() > anzahl) alle.resize(anzahl);
    return alle;
}

} // namespace tazu::invstg51feststellung::bench
