// The binding rows of the rules whose bodies stand in this folder: the
// determinations of the annex ATV per investor section.
#include "rules/R_tazu_invstg51feststellung_4.h"

namespace tazu_invstg51feststellung_4 {

namespace {

using R = R_tazu_invstg51feststellung_4;

// The rows are grouped by field, not by rule number: the 348 group stands before the 347 group,
// and number 344 is split between Bank_SPIF_Ertraege (344_0, 344ab) and KSt_AuslStAnrechnung
// (344_1, 344a, 344b). The six SPIF rows use TAZU_BIND_RULE, the others TAZU_BIND_FILTERED_RULE,
// so a new row must take the macro that fits its group. The string has to match the field name in
// the rule's own table; Regel_348, for example, is bound to "KSt_GewSt451", the name that kKSt
// carries. A rule renamed or added in one place needs the same change in the other.
const tazu::ixo2::RuleBinding kBindungen[] = {
    TAZU_BIND_RULE(R, Regel_339, "NPBV_SPIF_Ertraege"),
    TAZU_BIND_RULE(R, Regel_339ab, "NPBV_SPIF_Ertraege"),
    TAZU_BIND_RULE(R, Regel_341, "NPPV_SPIF_Ertraege"),
    TAZU_BIND_RULE(R, Regel_341ab, "NPPV_SPIF_Ertraege"),
    TAZU_BIND_RULE(R, Regel_344_0, "Bank_SPIF_Ertraege"),
    TAZU_BIND_RULE(R, Regel_344ab, "Bank_SPIF_Ertraege"),
    TAZU_BIND_FILTERED_RULE(R, Regel_344_1, "KSt_AuslStAnrechnung"),
    TAZU_BIND_FILTERED_RULE(R, Regel_344a, "KSt_AuslStAnrechnung"),
    TAZU_BIND_FILTERED_RULE(R, Regel_344b, "KSt_AuslStAnrechnung"),
    TAZU_BIND_FILTERED_RULE(R, Regel_350, "NPBV_AuslStAnrechnung"),
    TAZU_BIND_FILTERED_RULE(R, Regel_350a, "NPBV_AuslStAnrechnung"),
    TAZU_BIND_FILTERED_RULE(R, Regel_350b, "NPBV_AuslStAnrechnung"),
    TAZU_BIND_FILTERED_RULE(R, Regel_355, "NPPV_AuslStAnrechnung"),
    TAZU_BIND_FILTERED_RULE(R, Regel_355a, "NPPV_AuslStAnrechnung"),
    TAZU_BIND_FILTERED_RULE(R, Regel_355b, "NPPV_AuslStAnrechnung"),
    TAZU_BIND_FILTERED_RULE(R, Regel_345, "KSt_AuslStAbzug"),
    TAZU_BIND_FILTERED_RULE(R, Regel_345_1, "KSt_AuslStAbzug"),
    TAZU_BIND_FILTERED_RULE(R, Regel_345_2, "KSt_AuslStAbzug"),
    TAZU_BIND_FILTERED_RULE(R, Regel_345_3, "KSt_AuslStAbzug"),
    TAZU_BIND_FILTERED_RULE(R, Regel_345_4, "KSt_AuslStAbzug"),
    TAZU_BIND_FILTERED_RULE(R, Regel_345_5, "KSt_AuslStAbzug"),
    TAZU_BIND_FILTERED_RULE(R, Regel_345_6, "KSt_AuslStAbzug"),
    TAZU_BIND_FILTERED_RULE(R, Regel_345_7, "KSt_AuslStAbzug"),
    TAZU_BIND_FILTERED_RULE(R, Regel_345a, "KSt_AuslStAbzug"),
    TAZU_BIND_FILTERED_RULE(R, Regel_345b, "KSt_AuslStAbzug"),
    TAZU_BIND_FILTERED_RULE(R, Regel_349, "NPBV_AuslEK"),
    TAZU_BIND_FILTERED_RULE(R, Regel_349_1, "NPBV_AuslEK"),
    TAZU_BIND_FILTERED_RULE(R, Regel_349_2, "NPBV_AuslEK"),
    TAZU_BIND_FILTERED_RULE(R, Regel_349_3, "NPBV_AuslEK"),
    TAZU_BIND_FILTERED_RULE(R, Regel_349_4, "NPBV_AuslEK"),
    TAZU_BIND_FILTERED_RULE(R, Regel_349_5, "NPBV_AuslEK"),
    TAZU_BIND_FILTERED_RULE(R, Regel_349_6, "NPBV_AuslEK"),
    TAZU_BIND_FILTERED_RULE(R, Regel_349_7, "NPBV_AuslEK"),
    TAZU_BIND_FILTERED_RULE(R, Regel_349a, "NPBV_AuslEK"),
    TAZU_BIND_FILTERED_RULE(R, Regel_349b, "NPBV_AuslEK"),
    TAZU_BIND_FILTERED_RULE(R, Regel_351, "NPBV_AuslStAbzug"),
    TAZU_BIND_FILTERED_RULE(R, Regel_351_1, "NPBV_AuslStAbzug"),
    TAZU_BIND_FILTERED_RULE(R, Regel_351_2, "NPBV_AuslStAbzug"),
    TAZU_BIND_FILTERED_RULE(R, Regel_351_3, "NPBV_AuslStAbzug"),
    TAZU_BIND_FILTERED_RULE(R, Regel_351_4, "NPBV_AuslStAbzug"),
    TAZU_BIND_FILTERED_RULE(R, Regel_351_5, "NPBV_AuslStAbzug"),
    TAZU_BIND_FILTERED_RULE(R, Regel_351_6, "NPBV_AuslStAbzug"),
    TAZU_BIND_FILTERED_RULE(R, Regel_351_7, "NPBV_AuslStAbzug"),
    TAZU_BIND_FILTERED_RULE(R, Regel_351a, "NPBV_AuslStAbzug"),
    TAZU_BIND_FILTERED_RULE(R, Regel_351b, "NPBV_AuslStAbzug"),
    TAZU_BIND_FILTERED_RULE(R, Regel_354, "NPPV_AuslEK"),
    TAZU_BIND_FILTERED_RULE(R, Regel_354_1, "NPPV_AuslEK"),
    TAZU_BIND_FILTERED_RULE(R, Regel_354_2, "NPPV_AuslEK"),
    TAZU_BIND_FILTERED_RULE(R, Regel_354_3, "NPPV_AuslEK"),
    TAZU_BIND_FILTERED_RULE(R, Regel_354a, "NPPV_AuslEK"),
    TAZU_BIND_FILTERED_RULE(R, Regel_354b, "NPPV_AuslEK"),
    TAZU_BIND_FILTERED_RULE(R, Regel_356, "NPPV_AuslStAbzug"),
    TAZU_BIND_FILTERED_RULE(R, Regel_356_1, "NPPV_AuslStAbzug"),
    TAZU_BIND_FILTERED_RULE(R, Regel_356_2, "NPPV_AuslStAbzug"),
    TAZU_BIND_FILTERED_RULE(R, Regel_356_3, "NPPV_AuslStAbzug"),
    TAZU_BIND_FILTERED_RULE(R, Regel_356a, "NPPV_AuslStAbzug"),
    TAZU_BIND_FILTERED_RULE(R, Regel_356b, "NPPV_AuslStAbzug"),
    TAZU_BIND_FILTERED_RULE(R, Regel_346, "KSt_GewSt4512Ausnahme"),
    TAZU_BIND_FILTERED_RULE(R, Regel_346_1, "KSt_GewSt4512Ausnahme"),
    TAZU_BIND_FILTERED_RULE(R, Regel_346a, "KSt_GewSt4512Ausnahme"),
    TAZU_BIND_FILTERED_RULE(R, Regel_346b, "KSt_GewSt4512Ausnahme"),
    TAZU_BIND_FILTERED_RULE(R, Regel_348, "KSt_GewSt451"),
    TAZU_BIND_FILTERED_RULE(R, Regel_348_1, "KSt_GewSt451"),
    TAZU_BIND_FILTERED_RULE(R, Regel_348a, "KSt_GewSt451"),
    TAZU_BIND_FILTERED_RULE(R, Regel_348b, "KSt_GewSt451"),
    TAZU_BIND_FILTERED_RULE(R, Regel_352, "NPBV_GewSt451"),
    TAZU_BIND_FILTERED_RULE(R, Regel_352_1, "NPBV_GewSt451"),
    TAZU_BIND_FILTERED_RULE(R, Regel_352a, "NPBV_GewSt451"),
    TAZU_BIND_FILTERED_RULE(R, Regel_352b, "NPBV_GewSt451"),
    TAZU_BIND_FILTERED_RULE(R, Regel_357, "NPPV_GewSt451"),
    TAZU_BIND_FILTERED_RULE(R, Regel_357a, "NPPV_GewSt451"),
    TAZU_BIND_FILTERED_RULE(R, Regel_357b, "NPPV_GewSt451"),
    TAZU_BIND_FILTERED_RULE(R, Regel_347, "KSt_GewSt452"),
    TAZU_BIND_FILTERED_RULE(R, Regel_347_1, "KSt_GewSt452"),
    TAZU_BIND_FILTERED_RULE(R, Regel_347a, "KSt_GewSt452"),
    TAZU_BIND_FILTERED_RULE(R, Regel_347b, "KSt_GewSt452"),
    TAZU_BIND_FILTERED_RULE(R, Regel_353, "NPBV_GewSt452"),
    TAZU_BIND_FILTERED_RULE(R, Regel_353_1, "NPBV_GewSt452"),
    TAZU_BIND_FILTERED_RULE(R, Regel_353a, "NPBV_GewSt452"),
    TAZU_BIND_FILTERED_RULE(R, Regel_353b, "NPBV_GewSt452"),
    TAZU_BIND_FILTERED_RULE(R, Regel_358, "NPPV_GewSt452"),
    TAZU_BIND_FILTERED_RULE(R, Regel_358_1, "NPPV_GewSt452"),
    TAZU_BIND_FILTERED_RULE(R, Regel_358a, "NPPV_GewSt452"),
    TAZU_BIND_FILTERED_RULE(R, Regel_358b, "NPPV_GewSt452"),
};

}  // namespace

// The table sits in an unnamed namespace and so has internal linkage; other translation units can
// reach the rows only through this function. A rule body added to the class does not show up in
// the result by itself, it needs its own row in kBindungen. The group sizes differ by section:
// KSt_GewSt451 has a row with the suffix _1 and NPPV_GewSt451 has none, because the private-assets
// field holds a single derivation. A gap in the suffixes is therefore no sign of a forgotten row.
tazu::ixo2::TableSpan<tazu::ixo2::RuleBinding> bindungenErmittlungen()
{
    // The array converts to the span on return, so the number of rows follows from the array type
    // and no count has to be kept by hand when rows are added or removed. kBindungen has static
    // storage duration, which means that a span referring to it does not dangle after the call.
    // Turning the table into a local variable of this function would break that.
    return kBindungen;
}

}  // namespace tazu_invstg51feststellung_4
