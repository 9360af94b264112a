#ifndef TAZU_INVSTG51FESTSTELLUNG_4_RULES_HAUPTFORMULAR_BEDINGUNGSREGEL_H
#define TAZU_INVSTG51FESTSTELLUNG_4_RULES_HAUPTFORMULAR_BEDINGUNGSREGEL_H

#include <vector>

#include "ruleruntime/core/MainValidatorController.h"
#include "ruleruntime/core/RuleFrame.h"
#include "ruleruntime/core/ValidationResultType.h"

// A rule whose chain is a sequence of tests of single fields or field
// groups against "given", "absent" and answer literals, each test read
// left to right and the chain ending at the first that fails. Each rule is
// one row; the tables stand in the sources of the rules.
namespace tazu_invstg51feststellung_4::hauptformular {

// Where the fields of a test stand: the layers of their references.
enum class Lage {
    formular,                 // a field of form InvSt 1 three layers deep, {1, 1, 1}
    formularKopf,             // a field of form InvSt 1 two layers deep, {1, 1}
    formularGruppe,           // a group of form InvSt 1, by path, {1, 1}
    anleger,                  // a field of the investor at the position, {cur, 1, 1, 1}
    anlegerAllgemein,         // a field of the investor at the position two layers deep, {cur, 1, 1}
    anlegerAllgemeinGruppe,   // a group of the investor at the position, by path, {cur, 1}
    anlegerGruppe,            // the investor at the position, by path, {cur}
    anlegerGruppeTief,        // a group of the investor at the position, by path, {cur, 1, 1}
    anlegerGruppeTiefer,      // a group of the investor at the position, by path, {cur, 1, 1, 1}
    anlegerTief,              // a field of the investor at the position one layer deeper, {cur, 1, 1, 1, 1}
    anlegerTiefer,            // a field of the investor at the position two layers deeper, {cur, 1, 1, 1, 1, 1}
    anlagenDesAnlegers,       // the field in every Anlage ATV of the investor at the position, {cur, 1..366, 1, 1}
    anlage,                   // a field of the Anlage ATV at the position, {cur, cur, 1, 1}
    anlageGruppe,             // a group of the Anlage ATV at the position, by path, {cur, cur, 1}
    zwischenausschuettungen,  // every interim distribution of form InvSt 1, by path, {1, 1, 1..25}
    wiederholung,             // a field of the repeated group of form InvSt 1 at the position, {1, 1, cur, 1}
    wiederholungGruppe,       // the repeated group of form InvSt 1 at the position, by path, {1, 1, cur}
    schluss,                  // a field of the closing part of form InvSt 1, {1, 1, 1, 1}
    schlussGruppe,            // a group of the closing part of form InvSt 1, by path, {1, 1, 1}
    alleAnlagen,              // the field in every Anlage ATV of every investor, {1..150, 1..366, 1, 1}
    alleBeteiligungen,        // every participation of a group of form InvSt 1, by path, {1, 1, 1, 1..99}
};

enum class Test {
    gegeben,       // every field is given
    fehlt,         // every field is absent
    einerGegeben,  // some field is given
    einerFehlt,    // some field is absent
    ist,           // the field is given and has one of the answers
    istNicht,      // the field is given and has another answer than the first
    teilweise,     // some fields are given, not all
    hat,           // the field, tested as given before, has one of the answers
    hatNicht,      // the field, tested as given before, has another answer than the first
    anlegerDa,     // the investor at the position exists (its Anlage FB, the group of the first field)
    keinerIst,     // no field has the first answer
    zahl,          // the field's number, tested as given before, op the first answer as a number
    veraeussert,   // shares were sold in the fiscal year: fewer sales after it (first field, "1") than
                   // Anlagen ATV of a sale (second field, "2")
    zahlen,        // the first field's number op the second's, the second standing where zweite says
    daten,         // the first field's date op the second's, the second standing where zweite says
};

struct Pruefung {
    Test test;
    Lage lage;
    std::vector<const char*> felder;
    std::vector<const char*> werte = {};
    morvelrules_48_0::Vergleichsoperator op = morvelrules_48_0::Equal;  // of zahl, zahlen and daten
    Lage zweite = Lage::formular;  // of zahlen and daten: where the second field stands
};

// The positions a rule visits.
enum class Raum {
    kopf,                     // the one position of the head of form InvSt 1
    formular,                 // the one position of form InvSt 1
    anlegerAllgemein,         // every investor, one layer less
    anleger,                  // every investor
    anlegerTief,              // every investor, with one more layer below
    anlegerTiefer,            // every investor, with two more layers below
    anlagen,                  // every Anlage ATV of every investor
    zwischenausschuettungen,  // every interim distribution of form InvSt 1
    steuergestaltungen,       // every cross-border tax arrangement of form InvSt 1
    steuerberater,            // the one position of the tax adviser's block
};

struct Bedingungsregel {
    const char* pfad;
    morvelrules_48_0::RuleKind art;
    Raum raum;
    const char* feld;  // the reported field
    const char* id;
    const char* text;
    std::vector<Pruefung> pruefungen;
};

// Runs one row as a rule.
void pruefeBedingungsregel(morvelrules_48_0::MainValidatorController& ctrl, const std::vector<long>& indexes,
                           const Bedingungsregel& zeile);

}  // namespace tazu_invstg51feststellung_4::hauptformular

#endif
