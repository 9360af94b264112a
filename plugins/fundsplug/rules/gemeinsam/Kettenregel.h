#ifndef TAZU_INVSTG51FESTSTELLUNG_4_RULES_GEMEINSAM_KETTENREGEL_H
#define TAZU_INVSTG51FESTSTELLUNG_4_RULES_GEMEINSAM_KETTENREGEL_H

#include <initializer_list>
#include <vector>

#include "ruleruntime/core/MainValidatorController.h"
#include "ruleruntime/core/RuleFrame.h"
#include "ruleruntime/core/ValidationResultType.h"

// Most rules of the fund set ask a chain of questions of the fields at one
// position: given or absent, in a list of values or not, equal to a
// literal, one amount or date against another. Such a rule is a row: its
// path, kind and positions, the hit, and its chain as data. pruefeKette
// runs a row; the rule's method calls it with its row. A rule whose
// question does not fit the vocabulary below stays a body of its own.
//
// Fields are named by their unique name or, for a group, by its absolute
// path; where each stands below the position (its layers) is looked up in
// the rule set's table of field positions (Feldlagen.cpp), "Name*" being the
// field in every repetition of its repeated layer and "Name*#k" the same
// through the rule's k-th row filter. Row filters, references, value sets
// and literals are made once per rule call, in the order written, then the
// chain is asked at each position, and stops at the first test whose
// verdict is ResultFalse. A field of one place at the position is resolved
// once there, and its presence asked once, however many tests read it; a
// test of such fields alone is asked again only where the position moved
// to other indexes on the layers its fields take from the position (a test
// of the Anlage ATV's fields once per Anlage, not at each of its entries).
// The verdicts are those of the runtime's list calls on the same fields.
//
// The positions of a space are walked once per run and kept for every
// chain rule of the run (Stellenvorrat.h). The leading steps of a chain
// that read only the presence and stored text of fields of one place are
// answered from what the run learnt of those fields at the space's
// positions, shared by every chain asking the same test; the chain then
// visits only the positions where they all hold, in the walk's order, and
// asks its further steps there. Elsewhere it fails without a report.
namespace tazu_invstg51feststellung_4::gemeinsam {

using Namen = std::initializer_list<const char*>;

// The income categories the rows test most often.
inline constexpr Namen kAuslandsKategorien = {"1",   "2",  "3",  "4",  "8",  "8a", "9",  "9a", "10",
                                              "10a", "11", "12", "13", "14", "16", "17", "18", "19"};
inline constexpr Namen kBestandsKategorien = {"8", "9", "10", "11", "12", "13", "14"};
inline constexpr Namen kAusschuettungsgleicheKategorien = {"1",  "2",   "3",  "4",  "5",  "6",  "7", "8a",
                                                           "9a", "10a", "15", "16", "17", "18", "19"};

// An amount at the position.
struct Betrag {
    enum Art : unsigned char {
        feld,                // getNumber of the one field
        zahl,                // the literal felder[0]
        saldo,               // the first field, then each further one added ("+Name"), subtracted ("-Name"),
                             // multiplied by ("*Name") or divided by (":Name"), strictly from left to right
        abgerundet,          // the saldo rounded down to cents
        hoechstensNull,      // the saldo, or 0 where it is greater (minWert of both)
        aufgerundetNegativ,  // the saldo rounded up to cents, times -1
        summe,               // ctrl.summe of the fields
        anzahl,              // ctrl.countGiven of the fields
        anzahlGleich,        // ctrl.countEqualString of text and the fields
        eigen,               // rechnung of the fields' references, for a derivation of its own
    };
    Art art = feld;
    Namen felder = {};
    morvelrules_48_0::IXORationalNumber (*rechnung)(const morvelrules_48_0::RuntimeController& ctrl,
                                                    const morvelrules_48_0::IterationState& s,
                                                    const morvelrules_48_0::ReferenceList& felder) = nullptr;
    const char* text = nullptr;  // anzahlGleich: the text counted
};

enum class Test : unsigned char {
    gegeben,       // allGiven(felder)
    fehlt,         // allAbsent(felder)
    einesGegeben,  // anyGiven(felder)
    einesFehlt,    // anyAbsent(felder)
    teilweise,     // partlyGiven(felder)
    nichtEines,    // notExactlyOneGiven(felder)
    anlegerDa,     // the investor at the position exists: elementExistsAt("FB", its index) of felder[0]
    inListe,       // isInList(felder[0], werte)
    einesInListe,  // anyInList(felder, werte)
    keinesInListe,  // noneInList(felder, werte)
    nichtInListe,  // isNotInList(felder[0], werte)
    text,          // compareStringLiteral(vergleich, getString(felder[0]), werte[0])
    // The field is given (allGiven), and then as above.
    gegebenInListe,
    gegebenNichtInListe,
    gegebenText,
    zahl,   // compareNumbers(vergleich, links, rechts)
    datum,  // compareDates(vergleich, getDate(felder[0]), getDate(felder[1])), read in that order
    doppelt,  // hasDuplicateValues(felder): two of the fields hold the same value
    oder,  // one of teile holds, asked from the first on
    und,   // every one of teile holds, asked from the first on
};

struct Schritt {
    Test test;
    Namen felder = {};
    Namen werte = {};
    std::initializer_list<Schritt> teile = {};
    int vergleich = morvelrules_48_0::Equal;
    Betrag links = {};
    Betrag rechts = {};
};

// The positions a rule visits (Positionen.h).
enum class Raum : unsigned char {
    kopf,                     // formular(frame, 2): the one position of the head of form InvSt 1
    formular,                 // formular(frame, 3): the one position of form InvSt 1
    steuerberater,            // formular(frame, 4): the one position of the tax adviser's block
    zwischenausschuettungen,  // each interim distribution of form InvSt 1
    steuergestaltungen,       // each cross-border tax arrangement of form InvSt 1
    anlegerAllgemein,         // anleger(frame, indexes, 2): each investor, for a field of its general part
    anleger,                  // anleger(frame, indexes, 3): each investor, for a field of one of its groups
    anlegerTief,              // anleger(frame, indexes, 4): the same one group deeper
    anlegerTiefer,            // anleger(frame, indexes, 5): the same two groups deeper
    eintrag,            // eintraege(frame, indexes, 1): a field of the entry
    gruppe,             // eintraege(frame, indexes, 2): a field one group below
    untergruppe,        // eintraege(frame, indexes, 3): a field two groups below
    aufteilungsZeilen,  // the rows of the breakdown
    anlagenGruppe,      // each Anlage ATV, for a field of one of its groups
    anlagenATV,         // each Anlage ATV, for a field two groups below it
    bilanzstichtage,    // each balance-sheet date of each investor
    einzelneAnhaenge,   // each attachment
    anhaengeGesamt,     // the attachments as a whole
};

// A row filter of a repeated field the chain reads: the field's name in the
// chain ends in "#k" for the rule's k-th filter (from 0).
struct Filtertest {
    Test test;  // inListe (inList), text (strIs), zahl (compareNumbers of feld and the field werte[0]
                // names, by vergleich) or gegeben (allGiven of feld and the fields werte names)
    const char* feld;
    Namen werte;
    int vergleich = morvelrules_48_0::Equal;
};
struct Zeilenfilter {
    enum Art : unsigned char {
        daten,               // a DataFilter of the tests
        negativerEndbestand  // NegativerEndbestand of the field
    };
    Art art;
    std::initializer_list<Filtertest> tests = {};
    const char* feld = nullptr;
};

// One rule: where it stands in the rule model and what it visits, what it
// reports at each position whose chain holds, and the chain.
struct Kettenregel {
    const char* pfad;                      // the rule's path, made current with its kind
    morvelrules_48_0::RuleKind art;        // error, hint or info rule
    Raum raum;                             // the positions visited
    const char* feld;                      // the hit field (and the evaluation error's)
    const char* id;                        // the message id
    const char* text;                      // the message text with its position markers
    std::initializer_list<Schritt> kette;  // asked in order; the rule reports where all hold
    bool nichtInTeilpruefung = false;      // does nothing in a partial validation
    std::initializer_list<Zeilenfilter> filter = {};
};

// Runs one row as a rule.
void pruefeKette(morvelrules_48_0::MainValidatorController& ctrl, const std::vector<long>& indexes,
                 const Kettenregel& regel);

// The reference to a field or group of the table of field positions;
// std::logic_error for a name the table lacks.
morvelrules_48_0::FieldReference feldlage(const char* name, const morvelrules_48_0::FilterPredicate* filter = nullptr);

}  // namespace tazu_invstg51feststellung_4::gemeinsam

#endif
