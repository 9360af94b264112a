// Fiscal-year amounts of Anlage FB under the transparency option and the
// real-estate determination.
#include "rules/gemeinsam/Regelquelle.h"
#include "rules/hauptformular/Teilbetrag.h"

namespace tazu_invstg51feststellung_4 {

using namespace hauptformular;

namespace {

// The rows of the parts and their wholes, in the order of the bodies below.
const Teilbetrag kTeilbetraege[] = {
    {"/FB/GJF/TO_P36a/Regel_200", "/FB/GJF/TO_P36a", "P3Nr40", "BetEinn", "10200",
     "Der Betrag darf nicht größer sein als der Betrag, der nach § 30 Absatz 1, 4 und 5 InvStG dem Anleger als "
     "Gläubiger im Geschäftsjahr zugerechneten inländischen Beteiligungseinnahmen nach § 6 Absatz 3 InvStG und "
     "sonstigen inländischen Einkünfte nach § 6 Absatz 5 InvStG mit Steuerabzug ($#0$. Anleger)."},
    {"/FB/GJF/TO_P36a/Regel_201", "/FB/GJF/TO_P36a", "P8b", "BetEinn", "10201",
     "Der Betrag darf nicht größer sein als der Betrag, der nach § 30 Absatz 1, 4 und 5 InvStG dem Anleger als "
     "Gläubiger im Geschäftsjahr zugerechneten inländischen Beteiligungseinnahmen nach § 6 Absatz 3 InvStG und "
     "sonstigen inländischen Einkünfte nach § 6 Absatz 5 InvStG mit Steuerabzug ($#0$. Anleger)."},
    {"/FB/GJF/TO_P36a/Regel_202", "/FB/GJF/TO_P36a", "P45Abs1S2Nr1u3", "P8b", "10202",
     "Der Betrag darf nicht größer sein als die in Zeile 21 enthaltenen Bezüge im Sinne des § 8b Absatz 1 KStG ($#0$. "
     "Anleger)."},
};

// The rows of this file's rules that test single statements, in the order of the bodies below.
// clang-format off
const Kettenregel kKettenregeln[] = {
    {"/FB/GJF/TO_P36a/Regel_90", kFehlerRegel, Raum::anleger, "BetEinn", "10090",
     "Es wurden Angaben zu den Feststellungen zu § 30 InvStG bei wirksam ausgeübter "
     "Transparenzoption vorgenommen ($#0$. Anleger). Es wurde jedoch erklärt, dass die "
     "Transparenzoption nach § 30 Absatz 1, 4 und 5 InvStG nicht ausgeübt wurde.",
     {{Test::gegeben, {"/FB/GJF/TO_P36a"}},
      {Test::gegeben, {"TO"}},
      {Test::text, {"TO"}, {"2"}}}},
    {"/FB/GJF/TO_P36a/Regel_227", kFehlerRegel, Raum::anleger, "BetEinn", "10227",
     "Die Angaben zu den Feststellungen zu § 30 InvStG bei wirksam ausgeübter Transparenzoption "
     "müssen gemeinsam angegeben werden ($#0$. Anleger).",
     {{Test::gegeben, {"/FB/GJF/TO_P36a"}},
      {Test::teilweise, {"BetEinn", "P3Nr40", "P45Abs1S2Nr1u3", "P8b"}}}},
    {"/FB/GJF/Festst_P33Abs2u4/Regel_204", kFehlerRegel, Raum::anleger, "ImmoErtraegevonZSIFanAnlegerdesDSIF", "10204",
     "Es wurde eine Angabe zu der Feststellung zu § 33 Absatz 2 Satz 3 und 4 in Verbindung mit Absatz 4 InvStG bei "
     "wirksam ausgeübter Immobilien-Transparenzoption vorgenommen ($#0$. Anleger). Jedoch wurde erklärt, dass die "
     "Immobilien-Transparenzoption nach § 33 Absatz 2 Satz 3 und Absatz 4 Satz 1 InvStG nicht ausgeübt wurde.",
     {{Test::gegeben, {"/FB/GJF/Festst_P33Abs2u4"}},
      {Test::gegeben, {"ImmoErtraegevonZSIFanAnlegerdesDSIF"}},
      {Test::oder, {}, {},
       {{Test::gegebenText, {"ImmoTO"}, {"2"}},
        {Test::fehlt, {"ImmoTO"}}}}}},
};
// clang-format on

}  // namespace

// Limits P3Nr40 by BetEinn, both under TO_P36a: with BetEinn at 1000, 1200 breaks the rule, while
// exactly 1000 is still allowed by the message. The body is tied to its row by position alone, so
// a row inserted before it shifts the index needed here and in the bodies after it.
void R_tazu_invstg51feststellung_4::mvk_Regel_200(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeTeilbetrag(ctrl, indexes, kTeilbetraege[0]);
}

// Holds P8b against the same whole as rule 200, but on its own and not as a sum with P3Nr40. With
// BetEinn at 1000, amounts of 800 and 700 break neither rule although they add up to 1500.
void R_tazu_invstg51feststellung_4::mvk_Regel_201(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeTeilbetrag(ctrl, indexes, kTeilbetraege[1]);
}

// Here P8b is the whole, while in rule 201 it is the part. An amount that passes both rules is
// therefore bounded by BetEinn too, for example 300 within 500 within 1000.
void R_tazu_invstg51feststellung_4::mvk_Regel_202(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeTeilbetrag(ctrl, indexes, kTeilbetraege[2]);
}

// Counts its index in kKettenregeln, which starts at 0 again apart from kTeilbetraege. TO has to
// be given and be "2"; a missing TO does not trigger this rule. The group as a whole is tested,
// yet the error is attached to BetEinn.
void R_tazu_invstg51feststellung_4::mvk_Regel_90(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[0]);
}

// Finds a group filled in only in part: BetEinn and P8b without the other two amounts is an error,
// all four together are not.
void R_tazu_invstg51feststellung_4::mvk_Regel_227(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[1]);
}

// Unlike TO in rule 90, a missing ImmoTO counts here like a "2". The inner alternative covers both
// cases, so the amount passes only with some other value in ImmoTO.
void R_tazu_invstg51feststellung_4::mvk_Regel_204(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[2]);
}

}  // namespace tazu_invstg51feststellung_4
