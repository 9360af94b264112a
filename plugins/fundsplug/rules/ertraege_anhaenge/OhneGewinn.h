#ifndef TAZU_INVSTG51FESTSTELLUNG_4_RULES_ERTRAEGE_ANHAENGE_OHNEGEWINN_H
#define TAZU_INVSTG51FESTSTELLUNG_4_RULES_ERTRAEGE_ANHAENGE_OHNEGEWINN_H

#include <vector>

#include "ruleruntime/core/MainValidatorController.h"

// The lines of an Anlage WAGE entry on foreign income and taxes without
// the treaty gain (332b to 332d) and without the partial-exemption gain
// (332e to 332g), tied to the declarations whether that gain was
// determined for the investor. Both kinds ask the same questions of their
// own fields; one table holds each question with the rule of each kind, and
// each body runs its question for its kind.
namespace tazu_invstg51feststellung_4::ertraege_anhaenge {

// The fields of one kind of gain.
struct Gewinnart {
    const char* gruppe;      // path of the entry's group of these lines
    const char* ermittelt;   // the fund's declaration (in the first investor's data)
    const char* anleger;     // the investor's own declaration
    const char* auslEK;      // foreign income
    const char* auslSt;      // creditable foreign tax
    const char* abzFaehige;  // deductible foreign tax
};

extern const Gewinnart kOhneAbkommensgewinn;
extern const Gewinnart kOhneTeilfreistellungsgewinn;

// What a rule asks; "not determined" is both declarations given and 2.
enum class Frage {
    GruppeTrotzErmittlung,    // the group is given though a declaration is 1
    VeraeusserungKategorie9,  // group given, category 9, not determined, use 2
    EinkuenfteOhneSteuer,     // not determined, category 9 or 9a, subcategory 2: income and tax only partly given
    EinkuenfteFehlen,         // income absent, not determined, amounts given, category 9 or 9a, subcategory 2 or 3
    EinkuenfteUnzulaessig,    // income given, not determined, category not 9 or 9a or subcategory not 2 or 3
    SteuerFehlt,              // tax absent, not determined, category 9 or 9a, subcategory 2, income given
    AbzugsfaehigeFehlt,       // deductible tax absent, not determined, amounts given, category 9 or 9a, subcategory 2
    AbzugsfaehigeUnzulaessig  // deductible tax given, not determined, category not 9 or 9a
};

// A rule's path, message id and text.
struct Meldung {
    const char* pfad;
    const char* id;
    const char* text;
};

// One question with its rule on the treaty gain and on the partial-exemption
// gain.
struct OhneGewinnFrage {
    Frage frage;
    Meldung abkommen;
    Meldung teilfreistellung;
};

// Runs one question as the given rule on the fields of one kind of gain on
// each existing entry. It reports at the foreign income, but at the tax or
// the deductible tax where the question is about that line.
void pruefeOhneGewinn(morvelrules_48_0::MainValidatorController& ctrl, const std::vector<long>& indexes,
                      const Gewinnart& art, Frage frage, const Meldung& regel);

// Two amounts of an Anlage WAGE entry that are parts of a third one (the
// parts without the treaty gain and without the partial-exemption gain of
// the foreign income or tax): together they must equal it, and they must
// not exceed it. Each row holds the three fields and the rule of each
// question; the table stands in the source of the rules.
struct Teilsumme {
    const char* teil1;  // also the reported field
    const char* teil2;
    const char* gesamt;
    Meldung gleich;      // the parts equal the whole where all three are given
    Meldung hoechstens;  // the parts, where one is given, do not exceed the given whole
};

enum class Teilsummenregel { gleich, hoechstens };

// Runs the row's rule on the given question on each existing entry.
void pruefeTeilsumme(morvelrules_48_0::MainValidatorController& ctrl, const std::vector<long>& indexes,
                     const Teilsumme& zeile, Teilsummenregel regel);

}  // namespace tazu_invstg51feststellung_4::ertraege_anhaenge

#endif
