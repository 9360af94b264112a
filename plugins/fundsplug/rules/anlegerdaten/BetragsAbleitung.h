#ifndef TAZU_INVSTG51FESTSTELLUNG_4_RULES_ANLEGERDATEN_BETRAGSABLEITUNG_H
#define TAZU_INVSTG51FESTSTELLUNG_4_RULES_ANLEGERDATEN_BETRAGSABLEITUNG_H

#include <vector>

#include "ruleruntime/core/MainValidatorController.h"
#include "tazuixo2/ruleset/RuleCatalog.h"

// The corporate-income-tax amounts of an Anlage ATV (/FB/AT/BGrl/KStLfd)
// that follow from the income entries of one kind: the field is a share of
// the entries' amounts, 0 where the gain was not determined, required where
// such amounts exist and not allowed where none do. Each rule is one row;
// the tables stand in the sources of the rules, each body runs its row.
namespace tazu_invstg51feststellung_4::anlegerdaten {

// The income categories an entry must have for its amount to count: one
// literal compared as a text, or one or two literals as a list; none
// ({}) where every category counts.
struct Kategorien {
    const char* werte[2];
    int anzahl;     // literals in werte, 0: no test of the category
    bool alsListe;  // inList, else strIs of werte[0]
};

// One amount of the filtered entries. tiefer: the field sits one group
// below the entry's group, as VeraeusserungZufluss, AglE and Zufluss15 do.
struct Betrag {
    const char* feld;
    bool tiefer;
    Kategorien kategorien;
};

// A pair of declarations whether a gain was determined: the fund's (in
// the first investor's data) and the investor's own. A derivation asks
// that the gain was determined (one of the two says 1) or, with
// nichtErmittelt, that it was not (both say 2).
struct Erklaerung {
    const char* fonds;
    const char* anleger;
    bool nichtErmittelt = false;
};

// For the rows that read no declaration.
constexpr tazu::ixo2::TableSpan<Erklaerung> kOhneErklaerung{};

enum class Pruefung {
    Abgeleitet,  // where every pair's gain is as stated: the share of the amounts
    Null,        // where every declaration says 2: 0
    Pflicht,     // the field must be given where an amount is
    Verbot       // the field must not be given where no amount is
};

struct BetragsAbleitung {
    const char* pfad;
    Pruefung pruefung;
    const char* feld;  // the derived field, also the reported one
    const char* id;
    const char* text;
    const char* unterkategorie;  // the entries' Unterkategorie, nullptr where any counts
    const char* anlegerart;      // the entries' Anlegerart
    tazu::ixo2::TableSpan<Betrag> betraege;
    tazu::ixo2::TableSpan<Erklaerung> erklaerungen;  // Abgeleitet and Null
    const char* faktor;  // Abgeleitet: the share, rounded up to cents; nullptr for the plain sum
    // Abgeleitet: the amounts summed, where they are not those asked for
    // presence (empty: the same).
    tazu::ixo2::TableSpan<Betrag> summiert = {};
};

extern const char* const kTextFehlerhaftAbgeleitet;
extern const char* const kTextMussAngegebenWerden;
extern const char* const kTextDarfNichtAngegebenWerden;

// A rule's own path and id; an empty one where the field has no such rule.
struct Regelort {
    const char* pfad = nullptr;
    const char* id = nullptr;
};

// A derived field with its rules, which share the entries' filter and
// amounts: the derivation, the 0 where the gain was not determined, the
// required and the not allowed field, each with the standard text.
struct Betragsfeld {
    const char* feld;
    const char* unterkategorie;
    const char* anlegerart;
    tazu::ixo2::TableSpan<Betrag> betraege;
    tazu::ixo2::TableSpan<Erklaerung> erklaerungen;  // Abgeleitet and Null
    const char* faktor;                              // Abgeleitet
    Regelort abgeleitet;
    Regelort null;
    Regelort pflicht;
    Regelort verbot;
};

// Runs the field's rule of the given kind as its BetragsAbleitung row.
void pruefeBetragsfeld(morvelrules_48_0::MainValidatorController& ctrl, const std::vector<long>& indexes,
                       const Betragsfeld& feld, Pruefung pruefung);

// Runs one row as a rule (a filtered one: nothing in a partial validation).
void pruefeBetragsAbleitung(morvelrules_48_0::MainValidatorController& ctrl, const std::vector<long>& indexes,
                            const BetragsAbleitung& zeile);

}  // namespace tazu_invstg51feststellung_4::anlegerdaten

#endif
