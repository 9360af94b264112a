// The fund gains at the time of a sale, demanded or forbidden by the fund's
// and the investor's declaration that the gain was determined.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/anlegerdaten/FondsGewinnAngabe.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace anlegerdaten;

namespace {

// The rows of this file's rules, in the order of the bodies below.
const FondsGewinnAngabe kFondsGewinne[] = {
    {"/FB/AT/Feststellungen/Feststellung/Regel_316",
     true,
     {"Aktiengewinn", nullptr, nullptr},
     "AktiengewinnErmittelt",
     "Fonds_Aktiengewinn_Anlegerindividuell",
     "Aktiengewinn",
     "10316",
     "Es wurde erklärt, dass der Fonds-Aktiengewinn für den Anleger ermittelt und bekannt gemacht wurde. Es ist bei "
     "den Angaben zu den Feststellungen für die Veräußerung von Spezial-Investmentanteilen nach § 49 Absatz 1 Satz 1 "
     "InvStG der Fonds-Aktiengewinn zum Zeitpunkt der Veräußerung anzugeben ($#0$. Anleger, $#1$. ATV)."},
    {"/FB/AT/Feststellungen/Feststellung/Regel_317",
     false,
     {"Aktiengewinn", nullptr, nullptr},
     "AktiengewinnErmittelt",
     "Fonds_Aktiengewinn_Anlegerindividuell",
     "Aktiengewinn",
     "10317",
     "Es wurde erklärt, dass der Fonds-Aktiengewinn für den Anleger nicht ermittelt und bekannt gemacht wurde. Bei den "
     "Angaben zu den Feststellungen für die Veräußerung von Spezial-Investmentanteilen nach § 49 Absatz 1 Satz 1 "
     "InvStG ist eine Angabe des Fonds-Aktiengewinns zum Zeitpunkt der Veräußerung unzulässig ($#0$. Anleger, $#1$. "
     "ATV)."},
    {"/FB/AT/Feststellungen/Feststellung/Regel_319",
     true,
     {"Abkommensgewinn_verausserung", nullptr, nullptr},
     "AbkommensgewinnErmittelt",
     "Fonds_Abkommensgewinn_Anlegerindividuell",
     "Abkommensgewinn_verausserung",
     "10319",
     "Es wurde erklärt, dass der Fonds-Abkommensgewinn für den Anleger ermittelt und bekannt gemacht wurde. Es ist bei "
     "den Angaben zu den Feststellungen für die Veräußerung von Spezial-Investmentanteilen nach § 49 Absatz 1 Satz 1 "
     "InvStG der Fonds-Abkommensgewinn zum Zeitpunkt der Veräußerung anzugeben ($#0$. Anleger, $#1$. ATV)."},
    {"/FB/AT/Feststellungen/Feststellung/Regel_320",
     false,
     {"Abkommensgewinn_verausserung", nullptr, nullptr},
     "AbkommensgewinnErmittelt",
     "Fonds_Abkommensgewinn_Anlegerindividuell",
     "Abkommensgewinn_verausserung",
     "10320",
     "Es wurde erklärt, dass der Fonds-Abkommensgewinn für den Anleger nicht ermittelt und bekannt gemacht wurde. Bei "
     "den Angaben zu den Feststellungen für die Veräußerung von Spezial-Investmentanteilen nach § 49 Absatz 1 Satz 1 "
     "InvStG ist eine Angabe des Fonds-Abkommensgewinns zum Zeitpunkt der Veräußerung unzulässig ($#0$. Anleger, $#1$. "
     "ATV)."},
    {"/FB/AT/Feststellungen/Feststellung/Regel_321",
     true,
     {"TFG_BV", "TFG_KSt", "TFG_PV"},
     "TFG",
     "Fonds_Teilfreistellungsgewinn_Anlegerindividuell",
     "TFG_KSt",
     "10321",
     "Es wurde erklärt, dass der Fonds-Teilfreistellungsgewinn für den Anleger ermittelt und bekannt gemacht wurde. Es "
     "ist bei den Angaben zu den Feststellungen für die Veräußerung von Spezial-Investmentanteilen nach § 49 Absatz 1 "
     "Satz 1 InvStG der Fonds-Teilfreistellungsgewinn zum Zeitpunkt der Veräußerung anzugeben ($#0$. Anleger, $#1$. "
     "ATV)."},
    {"/FB/AT/Feststellungen/Feststellung/Regel_322",
     false,
     {"TFG_BV", "TFG_KSt", "TFG_PV"},
     "TFG",
     "Fonds_Teilfreistellungsgewinn_Anlegerindividuell",
     "TFG_KSt",
     "10322",
     "Es wurde erklärt, dass der Fonds-Teilfreistellungsgewinn für den Anleger nicht ermittelt und bekannt gemacht "
     "wurde. Bei den Angaben zu den Feststellungen für die Veräußerung von Spezial-Investmentanteilen nach § 49 Absatz "
     "1 Satz 1 InvStG ist eine Angabe des Fonds-Teilfreistellungsgewinns zum Zeitpunkt der Veräußerung unzulässig "
     "($#0$. Anleger, $#1$. ATV)."},
};

}  // namespace

void R_tazu_invstg51feststellung_4::mvk_Regel_316(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeFondsGewinnAngabe(ctrl, indexes, kFondsGewinne[0]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_317(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeFondsGewinnAngabe(ctrl, indexes, kFondsGewinne[1]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_319(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeFondsGewinnAngabe(ctrl, indexes, kFondsGewinne[2]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_320(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeFondsGewinnAngabe(ctrl, indexes, kFondsGewinne[3]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_321(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeFondsGewinnAngabe(ctrl, indexes, kFondsGewinne[4]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_322(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeFondsGewinnAngabe(ctrl, indexes, kFondsGewinne[5]);
}

}  // namespace tazu_invstg51feststellung_4
