#ifndef TAZU_INVSTG51FESTSTELLUNG_4_RULES_BESTEUERUNGSGRUNDLAGEN_MELDUNGSTEXTE_H
#define TAZU_INVSTG51FESTSTELLUNG_4_RULES_BESTEUERUNGSGRUNDLAGEN_MELDUNGSTEXTE_H

// The message texts that most tax-basis rules share. "$#0$" and "$#1$" stand
// for the Anleger and the Anlage ATV of the reported position.
namespace tazu_invstg51feststellung_4 {

// A computed field differs from its computation.
inline constexpr char kTextFalschBerechnet[] = "Das Feld wurde falsch berechnet ($#0$. Anleger, $#1$. Anlage ATV).";
// Only one member of a transfer pair is given.
inline constexpr char kTextUebertrag[] =
    "Bei einem Übertragsfeld muss das Ziel und das Quellfeld stets gemeinsam angegeben werden ($#0$. Anleger, $#1$. "
    "Anlage ATV).";
// A field differs from the value derived from the income rows.
inline constexpr char kTextFehlerhaftAbgeleitet[] =
    "Das Feld wurde aus den Angaben zu den nach den Wirkungen beim Anleger gegliederten Einkünften fehlerhaft "
    "abgeleitet ($#0$. Anleger, $#1$. Anlage ATV).";
// A field is missing although its sources are given.
inline constexpr char kTextMussAngegebenWerden[] = "Das Feld muss angegeben werden ($#0$. Anleger, $#1$. Anlage ATV).";
// A field is given although none of its sources is.
inline constexpr char kTextDarfNichtAngegebenWerden[] =
    "Das Feld darf nicht angegeben werden ($#0$. Anleger, $#1$. Anlage ATV).";

}  // namespace tazu_invstg51feststellung_4

#endif
