/*
 * Looks up a run's kept entries by type and then by text, and empties the whole store once it is
 * outdated.
 */
#include "rules/gemeinsam/Regelvorrat.h"

namespace tazu_invstg51feststellung_4::gemeinsam {

using namespace morvelrules_48_0;

namespace {

// The key the run's context keeps the entries under.
const char kVorrat = 0;

}  // namespace

Regelvorrat* Regelvorrat::desLaufs(const RuntimeController& ctrl) {
    ValidationContext* context = ctrl.getContext();
    if (context == nullptr) return nullptr;
    return &context->runCache<Regelvorrat>(&kVorrat);
}

Regelvorrat::Eintrag* Regelvorrat::finde(const RuntimeController& ctrl, const void* typ, const std::string& regel) {
    // fuer comes here only after desLaufs found a context, so it is not checked again. Clearing
    // destroys the entries, ending references fuer returned earlier.
    if (outdatedFor(&ctrl, ctrl.getContext()->getGeneration())) {
        eintraege.clear();
        return nullptr;
    }
    const auto art = eintraege.find(typ);
    if (art == eintraege.end()) return nullptr;
    const auto da = art->second.find(regel);
    return da != art->second.end() ? da->second.get() : nullptr;
}

}  // namespace tazu_invstg51feststellung_4::gemeinsam
