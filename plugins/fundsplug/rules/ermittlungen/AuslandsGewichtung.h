#ifndef TAZU_INVSTG51FESTSTELLUNG_4_RULES_ERMITTLUNGEN_AUSLANDSGEWICHTUNG_H
#define TAZU_INVSTG51FESTSTELLUNG_4_RULES_ERMITTLUNGEN_AUSLANDSGEWICHTUNG_H

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "rules/gemeinsam/GewichteteAbleitung.h"
#include "tazuixo2/ruleset/RuleCatalog.h"

// The deduction of foreign tax and the foreign income of an investor
// section weigh three columns of the income rows alike: the amount itself
// (AuslSt, AuslEK), its part with a treaty gain and its part with a
// partial-exemption gain. The weightings of each investor kind under each
// combination of determined and not determined fund gains are written once
// here, for any such set of columns; a rule is one of them together with
// its own path, field and id. Everything is a compile-time constant.
namespace tazu_invstg51feststellung_4::ermittlungsregeln {

struct Auslandsspalten {
    const char* betrag;
    const char* abkommensgewinn;
    const char* teilfreistellungsgewinn;
};

inline constexpr Auslandsspalten kAuslSt{"AuslSt", "AuslSt_AbkG", "AuslSt_TFG"};
inline constexpr Auslandsspalten kAuslEK{"AuslEK", "AuslEK_AbkG", "AuslEK_TFG"};

// The categories with a treaty or partial-exemption gain; the categories
// outside the investment-fund shares; every category but 9 and 9a.
inline constexpr std::initializer_list<const char*> kGewinnkategorien = {"9", "9a"};
inline constexpr std::initializer_list<const char*> kOhneFondsanteile = {"1", "2", "3", "4", "8", "8a", "10", "10a"};
inline constexpr std::initializer_list<const char*> kAlleKategorien = {"1",  "2",  "3",  "4",  "8",  "8a", "10", "10a",
                                                                       "11", "12", "13", "14", "16", "17", "18", "19"};

template <const Auslandsspalten& S>
struct Auslandsgewichtung {
    using Spalte = gemeinsam::Spalte;
    using Summand = gemeinsam::Summand;
    using Ableitung = gemeinsam::GewichteteAbleitung;
    using A = gemeinsam::Auswahl;
    using G = gemeinsam::Gewinn;

    static constexpr Spalte betrag{S.betrag};
    static constexpr Spalte betragOhneGewinne{S.betrag, A::ausser, kGewinnkategorien};
    static constexpr Spalte abkommen{S.abkommensgewinn, A::nur, kGewinnkategorien};
    static constexpr Spalte teilfreistellung{S.teilfreistellungsgewinn, A::nur, kGewinnkategorien};

    // The columns counted for presence, by which of the two gains is not
    // determined.
    static constexpr std::initializer_list<Spalte> beideErmittelt = {betrag};
    static constexpr std::initializer_list<Spalte> ohneAbkommen = {betrag, abkommen};
    static constexpr std::initializer_list<Spalte> ohneTeilfreistellung = {betrag, teilfreistellung};
    static constexpr std::initializer_list<Spalte> ohneBeide = {betragOhneGewinne, abkommen, teilfreistellung};

    static constexpr Summand abkommensteil{{abkommen}};
    static constexpr Summand teilfreistellungsteil{{teilfreistellung}};
    static constexpr Summand ohneFondsanteile{{{S.betrag, A::nur, kOhneFondsanteile}}};
    static constexpr Summand alleKategorien{{{S.betrag, A::nur, kAlleKategorien}}};

