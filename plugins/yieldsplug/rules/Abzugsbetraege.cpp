// The totals of the deductions to be paid: given when a line they sum is
// given, equal to the sum of those lines, and distributed over the Länder;
// the total of the distribution equal to its single amounts and to the
// capital-gains tax total.
#include "rules/Abschnitte.h"
#include "rules/EinzelRegel.h"
#include "rules/R_tazu_kapestinvstg_jahresvers_2024.h"

namespace tazu_kapestinvstg_jahresvers_2024 {

using namespace morvelrules_48_0;
using R = R_tazu_kapestinvstg_jahresvers_2024;

namespace {

// The 16 lines of one tax (kSteuer or kZuschlag) that its total sums.
ReferenceList einzelbetraege(const EinzelRegel& r, const char* teil) {
    // Five sections with three lines each, plus the one line without a suffix, make the 16. For
    // kSteuer the list begins with P50Abs1S2Nr1St_0 and ends with P50Abs1S2Nr2St.
    ReferenceList liste;
    for (const Abschnitt* a : kAbschnitteSummenfolge) {
        for (int z = 0; z < kZeilen; ++z) liste.push_back(r.feld(betrag(z, teil, *a)));
    }
    liste.push_back(r.feld(std::string("P50Abs1S2Nr2") + teil));
    return liste;
}

// The single amounts of the distribution in the order the sum rules list
// them.
ReferenceList zerlegungseinzelwerte(const EinzelRegel& r) {
    // ZSum is left out on purpose: the rules set it against the sum of these 17 fields, and it
    // would otherwise count towards itself.
    return r.felder({"ZBB", "ZBE", "ZHB", "ZBW", "ZBY", "ZHH", "ZHE", "ZMV", "ZND", "ZNW", "ZoZ", "ZRP", "ZST", "ZSH",
                     "ZSL", "ZSN", "ZTH"});
}

// The condition describes the violation, not the valid state: at least one line is given and the
// total is absent. With no line given, nothing is demanded.
void summeGefordert(MainValidatorController& ctrl, const IMetaDataValidierung& meta, const char* regelPfad,
                    const char* id, const char* summe, const char* teil, const char* text) {
    EinzelRegel r(ctrl, meta, regelPfad, kFehlerRegel, summe);
    const ReferenceList zeilen = einzelbetraege(r, teil);
    const ReferenceList summeListe = r.felder({summe});
    r.melde(id, text, [&](const IterationState& s) {
        return holds(ctrl.anyGiven(s, zeilen)) && holds(ctrl.allAbsent(s, summeListe));
    });
}

// Compares only when the total and at least one line are given. Lines of 100 and 50 with a total
// of 140 are reported, with 150 they are not. A missing total is the business of summeGefordert,
// so one omission does not raise both messages.
void summeRichtig(MainValidatorController& ctrl, const IMetaDataValidierung& meta, const char* regelPfad,
                  const char* id, const char* summe, const char* teil, const char* text) {
    EinzelRegel r(ctrl, meta, regelPfad, kFehlerRegel, summe);
    const ReferenceList zeilen = einzelbetraege(r, teil);
    // The total is needed in two forms: as a single reference for reading its number and as a list
    // for the test whether it is given.
    const FieldReference summeFeld = r.feld(summe);
    const ReferenceList summeListe{summeFeld};
    r.melde(id, text, [&](const IterationState& s) {
        return holds(ctrl.allGiven(s, summeListe)) && holds(ctrl.anyGiven(s, zeilen)) &&
               holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, summeFeld), ctrl.summe(s, zeilen)));
    });
}

}  // namespace

// If, say, P50Abs1S2Nr1St_3 is the only tax line given and AbzugsbetragSt is absent, this rule
// reports.
void R::mvk_Abzugsbetrag_St_BedPflichtfeld(MainValidatorController& ctrl, const Indizes&) const {
    summeGefordert(ctrl, validierung(),
                   "/KapEStInvStG/KapEStAnm/AbzufuehrendeAbzugsbetraege/Abzugsbetrag_St_BedPflichtfeld", "160085458",
                   "AbzugsbetragSt", kSteuer,
                   "Bitte machen Sie Angaben zur Summe der insgesamt abzuführenden Abzugsbeträge "
                   "(Kapitalertragsteuer).");
}

