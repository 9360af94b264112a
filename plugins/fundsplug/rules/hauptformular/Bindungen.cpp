// The binding rows of the rules whose bodies stand in this folder: each
// rule with the field it reports on, grouped by source.
#include "rules/R_tazu_invstg51feststellung_4.h"

namespace tazu_invstg51feststellung_4 {

namespace {

using R = R_tazu_invstg51feststellung_4;

// Each row names a rule without the mvk_ prefix of its method, and the field as a bare name
// without a path. For the participations, the tax arrangements and the amounts under no. 1 this is
// the same name as the feld of the rule's own row, so renaming a reported field means changing
// both places. Rows are found by name, not by position: Regel_213 comes first in its block here
// although its row in BetraegeNr1.cpp is the ninth. Several rules may share a field, as Regel_267,
// Regel_267a and Regel_267b do with Minderung.
const tazu::ixo2::RuleBinding kBindungen[] = {
    // SteuernummerGeschaeftsjahr.cpp
    TAZU_BIND_RULE(R, FinanzamtEingeschraenkt_StNr, "Steuernummer_1"),
    TAZU_BIND_RULE(R, Regel_1, "Steuernummer_1"),
    TAZU_BIND_RULE(R, Regel_2, "BeginnGJ"),
    TAZU_BIND_RULE(R, Regel_3, "BeginnGJ"),
    TAZU_BIND_RULE(R, Regel_4, "BeginnGJ"),
    TAZU_BIND_RULE(R, Regel_6, "EndeGJ_1"),
    TAZU_BIND_RULE(R, Regel_7, "EndeGJ_1"),
    TAZU_BIND_RULE(R, Regel_236, "Verschmelzung"),
    TAZU_BIND_RULE(R, Regel_661, "SteuernummerVerschmelzung"),
    TAZU_BIND_RULE(R, Regel_692, "Steuernummer_1"),

    // Allgemeines.cpp
    TAZU_BIND_RULE(R, Regel_8, "ISIN_1"),
    TAZU_BIND_RULE(R, Regel_9, "Bezeichnung"),
    TAZU_BIND_RULE(R, Regel_10, "Bezeichnung_Vertreter"),
    TAZU_BIND_RULE(R, Regel_13, "TO"),
    TAZU_BIND_RULE(R, Regel_14, "WR_P33Abs1"),
    TAZU_BIND_RULE(R, Regel_15, "ImmoTO"),
    TAZU_BIND_RULE(R, Regel_15a, "ImmoTO"),
    TAZU_BIND_RULE(R, Regel_16, "ErmittlungAbsetzungsbetraege"),
    TAZU_BIND_RULE(R, Regel_17, "KStErklaerung"),
    TAZU_BIND_RULE(R, Regel_18, "AktiengewinnErmittelt"),
    TAZU_BIND_RULE(R, Regel_19, "AbkommensgewinnErmittelt"),
    TAZU_BIND_RULE(R, Regel_20, "TFG"),
    TAZU_BIND_RULE(R, Regel_426, "ErmittlungAbsetzungsbetraege"),
    TAZU_BIND_RULE(R, Regel_800, "GewStErklaerung"),

    // BeteiligungenSteuergestaltungen.cpp
    TAZU_BIND_RULE(R, Regel_55, "PG_StNr"),
    TAZU_BIND_RULE(R, Regel_55a, "PG_StNr"),
    TAZU_BIND_RULE(R, Regel_56, "SPIF_Name"),
    TAZU_BIND_RULE(R, Regel_56a, "SPIF_ISIN"),
    TAZU_BIND_RULE(R, Regel_56b, "SPIF_StNr"),
    TAZU_BIND_RULE(R, Regel_57, "RegNr"),
    TAZU_BIND_RULE(R, Regel_58, "NochNichtVorliegen"),
    TAZU_BIND_RULE(R, Regel_59, "NochNichtVorliegen"),
    TAZU_BIND_RULE(R, Regel_60, "ErgaenzendeAngaben"),
    TAZU_BIND_RULE(R, Regel_61, "StB_Namenzeile1"),
    TAZU_BIND_RULE(R, Regel_672, "ErgaenzendeAngaben"),
    TAZU_BIND_RULE(R, Regel_701, "PG_Name"),
    TAZU_BIND_RULE(R, Regel_702, "SPIF_ISIN"),
    TAZU_BIND_RULE(R, Regel_703, "Offenlegungsnummer"),
    TAZU_BIND_RULE(R, Regel_704, "RegNr"),

    // Schlussausschuettung.cpp
    TAZU_BIND_RULE(R, Regel_35, "Schlussausschuettung"),
    TAZU_BIND_RULE(R, Regel_37, "Beschluss_0"),
    TAZU_BIND_RULE(R, Regel_38, "Beschluss_0"),
    TAZU_BIND_RULE(R, Regel_39, "Beschluss_0"),
    TAZU_BIND_RULE(R, Regel_40, "Beschluss_0"),
    TAZU_BIND_RULE(R, Regel_41, "Auszahlung_0"),
    TAZU_BIND_RULE(R, Regel_42, "Auszahlung_0"),
    TAZU_BIND_RULE(R, Regel_43, "Auszahlung_0"),
    TAZU_BIND_RULE(R, Regel_44, "Auszahlung_0"),
    TAZU_BIND_RULE(R, Regel_45, "Teilauss"),
    TAZU_BIND_RULE(R, Regel_46, "Teilauss_Art"),
    TAZU_BIND_RULE(R, Regel_47, "AAnt_0"),
    TAZU_BIND_RULE(R, Regel_48, "AAntGJE"),
    TAZU_BIND_RULE(R, Regel_75, "Teilauss_Art"),
    TAZU_BIND_RULE(R, Regel_231, "Schlussausschuettung"),

    // RueckgabeWegfall.cpp
    TAZU_BIND_RULE(R, Regel_76, "Rueckgabe"),
    TAZU_BIND_RULE(R, Regel_239, "Rueckgabe"),
    TAZU_BIND_RULE(R, Regel_248, "Rueckgabe_nachGJ"),
    TAZU_BIND_RULE(R, Regel_248a, "Rueckgabe_nachGJ"),
    TAZU_BIND_RULE(R, Regel_249, "Rueckgabe_nachGJ"),
    TAZU_BIND_RULE(R, Regel_427, "Schlussausschuettung"),
    TAZU_BIND_RULE(R, Regel_428, "Schlussausschuettung"),
    TAZU_BIND_RULE(R, Regel_429, "Beschluss_0"),
    TAZU_BIND_RULE(R, Regel_430, "Beschluss_0"),
    TAZU_BIND_RULE(R, Regel_431, "Rueckgabe"),
    TAZU_BIND_RULE(R, Regel_432, "Rueckgabe"),

    // Zwischenausschuettungen.cpp
    TAZU_BIND_RULE(R, Regel_49, "Beschluss_1"),
    TAZU_BIND_RULE(R, Regel_54, "Auszahlung_1"),
    TAZU_BIND_RULE(R, Regel_87, "Beschluss_1"),
    TAZU_BIND_RULE(R, Regel_88, "Beschluss_1"),
    TAZU_BIND_RULE(R, Regel_246, "Beschluss_1"),
    TAZU_BIND_RULE(R, Regel_433, "Beschluss_1"),
    TAZU_BIND_FILTERED_RULE(R, Regel_447, "Beschluss_1"),

    // AnteileAnlagenATV.cpp
    TAZU_BIND_FILTERED_RULE(R, Regel_226, "AAnt_0"),
    TAZU_BIND_FILTERED_RULE(R, Regel_235, "AAnt_0"),
    TAZU_BIND_FILTERED_RULE(R, Regel_238, "AAntGJE"),
    TAZU_BIND_FILTERED_RULE(R, Regel_398, "AAnt_0"),
    TAZU_BIND_FILTERED_RULE(R, Regel_399, "AAnt_0"),
    TAZU_BIND_FILTERED_RULE(R, Regel_434, "AAntGJE"),
    TAZU_BIND_FILTERED_RULE(R, Regel_688, "AAnt_1"),

    // TransparenzoptionImmobilien.cpp
    TAZU_BIND_RULE(R, Regel_90, "BetEinn"),
    TAZU_BIND_RULE(R, Regel_200, "P3Nr40"),
    TAZU_BIND_RULE(R, Regel_201, "P8b"),
    TAZU_BIND_RULE(R, Regel_202, "P45Abs1S2Nr1u3"),
    TAZU_BIND_RULE(R, Regel_204, "ImmoErtraegevonZSIFanAnlegerdesDSIF"),
    TAZU_BIND_RULE(R, Regel_227, "BetEinn"),

    // AnrechenbareKapitalertragsteuer.cpp
    TAZU_BIND_RULE(R, Regel_77, "P31Abs3S3Nr2HS1"),
    TAZU_BIND_RULE(R, Regel_205, "KapE_P43u36a"),
    TAZU_BIND_RULE(R, Regel_206, "KapSt_P43u36a"),
    TAZU_BIND_RULE(R, Regel_207, "KapE_P43u36a"),
    TAZU_BIND_RULE(R, Regel_212, "P31Abs3S3Nr2HS1"),
    TAZU_BIND_RULE(R, Regel_217, "P31Abs3S3Nr2HS2"),
    TAZU_BIND_RULE(R, Regel_219, "KapSt_ohne_P31Abs3S3Nr2HS2"),
    TAZU_BIND_RULE(R, Regel_220, "KapEohne_P31Abs3S3Nr2HS1"),
    TAZU_BIND_RULE(R, Regel_221, "KapSt_ohne_P31Abs3S3Nr2HS2"),
    TAZU_BIND_RULE(R, Regel_662, "P31Abs3S3Nr2HS2"),
    TAZU_BIND_RULE(R, Regel_675, "KapE_P43u36a"),

    // BetraegeNr1.cpp
    TAZU_BIND_RULE(R, Regel_213, "P31Abs3S3Nr1"),
    TAZU_BIND_RULE(R, Regel_664, "P31Abs3S3Nr1"),
    TAZU_BIND_RULE(R, Regel_665, "P31Abs3S3Nr1"),
    TAZU_BIND_RULE(R, Regel_805, "KapE_ohne_Anrbk"),
    TAZU_BIND_RULE(R, Regel_805a, "KapE_ohne_Anrbk"),
    TAZU_BIND_RULE(R, Regel_805b, "KapE_ohne_Anrbk"),
    TAZU_BIND_RULE(R, Regel_806, "KapE_o_Anrbk_Rueckausn_pruef"),
    TAZU_BIND_RULE(R, Regel_806a, "KapE_o_Anrbk_Rueckausn_pruef"),
    TAZU_BIND_RULE(R, Regel_806b, "KapE_o_Anrbk_Rueckausn_pruef"),
    TAZU_BIND_RULE(R, Regel_807, "KapE_o_Anrbk_Rueckausn_pruef"),

    // Zinsertraege.cpp
    TAZU_BIND_RULE(R, Regel_78, "Zinsertraege"),
    TAZU_BIND_RULE(R, Regel_78ab, "Zinsertrag_P46Abs1S1"),
    TAZU_BIND_RULE(R, Regel_79, "Zinsertrag_P46Abs1S1"),
    TAZU_BIND_RULE(R, Regel_258, "Neg_ZinsertragVJ_1"),
    TAZU_BIND_RULE(R, Regel_259, "Zwischensumme"),
    TAZU_BIND_RULE(R, Regel_263, "Neg_ZinsertragVJ_1"),
    TAZU_BIND_RULE(R, Regel_263ab, "Neg_ZinsertragVJ_1"),
    TAZU_BIND_RULE(R, Regel_296, "Zinsertraege"),

    // NegativeZinsertraege.cpp
    TAZU_BIND_RULE(R, Regel_260, "NegZinsertraege"),
    TAZU_BIND_RULE(R, Regel_260a, "Neg_Zinsertrag_P46Abs3"),
    TAZU_BIND_RULE(R, Regel_261, "Neg_Zinsertrag_P46Abs3"),
    TAZU_BIND_RULE(R, Regel_262, "NegZinsertraege"),
    TAZU_BIND_RULE(R, Regel_264, "Neg_ZinsertragVJ_0"),
    TAZU_BIND_RULE(R, Regel_265, "Neg_ZinsertragGJ"),
    TAZU_BIND_RULE(R, Regel_265a, "Neg_ZinsertragGJ"),
    TAZU_BIND_RULE(R, Regel_266, "Neg_ZinsertragGJ"),
    TAZU_BIND_RULE(R, Regel_267, "Minderung"),
    TAZU_BIND_RULE(R, Regel_267a, "Minderung"),
    TAZU_BIND_RULE(R, Regel_267b, "Minderung"),
    TAZU_BIND_FILTERED_RULE(R, Regel_301, "Untergehende_Zins"),
    TAZU_BIND_RULE(R, Regel_302, "Untergehende_Zins"),
    TAZU_BIND_RULE(R, Regel_667, "Neg_ZinsertragVJ_0"),
    TAZU_BIND_RULE(R, Regel_668, "NegZinsertraege"),
    TAZU_BIND_RULE(R, Regel_676, "Neg_ZinsertragGJ"),

    // Zurechnungsbetraege.cpp
    TAZU_BIND_RULE(R, Regel_268, "BestandZurech"),
    TAZU_BIND_RULE(R, Regel_268a, "BestandZurech"),
    TAZU_BIND_RULE(R, Regel_271, "ZuBe_EB"),
    TAZU_BIND_RULE(R, Regel_272, "BestandZurech"),
    TAZU_BIND_RULE(R, Regel_299, "Untergehende_1"),
    TAZU_BIND_FILTERED_RULE(R, Regel_300, "Untergehende_1"),

    // ImmobilienZurechnungsbetraege.cpp
    TAZU_BIND_RULE(R, Regel_273, "BestandImmoZurech"),
    TAZU_BIND_RULE(R, Regel_274, "BestandImmoZurech"),
    TAZU_BIND_RULE(R, Regel_276, "BestandImmoZurech"),
    TAZU_BIND_RULE(R, Regel_277, "ZuBeImmo_EB"),
    TAZU_BIND_FILTERED_RULE(R, Regel_297, "Untergehende_0"),
    TAZU_BIND_FILTERED_RULE(R, Regel_298, "Untergehende_0"),

    // AgeKoerperschaften.cpp
    TAZU_BIND_RULE(R, Regel_278, "BestandAgE"),
    TAZU_BIND_RULE(R, Regel_280, "BestandAgE"),
    TAZU_BIND_RULE(R, Regel_283, "KSt_TH_EB"),
    TAZU_BIND_FILTERED_RULE(R, Regel_286, "KSt_Untergehende"),
    TAZU_BIND_RULE(R, Regel_287, "KSt_Untergehende"),
    TAZU_BIND_RULE(R, Regel_289, "KSt_AGEGJ"),
    TAZU_BIND_RULE(R, Regel_289a, "KSt_AGEGJ"),
    TAZU_BIND_RULE(R, Regel_289b, "KSt_AGEGJ"),
    TAZU_BIND_RULE(R, Regel_290, "KSt_RueckgestellteSt"),
    TAZU_BIND_RULE(R, Regel_682, "KSt_VJ"),

    // AgeNatuerlichePersonen.cpp
    TAZU_BIND_RULE(R, Regel_281, "NPBV_BestandAgE"),
    TAZU_BIND_RULE(R, Regel_282, "NPPV_BestandAgE"),
    TAZU_BIND_RULE(R, Regel_284, "NPBV_TH_EB"),
    TAZU_BIND_RULE(R, Regel_285, "NPPV_TH_EB"),
    TAZU_BIND_RULE(R, Regel_292, "NPBV_RueckgestellteSt"),
    TAZU_BIND_RULE(R, Regel_293, "NPPV_RueckgestellteSt"),
    TAZU_BIND_RULE(R, Regel_294, "NPBV_AGEGJ"),
    TAZU_BIND_RULE(R, Regel_294a, "NPBV_AGEGJ"),
    TAZU_BIND_RULE(R, Regel_294b, "NPBV_AGEGJ"),
    TAZU_BIND_RULE(R, Regel_295, "NPPV_AGEGJ"),
    TAZU_BIND_RULE(R, Regel_295a, "NPPV_AGEGJ"),
    TAZU_BIND_RULE(R, Regel_295b, "NPPV_AGEGJ"),
    TAZU_BIND_RULE(R, Regel_683, "NPBV_VJ"),
    TAZU_BIND_RULE(R, Regel_684, "NPPV_VJ"),

    // Anlegeridentifikation.cpp
    TAZU_BIND_RULE(R, Regel_203, "ImmoErtraegevonZSIFanAnlegerdesDSIF"),
    TAZU_BIND_RULE(R, Regel_210, "Abkommensgewinn_Teilwert"),
    TAZU_BIND_FILTERED_RULE(R, Regel_418, "Steuernummer_0"),
    TAZU_BIND_FILTERED_RULE(R, Regel_419, "W_IdNr"),
    TAZU_BIND_FILTERED_RULE(R, Regel_420, "ISIN_0"),
    TAZU_BIND_FILTERED_RULE(R, Regel_422, "IdNr"),
    TAZU_BIND_FILTERED_RULE(R, Regel_423, "AuslId"),
    TAZU_BIND_FILTERED_RULE(R, Regel_424, "SteuernummerAlt"),
    TAZU_BIND_FILTERED_RULE(R, Regel_693, "Namenszeile1"),

    // AnlageATVPflichten.cpp
    TAZU_BIND_FILTERED_RULE(R, Regel_228, "Ertragsverwendung"),
    TAZU_BIND_FILTERED_RULE(R, Regel_237, "Ertragsverwendung"),
    TAZU_BIND_RULE(R, Regel_314, "Datum_fikVG"),
    TAZU_BIND_FILTERED_RULE(R, Regel_437, "Ertragsverwendung"),
    TAZU_BIND_FILTERED_RULE(R, Regel_438, "Ertragsverwendung"),
    TAZU_BIND_FILTERED_RULE(R, Regel_449, "ZWA_Datum"),
    TAZU_BIND_FILTERED_RULE(R, Regel_550, "Ertragsverwendung"),
    TAZU_BIND_RULE(R, Regel_678, "VGnachGJ"),
    TAZU_BIND_FILTERED_RULE(R, Regel_687, "Ertragsverwendung"),

    // AnlageATVReihenfolge.cpp
    TAZU_BIND_FILTERED_RULE(R, Regel_685, "Zurechnungszeitpunkt"),
    TAZU_BIND_FILTERED_RULE(R, Regel_685a, "Datum_VG"),
    TAZU_BIND_FILTERED_RULE(R, Regel_685b, "Datum_fikVG"),
    TAZU_BIND_FILTERED_RULE(R, Regel_694, "VoranPositivWeg"),
    TAZU_BIND_FILTERED_RULE(R, Regel_695, "VoranNegativWeg"),
    TAZU_BIND_FILTERED_RULE(R, Regel_696, "VoranAusgeschuettet"),
    TAZU_BIND_FILTERED_RULE(R, Regel_697, "VoranPositivWeg"),
    TAZU_BIND_FILTERED_RULE(R, Regel_698b, "VoranSchlussa"),

    // AnlageFBAllgemein.cpp
    TAZU_BIND_RULE(R, Regel_62, "Steuernummer_0"),
    TAZU_BIND_RULE(R, Regel_63, "AnlArt"),
    TAZU_BIND_RULE(R, Regel_64, "IdNr"),
    TAZU_BIND_RULE(R, Regel_65, "Namenszeile1"),
    TAZU_BIND_RULE(R, Regel_66, "Strasse_0"),
    TAZU_BIND_RULE(R, Regel_67, "PLZ"),
    TAZU_BIND_RULE(R, Regel_68, "PLZ"),
    TAZU_BIND_RULE(R, Regel_69, "PLZOrtAusland"),
    TAZU_BIND_RULE(R, Regel_223, "Steuernummer_0"),
    TAZU_BIND_RULE(R, Regel_421, "ISIN_0"),
    TAZU_BIND_RULE(R, Regel_425, "SteuernummerAlt"),
    TAZU_BIND_RULE(R, Regel_674, "IdNr"),
    TAZU_BIND_RULE(R, Regel_699, "Austritt"),

    // AnlegerindividuelleGewinne.cpp
    TAZU_BIND_RULE(R, Regel_554, "Fonds_Aktiengewinn_Anlegerindividuell"),
    TAZU_BIND_RULE(R, Regel_555, "Fonds_Abkommensgewinn_Anlegerindividuell"),
    TAZU_BIND_RULE(R, Regel_556, "Fonds_Teilfreistellungsgewinn_Anlegerindividuell"),
    TAZU_BIND_RULE(R, Regel_557, "Fonds_Aktiengewinn_Anlegerindividuell"),
    TAZU_BIND_RULE(R, Regel_558, "Fonds_Abkommensgewinn_Anlegerindividuell"),
    TAZU_BIND_RULE(R, Regel_559, "Fonds_Teilfreistellungsgewinn_Anlegerindividuell"),

    // AnlageFBAT.cpp
    TAZU_BIND_RULE(R, Regel_148, "Ertragsverwendung"),
    TAZU_BIND_RULE(R, Regel_224, "AnteileAnlegerErtragsverwendung_Zuflusszeitpunkt"),
    TAZU_BIND_RULE(R, Regel_225, "ZWA_Datum"),
    TAZU_BIND_RULE(R, Regel_230, "AnteileAnlegerErtragsverwendung_Zuflusszeitpunkt"),
    TAZU_BIND_RULE(R, Regel_240, "AnteileAnlegerErtragsverwendung_Zuflusszeitpunkt"),
    TAZU_BIND_RULE(R, Regel_241, "Ertragsverwendung"),
    TAZU_BIND_RULE(R, Regel_242, "Ertragsverwendung"),
    TAZU_BIND_RULE(R, Regel_243, "Ertragsverwendung"),
    TAZU_BIND_RULE(R, Regel_244, "Ertragsverwendung"),
    TAZU_BIND_RULE(R, Regel_245, "Ertragsverwendung"),
    TAZU_BIND_RULE(R, Regel_250, "VGnachGJ"),
    TAZU_BIND_RULE(R, Regel_251, "VGnachGJ"),
    TAZU_BIND_RULE(R, Regel_252, "VGnachGJ_Anteile"),

    // Teilwerte.cpp
    TAZU_BIND_RULE(R, Regel_208, "BilanzstichtagAnleger"),
    TAZU_BIND_RULE(R, Regel_209, "KSt_TFG"),
    TAZU_BIND_RULE(R, Regel_211, "Abkommensgewinn_Teilwert"),
    TAZU_BIND_RULE(R, Regel_222, "BilanzstichtagAnleger"),
    TAZU_BIND_RULE(R, Regel_303, "Abkommensgewinn_Teilwert"),
    TAZU_BIND_RULE(R, Regel_304, "Aktiengewinn_Teilwert"),
    TAZU_BIND_RULE(R, Regel_305, "KSt_TFG"),
    TAZU_BIND_FILTERED_RULE(R, Regel_448, "BilanzstichtagAnleger"),
};

}  // namespace

// The way to the table from outside, since kBindungen itself lies in an unnamed namespace and
// cannot be named in other sources. A rule added to this folder becomes part of the result by its
// row in the table; nothing has to be changed here.
tazu::ixo2::TableSpan<tazu::ixo2::RuleBinding> bindungenHauptformular()
{
    // The array converts to the span, so no separate count has to be kept in step with the rows.
    // kBindungen lives at namespace scope and lasts until the program ends; a table local to the
    // function would be gone when the caller reads the span.
    return kBindungen;
}

}  // namespace tazu_invstg51feststellung_4
