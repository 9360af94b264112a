// KSt_AuslEK derived from the foreign income of the income rows of investor
// kind 1. The three statement pairs choose one of eight derivations, and so
// which categories count with which factor.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/anlegerdaten/AuslandsAbleitung.h"
#include "rules/anlegerdaten/BetragsAbleitung.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace anlegerdaten;

namespace {

// The order matters: target first, then the plain source, then the _AbkG and _TFG sources. All are
// strings, so two swapped names would compile and derive the wrong field.
const Auslandsfelder kAuslEKFelder{"KSt_AuslEK", "AuslEK", "AuslEK_AbkG", "AuslEK_TFG"};

// The rows of the eight derivations, in the order of the bodies below.
const AuslandsAbleitung kAuslaendischeEinkuenfteAbleitungen[] = {
    {"/FB/AT/Feststellungen/KjP/Regel_140", Auslandsableitung::AlleErmittelt, &kAuslEKFelder, "10140",
     kTextFehlerhaftAbgeleitet},
    {"/FB/AT/Feststellungen/KjP/Regel_140_1", Auslandsableitung::OhneAktiengewinn, &kAuslEKFelder, "10140_1",
     kTextFehlerhaftAbgeleitet},
    {"/FB/AT/Feststellungen/KjP/Regel_140_2", Auslandsableitung::OhneAbkommensgewinn, &kAuslEKFelder, "10140_2",
     kTextFehlerhaftAbgeleitet},
    {"/FB/AT/Feststellungen/KjP/Regel_140_3", Auslandsableitung::OhneTeilfreistellungsgewinn, &kAuslEKFelder, "10140_3",
     kTextFehlerhaftAbgeleitet},
    {"/FB/AT/Feststellungen/KjP/Regel_140_4", Auslandsableitung::OhneAktienUndAbkommensgewinn, &kAuslEKFelder,
     "10140_4", kTextFehlerhaftAbgeleitet},
    {"/FB/AT/Feststellungen/KjP/Regel_140_5", Auslandsableitung::OhneAktienUndTeilfreistellungsgewinn, &kAuslEKFelder,
     "10140_5", kTextFehlerhaftAbgeleitet},
    {"/FB/AT/Feststellungen/KjP/Regel_140_6", Auslandsableitung::OhneAbkommensUndTeilfreistellungsgewinn,
     &kAuslEKFelder, "10140_6", kTextFehlerhaftAbgeleitet},
    {"/FB/AT/Feststellungen/KjP/Regel_140_7", Auslandsableitung::OhneAlle, &kAuslEKFelder, "10140_7",
     kTextFehlerhaftAbgeleitet},
};

// Both presence rules below use this list, so they react to AuslEK alone and not to AuslEK_AbkG or
// AuslEK_TFG.
const Betrag kAuslEK[] = {{"AuslEK", false, {}}};

// The rows of this file's rules, in the order of the bodies below.
const BetragsAbleitung kAuslaendischeEinkuenfte[] = {
    {"/FB/AT/Feststellungen/KjP/Regel_140a", Pruefung::Pflicht, "KSt_AuslEK", "10140a", kTextMussAngegebenWerden,
     nullptr, "1", kAuslEK, kOhneErklaerung, nullptr},
    {"/FB/AT/Feststellungen/KjP/Regel_140b", Pruefung::Verbot, "KSt_AuslEK", "10140b", kTextDarfNichtAngegebenWerden,
     nullptr, "1", kAuslEK, kOhneErklaerung, nullptr},
};

}  // namespace

// Row 0 is AlleErmittelt, the case in which none of the three gains is left out. All eight rows
// check the same target KSt_AuslEK; they differ in path, variant and id, so the variant alone
// decides which derivation is applied.
void R_tazu_invstg51feststellung_4::mvk_Regel_140(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeAuslandsAbleitung(ctrl, indexes, kAuslaendischeEinkuenfteAbleitungen[0]);
}

// From here to Regel_140_3 one gain is named as left out, in the order Aktiengewinn,
// Abkommensgewinn, Teilfreistellungsgewinn. The pairs after them keep this order.
void R_tazu_invstg51feststellung_4::mvk_Regel_140_1(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeAuslandsAbleitung(ctrl, indexes, kAuslaendischeEinkuenfteAbleitungen[1]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_140_2(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeAuslandsAbleitung(ctrl, indexes, kAuslaendischeEinkuenfteAbleitungen[2]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_140_3(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeAuslandsAbleitung(ctrl, indexes, kAuslaendischeEinkuenfteAbleitungen[3]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_140_4(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeAuslandsAbleitung(ctrl, indexes, kAuslaendischeEinkuenfteAbleitungen[4]);
}

// The pair without the middle gain: Aktiengewinn and Teilfreistellungsgewinn are named,
// Abkommensgewinn is not. It is easily confused with its neighbours _4 and _6, which share one
// gain with it.
void R_tazu_invstg51feststellung_4::mvk_Regel_140_5(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeAuslandsAbleitung(ctrl, indexes, kAuslaendischeEinkuenfteAbleitungen[5]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_140_6(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeAuslandsAbleitung(ctrl, indexes, kAuslaendischeEinkuenfteAbleitungen[6]);
}

// The last valid subscript of the table is 7. Removing a row would make this access run past the
// end.
void R_tazu_invstg51feststellung_4::mvk_Regel_140_7(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeAuslandsAbleitung(ctrl, indexes, kAuslaendischeEinkuenfteAbleitungen[7]);
}

// Depends on none of the eight variants: the row carries a Pruefung, Pflicht, in place of an
// Auslandsableitung. The message is the one for a field that must be given.
void R_tazu_invstg51feststellung_4::mvk_Regel_140a(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeBetragsAbleitung(ctrl, indexes, kAuslaendischeEinkuenfte[0]);
}

// Verbot uses the same target, source amount and "1" as Regel_140a, with the opposite message. If
// only one of the two rows were given a further source amount, the duty and the prohibition would
// no longer be judged by the same data.
void R_tazu_invstg51feststellung_4::mvk_Regel_140b(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeBetragsAbleitung(ctrl, indexes, kAuslaendischeEinkuenfte[1]);
}

}  // namespace tazu_invstg51feststellung_4