    // Corporations (investor kind 1): the shares' income is left out where
    // the shares gain is determined.
    static constexpr Summand kstEinfach{{{S.betrag, A::nur, {"1", "2", "4", "8", "8a"}}}};
    static constexpr Summand kstEinfachMitFonds{
        {{S.betrag, A::nur, {"1", "2", "4", "8", "8a", "11", "12", "13", "14", "16", "17", "18", "19"}}}};
    static constexpr Summand kstAktienUndAuslImmofonds{{{S.betrag, A::nur, {"11", "14", "16", "19"}}}, "0.2"};
    static constexpr Summand kstMischfonds{{{S.betrag, A::nur, {"12", "17"}}}, "0.6"};
    static constexpr Summand kstImmofonds{{{S.betrag, A::nur, {"13", "18"}}}, "0.4"};

    // clang-format off
    static constexpr Ableitung koerperschaften[] = {
        {nullptr, nullptr, nullptr, "1", {G::ja, G::ja, G::ja}, beideErmittelt,
         {kstEinfach, kstAktienUndAuslImmofonds, kstMischfonds, kstImmofonds}},
        {nullptr, nullptr, nullptr, "1", {G::nein, G::ja, G::ja}, beideErmittelt,
         {ohneFondsanteile, kstAktienUndAuslImmofonds, kstMischfonds, kstImmofonds}},
        {nullptr, nullptr, nullptr, "1", {G::ja, G::nein, G::ja}, ohneAbkommen,
         {kstEinfach, abkommensteil, kstAktienUndAuslImmofonds, kstMischfonds, kstImmofonds}},
        {nullptr, nullptr, nullptr, "1", {G::ja, G::ja, G::nein}, ohneTeilfreistellung,
         {kstEinfachMitFonds, teilfreistellungsteil}},
        {nullptr, nullptr, nullptr, "1", {G::nein, G::nein, G::ja}, ohneAbkommen,
         {ohneFondsanteile, abkommensteil, kstAktienUndAuslImmofonds, kstMischfonds, kstImmofonds}},
        {nullptr, nullptr, nullptr, "1", {G::nein, G::ja, G::nein}, ohneTeilfreistellung,
         {alleKategorien, teilfreistellungsteil}},
        {nullptr, nullptr, nullptr, "1", {G::ja, G::nein, G::nein}, ohneBeide,
         {kstEinfachMitFonds, abkommensteil, teilfreistellungsteil}},
        {nullptr, nullptr, nullptr, "1", {G::nein, G::nein, G::nein}, ohneBeide,
         {alleKategorien, abkommensteil, teilfreistellungsteil}},
    };
    // clang-format on

    // Natural persons with business assets (investor kind 2): the shares'
    // income counts at 60 per cent where the shares gain is determined.
    static constexpr Summand bvEinfach{{{S.betrag, A::nur, {"1", "4", "8", "8a"}}}};
    static constexpr Summand bvEinfachMitFonds{
        {{S.betrag, A::nur, {"1", "4", "8", "8a", "11", "12", "13", "14", "16", "17", "18", "19"}}}};
    static constexpr Summand bvAktien{{{S.betrag, A::nur, {"2", "3", "10", "10a"}}}, "0.6"};
    static constexpr Summand bvAktienUndImmofonds{{{S.betrag, A::nur, {"11", "13", "16", "18"}}}, "0.4"};
    static constexpr Summand bvMischfonds{{{S.betrag, A::nur, {"12", "17"}}}, "0.7"};
    static constexpr Summand bvAuslImmofonds{{{S.betrag, A::nur, {"14", "19"}}}, "0.2"};

