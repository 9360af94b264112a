// KSt_AbzFaehigeAuslSt derived from the deductible foreign tax of the income
// rows, by the same eight derivations as KSt_AuslEK.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/anlegerdaten/AuslandsAbleitung.h"
#include "rules/anlegerdaten/BetragsAbleitung.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace anlegerdaten;

namespace {

// One target field followed by its three source fields. All eight derivation rows below point to
// this single object, so renaming a field here changes every derivation at once, and the object
// must live as long as the table that holds its address.
const Auslandsfelder kAbzFaehigeAuslStFelder{"KSt_AbzFaehigeAuslSt", "AbzFaehigeAuslSt", "AbzFaehige_AuslSt_AbkG",
                                             "AbzFaehige_AuslSt_TFG"};

// The rows of the eight derivations, in the order of the bodies below.
const AuslandsAbleitung kAbzugsfaehigeSteuernAbleitungen[] = {
    {"/FB/AT/BGrl/KStLfd/Regel_166", Auslandsableitung::AlleErmittelt, &kAbzFaehigeAuslStFelder, "10166",
     kTextFehlerhaftAbgeleitet},
    {"/FB/AT/BGrl/KStLfd/Regel_166_1", Auslandsableitung::OhneAktiengewinn, &kAbzFaehigeAuslStFelder, "10166_1",
     kTextFehlerhaftAbgeleitet},
    {"/FB/AT/BGrl/KStLfd/Regel_166_2", Auslandsableitung::OhneAbkommensgewinn, &kAbzFaehigeAuslStFelder, "10166_2",
     kTextFehlerhaftAbgeleitet},
    {"/FB/AT/BGrl/KStLfd/Regel_166_3", Auslandsableitung::OhneTeilfreistellungsgewinn, &kAbzFaehigeAuslStFelder,
     "10166_3", kTextFehlerhaftAbgeleitet},
    {"/FB/AT/BGrl/KStLfd/Regel_166_4", Auslandsableitung::OhneAktienUndAbkommensgewinn, &kAbzFaehigeAuslStFelder,
     "10166_4", kTextFehlerhaftAbgeleitet},
    {"/FB/AT/BGrl/KStLfd/Regel_166_5", Auslandsableitung::OhneAktienUndTeilfreistellungsgewinn,
     &kAbzFaehigeAuslStFelder, "10166_5", kTextFehlerhaftAbgeleitet},
    {"/FB/AT/BGrl/KStLfd/Regel_166_6", Auslandsableitung::OhneAbkommensUndTeilfreistellungsgewinn,
     &kAbzFaehigeAuslStFelder, "10166_6", kTextFehlerhaftAbgeleitet},
    {"/FB/AT/BGrl/KStLfd/Regel_166_7", Auslandsableitung::OhneAlle, &kAbzFaehigeAuslStFelder, "10166_7",
     kTextFehlerhaftAbgeleitet},
};

// The Pflicht and the Verbot row share this list, so both rules judge the target by the same
// source amount. Unlike the derivations, it does not name the _AbkG and _TFG fields.
const Betrag kAbzFaehigeAuslSt[] = {{"AbzFaehigeAuslSt", false, {}}};

// The rows of this file's rules, in the order of the bodies below.
const BetragsAbleitung kAbzugsfaehigeSteuern[] = {
    {"/FB/AT/BGrl/KStLfd/Regel_166a", Pruefung::Pflicht, "KSt_AbzFaehigeAuslSt", "10166a", kTextMussAngegebenWerden,
     nullptr, "1", kAbzFaehigeAuslSt, kOhneErklaerung, nullptr},
    {"/FB/AT/BGrl/KStLfd/Regel_166b", Pruefung::Verbot, "KSt_AbzFaehigeAuslSt", "10166b", kTextDarfNichtAngegebenWerden,
     nullptr, "1", kAbzFaehigeAuslSt, kOhneErklaerung, nullptr},
};

}  // namespace

// The subscript is the only link between this rule and its row. If a row is inserted ahead of it
// or two rows swap places, the code still compiles, but the rule then runs with another row's
// path, variant and error id.
void R_tazu_invstg51feststellung_4::mvk_Regel_166(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeAuslandsAbleitung(ctrl, indexes, kAbzugsfaehigeSteuernAbleitungen[0]);
}

// Subscripts 1 to 3 hold the variants that name a single gain after "Ohne"; here it is
// Aktiengewinn.
void R_tazu_invstg51feststellung_4::mvk_Regel_166_1(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeAuslandsAbleitung(ctrl, indexes, kAbzugsfaehigeSteuernAbleitungen[1]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_166_2(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeAuslandsAbleitung(ctrl, indexes, kAbzugsfaehigeSteuernAbleitungen[2]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_166_3(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeAuslandsAbleitung(ctrl, indexes, kAbzugsfaehigeSteuernAbleitungen[3]);
}

// From here the variants name two gains. The suffix is not a bit mask: _3 stands for
// Teilfreistellungsgewinn alone, while the pair of _1 and _2 is this row, _4.
void R_tazu_invstg51feststellung_4::mvk_Regel_166_4(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeAuslandsAbleitung(ctrl, indexes, kAbzugsfaehigeSteuernAbleitungen[4]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_166_5(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeAuslandsAbleitung(ctrl, indexes, kAbzugsfaehigeSteuernAbleitungen[5]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_166_6(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeAuslandsAbleitung(ctrl, indexes, kAbzugsfaehigeSteuernAbleitungen[6]);
}

// OhneAlle closes the set. Three gains that are each either determined or not give 1 + 3 + 3 + 1 =
// 8 cases, one per row.
void R_tazu_invstg51feststellung_4::mvk_Regel_166_7(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeAuslandsAbleitung(ctrl, indexes, kAbzugsfaehigeSteuernAbleitungen[7]);
}

// Reads the second table, whose subscripts start again at 0. Its rows have a different type, so
// they go through pruefeBetragsAbleitung instead of pruefeAuslandsAbleitung.
void R_tazu_invstg51feststellung_4::mvk_Regel_166a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeBetragsAbleitung(ctrl, indexes, kAbzugsfaehigeSteuern[0]);
}

// The counterpart of Regel_166a: target, amount list and the "1" are the same, and the rows differ
// in path, Pruefung, id and text. A change to the source amount has to reach both.
void R_tazu_invstg51feststellung_4::mvk_Regel_166b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeBetragsAbleitung(ctrl, indexes, kAbzugsfaehigeSteuern[1]);
}

}  // namespace tazu_invstg51feststellung_4