// Looks at the surcharge lines alone, so tax lines without a surcharge do not demand this total.
void R::mvk_Abzugsbetrag_Sz_BedPflichtfeld(MainValidatorController& ctrl, const Indizes&) const {
    summeGefordert(ctrl, validierung(),
                   "/KapEStInvStG/KapEStAnm/AbzufuehrendeAbzugsbetraege/Abzugsbetrag_Sz_BedPflichtfeld", "160085459",
                   "AbzugsbetragSz", kZuschlag,
                   "Bitte machen Sie Angaben zur Summe der insgesamt abzuführenden Abzugsbeträge "
                   "(Solidaritätszuschlag).");
}

// Uses the same lines and the same field as the mandatory rule for the tax. The two conditions
// exclude each other, since one needs the total absent and the other needs it given.
void R::mvk_Summenpruefung_Abzugsbetraege_St(MainValidatorController& ctrl, const Indizes&) const {
    summeRichtig(ctrl, validierung(),
                 "/KapEStInvStG/KapEStAnm/AbzufuehrendeAbzugsbetraege/Summenpruefung_Abzugsbetraege_St", "160085450",
                 "AbzugsbetragSt", kSteuer,
                 "Die Summe der insgesamt abzuführenden Abzugsbeträge (Kapitalertragsteuer) muss der Summe der "
                 "Einzelbeträge entsprechen.");
}

// kZuschlag selects the surcharge lines and must match the total AbzugsbetragSz; mixing the parts
// would compare the surcharge with tax amounts.
void R::mvk_Summenpruefung_Abzugsbetraege_Sz(MainValidatorController& ctrl, const Indizes&) const {
    summeRichtig(ctrl, validierung(),
                 "/KapEStInvStG/KapEStAnm/AbzufuehrendeAbzugsbetraege/Summenpruefung_Abzugsbetraege_Sz", "160085451",
                 "AbzugsbetragSz", kZuschlag,
                 "Die Summe der insgesamt abzuführenden Abzugsbeträge (Solidaritätszuschlag) muss der Summe der "
                 "Einzelbeträge entsprechen.");
}

void R::mvk_Abzugsbetrag_und_Zerlegung(MainValidatorController& ctrl, const Indizes&) const {
    EinzelRegel r(ctrl, validierung(), "/KapEStInvStG/KapEStAnm/AbzufuehrendeAbzugsbetraege/Abzugsbetrag_und_Zerlegung",
                  kFehlerRegel, "AbzugsbetragSt");
    const ReferenceList summe = r.felder({"AbzugsbetragSt"});
    // Unlike zerlegungseinzelwerte, this list includes ZSum, so any one of the 18 fields is enough
    // to satisfy the rule. A ZSum given without single amounts is reported by
    // mvk_ZSum_FalscherWert_Erg1 instead.
    const ReferenceList zerlegung = r.felder({"ZBW", "ZBY", "ZBE", "ZBB", "ZHB", "ZHH", "ZHE", "ZMV", "ZND", "ZNW",
                                              "ZRP", "ZSL", "ZSN", "ZST", "ZSH", "ZTH", "ZoZ", "ZSum"});
    r.melde(
        "160085452",
        "Wenn eine Angabe bei den insgesamt abzuführenden Abzugsbeträgen (Kapitalertragsteuer) gemacht wurde, so "
        "sind auch Angaben zur Zerlegung notwendig.",
        [&](const IterationState& s) { return holds(ctrl.allGiven(s, summe)) && holds(ctrl.allAbsent(s, zerlegung)); });
}

// The condition mirrors that of mvk_ZSum_FalscherWert_Erg1: here single amounts are given without
// their total, there the total without single amounts.
void R::mvk_ZSum_BedingtesPflichtfeld(MainValidatorController& ctrl, const Indizes&) const {
    EinzelRegel r(ctrl, validierung(), "/KapEStInvStG/Zerlegungsdaten/Sum/ZSum_BedingtesPflichtfeld", kFehlerRegel,
                  "ZSum");
    const ReferenceList einzeln = zerlegungseinzelwerte(r);
    const ReferenceList summe = r.felder({"ZSum"});
    r.melde(
        "160085456", "Bitte machen Sie Angaben zur Summe der Zerlegungsbeträge nach § 8 ZerlG.",
        [&](const IterationState& s) { return holds(ctrl.anyGiven(s, einzeln)) && holds(ctrl.allAbsent(s, summe)); });
}

