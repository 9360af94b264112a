// The fund gains at the time of a sale, demanded or forbidden by the fund's
// and the investor's declaration that the gain was determined.
#include "rules/gemeinsam/Regelquelle.h"

namespace tazu_invstg51feststellung_4 {

namespace {

// The rows of this file's rules, in the order of the bodies below.
// clang-format off
const Kettenregel kFondsGewinne[] = {
    {"/FB/AT/Feststellungen/Feststellung/Regel_316", kFehlerRegel, Raum::anlagenATV, "Aktiengewinn", "10316",
     "Es wurde erklärt, dass der Fonds-Aktiengewinn für den Anleger ermittelt und bekannt gemacht "
     "wurde. Es ist bei den Angaben zu den Feststellungen für die Veräußerung von "
     "Spezial-Investmentanteilen nach § 49 Absatz 1 Satz 1 InvStG der Fonds-Aktiengewinn zum "
     "Zeitpunkt der Veräußerung anzugeben ($#0$. Anleger, $#1$. ATV).",
     {{Test::gegeben, {"/FB/AT/Feststellungen/Feststellung"}},
      {Test::fehlt, {"Aktiengewinn"}},
      {Test::fehlt, {"VGnachGJ"}},
      {Test::gegebenText, {"Ertragsverwendung"}, {"2"}},
      {Test::gegeben, {"AktiengewinnErmittelt"}},
      {Test::oder, {}, {}, {
        {Test::text, {"AktiengewinnErmittelt"}, {"1"}},
        {Test::text, {"Fonds_Aktiengewinn_Anlegerindividuell"}, {"1"}}}}}},
    {"/FB/AT/Feststellungen/Feststellung/Regel_317", kFehlerRegel, Raum::anlagenATV, "Aktiengewinn", "10317",
     "Es wurde erklärt, dass der Fonds-Aktiengewinn für den Anleger nicht ermittelt und bekannt "
     "gemacht wurde. Bei den Angaben zu den Feststellungen für die Veräußerung von "
     "Spezial-Investmentanteilen nach § 49 Absatz 1 Satz 1 InvStG ist eine Angabe des "
     "Fonds-Aktiengewinns zum Zeitpunkt der Veräußerung unzulässig ($#0$. Anleger, $#1$. ATV).",
     {{Test::gegeben, {"/FB/AT/Feststellungen/Feststellung"}},
      {Test::gegeben, {"Aktiengewinn"}},
      {Test::fehlt, {"VGnachGJ"}},
      {Test::gegebenText, {"Ertragsverwendung"}, {"2"}},
      {Test::gegeben, {"AktiengewinnErmittelt"}},
      {Test::text, {"AktiengewinnErmittelt"}, {"2"}},
      {Test::text, {"Fonds_Aktiengewinn_Anlegerindividuell"}, {"2"}}}},
    {"/FB/AT/Feststellungen/Feststellung/Regel_319", kFehlerRegel, Raum::anlagenATV, "Abkommensgewinn_verausserung", "10319",
     "Es wurde erklärt, dass der Fonds-Abkommensgewinn für den Anleger ermittelt und bekannt "
     "gemacht wurde. Es ist bei den Angaben zu den Feststellungen für die Veräußerung von "
     "Spezial-Investmentanteilen nach § 49 Absatz 1 Satz 1 InvStG der Fonds-Abkommensgewinn zum "
     "Zeitpunkt der Veräußerung anzugeben ($#0$. Anleger, $#1$. ATV).",
     {{Test::gegeben, {"/FB/AT/Feststellungen/Feststellung"}},
      {Test::fehlt, {"Abkommensgewinn_verausserung"}},
      {Test::fehlt, {"VGnachGJ"}},
      {Test::gegebenText, {"Ertragsverwendung"}, {"2"}},
      {Test::gegeben, {"AbkommensgewinnErmittelt"}},
      {Test::oder, {}, {}, {
        {Test::text, {"AbkommensgewinnErmittelt"}, {"1"}},
        {Test::text, {"Fonds_Abkommensgewinn_Anlegerindividuell"}, {"1"}}}}}},
    {"/FB/AT/Feststellungen/Feststellung/Regel_320", kFehlerRegel, Raum::anlagenATV, "Abkommensgewinn_verausserung", "10320",
     "Es wurde erklärt, dass der Fonds-Abkommensgewinn für den Anleger nicht ermittelt und bekannt "
     "gemacht wurde. Bei den Angaben zu den Feststellungen für die Veräußerung von "
     "Spezial-Investmentanteilen nach § 49 Absatz 1 Satz 1 InvStG ist eine Angabe des "
     "Fonds-Abkommensgewinns zum Zeitpunkt der Veräußerung unzulässig ($#0$. Anleger, $#1$. ATV).",
     {{Test::gegeben, {"/FB/AT/Feststellungen/Feststellung"}},
      {Test::gegeben, {"Abkommensgewinn_verausserung"}},
      {Test::fehlt, {"VGnachGJ"}},
      {Test::gegebenText, {"Ertragsverwendung"}, {"2"}},
      {Test::gegeben, {"AbkommensgewinnErmittelt"}},
      {Test::text, {"AbkommensgewinnErmittelt"}, {"2"}},
      {Test::text, {"Fonds_Abkommensgewinn_Anlegerindividuell"}, {"2"}}}},
    {"/FB/AT/Feststellungen/Feststellung/Regel_321", kFehlerRegel, Raum::anlagenATV, "TFG_KSt", "10321",
     "Es wurde erklärt, dass der Fonds-Teilfreistellungsgewinn für den Anleger ermittelt und "
     "bekannt gemacht wurde. Es ist bei den Angaben zu den Feststellungen für die Veräußerung von "
     "Spezial-Investmentanteilen nach § 49 Absatz 1 Satz 1 InvStG der "
     "Fonds-Teilfreistellungsgewinn zum Zeitpunkt der Veräußerung anzugeben ($#0$. Anleger, $#1$. "
     "ATV).",
     {{Test::gegeben, {"/FB/AT/Feststellungen/Feststellung"}},
      {Test::einesFehlt, {"TFG_BV", "TFG_KSt", "TFG_PV"}},
      {Test::fehlt, {"VGnachGJ"}},
      {Test::gegebenText, {"Ertragsverwendung"}, {"2"}},
      {Test::gegeben, {"TFG"}},
      {Test::oder, {}, {}, {
        {Test::text, {"TFG"}, {"1"}},
        {Test::text, {"Fonds_Teilfreistellungsgewinn_Anlegerindividuell"}, {"1"}}}}}},
    {"/FB/AT/Feststellungen/Feststellung/Regel_322", kFehlerRegel, Raum::anlagenATV, "TFG_KSt", "10322",
     "Es wurde erklärt, dass der Fonds-Teilfreistellungsgewinn für den Anleger nicht ermittelt und "
     "bekannt gemacht wurde. Bei den Angaben zu den Feststellungen für die Veräußerung von "
     "Spezial-Investmentanteilen nach § 49 Absatz 1 Satz 1 InvStG ist eine Angabe des "
     "Fonds-Teilfreistellungsgewinns zum Zeitpunkt der Veräußerung unzulässig ($#0$. Anleger, "
     "$#1$. ATV).",
     {{Test::gegeben, {"/FB/AT/Feststellungen/Feststellung"}},
      {Test::einesGegeben, {"TFG_BV", "TFG_KSt", "TFG_PV"}},
      {Test::fehlt, {"VGnachGJ"}},
      {Test::gegebenText, {"Ertragsverwendung"}, {"2"}},
      {Test::gegeben, {"TFG"}},
      {Test::text, {"TFG"}, {"2"}},
      {Test::text, {"Fonds_Teilfreistellungsgewinn_Anlegerindividuell"}, {"2"}}}},
};
// clang-format on

}  // namespace

void R_tazu_invstg51feststellung_4::mvk_Regel_316(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kFondsGewinne[0]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_317(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kFondsGewinne[1]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_319(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kFondsGewinne[2]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_320(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kFondsGewinne[3]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_321(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kFondsGewinne[4]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_322(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeKette(ctrl, indexes, kFondsGewinne[5]);
}

}  // namespace tazu_invstg51feststellung_4
