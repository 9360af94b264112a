// The uniqueness of the attachment names, one of the attachment schema's
// constraints: it runs ahead of the plausibility rules and reports a
// catalogue error on every attachment whose Dateibezeichnung another
// attachment of the list shares. The three mandatory-field rules of the
// schema are table rows run by the kit (Bindungen.cpp).
#include "rules/gemeinsam/Regelquelle.h"
#include "rules/gemeinsam/Positionen.h"
#include "ruleruntime/core/RepetitionNotUniqueErrorCache.h"
#include "ruleruntime/core/IndexHilfen.h"

namespace tazu_invstg51feststellung_4 {

void R_tazu_invstg51feststellung_4::mvk_vk_vkAnhang_vk_grp_Dateibezeichnung_unq(MainValidatorController& ctrl,
                                                                                const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/Anhaenge/Anhaenge/vk_vkAnhang_vk_grp_Dateibezeichnung_unq", kFehlerRegel);
    if (!einzelneAnhaenge(frame, indexes)) return;
    const ReferenceList schluessel{relativeRef("Dateibezeichnung", {1, 1, kCur, 1})};
    // The key layer is the attachment layer (entry 3 of a position): the
    // controller compares each attachment with every other one of the list,
    // whatever the outer vector restricts.
    const std::vector<long> schluesselSchichten{3};
    const std::vector<int> ersterAnhang{kAlle, 1, 1, 1, 1};
    RepetitionNotUniqueErrorCache doppelte;
    // A fresh comparison at attachment 1; a restricted walk that never
    // meets it fills the cache once on first use.
    frame.setBeforeChain([&](const IterationState& s) {
        if (equalIndicesFrom(s.getIndexes(), ersterAnhang, 3)) doppelte.clear();
    });
    frame.walk("Dateibezeichnung", "uniqueField", [&](const IterationState& s) {
        if (holds(ctrl.isRepetitionNotUnique(s, schluessel, schluesselSchichten, doppelte, -1))) {
            ctrl.reportFieldError("Dateibezeichnung", s, "uniqueIndex", 84);
        }
    });
}

}  // namespace tazu_invstg51feststellung_4
