// Fund profits that are determined for one investor only.
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/hauptformular/AnlegerindividuelleAngabe.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;
using namespace hauptformular;

namespace {

// The rows of this file's rules, in the order of the bodies below.
const AnlegerindividuelleAngabe kAnlegerindividuelleAngaben[] = {
    {"/FB/Allgemein/Fonds_Gewinne_Anlegerindividuell/Regel_554", false, "AktiengewinnErmittelt",
     "Fonds_Aktiengewinn_Anlegerindividuell", "10554",
     "In Zeile 15 des Vordrucks InvSt 1 wurde bereits erklärt, dass der Fonds-Aktiengewinn für alle Anleger ermittelt "
     "und bekannt gemacht wurde. Eine anlegerindividuelle Angabe in der Anlage FB, ob der Fonds-Aktiengewinn für den "
     "jeweiligen Anleger ermittelt und bekannt gemacht wurde oder nicht, ist daher nicht zulässig ($#0$. Anleger)."},
    {"/FB/Allgemein/Fonds_Gewinne_Anlegerindividuell/Regel_555", false, "AbkommensgewinnErmittelt",
     "Fonds_Abkommensgewinn_Anlegerindividuell", "10555",
     "In Zeile 16 des Vordrucks InvSt 1 wurde bereits erklärt, dass der Fonds-Abkommensgewinn für alle Anleger "
     "ermittelt und bekannt gemacht wurde. Eine anlegerindividuelle Angabe in der Anlage FB, ob der "
     "Fonds-Abkommensgewinn für den jeweiligen Anleger ermittelt und bekannt gemacht wurde oder nicht, ist daher nicht "
     "zulässig ($#0$. Anleger)."},
    {"/FB/Allgemein/Fonds_Gewinne_Anlegerindividuell/Regel_556", false, "TFG",
     "Fonds_Teilfreistellungsgewinn_Anlegerindividuell", "10556",
     "In Zeile 17 des Vordrucks InvSt 1 wurde bereits erklärt, dass der Fonds-Teilfreistellungsgewinn für alle Anleger "
     "ermittelt und bekannt gemacht wurde. Eine anlegerindividuelle Angabe in der Anlage FB, ob der "
     "Fonds-Teilfreistellungsgewinn für den jeweiligen Anleger ermittelt und bekannt gemacht wurde oder nicht, ist "
     "daher nicht zulässig ($#0$. Anleger)."},
    {"/FB/Allgemein/Fonds_Gewinne_Anlegerindividuell/Regel_557", true, "AktiengewinnErmittelt",
     "Fonds_Aktiengewinn_Anlegerindividuell", "10557",
     "Es wurde erklärt, dass der Fonds-Aktiengewinn nicht für alle Anleger ermittelt und bekannt gemacht wurde. Eine "
     "anlegerindividuelle Angabe in der Anlage FB, ob der Fonds-Aktiengewinn für den jeweiligen Anleger ermittelt und "
     "bekannt gemacht wurde oder nicht, fehlt jedoch ($#0$. Anleger)."},
    {"/FB/Allgemein/Fonds_Gewinne_Anlegerindividuell/Regel_558", true, "AbkommensgewinnErmittelt",
     "Fonds_Abkommensgewinn_Anlegerindividuell", "10558",
     "Es wurde erklärt, dass der Fonds-Abkommensgewinn nicht für alle Anleger ermittelt und bekannt gemacht wurde. "
     "Eine anlegerindividuelle Angabe in der Anlage FB, ob der Fonds-Abkommensgewinn für den jeweiligen Anleger "
     "ermittelt und bekannt gemacht wurde oder nicht, fehlt jedoch ($#0$. Anleger)."},
    {"/FB/Allgemein/Fonds_Gewinne_Anlegerindividuell/Regel_559", true, "TFG",
     "Fonds_Teilfreistellungsgewinn_Anlegerindividuell", "10559",
     "Es wurde erklärt, dass der Fonds-Teilfreistsellungsgewinn nicht für alle Anleger ermittelt und bekannt gemacht "
     "wurde. Eine anlegerindividuelle Angabe in der Anlage FB, ob der Fonds-Teilfreistellungsgewinn für den jeweiligen "
     "Anleger ermittelt und bekannt gemacht wurde oder nicht, fehlt jedoch ($#0$. Anleger)."},
};

}  // namespace

// Reports an investor's own entry on the Fonds-Aktiengewinn when AktiengewinnErmittelt is already
// "1". Whether the individual entry says "1" or "2" makes no difference, as its mere presence is
// the error.
void R_tazu_invstg51feststellung_4::mvk_Regel_554(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeAnlegerindividuelleAngabe(ctrl, indexes, kAnlegerindividuelleAngaben[0]);
}

// The same check for the Fonds-Abkommensgewinn. Each profit is judged by its own pair of fields,
// so a "1" in AktiengewinnErmittelt has no effect here.
void R_tazu_invstg51feststellung_4::mvk_Regel_555(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeAnlegerindividuelleAngabe(ctrl, indexes, kAnlegerindividuelleAngaben[1]);
}

// The last of the three rows with fehlt set to false, here for TFG. The bodies pick their rows by
// position, so the order of the table and of the bodies has to stay the same.
void R_tazu_invstg51feststellung_4::mvk_Regel_556(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeAnlegerindividuelleAngabe(ctrl, indexes, kAnlegerindividuelleAngaben[2]);
}

// From here on fehlt is true and the test turns round: AktiengewinnErmittelt "2" requires an
// individual entry. Since Regel_554 needs "1" in the same field, the two can never both report for
// one investor.
void R_tazu_invstg51feststellung_4::mvk_Regel_557(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeAnlegerindividuelleAngabe(ctrl, indexes, kAnlegerindividuelleAngaben[3]);
}

// Counterpart of Regel_555. With AbkommensgewinnErmittelt "2" and three investors of whom only the
// second has an individual entry, the first and the third are reported.
void R_tazu_invstg51feststellung_4::mvk_Regel_558(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeAnlegerindividuelleAngabe(ctrl, indexes, kAnlegerindividuelleAngaben[4]);
}

// Counterpart of Regel_556 for TFG. If TFG is empty, neither of the two reports, because both
// compare it with a stated value. An individual entry of "2" satisfies this rule as well as "1",
// since only its absence is tested.
void R_tazu_invstg51feststellung_4::mvk_Regel_559(MainValidatorController& ctrl, const Indizes& indexes) const
{
    pruefeAnlegerindividuelleAngabe(ctrl, indexes, kAnlegerindividuelleAngaben[5]);
}

}  // namespace tazu_invstg51feststellung_4
