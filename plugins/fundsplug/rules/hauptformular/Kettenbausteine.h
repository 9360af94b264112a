#ifndef TAZU_INVSTG51FESTSTELLUNG_4_RULES_HAUPTFORMULAR_KETTENBAUSTEINE_H
#define TAZU_INVSTG51FESTSTELLUNG_4_RULES_HAUPTFORMULAR_KETTENBAUSTEINE_H

#include "ruleruntime/core/RuntimeController.h"
#include "rules/gemeinsam/Kettenregel.h"

// The questions several chain rows of form InvSt 1 share, written once.
namespace tazu_invstg51feststellung_4::hauptformular {

// How many of the fields hold "1" (a sale after the fiscal year) and "2" (a
// sale as the income use).
inline morvelrules_48_0::IXORationalNumber verkaeufeNachGJ(const morvelrules_48_0::RuntimeController& ctrl,
                                                           const morvelrules_48_0::IterationState& s,
                                                           const morvelrules_48_0::ReferenceList& felder)
{
    return ctrl.countEqualString("1", s, felder);
}
inline morvelrules_48_0::IXORationalNumber verkaufsAnlagen(const morvelrules_48_0::RuntimeController& ctrl,
                                                           const morvelrules_48_0::IterationState& s,
                                                           const morvelrules_48_0::ReferenceList& felder)
{
    return ctrl.countEqualString("2", s, felder);
}

// The investor sold shares in the fiscal year: fewer of its Anlagen ATV
// declare a sale after the fiscal year than declare a sale as their income
// use.
inline constexpr gemeinsam::Schritt kAnteileVeraeussert = {gemeinsam::Test::zahl,
                                                           {},
                                                           {},
                                                           {},
                                                           morvelrules_48_0::Less,
                                                           {gemeinsam::Betrag::eigen, {"VGnachGJ*"}, verkaeufeNachGJ},
                                                           {gemeinsam::Betrag::eigen, {"Ertragsverwendung*"}, verkaufsAnlagen}};

}  // namespace tazu_invstg51feststellung_4::hauptformular

#endif
