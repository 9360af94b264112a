#ifndef TAZU_INVSTG51FESTSTELLUNG_4_RULES_ERMITTLUNGEN_ZEILENABLEITUNG_H
#define TAZU_INVSTG51FESTSTELLUNG_4_RULES_ERMITTLUNGEN_ZEILENABLEITUNG_H

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "ruleruntime/core/MainValidatorController.h"

// The determinations of an annex ATV that follow from the income rows of
// one investor kind picked by a row filter of their own (categories,
// subcategory, in the order each rule tests them): the derivation from
// weighted sums of the rows' amounts and its companions, each rule one
// Zeilenableitung. The rows are static data; the function builds the
// filters and references on the caller's controller, once per run for each
// rule that builds the same.
namespace tazu_invstg51feststellung_4::ermittlungsregeln {

// One test of a row filter on the income row under test.
struct Zeilentest {
    enum Art {
        kategorieIn,        // Ertragskategorie in the list
        kategorieNichtIn,   // Ertragskategorie not in the list
        kategorieIst,       // Ertragskategorie equals the one literal (a text comparison)
        unterkategorieIst,  // Unterkategorie equals the one literal
        anlegerart          // Anlegerart equals the rule's investor kind
    };
    Art art;
    std::initializer_list<const char*> werte = {};
};

using Zeilenfilter = std::initializer_list<Zeilentest>;

// Where an amount stands: in the income row's own group or one level
// below it (VeraeusserungZufluss, AglE).
enum class Tiefe { zeile, gruppe };

// One amount of the income rows (at most 180) that pass the filter.
struct Zeilenbetrag {
    const char* name;
    Tiefe tiefe;
    Zeilenfilter filter;
};

using Zeilenbetraege = std::initializer_list<Zeilenbetrag>;

// One term of the derivation: the amounts summed together and the weight;
// nullptr for the plain sum.
struct Zeilensumme {
    Zeilenbetraege betraege;
    const char* faktor = nullptr;
};

// The shares gain's switches the derivation asks for.
enum class Aktienschalter { keiner, ermittelt, nichtErmittelt };

// How the weighted total is rounded to cents.
enum class Rundung { keine, ab, auf };

struct Zeilenableitung {
    enum Art { ableitung, pflicht, verbot };
    Art art;
    const char* pfad;
    const char* feld;  // the determined field, also the reported one
    const char* id;
    const char* anlegerart;
    Zeilenbetraege vorhanden;  // the amounts whose presence the rule asks
    // ableitung only: the switch, the terms and the rounding.
    Aktienschalter schalter = Aktienschalter::keiner;
    std::initializer_list<Zeilensumme> summen = {};
    Rundung rundung = Rundung::keine;
};

// A rule's own path and id.
struct Regelort {
    const char* pfad;
    const char* id;
};

// One derivation of a field: its switch, terms and rounding.
struct Zeilenformel {
    Regelort ort;
    Aktienschalter schalter;
    std::initializer_list<Zeilensumme> summen;
    Rundung rundung = Rundung::keine;
};

// A determined field of a section with its rules: the derivations and the
// two companions, all asking for the same amounts of the same investor kind.
struct Zeilenfeld {
    const char* feld;
    const char* anlegerart;
    Zeilenbetraege vorhanden;
    std::initializer_list<Zeilenformel> ableitungen;
    Regelort pflicht;
    Regelort verbot;
};

// The field's k-th derivation, and its companion of the kind given
// (pflicht or verbot), each as a Zeilenableitung.
void pruefeAbleitung(morvelrules_48_0::MainValidatorController& ctrl, const std::vector<long>& indexes,
                     const Zeilenfeld& feld, std::size_t k);
void pruefeBegleitung(morvelrules_48_0::MainValidatorController& ctrl, const std::vector<long>& indexes,
                      const Zeilenfeld& feld, Zeilenableitung::Art art);

// Runs one row as a rule (a filtered one: nothing in a partial
// validation). The filters are made in the order FP_filterCond0, 1, ...:
// one per amount asked for presence, then one per amount of each term.
// The terms are worked out from the last to the first and added from the
// first on.
void pruefe(morvelrules_48_0::MainValidatorController& ctrl, const std::vector<long>& indexes,
            const Zeilenableitung& regel);

}  // namespace tazu_invstg51feststellung_4::ermittlungsregeln

#endif
