#ifndef TAZU_INVSTG51FESTSTELLUNG_4_GEMEINSAM_GEWICHTETEABLEITUNG_H
#define TAZU_INVSTG51FESTSTELLUNG_4_GEMEINSAM_GEWICHTETEABLEITUNG_H

#include <initializer_list>
#include <vector>

#include "ruleruntime/core/MainValidatorController.h"

// The fields of an annex ATV, in the determinations and in the tax bases,
// that sum one investor kind's income rows weighted by category, as rows:
// each rule of such a family is one GewichteteAbleitung or Begleitregel, a
// constant of its source file, and its method runs the row. The rows are
// static data; the functions build every filter and reference per call on
// the caller's controller.
namespace tazu_invstg51feststellung_4::gemeinsam {

// The categories a column counts within the rows of the rule's investor
// kind: every category, only the listed ones, or all but the listed ones.
enum class Auswahl { alle, nur, ausser };

// One column of the income rows (".../EK/Eintragung/Erg_Ang/<name>") with
// its row filter, and in a sum its weight.
struct Spalte {
    const char* name;
    Auswahl auswahl = Auswahl::alle;
    std::initializer_list<const char*> kategorien = {};
    const char* faktor = nullptr;  // the term's weight; nullptr: the plain sum
};

// The state a derivation asks of one fund gain's switches; offen: the
// switch is not read.
enum class Gewinn { offen, ja, nein };

struct Gewinne {
    Gewinn aktien;
    Gewinn abkommen;
    Gewinn teilfreistellung;
};

// Where the field is given, the gains are as stated and some counted row
// carries a value, the field must equal the weighted sum of the terms,
// rounded up to cents. The row filters are made in the order the rules
// name them FP_filterCond0, 1, ...: one per counted column, then one per
// term. Each term's rows are summed and weighted in the order the folder's
// rules were written in (Summenfolge), then the terms are added from the
// first on.
struct GewichteteAbleitung {
    const char* pfad;
    const char* feld;
    const char* id;
    const char* anlegerart;
    Gewinne gewinne;
    std::initializer_list<Spalte> vorhanden;
    std::initializer_list<Spalte> summanden;
};

// The companions of a derivation: the field must be given where a row of
// the investor kind carries a value in the column (pflicht), and must not
// be where none does (verbot). The one row filter is FP_filterCond0.
struct Begleitregel {
    enum Art { pflicht, verbot };
    Art art;
    const char* pfad;
    const char* feld;
    const char* id;
    const char* anlegerart;
    const char* spalte;
};

// Which term's sum a derivation works out first: the determinations
// begin with the last, the tax bases with the first.
enum class Summenfolge { letzteZuerst, ersteZuerst };

void pruefe(morvelrules_48_0::MainValidatorController& ctrl, const std::vector<long>& indexes,
            const GewichteteAbleitung& regel, Summenfolge folge);
void pruefe(morvelrules_48_0::MainValidatorController& ctrl, const std::vector<long>& indexes,
            const Begleitregel& regel);

}  // namespace tazu_invstg51feststellung_4::gemeinsam

#endif
