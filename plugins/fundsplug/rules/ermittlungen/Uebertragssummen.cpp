// The three determinations that take over a value the annex ATV already
// states among its tax bases: an equality check reports a transferred value
// that differs from its source, a transfer pair reports a pair of which only
// one side is given. Both report on the target.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/gemeinsam/Feststellungsbausteine.h"
#include "rules/gemeinsam/Kettenregel.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace ermittlungen;

namespace {

// Each target in the determinations and its source among the tax bases:
// the equality rule, then the transfer-pair rule.
// clang-format off
const Kettenregel kUebertraege[] = {
    {"/FB/AT/Feststellungen/KnPBV/Regel_339", kFehlerRegel, Raum::anlagenATV, "NPBV_SPIF_Ertraege", "10339", kTextSumme,
     {{Test::gegeben, {"NPBV_SPIF_Ertraege"}},
      {Test::gegeben, {"EStLfdBV_SPIF_Ertraege"}},
      {Test::zahl, {}, {}, {}, NotEqual,
       {Betrag::feld, {"NPBV_SPIF_Ertraege"}}, {Betrag::feld, {"EStLfdBV_SPIF_Ertraege"}}}}},
    {"/FB/AT/Feststellungen/KnPBV/Regel_339ab", kFehlerRegel, Raum::anlagenATV, "NPBV_SPIF_Ertraege", "10339ab", kTextUebertrag,
     {{Test::gegeben, {"/FB/AT"}},
      {Test::teilweise, {"NPBV_SPIF_Ertraege", "EStLfdBV_SPIF_Ertraege"}}}},
    {"/FB/AT/Feststellungen/KnPPV/Regel_341", kFehlerRegel, Raum::anlagenATV, "NPPV_SPIF_Ertraege", "10341", kTextSumme,
     {{Test::gegeben, {"NPPV_SPIF_Ertraege"}},
      {Test::gegeben, {"EStLfdPV_SPIF_Ertraege"}},
      {Test::zahl, {}, {}, {}, NotEqual,
       {Betrag::feld, {"NPPV_SPIF_Ertraege"}}, {Betrag::feld, {"EStLfdPV_SPIF_Ertraege"}}}}},
    {"/FB/AT/Feststellungen/KnPPV/Regel_341ab", kFehlerRegel, Raum::anlagenATV, "NPPV_SPIF_Ertraege", "10341ab", kTextUebertrag,
     {{Test::gegeben, {"/FB/AT"}},
      {Test::teilweise, {"NPPV_SPIF_Ertraege", "EStLfdPV_SPIF_Ertraege"}}}},
    {"/FB/AT/Feststellungen/KG/Regel_344", kFehlerRegel, Raum::anlagenATV, "Bank_SPIF_Ertraege", "10344", kTextSumme,
     {{Test::gegeben, {"Bank_SPIF_Ertraege"}},
      {Test::gegeben, {"Bank_SPIF_Ertr"}},
      {Test::zahl, {}, {}, {}, NotEqual,
       {Betrag::feld, {"Bank_SPIF_Ertraege"}}, {Betrag::feld, {"Bank_SPIF_Ertr"}}}}},
    {"/FB/AT/Feststellungen/KG/Regel_344ab", kFehlerRegel, Raum::anlagenATV, "Bank_SPIF_Ertraege", "10344ab", kTextUebertrag,
     {{Test::gegeben, {"/FB/AT"}},
      {Test::teilweise, {"Bank_SPIF_Ertraege", "Bank_SPIF_Ertr"}}}},
};
// clang-format on

}  // namespace

void R_tazu_invstg51feststellung_4::mvk_Regel_339(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kUebertraege[0]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_339ab(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kUebertraege[1]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_341(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kUebertraege[2]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_341ab(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kUebertraege[3]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_344_0(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kUebertraege[4]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_344ab(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kUebertraege[5]);
}

}  // namespace tazu_invstg51feststellung_4
