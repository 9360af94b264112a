// Lines 332b to 332d and 332e to 332g of an Anlage WAGE entry, tied to the
// declarations whether the fund treaty gain and the fund partial-exemption gain
// were determined for the investor. Both kinds of gain ask the same questions
// of their own fields: one row per question holds the rule of each kind.
#include "rules/gemeinsam/Regelquelle.h"
#include "rules/ertraege_anhaenge/OhneGewinn.h"

namespace tazu_invstg51feststellung_4 {

using namespace ertraege_anhaenge;

namespace {

// The questions, each with its rule on the treaty gain and on the
// partial-exemption gain, in the order of the bodies below.
const OhneGewinnFrage kFragen[] = {
    {Frage::GruppeTrotzErmittlung,
     {"/FB/AT/EK/Eintragung/Erg_Ang_ohne_AbkG/Regel_822", "10822",
      "Es wurde erklärt, dass der Fonds-Abkommensgewinn für den Anleger ermittelt und bekannt gemacht wurde. Eine "
      "Angabe in den Zeilen 332b, 332c und 332d ist daher nicht zulässig (($#0$. Anleger, $#1$. Anlage ATV, $#3$. "
      "Anlage WAGE)."},
     {"/FB/AT/EK/Eintragung/Erg_Ang_ohne_TFG/Regel_838", "10838",
      "Es wurde erklärt, dass der Fonds-Teilfreistellungsgewinn für den Anleger ermittelt und bekannt gemacht wurde. "
      "Eine Angabe in den Zeilen 332e, 332f und 332g ist daher nicht zulässig (($#0$. Anleger, $#1$. Anlage ATV, $#3$. "
      "Anlage WAGE)."}},
    {Frage::VeraeusserungKategorie9,
     {"/FB/AT/EK/Eintragung/Erg_Ang_ohne_AbkG/Regel_823", "10823",
      "Im Fall der Veräußerung sind bei der Ertragskategorie 9 mangels Vorliegen ausgeschütteter oder "
      "ausschüttungsgleicher Erträge (Zeilen 315, 317, 318 und 320) keine Angaben zu den ausländischen "
      "Anleger-Abkommensgewinnen und ausländischen Steuern (Zeile 332b bis 332d) zulässig ($#0$. Anleger, $#1$. Anlage "
      "ATV, $#3$. Anlage WAGE)."},
     {"/FB/AT/EK/Eintragung/Erg_Ang_ohne_TFG/Regel_839", "10839",
      "Im Fall der Veräußerung sind bei der Ertragskategorie 9 mangels Vorliegen ausgeschütteter oder "
      "ausschüttungsgleicher Erträge (Zeilen 315, 317, 318 und 320) keine Angaben zu den ausländischen "
      "Anleger-Teilfreistellungsgewinnen und ausländischen Steuern (Zeile 332e bis 332g) zulässig ($#0$. Anleger, "
      "$#1$. Anlage ATV, $#3$. Anlage WAGE)."}},
    {Frage::EinkuenfteOhneSteuer,
     {"/FB/AT/EK/Eintragung/Erg_Ang_ohne_AbkG/Regel_824", "10824",
      "Die ausländischen Einkünfte und die anrechenbare ausländische Steuer müssen stets gemeinsam angegeben werden "
      "($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE)."},
     {"/FB/AT/EK/Eintragung/Erg_Ang_ohne_TFG/Regel_840", "10840",
      "Die ausländischen Einkünfte und die anrechenbare ausländische Steuer müssen stets gemeinsam angegeben werden "
      "($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE)."}},
    {Frage::EinkuenfteFehlen,
     {"/FB/AT/EK/Eintragung/Erg_Ang_ohne_AbkG/Regel_825", "10825",
      "Es wurde erklärt, dass der Fonds-Abkommensgewinn für den Anleger nicht ermittelt und bekannt gemacht wurde. Die "
      "Zeile 332b ist daher bei der Ertragskategorie 9 oder 9a und Unterkategorie 2 oder 3 anzugeben ($#0$. Anleger, "
      "$#1$. Anlage ATV, $#3$. Anlage WAGE)."},
     {"/FB/AT/EK/Eintragung/Erg_Ang_ohne_TFG/Regel_841", "10841",
      "Es wurde erklärt, dass der Fonds-Teilfreistellungsgewinn für den Anleger nicht ermittelt und bekannt gemacht "
      "wurde. Die Zeile 332e ist daher bei der Ertragskategorie 9 oder 9a und Unterkategorie 2 oder 3 anzugeben ($#0$. "
      "Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE)."}},
    {Frage::EinkuenfteUnzulaessig,
     {"/FB/AT/EK/Eintragung/Erg_Ang_ohne_AbkG/Regel_826", "10826",
      "Angaben zu den ausländischen Anleger-Abkommensgewinnen (Zeile 332b) sind nur bei der Ertragskategorie 9 oder 9a "
      "und Unterkategorie 2 oder 3 zulässig ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE)."},
     {"/FB/AT/EK/Eintragung/Erg_Ang_ohne_TFG/Regel_842", "10842",
      "Angaben zu den ausländischen Anleger-Teilfreistellungsgewinnen (Zeile 332e) sind nur bei der Ertragskategorie 9 "
      "oder 9a und Unterkategorie 2 oder 3 zulässig ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE)."}},
    {Frage::SteuerFehlt,
     {"/FB/AT/EK/Eintragung/Erg_Ang_ohne_AbkG/Regel_830", "10830",
      "Es wurde erklärt, dass der Fonds-Abkommensgewinn für den Anleger nicht ermittelt und bekannt gemacht wurde. Die "
      "Zeile 332c ist daher bei der Ertragskategorie 9 oder 9a und Unterkategorie 2 anzugeben ($#0$. Anleger, $#1$. "
      "Anlage ATV, $#3$. Anlage WAGE)."},
     {"/FB/AT/EK/Eintragung/Erg_Ang_ohne_TFG/Regel_844", "10844",
      "Es wurde erklärt, dass der Fonds-Teilfreistellungsgewinn für den Anleger nicht ermittelt und bekannt gemacht "
      "wurde. Die Zeile 332f ist daher bei der Ertragskategorie 9 oder 9a und Unterkategorie 2 anzugeben ($#0$. "
      "Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE)."}},
    {Frage::AbzugsfaehigeFehlt,
     {"/FB/AT/EK/Eintragung/Erg_Ang_ohne_AbkG/Regel_834", "10834",
      "Es wurde erklärt, dass der Fonds-Abkommensgewinn für den Anleger nicht ermittelt und bekannt gemacht wurde. Die "
      "Zeile 332d ist daher bei der Ertragskategorie 9 oder 9a und Unterkategorie 2 anzugeben ($#0$. Anleger, $#1$. "
      "Anlage ATV, $#3$. Anlage WAGE)."},
     {"/FB/AT/EK/Eintragung/Erg_Ang_ohne_TFG/Regel_846", "10846",
      "Es wurde erklärt, dass der Fonds-Teilfreistellungsgewinn für den Anleger nicht ermittelt und bekannt gemacht "
      "wurde. Die Zeile 332g ist daher bei der Ertragskategorie 9 oder 9a und Unterkategorie 2 anzugeben ($#0$. "
      "Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE)."}},
    {Frage::AbzugsfaehigeUnzulaessig,
     {"/FB/AT/EK/Eintragung/Erg_Ang_ohne_AbkG/Regel_835", "10835",
      "Eine Angabe zu der abzuziehenden ausländischen Steuer (Zeile 332d) ist nur bei der Ertragskategorie 9 oder 9a "
      "zulässig ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE)."},
     {"/FB/AT/EK/Eintragung/Erg_Ang_ohne_TFG/Regel_847", "10847",
      "Eine Angabe zu der abzuziehenden ausländischen Steuer (Zeile 332g) ist nur bei der Ertragskategorie 9 oder 9a "
      "zulässig ($#0$. Anleger, $#1$. Anlage ATV, $#3$. Anlage WAGE)."}},
};

// Binds the treaty gain's field names to the row's treaty message. The two have to be chosen
// together: with the other message, a finding on 332b to 332d would appear under the path and id
// of a partial-exemption rule.
void ohneAbkommensgewinn(MainValidatorController& ctrl, const std::vector<long>& indexes,
                         const OhneGewinnFrage& zeile) {
    pruefeOhneGewinn(ctrl, indexes, kOhneAbkommensgewinn, zeile.frage, zeile.abkommen);
}

// Counterpart for 332e to 332g. The question comes from the same row, so a change to a branch of
// pruefeOhneGewinn alters the rules of both kinds.
void ohneTeilfreistellungsgewinn(MainValidatorController& ctrl, const std::vector<long>& indexes,
                                 const OhneGewinnFrage& zeile) {
    pruefeOhneGewinn(ctrl, indexes, kOhneTeilfreistellungsgewinn, zeile.frage, zeile.teilfreistellung);
}

}  // namespace

// One declaration of 1 is enough: fund 1 and investor 2 still fires once the group is given. The
// finding is reported at AuslEK_AbkG, even if 332c is the line that was filled in.
void R_tazu_invstg51feststellung_4::mvk_Regel_822(MainValidatorController& ctrl, const Indizes& indexes) const {
    ohneAbkommensgewinn(ctrl, indexes, kFragen[0]);
}

// Tests for category 9 alone. An entry of category 9a gets past the shortcut that looks for 9 or
// 9a, but then fails the chain's own first test.
void R_tazu_invstg51feststellung_4::mvk_Regel_823(MainValidatorController& ctrl, const Indizes& indexes) const {
    ohneAbkommensgewinn(ctrl, indexes, kFragen[1]);
}

// Fires for either half of the pair, 332b without 332c or 332c without 332b, and reports at 332b
// in both cases. If 332c is the missing one, Regel_830 fires as well and reports at 332c.
void R_tazu_invstg51feststellung_4::mvk_Regel_824(MainValidatorController& ctrl, const Indizes& indexes) const {
    ohneAbkommensgewinn(ctrl, indexes, kFragen[2]);
}

// A missing 332b counts only if at least one of the four amount fields, such as
// AusgeschuettetErtrag or AglE, is given; an entry without them passes.
void R_tazu_invstg51feststellung_4::mvk_Regel_825(MainValidatorController& ctrl, const Indizes& indexes) const {
    ohneAbkommensgewinn(ctrl, indexes, kFragen[3]);
}

// Has no category shortcut, since entries outside 9 and 9a are among those it must find. Category
// 9a with subcategory 1 is reported, category 9 with subcategory 3 passes.
void R_tazu_invstg51feststellung_4::mvk_Regel_826(MainValidatorController& ctrl, const Indizes& indexes) const {
    ohneAbkommensgewinn(ctrl, indexes, kFragen[4]);
}

// Depends on 332b being given, not on the amount fields that Regel_825 asks for. Subcategory 3 is
// left out, so an entry with 332b but no 332c passes there.
void R_tazu_invstg51feststellung_4::mvk_Regel_830(MainValidatorController& ctrl, const Indizes& indexes) const {
    ohneAbkommensgewinn(ctrl, indexes, kFragen[5]);
}

// Runs the same branch as Regel_825, but looks for a missing 332d and accepts subcategory 2 alone.
// With category 9 and subcategory 3, a missing 332b is reported and a missing 332d is not.
void R_tazu_invstg51feststellung_4::mvk_Regel_834(MainValidatorController& ctrl, const Indizes& indexes) const {
    ohneAbkommensgewinn(ctrl, indexes, kFragen[6]);
}

// Looks at the category and leaves the subcategory untested: 332d under category 9 with
// subcategory 1 passes here.
void R_tazu_invstg51feststellung_4::mvk_Regel_835(MainValidatorController& ctrl, const Indizes& indexes) const {
    ohneAbkommensgewinn(ctrl, indexes, kFragen[7]);
}

// Reads the declarations TFG and Fonds_Teilfreistellungsgewinn_Anlegerindividuell, so its result
// is independent of Regel_822: an investor may have one gain determined and the other not.
void R_tazu_invstg51feststellung_4::mvk_Regel_838(MainValidatorController& ctrl, const Indizes& indexes) const {
    ohneTeilfreistellungsgewinn(ctrl, indexes, kFragen[0]);
}

// The search for a category 9 or 9a entry does not depend on the kind of gain. Its answer is kept
// per index vector, so this rule can reuse what Regel_823 found while the data stays unchanged.
void R_tazu_invstg51feststellung_4::mvk_Regel_839(MainValidatorController& ctrl, const Indizes& indexes) const {
    ohneTeilfreistellungsgewinn(ctrl, indexes, kFragen[1]);
}

// The text is word for word that of Regel_824, so path and id 10840 are what tell a finding on
// 332e and 332f from one on 332b and 332c.
void R_tazu_invstg51feststellung_4::mvk_Regel_840(MainValidatorController& ctrl, const Indizes& indexes) const {
    ohneTeilfreistellungsgewinn(ctrl, indexes, kFragen[2]);
}

// Asks for 332e under the same amount fields as Regel_825. If both gains are declared as not
// determined and both lines are missing, one entry yields a finding from each rule.
void R_tazu_invstg51feststellung_4::mvk_Regel_841(MainValidatorController& ctrl, const Indizes& indexes) const {
    ohneTeilfreistellungsgewinn(ctrl, indexes, kFragen[3]);
}

// Cannot fire together with Regel_841 on one entry, since this rule needs 332e given and that one
// needs it absent.
void R_tazu_invstg51feststellung_4::mvk_Regel_842(MainValidatorController& ctrl, const Indizes& indexes) const {
    ohneTeilfreistellungsgewinn(ctrl, indexes, kFragen[4]);
}

// Row and rule number do not move in step: 838 is 822 plus 16, 844 is 830 plus 14 and 846 is 834
// plus 12. Take the index from the table, not from the number.
void R_tazu_invstg51feststellung_4::mvk_Regel_844(MainValidatorController& ctrl, const Indizes& indexes) const {
    ohneTeilfreistellungsgewinn(ctrl, indexes, kFragen[5]);
}

// Reports at AbzFaehige_AuslSt_TFG, the missing line itself, because gemeldetesFeld maps both
// questions on the deductible tax to that field.
void R_tazu_invstg51feststellung_4::mvk_Regel_846(MainValidatorController& ctrl, const Indizes& indexes) const {
    ohneTeilfreistellungsgewinn(ctrl, indexes, kFragen[6]);
}

// Uses the last row, index 7. A new question appended after it leaves the existing indexes valid,
// while one inserted earlier shifts the bodies of both kinds.
void R_tazu_invstg51feststellung_4::mvk_Regel_847(MainValidatorController& ctrl, const Indizes& indexes) const {
    ohneTeilfreistellungsgewinn(ctrl, indexes, kFragen[7]);
}

}  // namespace tazu_invstg51feststellung_4
