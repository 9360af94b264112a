#ifndef TAZU_INVSTG51FESTSTELLUNG_4_RULES_HAUPTFORMULAR_KETTENBAUSTEINE_H
#define TAZU_INVSTG51FESTSTELLUNG_4_RULES_HAUPTFORMULAR_KETTENBAUSTEINE_H

#include "rules/gemeinsam/Kettenregel.h"

// The questions several chain rows of form InvSt 1 share, written once.
namespace tazu_invstg51feststellung_4::hauptformular {

// The investor sold shares in the fiscal year: fewer of its Anlagen ATV
// declare a sale after the fiscal year ("1") than declare a sale as their
// income use ("2").
inline constexpr gemeinsam::Schritt kAnteileVeraeussert = {
    gemeinsam::Test::zahl,
    {},
    {},
    {},
    morvelrules_48_0::Less,
    {gemeinsam::Betrag::anzahlGleich, {"VGnachGJ*"}, nullptr, "1"},
    {gemeinsam::Betrag::anzahlGleich, {"Ertragsverwendung*"}, nullptr, "2"}};

// The investor sold no shares in the fiscal year: none of its Anlagen ATV
// uses its income for a sale (the row's first filter, kVeraeusserungsfilter),
// or as many declare a sale after the fiscal year as declare a sale.
inline constexpr gemeinsam::Schritt kKeineVeraeusserung = {
    gemeinsam::Test::oder,
    {},
    {},
    {{gemeinsam::Test::fehlt, {"Ertragsverwendung*#0"}},
     {gemeinsam::Test::zahl,
      {},
      {},
      {},
      morvelrules_48_0::Equal,
      {gemeinsam::Betrag::anzahlGleich, {"VGnachGJ*"}, nullptr, "1"},
      {gemeinsam::Betrag::anzahlGleich, {"Ertragsverwendung*"}, nullptr, "2"}}}};

// The Anlagen ATV whose income is used for a sale ("2"): the filter the
// rows that ask kKeineVeraeusserung name first.
inline constexpr std::initializer_list<gemeinsam::Zeilenfilter> kVeraeusserungsfilter = {
    {gemeinsam::Zeilenfilter::daten, {{gemeinsam::Test::text, "Ertragsverwendung", {"2"}}}}};

// The amount of the row's one field without its sign.
inline morvelrules_48_0::IXORationalNumber betragOhneVorzeichen(const morvelrules_48_0::RuntimeController& ctrl,
                                                                const morvelrules_48_0::IterationState& s,
                                                                const morvelrules_48_0::ReferenceList& felder) {
    return ctrl.absolute(ctrl.getNumber(s, felder[0]));
}

}  // namespace tazu_invstg51feststellung_4::hauptformular

#endif
