// The run lists of a full validation: per rule kind one global list run
// once with {0}, and one list run for the single KapEStInvStG element with
// {1}; each in running order. The two mandatory-field rules run before
// every full validation.
#include "meta/Meta_tazu_kapestinvstg_jahresvers_2024.h"
#include "rules/R_tazu_kapestinvstg_jahresvers_2024.h"

namespace tazu_kapestinvstg_jahresvers_2024 {

using tazu::ixo2::ElementLoop;
using tazu::ixo2::RuleBinding;
using tazu::ixo2::TableSpan;

namespace {

// The entries are plain strings that carry the mvk_ prefix of the methods, while the binding rows
// name the rules without it. The compiler does not match them up, so renaming a rule means
// changing its method, its binding row and its entry here.
const char* const kFehlerGlobal[] = {
    "mvk_Kapertrag_P36a_nichtgemeinsam",
    "mvk_Gesellschaft_Name_Pflichtfeld",
    "mvk_ISIN_Pflichtfeld",
    "mvk_Vertreter_Name_Pflichtfeld",
};

// Grouped by section: the final distribution, the two interim distributions, the retention, the
// sale, then the deductions and payments. The two interim blocks hold the same sixteen checks in
// the same order, so each rule has its twin sixteen entries further on. Their numbering is not
// uniform: most pairs end in _0 and _1, the BMGnachAbUngleichNull pair in _1 and _2, and
// FelderGemeinsamAngeben uses 4 to 6 and 16 to 18. Keep both blocks in step when adding or moving
// a check.
const char* const kFehlerKapEStInvStG[] = {
    "mvk_Kapertrag_keine_Leermeldung",
    "mvk_KapertragmitAnmZtr",
    "mvk_KapertragohneKjundMon",
    "mvk_Monatsmeldung_nichtInZukunft",
    "mvk_P36aErlaubteFelder",
    "mvk_P36afehlendeFelder",
    "mvk_Zahlung36aAbs4_ohne_AnmZahl36a",
    "mvk_StNrVorh_BedingtesPflichtfeldInvers",
    "mvk_Steuernummern_ungleich",
    "mvk_WID_BuStNr_Nicht_Gemeinsam",
    "mvk_AnmKJ_falscheModulversion",
    "mvk_AusschuettungGleichAnmeldung_1",
    "mvk_AusschuettungsBeschlDat_Frist",
    "mvk_AusschuettungsDat_Vor_Geschaeftsjahr",
    "mvk_Geschaeftsjahr_aktuellesMaxJahr_0",
    "mvk_AusBeschlNachAusschuettung_1",
    "mvk_BedingtePflichtfelder_Schlussausschuettung",
    "mvk_FehlendeBetraege_Schlussausschuettung",
    "mvk_FalscheBerechnung_P50Abs1S2Nr1Sz_Schlussausschuettung",
    "mvk_FelderGemeinsamAngeben_1",
    "mvk_BMGnachAbUngleichNull_Schlussausschuettung",
    "mvk_KapESt_groesser15Proz_BMGnachAb_Schlussausschuettung",
    "mvk_FalscheBerechnung_P50Abs1S2Nr1iVmP33Abs1bis3undP6Abs4Sz_Schlussausschuettung",
    "mvk_FelderGemeinsamAngeben_2",
    "mvk_FalscheBerechnung_P50Abs1S2Nr1iVmP33Abs4undP6Abs5Sz_Schlussausschuettung",
    "mvk_FelderGemeinsamAngeben_3",
    "mvk_AusschuettungGleichAnmeldung_2_0",
    "mvk_ZwischenAusschuettungsDatum_Pflicht_0",
    "mvk_ZwischenAusschuettungZeitraumEnde_groesser_AusschuettungsDat_0",
    "mvk_Zwischenausschuettung_Zeitraum_0",
    "mvk_AusschuettungsDat_falscheModulversion_0",
    "mvk_AusBeschlNachAusschuettung_2_0",
    "mvk_BedingtePflichtfelder_Zwischenausschuettung_0",
    "mvk_FehlendeBetraege_Zwischenausschuettung_0",
    "mvk_FalscheBerechnung_P50Abs1S2Nr1Sz_Zwischenausschuettung_0",
    "mvk_FelderGemeinsamAngeben_4",
    "mvk_BMGnachAbUngleichNull_Zwischenausschuettung_1",
    "mvk_KapESt_groesser15Proz_BMGnachAb_Zwischenausschuettung_1_0",
    "mvk_FalscheBerechnung_P50Abs1S2Nr1iVmP33Abs1bis3undP6Abs4Sz_Zwischenausschuettung_0",
    "mvk_FelderGemeinsamAngeben_5",
    "mvk_FalscheBerechnung_P50Abs1S2Nr1iVmP33Abs4undP6Abs5Sz_Zwischenausschuettung_0",
    "mvk_FelderGemeinsamAngeben_6",
    "mvk_AusschuettungGleichAnmeldung_2_1",
    "mvk_ZwischenAusschuettungsDatum_Pflicht_1",
    "mvk_ZwischenAusschuettungZeitraumEnde_groesser_AusschuettungsDat_1",
    "mvk_Zwischenausschuettung_Zeitraum_1",
    "mvk_AusschuettungsDat_falscheModulversion_1",
    "mvk_AusBeschlNachAusschuettung_2_1",
    "mvk_BedingtePflichtfelder_Zwischenausschuettung_1",
    "mvk_FehlendeBetraege_Zwischenausschuettung_1",
    "mvk_FalscheBerechnung_P50Abs1S2Nr1Sz_Zwischenausschuettung_1",
    "mvk_FelderGemeinsamAngeben_16",
    "mvk_BMGnachAbUngleichNull_Zwischenausschuettung_2",
    "mvk_KapESt_groesser15Proz_BMGnachAb_Zwischenausschuettung_1_1",
    "mvk_FalscheBerechnung_P50Abs1S2Nr1iVmP33Abs1bis3undP6Abs4Sz_Zwischenausschuettung_1",
    "mvk_FelderGemeinsamAngeben_17",
    "mvk_FalscheBerechnung_P50Abs1S2Nr1iVmP33Abs4undP6Abs5Sz_Zwischenausschuettung_1",
    "mvk_FelderGemeinsamAngeben_18",
    "mvk_EndeTagGeschaeftsjahr_Ungleich_Geschaeftsjahr",
    "mvk_Geschaeftsjahr_falscheModulversion",
    "mvk_Geschaeftsjahr_mehr_als_4_Monate",
    "mvk_Geschaeftsjahr_aktuellesMaxJahr_1",
    "mvk_AusschuettungsBeschlDat_falscheModulversion",
    "mvk_BedingtePflichtfelder_Thesaurierung",
    "mvk_FehlendeBetraege_Thesaurierung",
    "mvk_GeschaeftsjahrMonat_nicht_groesser_als_Monat",
    "mvk_AusschuettungTeilaus_kleiner_Geschaeftsjahr",
    "mvk_AusschuettungTeilaus_kleiner_EndeTagGeschaeftsjahr",
    "mvk_AusschuettungjahrMonat_groesser_als_Monat",
    "mvk_AusschuettungTeilaus_angegeben_ThesaurierungsBeschlDat_nicht",
    "mvk_AusschuettungTeilaus_kleiner_ThesaurierungsBeschlDat",
    "mvk_FalscheBerechnung_P50Abs1S2Nr1Sz_Thesaurierung",
    "mvk_FelderGemeinsamAngeben_10",
    "mvk_BMGnachAbUngleichNull_Thesaurierung",
    "mvk_KapESt_groesser15Proz_BMGnachAb_Thesaurierung",
    "mvk_FalscheBerechnung_P50Abs1S2Nr1iVmP33Abs1bis3undP6Abs4Sz_Thesaurierung",
    "mvk_FelderGemeinsamAngeben_11",
    "mvk_FalscheBerechnung_P50Abs1S2Nr1iVmP33Abs4undP6Abs5Sz_Thesaurierung",
    "mvk_FelderGemeinsamAngeben_12",
    "mvk_FehlendeBetraege_Veraeusserung",
    "mvk_BedingtePflichtfelder_Veraeusserung",
    "mvk_Veraeusserungsdatum_nicht_nach_Anmeldemonat",
    "mvk_FalscheBerechnung_P50Abs1S2Nr1Sz_Veraeusserung",
    "mvk_FelderGemeinsamAngeben_13",
    "mvk_BMGnachAbUngleichNull_Veraeusserung_Nr1",
    "mvk_KapESt_groesser15Proz_BMGnachAb_Veraeusserung_Nr1",
    "mvk_FalscheBerechnung_P50Abs1S2Nr1iVmP33Abs1bis3undP6Abs4Sz_Veraeusserung",
    "mvk_FelderGemeinsamAngeben_14",
    "mvk_FalscheBerechnung_P50Abs1S2Nr1iVmP33Abs4undP6Abs5Sz_Veraeusserung",
    "mvk_FelderGemeinsamAngeben_15",
    "mvk_FalscheBerechnung_P50Abs1S2Nr2Sz_Zusammenfassung",
    "mvk_BMGnachAbUngleichNull_Veraeusserung",
    "mvk_KapESt_groesser15Proz_BMGnachAb_Veraeusserung",
    "mvk_Summenpruefung_Abzugsbetraege_St",
    "mvk_Abzugsbetrag_St_BedPflichtfeld",
    "mvk_Summenpruefung_Abzugsbetraege_Sz",
    "mvk_Abzugsbetrag_Sz_BedPflichtfeld",
    "mvk_Abzugsbetrag_und_Zerlegung",
    "mvk_ZahlungP36aAbs4_LetzterTagGeschaeftsjahr_Falsch",
    "mvk_ZahlungP36aAbs4_15Prozent",
    "mvk_ZSum_FalscherWert",
    "mvk_ZSum_FalscherWert_Erg1",
    "mvk_ZSum_BedingtesPflichtfeld",
    "mvk_ZSum_ungleichAbzugsbetrag",
    "mvk_weitere_Sachv_gemeinsam",
    "mvk_Berater_Mitwirkung_BedingtesPflichtfeld",
    "mvk_Berater_Mitwirkung_BedingtesPflichtfeld_Versus",
};

// A rule's kind is stated twice, by the list it stands in and by the RuleKind its method passes to
// EinzelRegel. This rule passes kHinweisRegel, whereas mvk_weitere_Sachv_gemeinsam on the same two
// fields passes kFehlerRegel and stands in the error list.
const char* const kHinweisKapEStInvStG[] = {"mvk_weitere_Sachv_Hinweis"};

// Neither name is repeated in the run lists, so removing one here takes that check out of the full
// validation altogether.
const char* const kVorab[] = {"mvk_vk_vkStNr_req", "mvk_vk_vkBArt_req"};

// The name is the first step of the rule paths. The lists are told apart by their place in the row
// alone: errors, then hints, then one left empty. They are all arrays of strings, so swapping two
// of them would still compile.
const ElementLoop kSchleifen[] = {
    {"KapEStInvStG", 1, kFehlerKapEStInvStG, kHinweisKapEStInvStG, {}},
};

}  // namespace

// Joins the binding rows of the rule sources with the run lists. A new source needs its function
// in this table, or its rules stay unbound even when a list names them. The table is static
// because the result refers to it after the call; an ordinary local array would be gone by then.
tazu::ixo2::RuleSetTables regelTabellen() {
    // Built on first use, after every source's binding rows exist.
    static const TableSpan<RuleBinding> kBindungen[] = {
        bindungenPflichtfelder(),         bindungenAnmeldungsart(),       bindungenFondsdaten(),
        bindungenErgaenzendeAngaben(),    bindungenZahlung36a(),          bindungenSteuernummern(),
        bindungenAbzugsbetraege(),        bindungenAusschuettungsdaten(), bindungenBemessungsgrundlagen(),
        bindungenSolidaritaetszuschlag(), bindungenZeilenbetraege(),      bindungenGeschaeftsjahr(),
        bindungenZwischenausschuettung(),
    };
    // The order of the values is fixed by RuleSetTables. The two empty braces keep the places of
    // the global lists that have no rules in this data type; leaving them out would shift
    // kSchleifen and kVorab into the wrong members.
    return {regelKatalog(), kBindungen, kFehlerGlobal, {}, {}, kSchleifen, kVorab};
}

// The base class is constructed before modell, so it gets the validation metadata as an argument
// of its own and cannot rely on the member. Both initializers dereference the pointer from meta,
// which therefore has to be non-null when a rule set is created.
R_tazu_kapestinvstg_jahresvers_2024::R_tazu_kapestinvstg_jahresvers_2024(
    const Meta_tazu_kapestinvstg_jahresvers_2024& meta)
    : TableRuleSet(regelTabellen(), *meta.getMetaDataValidierung()), modell(*meta.getMetaDataValidierung()) {}

}  // namespace tazu_kapestinvstg_jahresvers_2024
