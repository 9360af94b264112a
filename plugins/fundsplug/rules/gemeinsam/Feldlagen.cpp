// Where each field and group the chain rows name stands, as layers below the
// position: the layer list the rule writes after its first layer. A name
// ending in "*" stands for every repetition of one repeated layer (each row
// of the breakdown, each attachment, each income entry, each Anlage ATV)
// rather than the position's own, "**" for every repetition of two (each
// Anlage ATV of every investor); a row filter is attached by the chain
// ("Name*#k"), not here.
#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "rules/gemeinsam/Kettenregel.h"

namespace tazu_invstg51feststellung_4::gemeinsam {

using namespace morvelrules_48_0;

namespace {

// One row of the look-up table: a name as the chains write it and the layers that feldlage hands
// to the reference built for it. Both members only point at constant data and own nothing. That
// works because the rows are brace-initialised in an array of static storage, which keeps each
// layer list's elements alive as long as the array. Rows filled in later at run time, or copied
// out of a shorter-lived object, would be left with lists that point at dead elements.
struct Feldlage {
    // The whole key, trailing stars included, so "Endbestand" and "Endbestand*" are two
    // independent rows. A leading "/" is part of the key too and later decides which kind of
    // reference is built.
    const char* name;
    // The layers from the outermost inwards: kCur keeps the position's own index, a plain number
    // fixes it, and a pair spans a range. For "Endbestand" the sixth layer is kCur, for
    // "Endbestand*" it is {1, 15}, and the other six layers agree. Nothing derives the range from
    // the star: a starred name covers several repetitions only because its row spells the pair
    // out, so name and list have to be kept in step by hand.
    std::initializer_list<LayerArg> schichten;
};

// In the rows that begin with "/" the list has one layer per path segment: "/FB/AT/EK/Eintragung"
// has four segments and the four layers kCur, kCur, 1, kCur. Names without a slash don't show
// their depth, and a numeric suffix can mean a wholly different place: EndeGJ_0 lies seven layers
// down, EndeGJ_1 two. The upper bound of a repeated layer is written out in each row that spans
// it, for example 15 in the starred rows of Eintrag, Endbestand, EndeGJ_0 and Start, so a new
// maximum has to be entered in all of them or they cover different repetitions.
const Feldlage kFeldlagen[] = {
    {"/Anhaenge/Anhaenge", {1, 1}},
    {"/Anhaenge/Anhaenge/Anhang", {1, 1, kCur}},
    {"/Anhaenge/Anhaenge/Anhang*", {1, 1, {1, 20}}},
    {"/Anhaenge/Anhaenge/Rueckmeldung", {1, 1, 1}},
    {"/FB", {kCur}},
    {"/FB/AT", {kCur, kCur}},
    {"/FB/AT/Allgemeines", {kCur, kCur, 1}},
    {"/FB/AT/BGrl/Bank", {kCur, kCur, 1, 1}},
    {"/FB/AT/BGrl/EStLfdBV", {kCur, kCur, 1, 1}},
    {"/FB/AT/BGrl/EStLfdPV", {kCur, kCur, 1, 1}},
    {"/FB/AT/BGrl/KStLfd", {kCur, kCur, 1, 1}},
    {"/FB/AT/EK/Eintragung", {kCur, kCur, 1, kCur}},
    {"/FB/AT/EK/Eintragung/AgE_abGJ16", {kCur, kCur, 1, kCur, 1}},
    {"/FB/AT/EK/Eintragung/Aufteilung", {kCur, kCur, 1, kCur, 1}},
    {"/FB/AT/EK/Eintragung/Aufteilung/AlteNegativeErtraege", {kCur, kCur, 1, kCur, 1, 1}},
    {"/FB/AT/EK/Eintragung/Aufteilung/Eintrag", {kCur, kCur, 1, kCur, 1, kCur}},
    {"/FB/AT/EK/Eintragung/Aufteilung/Eintrag*", {kCur, kCur, 1, kCur, 1, {1, 15}}},
    {"/FB/AT/EK/Eintragung/Fest", {kCur, kCur, 1, kCur, 1}},
    {"/FB/AT/EK/Eintragung/Lfd", {kCur, kCur, 1, kCur, 1}},
    {"/FB/AT/EK/Eintragung/Verwendung/EK", {kCur, kCur, 1, kCur, 1, 1}},
    {"/FB/AT/EK/Eintragung/Verwendung/STK", {kCur, kCur, 1, kCur, 1, 1}},
    {"/FB/AT/Feststellungen/Feststellung", {kCur, kCur, 1, 1}},
    {"/FB/Allgemein", {kCur, 1}},
    {"/FB/GJF/Festst_P33Abs2u4", {kCur, 1, 1}},
    {"/FB/GJF/Festst_Zurechnungsbetraege", {kCur, 1, 1}},
    {"/FB/GJF/TO_P31Abs3", {kCur, 1, 1}},
    {"/FB/GJF/TO_P31Abs3/P31Abs3S1Nr1_FE", {kCur, 1, 1, 1}},
    {"/FB/GJF/TO_P31Abs3/Rueckausnahme_FE", {kCur, 1, 1, 1}},
    {"/FB/GJF/TO_P36a", {kCur, 1, 1}},
    {"/InvSt1/Ertragsverw", {1, 1}},
    {"/InvSt1/Ertragsverw/Zwischen", {1, 1, kCur}},
    {"/InvSt1/Ertragsverw/Zwischen*", {1, 1, {1, 25}}},
    {"/InvSt1/Schluss/Steuerberater", {1, 1, 1}},
    {"/InvSt1/Weiteres/Spezial/SPIF*", {1, 1, 1, {1, 99}}},
    {"AAnt_0", {1, 1, 1}},
    {"AAnt_1", {1, 1, kCur, 1}},
    {"AbkommensgewinnErmittelt", {1, 1, 1}},
    {"Abkommensgewinn_verausserung", {kCur, kCur, 1, 1, 1}},
    {"AbzFaehigeAuslSt", {kCur, kCur, 1, kCur, 1, 1}},
    {"Abzug_AlteNegativeErtraege", {kCur, kCur, 1, kCur, 1, 1}},
    {"Abzug_JungeNegativeErtraege", {kCur, kCur, 1, kCur, 1, 1}},
    {"AgE_P3651", {kCur, kCur, 1, kCur, 1, 1}},
    {"AglE", {kCur, kCur, 1, kCur, 1, 1, 1}},
    {"Aktiengewinn", {kCur, kCur, 1, 1, 1}},
    {"AktiengewinnErmittelt", {1, 1, 1}},
    {"Anfangsbestand", {kCur, kCur, 1, kCur, 1, 1, 1}},
    {"AnlArt", {kCur, 1, 1}},
    {"AnlegerAbkommensgewinne", {kCur, kCur, 1, kCur, 1, 1}},
    {"AnlegerTeilfreistellungsgewinne", {kCur, kCur, 1, kCur, 1, 1}},
    {"Anlegerart", {kCur, kCur, 1, kCur, 1}},
    {"AnteileAnlegerErtragsverwendung_Zuflusszeitpunkt", {kCur, kCur, 1, 1}},
    {"AnteileAnlegerErtragsverwendung_Zurechnungszeitpunkt", {kCur, kCur, 1, 1}},
    {"AnteileVorVeraeusserung", {kCur, kCur, 1, 1, 1}},
    {"AusgeschAbsetzungsbetraege", {kCur, kCur, 1, kCur, 1, 1}},
    {"AusgeschAbsetzungsbetraege*", {kCur, kCur, 1, {1, 180}, 1, 1}},
    {"AusgeschuettetErtrag", {kCur, kCur, 1, kCur, 1, 1}},
    {"AuslEK", {kCur, kCur, 1, kCur, 1, 1}},
    {"AuslEK_AbkG", {kCur, kCur, 1, kCur, 1, 1}},
    {"AuslEK_TFG", {kCur, kCur, 1, kCur, 1, 1}},
    {"AuslSt", {kCur, kCur, 1, kCur, 1, 1}},
    {"AuslSt_AbkG", {kCur, kCur, 1, kCur, 1, 1}},
    {"AuslSt_TFG", {kCur, kCur, 1, kCur, 1, 1}},
    {"Auszahlung_0", {1, 1, 1}},
    {"Auszahlung_1", {1, 1, kCur, 1}},
    {"Bank_AuslEK", {kCur, kCur, 1, 1, 1}},
    {"Bank_AuslStAbzug", {kCur, kCur, 1, 1, 1}},
    {"Bank_AuslStAnrechnung", {kCur, kCur, 1, 1, 1}},
    {"Bank_GewSt452", {kCur, kCur, 1, 1, 1}},
    {"Bank_SPIF_Ertr", {kCur, kCur, 1, 1, 1}},
    {"Bank_SPIF_Ertraege", {kCur, kCur, 1, 1, 1}},
    {"Bank_SPIF_ErtraegePV", {kCur, kCur, 1, 1, 1}},
    {"BeginnGJ", {1, 1}},
    {"Beschluss_0", {1, 1, 1}},
    {"Beschluss_1", {1, 1, kCur, 1}},
    {"Beschreibung", {1, 1, kCur, 1}},
    {"BestandAgE", {kCur, 1, 1, 1, 1}},
    {"BestandImmoZurech", {kCur, 1, 1, 1}},
    {"BestandZurech", {kCur, 1, 1, 1}},
    {"BetEinn", {kCur, 1, 1, 1}},
    {"Dateibezeichnung", {1, 1, kCur, 1}},
    {"Dateigroesse", {1, 1, kCur, 1}},
    {"Dateigroesse*", {1, 1, {1, 20}, 1}},
    {"Dateiinhalt", {1, 1, kCur, 1}},
    {"Dateityp", {1, 1, kCur, 1}},
    {"Datum_VG", {kCur, kCur, 1, 1, 1}},
    {"Datum_fikVG", {kCur, kCur, 1, 1, 1}},
    {"EK_Verlustvortrag", {kCur, kCur, 1, kCur, 1, 1}},
    {"EStLfdBV_Absetzungsbetraege", {kCur, kCur, 1, 1, 1}},
    {"EStLfdBV_ImmoZurechBetraege", {kCur, kCur, 1, 1, 1}},
    {"EStLfdBV_SPIF_Ertraege", {kCur, kCur, 1, 1, 1}},
    {"EStLfdBV_Substanzbetraege", {kCur, kCur, 1, 1, 1}},
    {"EStLfdBV_ZurechBetraege", {kCur, kCur, 1, 1, 1}},
    {"EStLfdBV_agEderVJ", {kCur, kCur, 1, 1, 1}},
    {"EStLfdPV_Absetzungsbetraege", {kCur, kCur, 1, 1, 1}},
    {"EStLfdPV_ImmoZurechBetraege", {kCur, kCur, 1, 1, 1}},
    {"EStLfdPV_SPIF_Ertraege", {kCur, kCur, 1, 1, 1}},
    {"EStLfdPV_Substanzbetraege", {kCur, kCur, 1, 1, 1}},
    {"EStLfdPV_ZurechBetraege", {kCur, kCur, 1, 1, 1}},
    {"EStLfdPV_agEderVJ", {kCur, kCur, 1, 1, 1}},
    {"Endbestand", {kCur, kCur, 1, kCur, 1, kCur, 1}},
    {"Endbestand*", {kCur, kCur, 1, kCur, 1, {1, 15}, 1}},
    {"EndeGJ_0", {kCur, kCur, 1, kCur, 1, kCur, 1}},
    {"EndeGJ_0*", {kCur, kCur, 1, kCur, 1, {1, 15}, 1}},
    {"EndeGJ_1", {1, 1}},
    {"ErgaenzendeAngaben", {1, 1, 1}},
    {"ErgaenzendeAngabenText", {1, 1, 1}},
    {"ErmittlungAbsetzungsbetraege", {1, 1, 1}},
    {"ErtraegeVor15GJ", {kCur, kCur, 1, kCur, 1, 1}},
    {"Ertragskategorie", {kCur, kCur, 1, kCur, 1}},
    {"Ertragskategorie_alsZahl", {kCur, kCur, 1, kCur, 1}},
    {"Ertragsverwendung", {kCur, kCur, 1, 1}},
    {"Ertragsverwendung*", {kCur, {1, 366}, 1, 1}},
    {"Ertragsverwendung**", {{1, 150}, {1, 366}, 1, 1}},
    {"Fonds_Abkommensgewinn_Anlegerindividuell", {kCur, 1, 1, 1}},
    {"Fonds_Aktiengewinn_Anlegerindividuell", {kCur, 1, 1, 1}},
    {"Fonds_Teilfreistellungsgewinn_Anlegerindividuell", {kCur, 1, 1, 1}},
    {"GewSt8b", {kCur, kCur, 1, kCur, 1, 1}},
    {"GewStmit", {kCur, kCur, 1, kCur, 1, 1}},
    {"GewStohne", {kCur, kCur, 1, kCur, 1, 1}},
    {"ISIN_1", {1, 1, 1}},
    {"IdNr", {kCur, 1, 1}},
    {"ImmoErtraegevonZSIFanDSIF", {kCur, kCur, 1, kCur, 1, 1}},
    {"ImmoTO", {1, 1, 1}},
    {"InlBetEinImmoErtMitAnspruch", {kCur, kCur, 1, kCur, 1, 1}},
    {"InlBetEinImmoErtOhneAnspruch", {kCur, kCur, 1, kCur, 1, 1}},
    {"KSt_Absetzungsbetraege", {kCur, kCur, 1, 1, 1}},
    {"KSt_ImmoZurechBetraege", {kCur, kCur, 1, 1, 1}},
    {"KSt_Substanzbetraege", {kCur, kCur, 1, 1, 1}},
    {"KSt_TH_EB", {kCur, 1, 1, 1, 1, 1}},
    {"KSt_Untergehende", {kCur, 1, 1, 1, 1, 1}},
    {"KSt_VJ", {kCur, 1, 1, 1, 1, 1}},
    {"KSt_ZurechBetraege", {kCur, kCur, 1, 1, 1}},
    {"KSt_agEderVJ", {kCur, kCur, 1, 1, 1}},
    {"KapE_P43u36a", {kCur, 1, 1, 1}},
    {"KapE_o_Anrbk_Rueckausn_pruef", {kCur, 1, 1, 1, 1}},
    {"KapE_ohne_Anrbk", {kCur, 1, 1, 1, 1}},
    {"KapEohne_P31Abs3S3Nr2HS1", {kCur, 1, 1, 1, 1}},
    {"KapSt_P43u36a", {kCur, 1, 1, 1}},
    {"KapSt_ohne_P31Abs3S3Nr2HS2", {kCur, 1, 1, 1, 1}},
    {"LfdEK", {kCur, kCur, 1, kCur, 1, 1}},
    {"Minderung", {kCur, 1, 1, 1, 1}},
    {"MinderungAgE", {kCur, kCur, 1, kCur, 1, 1, 1}},
    {"MinderungVerausserung", {kCur, kCur, 1, kCur, 1, 1, 1}},
    {"NANE_EB", {kCur, kCur, 1, kCur, 1, 1, 1}},
    {"NPBV_BestandAgE", {kCur, 1, 1, 1, 1}},
    {"NPBV_SPIF_Ertraege", {kCur, kCur, 1, 1, 1}},
    {"NPBV_TH_EB", {kCur, 1, 1, 1, 1, 1}},
    {"NPBV_Untergehende", {kCur, 1, 1, 1, 1, 1}},
    {"NPBV_VJ", {kCur, 1, 1, 1, 1, 1}},
    {"NPPV_AuslEK", {kCur, kCur, 1, 1, 1}},
    {"NPPV_AuslStAbzug", {kCur, kCur, 1, 1, 1}},
    {"NPPV_AuslStAnrechnung", {kCur, kCur, 1, 1, 1}},
    {"NPPV_BestandAgE", {kCur, 1, 1, 1, 1}},
    {"NPPV_GewSt452", {kCur, kCur, 1, 1, 1}},
    {"NPPV_SPIF_Ertraege", {kCur, kCur, 1, 1, 1}},
    {"NPPV_TH_EB", {kCur, 1, 1, 1, 1, 1}},
    {"NPPV_Untergehende", {kCur, 1, 1, 1, 1, 1}},
    {"Namenszeile1", {kCur, 1, 1}},
    {"NegZinsertraege", {kCur, 1, 1, 1}},
    {"Neg_ZinsertragGJ", {kCur, 1, 1, 1, 1}},
    {"Neg_ZinsertragVJ_0", {kCur, 1, 1, 1, 1}},
    {"Neg_ZinsertragVJ_1", {kCur, 1, 1, 1, 1}},
    {"Neg_Zinsertrag_P46Abs3", {kCur, 1, 1, 1, 1}},
    {"NochNichtVorliegen", {1, 1, kCur, 1}},
    {"Offenlegungsnummer", {1, 1, kCur, 1}},
    {"Ort", {kCur, 1, 1}},
    {"P31Abs3S1Nr1", {kCur, 1, 1, 1, 1}},
    {"P31Abs3S3Nr1", {kCur, 1, 1, 1, 1}},
    {"P31Abs3S3Nr2HS1", {kCur, 1, 1, 1, 1}},
    {"P31Abs3S3Nr2HS2", {kCur, 1, 1, 1, 1}},
    {"P3Nr40", {kCur, 1, 1, 1}},
    {"P45Abs1S2Nr1u3", {kCur, 1, 1, 1}},
    {"P8b", {kCur, 1, 1, 1}},
    {"PLZ", {kCur, 1, 1}},
    {"PLZOrt", {1, 1, 1, 1}},
    {"PLZOrtAusland", {kCur, 1, 1}},
    {"QST_FIKTIV", {kCur, kCur, 1, kCur, 1, 1}},
    {"RegNr", {1, 1, kCur, 1}},
    {"Rueckgabe", {1, 1, 1}},
    {"Rueckgabe_nachGJ", {1, 1, 1}},
    {"STK_Schluss", {kCur, kCur, 1, kCur, 1, 1}},
    {"SaldoEKVorEreignis", {kCur, kCur, 1, kCur, 1, 1}},
    {"Schlussausschuettung", {1, 1, 1}},
    {"StB_Namenzeile1", {1, 1, 1, 1}},
    {"Staat", {kCur, 1, 1}},
    {"Start", {kCur, kCur, 1, kCur, 1, kCur, 1}},
    {"Start*", {kCur, kCur, 1, kCur, 1, {1, 15}, 1}},
    {"SteuernummerVerschmelzung", {1, 1}},
    {"Steuernummer_0", {kCur, 1, 1}},
    {"Steuernummer_1", {1, 1}},
    {"Strasse_0", {kCur, 1, 1}},
    {"Strasse_1", {1, 1, 1, 1}},
    {"SummeTh", {kCur, kCur, 1, kCur, 1, 1}},
    {"TFG", {1, 1, 1}},
    {"TFG_BV", {kCur, kCur, 1, 1, 1}},
    {"TFG_KSt", {kCur, kCur, 1, 1, 1}},
    {"TFG_PV", {kCur, kCur, 1, 1, 1}},
    {"TO", {1, 1, 1}},
    {"Teilauss", {1, 1, 1}},
    {"Teilauss_Art", {1, 1, 1}},
    {"Untergehende_1", {kCur, 1, 1, 1, 1}},
    {"Untergehende_Zins", {kCur, 1, 1, 1, 1}},
    {"Unterkategorie", {kCur, kCur, 1, kCur, 1}},
    {"VGnachGJ", {kCur, kCur, 1, 1}},
    {"VGnachGJ*", {kCur, {1, 366}, 1, 1}},
    {"VGnachGJ**", {{1, 150}, {1, 366}, 1, 1}},
    {"VGnachGJ_Anteile", {kCur, kCur, 1, 1}},
    {"VeraeusserteAnteile", {kCur, kCur, 1, 1, 1}},
    {"VeraeusserungUntergangNegativ", {kCur, kCur, 1, kCur, 1, 1}},
    {"VeraeusserungUntergangPositiv", {kCur, kCur, 1, kCur, 1, 1, 1}},
    {"VeraeusserungZufluss", {kCur, kCur, 1, kCur, 1, 1, 1}},
    {"Verfuegbar", {kCur, kCur, 1, kCur, 1, 1}},
    {"Verschmelzung", {1, 1}},
    {"VoranAusgeschuettet", {kCur, kCur, 1, kCur, 1, 1}},
    {"VoranNegativWeg", {kCur, kCur, 1, kCur, 1, 1}},
    {"VoranPositivWeg", {kCur, kCur, 1, kCur, 1, 1}},
    {"VoranSchlussa", {kCur, kCur, 1, kCur, 1, 1}},
    {"Vortrag", {kCur, kCur, 1, kCur, 1, 1}},
    {"WegfallSPIF", {1, 1}},
    {"ZWA_Datum", {kCur, kCur, 1, 1}},
    {"Zinsertrag_P46Abs1S1", {kCur, 1, 1, 1, 1}},
    {"ZuBeImmo_EB", {kCur, 1, 1, 1, 1}},
    {"ZuBe_EB", {kCur, 1, 1, 1, 1}},
    {"Zufluss15", {kCur, kCur, 1, kCur, 1, 1, 1}},
    {"Zuflusszeitpunkt", {kCur, kCur, 1, 1}},
    {"Zugang16", {kCur, kCur, 1, kCur, 1, 1, 1}},
    {"Zurechnungszeitpunkt", {kCur, kCur, 1, 1}},
    {"ZusEKEB", {kCur, kCur, 1, kCur, 1, 1, 1}},
    {"ZusEKLfd", {kCur, kCur, 1, kCur, 1, 1, 1}},
    {"Zwischensumme", {kCur, 1, 1, 1, 1}},
};

// The table's entries in the order of their names, made at the first look-up.
const std::vector<const Feldlage*>& nachNamen()
{
    // Built once, by the first call, and only read afterwards; the language guarantees that
    // concurrent first calls wait for the one that builds it. Because the sorting happens here,
    // the order in which the rows are written in the table has no influence on the look-up. Names
    // have to be unique, though: with two equal ones it would be unspecified which row the search
    // meets first.
    static const std::vector<const Feldlage*> sortiert = [] {
        std::vector<const Feldlage*> v;
        // The loop variable has to be a reference: its address is then that of the table's
        // element, which lives until the program ends. With a copy, the vector would collect
        // pointers to a variable that is gone after each turn.
        for (const Feldlage& lage : kFeldlagen) v.push_back(&lage);
        // Compares the texts byte by byte, since comparing the pointers themselves would order the
        // rows by address. A name sorts before its own starred forms, so VGnachGJ, VGnachGJ* and
        // VGnachGJ** follow each other, with VGnachGJ_Anteile after them.
        std::sort(v.begin(), v.end(),
                  [](const Feldlage* a, const Feldlage* b) { return std::strcmp(a->name, b->name) < 0; });
        return v;
    }();
    return sortiert;
}

}  // namespace

// Turns a name from a chain into a reference by finding its row and passing on the row's layers
// together with the filter, which is handed through untouched. The name must not be null and has
// to match a row exactly, stars included; a "#k" still attached to it would not be found. A
// starred row does not imply a plain one: "/InvSt1/Weiteres/Spezial/SPIF*" is listed, the same
// path without the star is not and throws.
FieldReference feldlage(const char* name, const FilterPredicate* filter)
{
    const std::vector<const Feldlage*>& lagen = nachNamen();
    // Binary search, about eight comparisons for the table's size. It relies on the vector being
    // sorted by the same strcmp order as used here; if one of the two comparisons is changed
    // alone, names that are listed may no longer be found.
    const auto it = std::lower_bound(lagen.begin(), lagen.end(), name, [](const Feldlage* lage, const char* n) {
        return std::strcmp(lage->name, n) < 0;
    });
    // The search gives the first row not less than the name, which need not be the name itself:
    // "Anlage" would land on "AnlegerAbkommensgewinne", hence the second comparison. A name
    // greater than the last row gives the end, which must be tested first because it cannot be
    // dereferenced.
    if (it == lagen.end() || std::strcmp((*it)->name, name) != 0) {
        // An unknown name is treated as a programming error and reported with its text, so a
        // misspelt chain row stops here instead of yielding a reference to some other place.
        throw std::logic_error(std::string("feldlage: no position for ") + name);
    }
    // The stars belong to the key alone, so they are cut off only after the row has been found:
    // "Ertragsverwendung**" becomes "Ertragsverwendung", while the layers remain those of the
    // two-star row. Suffixes such as "_0" stay on the name. Reading the last and first character
    // needs a non-empty text, which holds because an empty name matches no row and has already
    // thrown, and no listed name consists of stars only.
    std::string feld(name);
    while (feld.back() == '*') feld.pop_back();
    // The leading slash stays in the text handed to absoluteRef. Both branches pass the same
    // layers and filter, so the first character is all that separates a path from a bare field
    // name.
    return feld.front() == '/' ? absoluteRef(feld, (*it)->schichten, filter)
                               : relativeRef(feld, (*it)->schichten, filter);
}

}  // namespace tazu_invstg51feststellung_4::gemeinsam
