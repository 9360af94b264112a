#include "rules/anlegerdaten/EinmaligeVerwendung.h"

#include "ruleruntime/core/RuleFrame.h"
#include "rules/anlegerdaten/Regelbausteine.h"

namespace tazu_invstg51feststellung_4::anlegerdaten {

using namespace morvelrules_48_0;

void pruefeEinmaligeVerwendung(MainValidatorController& ctrl, const std::vector<long>& indexes,
                               const EinmaligeVerwendung& zeile) {
    RuleFrame frame(ctrl, zeile.pfad, kFehlerRegel);
    if (!jeAnleger(frame, indexes)) return;
    const FieldReference anlageFB = absoluteRef("/FB", {kCur});
    const FieldReference ertragsverwendungAlle = relativeRef("Ertragsverwendung", {kCur, {1, 366}, 1, 1});
    const ReferenceList ertragsverwendungAlleListe{ertragsverwendungAlle};
    const IXORationalNumber eins("1");
    frame.reportWhere("Ertragsverwendung", zeile.id, zeile.text, [&](const IterationState& s) {
        return holds(ctrl.elementExistsAt("FB", s.index(1), kAlle, s, anlageFB)) &&
               holds(ctrl.compareNumbers(Greater,
                                         ctrl.countEqualString(zeile.verwendung, s, ertragsverwendungAlleListe), eins));
    });
}

}  // namespace tazu_invstg51feststellung_4::anlegerdaten
