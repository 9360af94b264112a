#ifndef TAZU_INVSTG51FESTSTELLUNG_4_RULES_ERTRAEGE_ANHAENGE_KETTENBAUSTEINE_H
#define TAZU_INVSTG51FESTSTELLUNG_4_RULES_ERTRAEGE_ANHAENGE_KETTENBAUSTEINE_H

#include "rules/gemeinsam/Kettenregel.h"

// The amounts and questions several chain rows of the income entries share,
// written once. Each is a constant of the rows' own kind and stands in a row
// where the row would spell it out.
namespace tazu_invstg51feststellung_4::ertraege_anhaenge {

using namespace gemeinsam;

// The current income with the carry-forward, less what the preceding
// years' distributions, gains and losses and final distribution used up.
inline constexpr Betrag kVerfuegbar = {
    Betrag::saldo,
    {"LfdEK", "+Vortrag", "-VoranAusgeschuettet", "-VoranPositivWeg", "+VoranNegativWeg", "-VoranSchlussa"}};
// The same after this year's distribution (line 315).
inline constexpr Betrag kVerfuegbarNachAusschuettung = {
    Betrag::saldo,
    {"LfdEK", "+Vortrag", "-VoranAusgeschuettet", "-VoranPositivWeg", "+VoranNegativWeg", "-VoranSchlussa",
     "-AusgeschuettetErtrag"}};
// The same with the negative sale amount added back (line 316): what a sale
// can carry.
inline constexpr Betrag kVerfuegbarFuerVeraeusserung = {
    Betrag::saldo,
    {"LfdEK", "+Vortrag", "-VoranAusgeschuettet", "-VoranPositivWeg", "+VoranNegativWeg", "-VoranSchlussa",
     "-AusgeschuettetErtrag", "+VeraeusserungUntergangNegativ"}};

inline constexpr Betrag kNull = {Betrag::zahl, {"0"}};

// Both share counts of the sale are given and equal (or not): every share
// of the investor was sold.
inline constexpr Schritt kAlleAnteileVeraeussert = {
    Test::und,
    {},
    {},
    {{Test::gegeben, {"VeraeusserteAnteile", "AnteileVorVeraeusserung"}},
     {Test::zahl,
      {},
      {},
      {},
      morvelrules_48_0::Equal,
      {Betrag::feld, {"VeraeusserteAnteile"}},
      {Betrag::feld, {"AnteileVorVeraeusserung"}}}}};
inline constexpr Schritt kNichtAlleAnteileVeraeussert = {
    Test::und,
    {},
    {},
    {{Test::gegeben, {"VeraeusserteAnteile", "AnteileVorVeraeusserung"}},
     {Test::zahl,
      {},
      {},
      {},
      morvelrules_48_0::NotEqual,
      {Betrag::feld, {"VeraeusserteAnteile"}},
      {Betrag::feld, {"AnteileVorVeraeusserung"}}}}};

// A final distribution, an accumulation or a partial distribution, or a
// sale of every share.
inline constexpr Schritt kSchlussOderAlleAnteile = {
    Test::oder, {}, {}, {{Test::gegebenInListe, {"Ertragsverwendung"}, {"3", "4", "5"}}, kAlleAnteileVeraeussert}};

// The same where the income use is not asked whether it is given first.
inline constexpr Schritt kSchlussOderAlleAnteileOhneVorpruefung = {
    Test::oder, {}, {}, {{Test::inListe, {"Ertragsverwendung"}, {"3", "4", "5"}}, kAlleAnteileVeraeussert}};

// All fifteen rows of the breakdown (line 336) are given, or not.
inline constexpr Schritt kFuenfzehnZeilen = {Test::zahl,
                                             {},
                                             {},
                                             {},
                                             morvelrules_48_0::Equal,
                                             {Betrag::anzahl, {"/FB/AT/EK/Eintragung/Aufteilung/Eintrag*"}},
                                             {Betrag::zahl, {"15"}}};
inline constexpr Schritt kNichtFuenfzehnZeilen = {Test::zahl,
                                                  {},
                                                  {},
                                                  {},
                                                  morvelrules_48_0::NotEqual,
                                                  {Betrag::anzahl, {"/FB/AT/EK/Eintragung/Aufteilung/Eintrag*"}},
                                                  {Betrag::zahl, {"15"}}};

// What a sale can carry is positive, or not.
inline constexpr Schritt kVeraeusserungPositiv = {
    Test::zahl, {}, {}, {}, morvelrules_48_0::Greater, kVerfuegbarFuerVeraeusserung, kNull};
inline constexpr Schritt kVeraeusserungNichtPositiv = {
    Test::zahl, {}, {}, {}, morvelrules_48_0::LessEqual, kVerfuegbarFuerVeraeusserung, kNull};

}  // namespace tazu_invstg51feststellung_4::ertraege_anhaenge

#endif