// Needs both sides given, so the two one-sided cases stay with the neighbouring rules. With ZBY 60
// and ZBE 40 as the only amounts, a ZSum of 90 is reported and one of 100 is not.
void R::mvk_ZSum_FalscherWert(MainValidatorController& ctrl, const Indizes&) const {
    EinzelRegel r(ctrl, validierung(), "/KapEStInvStG/Zerlegungsdaten/Sum/ZSum_FalscherWert", kFehlerRegel, "ZSum");
    const ReferenceList einzeln = zerlegungseinzelwerte(r);
    const FieldReference summe = r.feld("ZSum");
    const ReferenceList summeListe{summe};
    r.melde("160085454", "Die Summe der Zerlegungsbeträge nach § 8 ZerlG entspricht nicht der Summe der Einzelwerte.",
            [&](const IterationState& s) {
                return holds(ctrl.allGiven(s, summeListe)) && holds(ctrl.anyGiven(s, einzeln)) &&
                       holds(ctrl.compareNumbers(NotEqual, ctrl.getNumber(s, summe), ctrl.summe(s, einzeln)));
            });
}

// Covers the case that mvk_ZSum_FalscherWert passes over: without single amounts there is no sum
// to compare, so the total itself is reported.
void R::mvk_ZSum_FalscherWert_Erg1(MainValidatorController& ctrl, const Indizes&) const {
    EinzelRegel r(ctrl, validierung(), "/KapEStInvStG/Zerlegungsdaten/Sum/ZSum_FalscherWert_Erg1", kFehlerRegel,
                  "ZSum");
    const ReferenceList einzeln = zerlegungseinzelwerte(r);
    const ReferenceList summe = r.felder({"ZSum"});
    r.melde(
        "160085455", "Die Gesamtsumme wurde angegeben, obwohl keine Einzelwerte zur Zerlegung angegeben wurden.",
        [&](const IterationState& s) { return holds(ctrl.allGiven(s, summe)) && holds(ctrl.allAbsent(s, einzeln)); });
}

// Links the two halves of the form: the total of the distribution is set against the tax total,
// not the surcharge total. It stays silent when either is absent. The comparison is DiffersBy1,
// not the NotEqual of the sum rules, so the two kinds of check are not interchangeable.
void R::mvk_ZSum_ungleichAbzugsbetrag(MainValidatorController& ctrl, const Indizes&) const {
    EinzelRegel r(ctrl, validierung(), "/KapEStInvStG/Zerlegungsdaten/Sum/ZSum_ungleichAbzugsbetrag", kFehlerRegel,
                  "ZSum");
    const FieldReference summe = r.feld("ZSum");
    const FieldReference abzug = r.feld("AbzugsbetragSt");
    const ReferenceList summeListe{summe};
    const ReferenceList abzugListe{abzug};
    r.melde("160085457",
            "Die Summe der Zerlegungsbeträge muss dem insgesamt abzuführenden Abzugsbetrag (Kapitalertragsteuer) "
            "entsprechen.",
            [&](const IterationState& s) {
                return holds(ctrl.allGiven(s, summeListe)) && holds(ctrl.allGiven(s, abzugListe)) &&
                       holds(ctrl.compareNumbers(DiffersBy1, ctrl.getNumber(s, summe), ctrl.getNumber(s, abzug)));
            });
}

namespace {

// Each entry names the same field that its rule method passes to EinzelRegel, so a change to one
// has to be made in the other. The rule names stand here without the mvk_ prefix of the methods.
const tazu::ixo2::RuleBinding kBindungen[] = {
    TAZU_BIND_RULE(R, Abzugsbetrag_St_BedPflichtfeld, "AbzugsbetragSt"),
    TAZU_BIND_RULE(R, Abzugsbetrag_Sz_BedPflichtfeld, "AbzugsbetragSz"),
    TAZU_BIND_RULE(R, Summenpruefung_Abzugsbetraege_St, "AbzugsbetragSt"),
    TAZU_BIND_RULE(R, Summenpruefung_Abzugsbetraege_Sz, "AbzugsbetragSz"),
    TAZU_BIND_RULE(R, Abzugsbetrag_und_Zerlegung, "AbzugsbetragSt"),
    TAZU_BIND_RULE(R, ZSum_BedingtesPflichtfeld, "ZSum"),
    TAZU_BIND_RULE(R, ZSum_FalscherWert, "ZSum"),
    TAZU_BIND_RULE(R, ZSum_FalscherWert_Erg1, "ZSum"),
    TAZU_BIND_RULE(R, ZSum_ungleichAbzugsbetrag, "ZSum"),
};

}  // namespace

// kBindungen has static storage, so the result can refer to the table after this call returns.
tazu::ixo2::TableSpan<tazu::ixo2::RuleBinding> bindungenAbzugsbetraege() {
    return kBindungen;
}

}  // namespace tazu_kapestinvstg_jahresvers_2024
