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
// kind: every category, only the listed ones, all but the listed ones, or
// the one category named (a text comparison, not a list test).
enum class Auswahl { alle, nur, ausser, gleich };

// Where a column stands: in the income row itself or in a group one level
// below it.
enum class Ebene { zeile, gruppe };

// One column of the income rows (".../EK/Eintragung/...") with its row
// filter; a column may also ask for one subcategory, tested after the
// category.
struct Spalte {
    const char* name;
    Auswahl auswahl = Auswahl::alle;
    std::initializer_list<const char*> kategorien = {};
    Ebene ebene = Ebene::zeile;
    const char* unterkategorie = nullptr;
};

// One term of a sum: the columns summed together, and its weight.
struct Summand {
    std::initializer_list<Spalte> spalten;
    const char* faktor = nullptr;  // nullptr: the plain sum
};

// The state a derivation asks of one fund gain's switches; offen: the
// switch is not read.
enum class Gewinn { offen, ja, nein };

struct Gewinne {
    Gewinn aktien;
    Gewinn abkommen;
    Gewinn teilfreistellung;
};

// How the weighted sum is rounded to cents: up, down, or not at all.
enum class Rundung { auf, ab, keine };

// Where the field is given, the gains are as stated and some counted row
// carries a value, the field must equal the weighted sum of the terms,
// rounded to cents as the row says; a derivation without terms expects
// zero, unrounded.
// The row filters are made in the order the rules name them FP_filterCond0,
// 1, ...: one per counted column, then one per column of each term. Each
// term's rows are summed and weighted in the order the folder's rules were
// written in (Summenfolge), then the terms are added from the first on.
struct GewichteteAbleitung {
    const char* pfad;
    const char* feld;
    const char* id;
    const char* anlegerart;
    Gewinne gewinne;
    std::initializer_list<Spalte> vorhanden;
    std::initializer_list<Summand> summanden;
    Rundung rundung = Rundung::auf;
};

// The companions of a derivation: the field must be given where a row of
// the investor kind carries a value in one of the columns (pflicht), and
// must not be where none does (verbot).
struct Begleitregel {
    enum Art { pflicht, verbot };
    Art art;
    const char* pfad;
    const char* feld;
    const char* id;
    const char* anlegerart;
    std::initializer_list<Spalte> spalten;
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