    // clang-format off
    static constexpr Ableitung betriebsvermoegen[] = {
        {nullptr, nullptr, nullptr, "2", {G::ja, G::ja, G::ja}, beideErmittelt,
         {bvEinfach, bvAktien, bvAktienUndImmofonds, bvMischfonds, bvAuslImmofonds}},
        {nullptr, nullptr, nullptr, "2", {G::nein, G::ja, G::ja}, beideErmittelt,
         {ohneFondsanteile, bvAktienUndImmofonds, bvMischfonds, bvAuslImmofonds}},
        {nullptr, nullptr, nullptr, "2", {G::ja, G::nein, G::ja}, ohneAbkommen,
         {bvEinfach, abkommensteil, bvAktien, bvAktienUndImmofonds, bvMischfonds, bvAuslImmofonds}},
        {nullptr, nullptr, nullptr, "2", {G::ja, G::ja, G::nein}, ohneTeilfreistellung,
         {bvEinfachMitFonds, teilfreistellungsteil, bvAktien}},
        {nullptr, nullptr, nullptr, "2", {G::nein, G::nein, G::ja}, ohneAbkommen,
         {ohneFondsanteile, bvAktienUndImmofonds, bvMischfonds, bvAuslImmofonds, abkommensteil}},
        {nullptr, nullptr, nullptr, "2", {G::nein, G::ja, G::nein}, ohneTeilfreistellung,
         {alleKategorien, teilfreistellungsteil}},
        {nullptr, nullptr, nullptr, "2", {G::ja, G::nein, G::nein}, ohneBeide,
         {bvEinfachMitFonds, abkommensteil, teilfreistellungsteil, bvAktien}},
        {nullptr, nullptr, nullptr, "2", {G::nein, G::nein, G::nein}, ohneBeide,
         {alleKategorien, abkommensteil, teilfreistellungsteil}},
    };
    // clang-format on

    // Natural persons with private assets (investor kind 3): the shares gain
    // is not asked.
    static constexpr Summand pvAktienfonds{{{S.betrag, A::nur, {"11", "16"}}}, "0.7"};
    static constexpr Summand pvMischfonds{{{S.betrag, A::nur, {"12", "17"}}}, "0.85"};
    static constexpr Summand pvImmofonds{{{S.betrag, A::nur, {"13", "18"}}}, "0.4"};
    static constexpr Summand pvAuslImmofonds{{{S.betrag, A::nur, {"14", "19"}}}, "0.2"};

    // clang-format off
    static constexpr Ableitung privatvermoegen[] = {
        {nullptr, nullptr, nullptr, "3", {G::offen, G::ja, G::ja}, beideErmittelt,
         {ohneFondsanteile, pvAktienfonds, pvMischfonds, pvImmofonds, pvAuslImmofonds}},
        {nullptr, nullptr, nullptr, "3", {G::offen, G::nein, G::ja}, ohneAbkommen,
         {ohneFondsanteile, abkommensteil, pvAktienfonds, pvMischfonds, pvImmofonds, pvAuslImmofonds}},
        {nullptr, nullptr, nullptr, "3", {G::offen, G::ja, G::nein}, ohneTeilfreistellung,
         {alleKategorien, teilfreistellungsteil}},
        {nullptr, nullptr, nullptr, "3", {G::offen, G::nein, G::nein}, ohneBeide,
         {alleKategorien, abkommensteil, teilfreistellungsteil}},
    };
    // clang-format on
};

// A rule's own path and id.
struct Auslandsregel {
    const char* pfad;
    const char* id;
};

// The rules of one field: a derivation per weighting, in their order, and
// the two companions that demand the field where a row of the kind
// carries the amount and forbid it where none does.
struct Auslandsfeld {
    const char* feld;
    tazu::ixo2::TableSpan<gemeinsam::GewichteteAbleitung> gewichtungen;
    tazu::ixo2::TableSpan<Auslandsregel> ableitungen;  // one per weighting
    std::initializer_list<gemeinsam::Spalte> begleitspalten;
    Auslandsregel pflicht;
    Auslandsregel verbot;
};

// The k-th derivation of the field.
void pruefeAbleitung(morvelrules_48_0::MainValidatorController& ctrl, const std::vector<long>& indexes,
                     const Auslandsfeld& feld, std::size_t k);
// The companion that demands (pflicht) or forbids the field.
void pruefeBegleitung(morvelrules_48_0::MainValidatorController& ctrl, const std::vector<long>& indexes,
                      const Auslandsfeld& feld, gemeinsam::Begleitregel::Art art);

}  // namespace tazu_invstg51feststellung_4::ermittlungsregeln

#endif
