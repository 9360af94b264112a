/*
 * Supplies constant lists of annotation pairs, each a key and its text, for the metadata of the
 * data type. The keys and the long texts are private to this source, and the tables pick them by
 * constant and by number. Entries keep one order throughout: the marks for the kinds of notice,
 * the repetition mark, the supplementary text, then the alternative text for the Bescheid and the
 * one for the Mitteilung. A pair of nulls closes each table, so its end can be found without a
 * count and nothing may follow it. A table's name spells out its content, so a changed entry calls
 * for a changed name.
 */
#include "meta/Annotationen.h"

namespace tazu_invstg51feststellung_4 {

using morvelrules_48_0::AnnotationsEintrag;

namespace {

// This key and the next three appear in the table names as B, Z, V and J, but the tables list them
// as Z, V, J, B.
constexpr const char* kBescheid = "_Bescheid";
constexpr const char* kZwischen = "_Mitteilung_Zwischen";
// The string is spelled differently from the constant's name. Whoever reads the tables sees only
// the string, so its spelling is data and must not be adapted to the name.
constexpr const char* kVeraeusserung = "_Mitteilung_Verausserung";
constexpr const char* kJahresende = "_Mitteilung_Jahresende_GJF_Teilwert";
// Appears as R in the table names; only the two BR tables use it.
constexpr const char* kNichtAlleWiederholungen = "A12_TDG_NOT_ALL_REPS_FILLABLE_OK";
// The value is a short label such as "KSt-Kz. 36.500". Its digits come back without the dot in the
// table name, here as KSt36500, so a new label has to be entered in both places.
constexpr const char* kErgaenzungstextKSt = "_A12_print_listing_ergaenzungstext_KSt";
// This key and the next one let the same item carry two wordings. Tables whose only mark is
// kBescheid set this key at most; tables that set the Mitteilung key too also carry at least one
// of the three Mitteilung marks.
constexpr const char* kAlternativtextBescheid = "_A12_print_listing_alternativtext_Bescheid";
constexpr const char* kAlternativtextMitteilung = "_A12_print_listing_alternativtext_Mitteilung";
// The value is a number written as text, as in the two tables at the end.
constexpr const char* kMindestWiederholungen = "A12_TDG_MINREP";

// The alternative texts of the print listing, by number. They keep the
// no-break spaces (\u00A0) of the printed form where it has them.
constexpr const char* kAlternativtext[] = {
    nullptr,
    /*  1 */ "Nach § 30 Absatz 1, 4 und 5 InvStG dem Anleger als Gläubiger im Geschäftsjahr zugerechnete inländische "
             "Beteiligungseinnahmen nach § 6 Absatz 3 InvStG und sonstige inländische Einkünfte nach § 6 Absatz 5 "
             "InvStG mit Steuerabzug (Zeile 19)",
    /*  2 */ "In Zeile 19 enthaltene Bezüge nach § 8b Absatz 1 KStG (Zeile 21)",
    /*  3 */ "In Zeile 19 enthaltene Kapitalerträge nach § 43 Absatz 1 Satz 1 Nummer 1a EStG und des § 36a Absatz 1 "
             "Satz 4 EStG (Zeile 23)",
    /*  4 */ "Auf die Kapitalerträge laut Zeile 23 tatsächlich einbehaltene Kapitalertragsteuer, vermindert um die "
             "erstattete Kapitalertragsteuer (Zeile 24)",
    /*  5 */ "In Zeile 23 enthaltene Kapitalerträge, bei denen der Spezial-Investmentfonds / der "
             "Altersvorsorgevermögenfonds im Zurechnungszeitpunkt seit mindestens einem Jahr ununterbrochen "
             "wirtschaftlicher Eigentümer der Aktien oder Genussscheine ist und der Anleger im Zurechnungszeitpunkt "
             "seit mindestens einem Jahr ununterbrochen Anleger des Spezial-Investmentfonds / des "
             "Altersvorsorgevermögenfonds ist (§ 31 Absatz 3 Satz 3 Nummer 2 InvStG) (Zeile 25)",
    /*  6 */ "In Zeile 23 enthaltene Kapitalerträge, bei denen der Spezial-Investmentfonds / der "
             "Altersvorsorgevermögenfonds im Zurechnungszeitpunkt nicht seit mindestens einem Jahr ununterbrochen "
             "wirtschaftlicher Eigentümer der Aktien oder Genussscheine ist und/oder der Anleger im "
             "Zurechnungszeitpunkt nicht seit mindestens einem Jahr ununterbrochen Anleger des "
             "Spezial-Investmentfonds / des Altersvorsorgevermögenfonds ist (§\u00A031 Absatz\u00A03 Satz\u00A03 "
             "Nummer\u00A02 InvStG) (Zeile 27)",
    /*  7 */ "In Zeile 23 enthaltene Kapitalerträge, bei denen der Spezial-Investmentfonds / der "
             "Altersvorsorgevermögenfonds im Zurechnungszeitpunkt nicht seit mindestens einem Jahr ununterbrochen "
             "wirtschaftlicher Eigentümer der Aktien oder Genussscheine ist und/oder der Anleger im "
             "Zurechnungszeitpunkt nicht seit mindestens einem Jahr ununterbrochen Anleger des "
             "Spezial-Investmentfonds / des Altersvorsorgevermögenfonds ist (§ 31 Absatz 3 Satz 3 Nummer 2 InvStG) "
             "(Zeile 27)",
    /*  8 */ "In Zeile 24 enthaltene Kapitalertragsteuer auf die Kapitalerträge laut Zeile 27 (Diese "
             "Kapitalertragsteuer ist trotz Nichterfüllung der Rückausnahme nach § 31 Absatz 3 Satz 3 Nummer 2 "
             "InvStG vollständig anrechenbar, soweit die Voraussetzungen nach § 31 Absatz 3 Satz 1 InvStG erfüllt "
             "werden oder wenn die Rückausnahme nach § 31 Absatz 3 Satz 3 Nummer 1 InvStG beim Anleger erfüllt ist.) "
             "(Zeile 28)",
    /*  9 */ "In Zeile 27 enthaltene Kapitalerträge, für die der Spezial-Investmentfonds / der "
             "Altersvorsorgevermögenfonds die Voraussetzungen für eine vollständige Anrechenbarkeit der "
             "Kapitalertragsteuer nach § 31 Absatz 3 Satz 1 Nummer 1 InvStG in Verbindung mit § 36a Absatz 1 bis 3 "
             "EStG nicht erfüllt (Zeile 29)",
    /* 10 */ "In Zeile 27 enthaltene Kapitalerträge, für die der Spezial-Investmentfonds / der "
             "Altersvorsorgevermögenfonds die Voraussetzungen für eine vollständige Anrechenbarkeit der "
             "Kapitalertragsteuer nach §\u00A031 Absatz\u00A03 Satz\u00A01 Nummer 1 InvStG in Verbindung mit § 36a "
             "Absatz 1 bis 3 EStG erfüllt (Zeile 31)",
    /* 11 */ "In Zeile 27 enthaltene Kapitalerträge, für die der Spezial-Investmentfonds / der "
             "Altersvorsorgevermögenfonds die Voraussetzungen für eine vollständige Anrechenbarkeit der "
             "Kapitalertragsteuer nach § 31 Absatz 3 Satz 1 Nummer 1 InvStG in Verbindung mit § 36a Absatz 1 bis 3 "
             "EStG erfüllt (Zeile 31)",
    /* 12 */ "In Zeile 28 enthaltene Kapitalertragsteuer auf die Kapitalerträge laut Zeile 31 (Diese "
             "Kapitalertragsteuer ist vollständig anrechenbar, soweit beim Anleger auch die Voraussetzungen für die "
             "Anrechenbarkeit nach § 31 Absatz 3 Satz 1 Nummer 2 InvStG erfüllt werden oder wenn die Rückausnahme "
             "nach § 31 Absatz 3 Satz 3 Nummer 1 InvStG beim Anleger erfüllt ist.)",
    /* 13 */ "Zinsertrag nach § 46 Absatz 1 Satz 1 InvStG für Zwecke des § 4h Absatz 1 EStG",
    /* 14 */ "Davon ab: Negativer Zinsertrag nach § 46 Absatz 3 Halbsatz 2 InvStG",
    /* 15 */ "Negativer Zinsertrag nach § 46 Absatz 3 InvStG zum Ende des Geschäftsjahres",
    /* 16 */ "Davon ab: Minderung des positiven Zinsertrags des Geschäftsjahres nach § 46 Absatz 3 Halbsatz 2 InvStG",
    /* 17 */ "Dazu: Negativer Zinsertrag nach § 46 Absatz 1 Satz 1 InvStG des Geschäftsjahres",
    /* 18 */ "Summe der noch nicht zur Ausschüttung verwendeten Zurechnungsbeträge zum Ende des Geschäftsjahres",
    /* 19 */ "Summe der noch nicht zur Ausschüttung verwendeten Immobilien-Zurechnungsbeträge zum Ende des "
             "Geschäftsjahres",
    /* 20 */ "Summe der noch nicht zur Ausschüttung verwendeten ausschüttungsgleichen Erträge zum Ende des "
             "Geschäftsjahres",
    /* 21 */ "Dazu: Summe der ausschüttungsgleichen Erträge des Geschäftsjahres",
    /* 22 */ "Davon ab: In der Summe der ausschüttungsgleichen Erträge des Geschäftsjahres enthaltene Summe der im "
             "Geschäftsjahr gezahlten und periodengerecht abgegrenzten inländischen und ausländischen Steuern, "
             "vermindert um die erstattete inländische und ausländische Steuer des Geschäftsjahres oder früherer "
             "Geschäftsjahre (Fondseingangsseite)",
    /* 23 */ "Steuerpflichtige Spezial-Investmenterträge nach §\u00A020 Absatz\u00A01 Nummer\u00A03a EStG in "
             "Verbindung mit §\u00A034 Absatz\u00A01 Nummer\u00A01 und\u00A02 InvStG",
    /* 24 */ "Steuerpflichtige Spezial-Investmenterträge nach § 20 Absatz 1 Nummer 3a EStG in Verbindung mit § 34 "
             "Absatz 1 Nummer 1 und 2 InvStG",
    /* 25 */ "Für die Steueranrechnung nach § 47 Absatz 1 InvStG maßgebende ausländische Einkünfte (vor "
             "Berücksichtigung von Betriebsausgaben nach § 47 Absatz 4 Satz 1 InvStG in Verbindung mit § 34c Absatz "
             "1 Satz 4 EStG)",
    /* 26 */ "Für die Steueranrechnung nach § 47 Absatz 1 InvStG maßgebende ausländische Steuer",
    /* 27 */ "Für den Steuerabzug nach § 47 Absatz 4 Satz 1 InvStG in Verbindung mit § 34c Absatz 2 EStG maßgebende "
             "ausländische Steuer",
    /* 28 */ "Korrekturbetrag nach § 45 Absatz 2 InvStG für die Ermittlung des Gewerbeertrags beim Anleger (vor "
             "Berücksichtigung der hälftigen Korrektur der nach § 44 in Verbindung mit § 21 InvStG nicht abziehbaren "
             "Betriebsausgaben)",
    /* 29 */ "In den ausgeschütteten und ausschüttungsgleichen Erträgen enthaltener Zinsertrag nach § 46 Absatz 1 "
             "Satz 1 InvStG für Zwecke des § 4h Absatz 1 EStG",
    /* 30 */ "Spezial-Investmenterträge nach § 20 Absatz 1 Nummer 3a EStG in Verbindung mit § 34 Absatz 1 Nummer 1 "
             "und 2 InvStG vor Berücksichtigung weiterer Korrekturen",
    /* 31 */ "Davon ab: Nach § 43 Absatz 1 InvStG in Verbindung mit einem DBA steuerfreie Einkünfte (ohne nach § 43 "
             "Absatz 1 Satz 3 InvStG in Verbindung mit einem DBA steuerfreie Erträge im Sinne des § 20 Absatz 1 "
             "Nummer 1 EStG) (bei Nichterfüllung des § 48 Absatz 2 Satz 2 InvStG: 0 % der Erträge)",
    /* 32 */ "Steuerpflichtige Spezial-Investmenterträge nach § 20 Absatz 1 Nummer 3a EStG in Verbindung mit § 34 "
             "Absatz 1 Nummer 1 und 2 InvStG, wenn der Anleger der unbeschränkten Einkommensteuerpflicht unterliegt "
             "und entweder die Spezial-Investmentanteile im Privatvermögen hält oder die Vorausetzungen nach § 20 "
             "Absatz 1 Satz 4 oder 5 InvStG erfüllt",
    /* 33 */ "Dazu / Davon ab: Bestand der noch nicht zur Ausschüttung verwendeten positiven Erträge oder noch nicht "
             "nach § 41 InvStG ausgeglichenen negativen Erträge zum Ende des vorangegangenen Geschäftsjahres laut "
             "gesonderter und einheitlicher Feststellung",
    /* 34 */ "Dazu: Negative Einkünfte, die aufgrund vorheriger Veräußerungen im Geschäftsjahr untergegangen sind",
    /* 35 */ "Davon ab: Für die Ausschüttung für das vorangegangene Geschäftsjahr verwendete Einkünfte",
    /* 36 */ "Negative Einkünfte, die aufgrund der Veräußerung von Spezial-Investmentanteilen im Geschäftsjahr "
             "untergehen",
    /* 37 */ "Als zugeflossen geltende ausschüttungsgleiche Erträge nach § 36 Absatz 5 Satz 1 InvStG",
    /* 38 */ "Bestand der noch nicht nach § 41 InvStG ausgeglichenen negativen Erträge zum Ende des Geschäftsjahres",
    /* 39 */ "Bestand der noch nicht zur Ausschüttung verwendeten positiven Erträge oder noch nicht nach § 41 InvStG "
             "ausgeglichenen negativen Erträge zum Ende des Geschäftsjahres",
    /* 40 */ "In den ausgeschütteten und ausschüttungsgleichen Erträgen enthaltene Erträge, die die Voraussetzungen "
             "des § 45 Absatz 1 Satz 2 Nummer 1 und 3 InvStG erfüllen",
    /* 41 */ "In den ausgeschütteten und ausschüttungsgleichen Erträgen enthaltene Erträge mit Anspruch des "
             "Spezial-Investmentfonds / des Altersvorsorgevermögenfonds nach § 42 Absatz 4 Satz 2 Nummer 2 "
             "(gegebenenfalls in Verbindung mit Absatz 5 Satz 2) InvStG",
    /* 42 */ "Darin enthaltene Erträge, die die Voraussetzungen des § 45 Absatz 1 Satz 2 Nummer 1 und 3 InvStG "
             "erfüllen",
    /* 43 */ "In den ausgeschütteten und ausschüttungsgleichen Erträgen enthaltene Erträge ohne Anspruch des "
             "Spezial-Investmentfonds / des Altersvorsorgevermögenfonds nach § 42 Absatz 4 Satz 2 Nummer 2 "
             "(gegebenenfalls in Verbindung mit Absatz 5 Satz 2) InvStG",
    /* 44 */ "In den ausgeschütteten und ausschüttungsgleichen Erträgen enthaltene Anleger-Abkommensgewinne aus der "
             "Veräußerung von Ziel-Spezial-Investmentanteilen",
    /* 45 */ "In den ausgeschütteten und ausschüttungsgleichen Erträgen enthaltene Anleger-Teilfreistellungsgewinne "
             "aus der Veräußerung von Ziel-Spezial-Investmentanteilen",
    /* 46 */ "In den ausgeschütteten und ausschüttungsgleichen Erträgen enthaltene ausländische Einkünfte nach § 47 "
             "Absatz 1 InvStG",
    /* 47 */ "Auf diese Einkünfte entfallende ausländische Steuer, die nach § 47 Absatz 1 InvStG anrechenbar ist "
             "(ohne fiktive Quellensteuer)",
    /* 48 */ "Auf diese Einkünfte entfallende nach einem DBA als gezahlt geltende und nach diesem DBA anrechenbare "
             "ausländische Steuer (fiktive Quellensteuer)",
    /* 49 */ "Auf die ausgeschütteten und ausschüttungsgleichen Erträge entfallende nicht anrechenbare ausländische "
             "Steuer, die nach § 47 Absatz 4 Satz 1 InvStG in Verbindung mit § 34c Absatz 3 EStG abzuziehen ist",
    /* 50 */ "In den ausgeschütteten und ausschüttungsgleichen Erträgen enthaltene nach §\u00A033 Absatz\u00A02 "
             "Satz\u00A03 und\u00A04 in Verbindung mit Absatz\u00A04 InvStG den Anlegern des "
             "Dach-Spezial-Investmentfonds zugerechnete inländische Immobilienerträge nach §\u00A06 Absatz\u00A04 "
             "InvStG und sonstige inländische Einkünfte nach §\u00A06 Absatz\u00A05 InvStG ohne Steuerabzug, wenn "
             "der Anleger ein Dach-Spezial-Investmentfonds mit wirksam ausgeübter Immobilien-Transparenzoption ist",
    /* 51 */ "Ausgeschüttete Absetzungsbeträge nach §\u00A035 Absatz\u00A04 InvStG",
    /* 52 */ "In den ausländischen Einkünften nach § 47 Absatz 1 InvStG enthaltene Anleger-Abkommensgewinne aus der "
             "Veräußerung von Ziel-Spezial-Investmentanteilen (Zeile 332b)",
    /* 53 */ "In der ausländischen Steuer, die nach § 47 Absatz 1 InvStG anrechenbar ist, enthaltene ausländische "
             "Steuer, die auf die Anleger-Abkommensgewinne laut Zeile 332b entfällt",
    /* 54 */ "In der nicht anrechenbaren ausländischen Steuer, die nach § 47 Absatz 4 Satz 1 InvStG in Verbindung "
             "mit § 34c Absatz 3 EStG abzuziehen ist, enthaltene ausländische Steuer, die auf "
             "Anleger-Abkommensgewinne aus der Veräußerung von Ziel-Spezial-Investmentanteilen entfällt",
    /* 55 */ "In den ausländischen Einkünften nach § 47 Absatz 1 InvStG enthaltene Anleger-Teilfreistellungsgewinne "
             "aus der Veräußerung von Ziel-Spezial-Investmentanteilen (Zeile 332e)",
    /* 56 */ "In der ausländischen Steuer, die nach § 47 Absatz 1 InvStG anrechenbar ist, enthaltene ausländische "
             "Steuer, die auf die Anleger-Teilfreistellungsgewinne laut Zeile 332e entfällt",
    /* 57 */ "In der nicht anrechenbaren ausländischen Steuer, die nach § 47 Absatz 4 Satz 1 InvStG in Verbindung "
             "mit § 34c Absatz 3 EStG abzuziehen ist, enthaltene ausländische Steuer, die auf "
             "Anleger-Teilfreistellungsgewinne aus der Veräußerung von Ziel-Spezial-Investmentanteilen entfällt",
    /* 58 */ "Noch nicht zur Ausschüttung verwendete oder noch nicht nach § 41 InvStG ausgeglichene steuerfrei "
             "thesaurierbare Kapitalerträge vor Abzug der als zugeflossen geltenden ausschüttungsgleichen Erträge "
             "nach § 36 Absatz 5 Satz 1 InvStG",
    /* 59 */ "Anfangswert",
    /* 60 */ "Endwert",
    /* 61 */ "Dazu: Negativer Endwert der fortgeschriebenen nach §§ 37 bis 41 Absatz 1 InvStG ermittelten Einkünfte "
             "des sechzehnten dem Geschäftsjahr der Feststellung vorangegangenen Geschäftsjahres",
    /* 62 */ "Davon ab: Bei Ermittlung der ausschüttungsgleichen Erträge nach § 36 Absatz 5 Satz 1 InvStG des "
             "vorangegangenen Geschäftsjahres abgezogene noch nicht ausgeglichene negative Erträge nach § 41 Absatz "
             "1 InvStG aus Geschäftsjahren, die vor dem sechzehnten dem Geschäftsjahr der Feststellung "
             "vorangegangenen Geschäftsjahr liegen",
    /* 63 */ "Davon ab: Noch nicht ausgeglichene negative Erträge nach § 41 InvStG aus Geschäftsjahren, die vor dem "
             "fünfzehnten dem Geschäftsjahr der Feststellung vorangegangenen Geschäftsjahr liegen",
    /* 64 */ "Davon ab: Negative Endwerte der fortgeschriebenen nach §§ 37 bis 41 Absatz 1 InvStG ermittelten "
             "Einkünfte des Geschäftsjahres der Feststellung und der maximal fünfzehn dem Geschäftsjahr der "
             "Feststellung vorangegangenen Geschäftsjahre",
};

}  // namespace

// First of the tables that hold all four marks and one label. The label needs a table of its own,
// because adding it to kAnnotationZVJB would give it to every item that uses that table.
const AnnotationsEintrag kAnnotationZVJB_KSt36500[] = {
    {kZwischen, ""}, {kVeraeusserung, ""}, {kJahresende, ""}, {kBescheid, ""}, {kErgaenzungstextKSt, "KSt-Kz. 36.500"},
    {nullptr, nullptr},
};
// The four marks alone. Tables cannot include one another, so the longer ZVJB tables repeat these
// entries in full, and a further mark meant for all of them has to be written into each one.
const AnnotationsEintrag kAnnotationZVJB[] = {
    {kZwischen, ""}, {kVeraeusserung, ""}, {kJahresende, ""}, {kBescheid, ""}, {nullptr, nullptr},
};
// A notice that does not apply is expressed by leaving its key out; no entry says no. Here
// kZwischen and kVeraeusserung are missing.
const AnnotationsEintrag kAnnotationJB[] = {{kJahresende, ""}, {kBescheid, ""}, {nullptr, nullptr}};
const AnnotationsEintrag kAnnotationB[] = {{kBescheid, ""}, {nullptr, nullptr}};
const AnnotationsEintrag kAnnotationZVJB_KSt36501[] = {
    {kZwischen, ""}, {kVeraeusserung, ""}, {kJahresende, ""}, {kBescheid, ""}, {kErgaenzungstextKSt, "KSt-Kz. 36.501"},
    {nullptr, nullptr},
};
// The labels have gaps: no table here carries 36.502. Go by the digits and do not count on from a
// neighbour.
const AnnotationsEintrag kAnnotationZVJB_KSt36503[] = {
    {kZwischen, ""}, {kVeraeusserung, ""}, {kJahresende, ""}, {kBescheid, ""}, {kErgaenzungstextKSt, "KSt-Kz. 36.503"},
    {nullptr, nullptr},
};
// Of the tables with marks, this is the only one without kBescheid. Adding that key would make it
// a copy of kAnnotationZVJB.
const AnnotationsEintrag kAnnotationZVJ[] = {
    {kZwischen, ""}, {kVeraeusserung, ""}, {kJahresende, ""}, {nullptr, nullptr},
};
// The two marks shared by the tables for the labels 36.560 to 36.568 further down.
const AnnotationsEintrag kAnnotationVB[] = {{kVeraeusserung, ""}, {kBescheid, ""}, {nullptr, nullptr}};
// Entry 0 of kAlternativtext is null, so index and text number agree: kAlternativtext[1] is the
// text marked 1, and text 64 is the 65th entry. A text inserted in the middle would shift the
// later ones, and the tables would pick wrong texts without any error, so new texts belong at the
// end. Both keys take the same entry here, which gives the Bescheid and the Mitteilung one
// wording.
const AnnotationsEintrag kAnnotationVJB_Tb1_Tm1[] = {
    {kVeraeusserung, ""}, {kJahresende, ""}, {kBescheid, ""}, {kAlternativtextBescheid, kAlternativtext[1]},
    {kAlternativtextMitteilung, kAlternativtext[1]}, {nullptr, nullptr},
};
// The marks of the surrounding tables without a text of either kind, for items that need no
// wording of their own from here.
const AnnotationsEintrag kAnnotationVJB[] = {
    {kVeraeusserung, ""}, {kJahresende, ""}, {kBescheid, ""}, {nullptr, nullptr},
};
const AnnotationsEintrag kAnnotationVJB_Tb2_Tm2[] = {
    {kVeraeusserung, ""}, {kJahresende, ""}, {kBescheid, ""}, {kAlternativtextBescheid, kAlternativtext[2]},
    {kAlternativtextMitteilung, kAlternativtext[2]}, {nullptr, nullptr},
};
const AnnotationsEintrag kAnnotationVJB_Tb3_Tm3[] = {
    {kVeraeusserung, ""}, {kJahresende, ""}, {kBescheid, ""}, {kAlternativtextBescheid, kAlternativtext[3]},
    {kAlternativtextMitteilung, kAlternativtext[3]}, {nullptr, nullptr},
};
const AnnotationsEintrag kAnnotationVJB_Tb4_Tm4[] = {
    {kVeraeusserung, ""}, {kJahresende, ""}, {kBescheid, ""}, {kAlternativtextBescheid, kAlternativtext[4]},
    {kAlternativtextMitteilung, kAlternativtext[4]}, {nullptr, nullptr},
};
const AnnotationsEintrag kAnnotationVJB_Tb5_Tm5[] = {
    {kVeraeusserung, ""}, {kJahresende, ""}, {kBescheid, ""}, {kAlternativtextBescheid, kAlternativtext[5]},
    {kAlternativtextMitteilung, kAlternativtext[5]}, {nullptr, nullptr},
};
// Texts 6 and 7 have the same words, but text 6 has four no-break spaces in its citation of § 31
// where text 7 has ordinary blanks. The Bescheid gets the plain form and the Mitteilung the other.
// The strings differ in their bytes, so merging the two entries would change one of the outputs.
const AnnotationsEintrag kAnnotationVJB_Tb7_Tm6[] = {
    {kVeraeusserung, ""}, {kJahresende, ""}, {kBescheid, ""}, {kAlternativtextBescheid, kAlternativtext[7]},
    {kAlternativtextMitteilung, kAlternativtext[6]}, {nullptr, nullptr},
};
const AnnotationsEintrag kAnnotationVJB_Tb8_Tm8[] = {
    {kVeraeusserung, ""}, {kJahresende, ""}, {kBescheid, ""}, {kAlternativtextBescheid, kAlternativtext[8]},
    {kAlternativtextMitteilung, kAlternativtext[8]}, {nullptr, nullptr},
};
const AnnotationsEintrag kAnnotationVJB_Tb9_Tm9[] = {
    {kVeraeusserung, ""}, {kJahresende, ""}, {kBescheid, ""}, {kAlternativtextBescheid, kAlternativtext[9]},
    {kAlternativtextMitteilung, kAlternativtext[9]}, {nullptr, nullptr},
};
// Another pair that differs only in its blanks: text 10 has three no-break spaces, text 11 has
// none. As with texts 6 and 7, the Mitteilung gets the form with the no-break spaces.
const AnnotationsEintrag kAnnotationVJB_Tb11_Tm10[] = {
    {kVeraeusserung, ""}, {kJahresende, ""}, {kBescheid, ""}, {kAlternativtextBescheid, kAlternativtext[11]},
    {kAlternativtextMitteilung, kAlternativtext[10]}, {nullptr, nullptr},
};
const AnnotationsEintrag kAnnotationVJB_Tb12_Tm12[] = {
    {kVeraeusserung, ""}, {kJahresende, ""}, {kBescheid, ""}, {kAlternativtextBescheid, kAlternativtext[12]},
    {kAlternativtextMitteilung, kAlternativtext[12]}, {nullptr, nullptr},
};
const AnnotationsEintrag kAnnotationVJB_Tb13_Tm13[] = {
    {kVeraeusserung, ""}, {kJahresende, ""}, {kBescheid, ""}, {kAlternativtextBescheid, kAlternativtext[13]},
    {kAlternativtextMitteilung, kAlternativtext[13]}, {nullptr, nullptr},
};
// A text that opens with "Davon ab" labels an amount to be subtracted, one with "Dazu" an amount
// to be added. The table supplies only the words; if the calculation behind an item changes its
// sign, the text has to be changed as well.
const AnnotationsEintrag kAnnotationB_Tb14[] = {
    {kBescheid, ""}, {kAlternativtextBescheid, kAlternativtext[14]}, {nullptr, nullptr},
};
// Text 15 is a balance at the end of the financial year, so it has neither of the opening words
// that texts 14, 16 and 17 around it have.
const AnnotationsEintrag kAnnotationB_Tb15[] = {
    {kBescheid, ""}, {kAlternativtextBescheid, kAlternativtext[15]}, {nullptr, nullptr},
};
// Texts 14 and 16 cite the same half-sentence of § 46 Absatz 3. Text 14 deducts negative interest
// income, text 16 the reduction of the positive one, so the citation alone does not tell which of
// them fits.
const AnnotationsEintrag kAnnotationB_Tb16[] = {
    {kBescheid, ""}, {kAlternativtextBescheid, kAlternativtext[16]}, {nullptr, nullptr},
};
const AnnotationsEintrag kAnnotationB_Tb17[] = {
    {kBescheid, ""}, {kAlternativtextBescheid, kAlternativtext[17]}, {nullptr, nullptr},
};
// Texts 18, 19 and 20 are one sentence with three different kinds of amount: Zurechnungsbeträge,
// Immobilien-Zurechnungsbeträge and ausschüttungsgleiche Erträge. A change to the shared wording
// has to be made in all three.
const AnnotationsEintrag kAnnotationVJB_Tb18_Tm18[] = {
    {kVeraeusserung, ""}, {kJahresende, ""}, {kBescheid, ""}, {kAlternativtextBescheid, kAlternativtext[18]},
    {kAlternativtextMitteilung, kAlternativtext[18]}, {nullptr, nullptr},
};
const AnnotationsEintrag kAnnotationVJB_Tb19_Tm19[] = {
    {kVeraeusserung, ""}, {kJahresende, ""}, {kBescheid, ""}, {kAlternativtextBescheid, kAlternativtext[19]},
    {kAlternativtextMitteilung, kAlternativtext[19]}, {nullptr, nullptr},
};
const AnnotationsEintrag kAnnotationVJB_Tb20_Tm20[] = {
    {kVeraeusserung, ""}, {kJahresende, ""}, {kBescheid, ""}, {kAlternativtextBescheid, kAlternativtext[20]},
    {kAlternativtextMitteilung, kAlternativtext[20]}, {nullptr, nullptr},
};
// Texts 21 and 22 belong together: the first adds the year's ausschüttungsgleiche Erträge, the
// second takes out the taxes contained in that same sum.
const AnnotationsEintrag kAnnotationB_Tb21[] = {
    {kBescheid, ""}, {kAlternativtextBescheid, kAlternativtext[21]}, {nullptr, nullptr},
};
const AnnotationsEintrag kAnnotationB_Tb22[] = {
    {kBescheid, ""}, {kAlternativtextBescheid, kAlternativtext[22]}, {nullptr, nullptr},
};
// The table for 36.513 stands before the one for 36.512, so the tables are not sorted by label.
const AnnotationsEintrag kAnnotationZVJB_KSt36513[] = {
    {kZwischen, ""}, {kVeraeusserung, ""}, {kJahresende, ""}, {kBescheid, ""}, {kErgaenzungstextKSt, "KSt-Kz. 36.513"},
    {nullptr, nullptr},
};
const AnnotationsEintrag kAnnotationZVJB_KSt36512[] = {
    {kZwischen, ""}, {kVeraeusserung, ""}, {kJahresende, ""}, {kBescheid, ""}, {kErgaenzungstextKSt, "KSt-Kz. 36.512"},
    {nullptr, nullptr},
};
// The interim and Bescheid marks only; kAnnotationZJB further down adds the year's end to them.
const AnnotationsEintrag kAnnotationZB[] = {{kZwischen, ""}, {kBescheid, ""}, {nullptr, nullptr}};
// Texts 23 and 24 also differ only in their blanks, text 23 having seven no-break spaces. Here it
// is the Bescheid that gets them and the Mitteilung that gets the plain form, the reverse of the
// tables with texts 6 and 7 or 10 and 11. The key therefore does not tell which form is right.
const AnnotationsEintrag kAnnotationZVJB_KSt36520_Tb23_Tm24[] = {
    {kZwischen, ""}, {kVeraeusserung, ""}, {kJahresende, ""}, {kBescheid, ""}, {kErgaenzungstextKSt, "KSt-Kz. 36.520"},
    {kAlternativtextBescheid, kAlternativtext[23]}, {kAlternativtextMitteilung, kAlternativtext[24]},
    {nullptr, nullptr},
};
const AnnotationsEintrag kAnnotationZVJB_KSt36521[] = {
    {kZwischen, ""}, {kVeraeusserung, ""}, {kJahresende, ""}, {kBescheid, ""}, {kErgaenzungstextKSt, "KSt-Kz. 36.521"},
    {nullptr, nullptr},
};
const AnnotationsEintrag kAnnotationZVJB_KSt36522[] = {
    {kZwischen, ""}, {kVeraeusserung, ""}, {kJahresende, ""}, {kBescheid, ""}, {kErgaenzungstextKSt, "KSt-Kz. 36.522"},
    {nullptr, nullptr},
};
const AnnotationsEintrag kAnnotationZVJB_KSt36523[] = {
    {kZwischen, ""}, {kVeraeusserung, ""}, {kJahresende, ""}, {kBescheid, ""}, {kErgaenzungstextKSt, "KSt-Kz. 36.523"},
    {nullptr, nullptr},
};
// Marks and texts are those of the table for 36.520. Only the label tells the two apart, so a
// copied label would go unnoticed in the wording.
const AnnotationsEintrag kAnnotationZVJB_KSt36530_Tb23_Tm24[] = {
    {kZwischen, ""}, {kVeraeusserung, ""}, {kJahresende, ""}, {kBescheid, ""}, {kErgaenzungstextKSt, "KSt-Kz. 36.530"},
    {kAlternativtextBescheid, kAlternativtext[23]}, {kAlternativtextMitteilung, kAlternativtext[24]},
    {nullptr, nullptr},
};
const AnnotationsEintrag kAnnotationZVJB_KSt36531[] = {
    {kZwischen, ""}, {kVeraeusserung, ""}, {kJahresende, ""}, {kBescheid, ""}, {kErgaenzungstextKSt, "KSt-Kz. 36.531"},
    {nullptr, nullptr},
};
const AnnotationsEintrag kAnnotationZVJB_KSt36532[] = {
    {kZwischen, ""}, {kVeraeusserung, ""}, {kJahresende, ""}, {kBescheid, ""}, {kErgaenzungstextKSt, "KSt-Kz. 36.532"},
    {nullptr, nullptr},
};
const AnnotationsEintrag kAnnotationZVJB_KSt36533[] = {
    {kZwischen, ""}, {kVeraeusserung, ""}, {kJahresende, ""}, {kBescheid, ""}, {kErgaenzungstextKSt, "KSt-Kz. 36.533"},
    {nullptr, nullptr},
};
// The same pair of texts for items without a label. The label's key is left out altogether and not
// entered with a blank value.
const AnnotationsEintrag kAnnotationZVJB_Tb23_Tm24[] = {
    {kZwischen, ""}, {kVeraeusserung, ""}, {kJahresende, ""}, {kBescheid, ""},
    {kAlternativtextBescheid, kAlternativtext[23]}, {kAlternativtextMitteilung, kAlternativtext[24]},
    {nullptr, nullptr},
};
// Unlike the tables for 36.520 and 36.530, this one gives text 23 to both keys, so the Mitteilung
// has the no-break spaces too. The printed words are the same, but the tables are not
// interchangeable.
const AnnotationsEintrag kAnnotationZVJB_KSt36540_Tb23_Tm23[] = {
    {kZwischen, ""}, {kVeraeusserung, ""}, {kJahresende, ""}, {kBescheid, ""}, {kErgaenzungstextKSt, "KSt-Kz. 36.540"},
    {kAlternativtextBescheid, kAlternativtext[23]}, {kAlternativtextMitteilung, kAlternativtext[23]},
    {nullptr, nullptr},
};
// The labels 36.541 to 36.543 go with texts 25, 26 and 27: the foreign income that counts for the
// tax credit, the foreign tax that counts for it, and the foreign tax that counts for a deduction
// instead.
const AnnotationsEintrag kAnnotationZVJB_KSt36541_Tb25_Tm25[] = {
    {kZwischen, ""}, {kVeraeusserung, ""}, {kJahresende, ""}, {kBescheid, ""}, {kErgaenzungstextKSt, "KSt-Kz. 36.541"},
    {kAlternativtextBescheid, kAlternativtext[25]}, {kAlternativtextMitteilung, kAlternativtext[25]},
    {nullptr, nullptr},
};
const AnnotationsEintrag kAnnotationZVJB_KSt36542_Tb26_Tm26[] = {
    {kZwischen, ""}, {kVeraeusserung, ""}, {kJahresende, ""}, {kBescheid, ""}, {kErgaenzungstextKSt, "KSt-Kz. 36.542"},
    {kAlternativtextBescheid, kAlternativtext[26]}, {kAlternativtextMitteilung, kAlternativtext[26]},
    {nullptr, nullptr},
};
// Text 27 bases the deduction on § 34c Absatz 2 EStG, while text 49 further down cites Absatz 3.
// The two cannot stand in for each other although both speak of deducting foreign tax.
const AnnotationsEintrag kAnnotationZVJB_KSt36543_Tb27_Tm27[] = {
    {kZwischen, ""}, {kVeraeusserung, ""}, {kJahresende, ""}, {kBescheid, ""}, {kErgaenzungstextKSt, "KSt-Kz. 36.543"},
    {kAlternativtextBescheid, kAlternativtext[27]}, {kAlternativtextMitteilung, kAlternativtext[27]},
    {nullptr, nullptr},
};
// The bracket in text 28 says that the amount is stated before a further correction of expenses.
// It limits what the figure means and must not be dropped to shorten the line.
const AnnotationsEintrag kAnnotationZVJB_Tb28_Tm28[] = {
    {kZwischen, ""}, {kVeraeusserung, ""}, {kJahresende, ""}, {kBescheid, ""},
    {kAlternativtextBescheid, kAlternativtext[28]}, {kAlternativtextMitteilung, kAlternativtext[28]},
    {nullptr, nullptr},
};
// The tables for 36.550 and 36.552 have a label but no text, the one for 36.553 has both.
// Neighbouring labels do not imply tables of the same form.
const AnnotationsEintrag kAnnotationZVJB_KSt36550[] = {
    {kZwischen, ""}, {kVeraeusserung, ""}, {kJahresende, ""}, {kBescheid, ""}, {kErgaenzungstextKSt, "KSt-Kz. 36.550"},
    {nullptr, nullptr},
};
const AnnotationsEintrag kAnnotationZVJB_KSt36552[] = {
    {kZwischen, ""}, {kVeraeusserung, ""}, {kJahresende, ""}, {kBescheid, ""}, {kErgaenzungstextKSt, "KSt-Kz. 36.552"},
    {nullptr, nullptr},
};
// First of nine tables, 36.560 to 36.568 without a gap, that hold the sale and Bescheid marks and
// differ only in the label.
const AnnotationsEintrag kAnnotationVB_KSt36560[] = {
    {kVeraeusserung, ""}, {kBescheid, ""}, {kErgaenzungstextKSt, "KSt-Kz. 36.560"}, {nullptr, nullptr},
};
const AnnotationsEintrag kAnnotationVB_KSt36561[] = {
    {kVeraeusserung, ""}, {kBescheid, ""}, {kErgaenzungstextKSt, "KSt-Kz. 36.561"}, {nullptr, nullptr},
};
const AnnotationsEintrag kAnnotationVB_KSt36562[] = {
    {kVeraeusserung, ""}, {kBescheid, ""}, {kErgaenzungstextKSt, "KSt-Kz. 36.562"}, {nullptr, nullptr},
};
const AnnotationsEintrag kAnnotationVB_KSt36563[] = {
    {kVeraeusserung, ""}, {kBescheid, ""}, {kErgaenzungstextKSt, "KSt-Kz. 36.563"}, {nullptr, nullptr},
};
const AnnotationsEintrag kAnnotationVB_KSt36564[] = {
    {kVeraeusserung, ""}, {kBescheid, ""}, {kErgaenzungstextKSt, "KSt-Kz. 36.564"}, {nullptr, nullptr},
};
const AnnotationsEintrag kAnnotationVB_KSt36565[] = {
    {kVeraeusserung, ""}, {kBescheid, ""}, {kErgaenzungstextKSt, "KSt-Kz 36.565"}, {nullptr, nullptr},
};
const AnnotationsEintrag kAnnotationVB_KSt36566[] = {
    {kVeraeusserung, ""}, {kBescheid, ""}, {kErgaenzungstextKSt, "KSt-Kz. 36.566"}, {nullptr, nullptr},
};
const AnnotationsEintrag kAnnotationVB_KSt36567[] = {
    {kVeraeusserung, ""}, {kBescheid, ""}, {kErgaenzungstextKSt, "KSt-Kz. 36.567"}, {nullptr, nullptr},
};
const AnnotationsEintrag kAnnotationVB_KSt36568[] = {
    {kVeraeusserung, ""}, {kBescheid, ""}, {kErgaenzungstextKSt, "KSt-Kz. 36.568"}, {nullptr, nullptr},
};
// Text 29 is narrower than text 13: it is the interest income contained in the distributed and
// deemed distributed income. Its table also has kZwischen, which the table for text 13 leaves out.
const AnnotationsEintrag kAnnotationZVJB_KSt36553_Tb29_Tm29[] = {
    {kZwischen, ""}, {kVeraeusserung, ""}, {kJahresende, ""}, {kBescheid, ""}, {kErgaenzungstextKSt, "KSt-Kz. 36.553"},
    {kAlternativtextBescheid, kAlternativtext[29]}, {kAlternativtextMitteilung, kAlternativtext[29]},
    {nullptr, nullptr},
};
// The only table that combines the interim and the year's end marks without the one for a sale.
const AnnotationsEintrag kAnnotationZJB[] = {{kZwischen, ""}, {kJahresende, ""}, {kBescheid, ""}, {nullptr, nullptr}};
// Texts 30, 31 and 23, used by this table and the two after it, read as one calculation: the
// income before further corrections, less the income exempt under a tax treaty, and the taxable
// income.
const AnnotationsEintrag kAnnotationB_Tb30[] = {
    {kBescheid, ""}, {kAlternativtextBescheid, kAlternativtext[30]}, {nullptr, nullptr},
};
const AnnotationsEintrag kAnnotationB_Tb31[] = {
    {kBescheid, ""}, {kAlternativtextBescheid, kAlternativtext[31]}, {nullptr, nullptr},
};
// The Bescheid gets text 23 here as it does in the ZVJB tables. With no Mitteilung mark present,
// the plain variant, text 24, is not needed.
const AnnotationsEintrag kAnnotationB_Tb23[] = {
    {kBescheid, ""}, {kAlternativtextBescheid, kAlternativtext[23]}, {nullptr, nullptr},
};
// Text 32 starts with the complete wording of text 24 and adds a condition about the investor's
// tax status. Comparing only the beginning of the two strings would take them for the same text.
const AnnotationsEintrag kAnnotationB_Tb32[] = {
    {kBescheid, ""}, {kAlternativtextBescheid, kAlternativtext[32]}, {nullptr, nullptr},
};
// Text 33 opens with "Dazu / Davon ab" because the balance brought forward can be positive income
// not yet distributed or negative income not yet offset. One text serves both signs.
const AnnotationsEintrag kAnnotationB_Tb33[] = {
    {kBescheid, ""}, {kAlternativtextBescheid, kAlternativtext[33]}, {nullptr, nullptr},
};
const AnnotationsEintrag kAnnotationB_Tb34[] = {
    {kBescheid, ""}, {kAlternativtextBescheid, kAlternativtext[34]}, {nullptr, nullptr},
};
const AnnotationsEintrag kAnnotationB_Tb35[] = {
    {kBescheid, ""}, {kAlternativtextBescheid, kAlternativtext[35]}, {nullptr, nullptr},
};
// Texts 34 and 36 both concern negative income lost through a sale. Text 34 speaks of earlier
// sales in the year whose effect has already occurred, text 36 of the loss a sale brings about
// now.
const AnnotationsEintrag kAnnotationB_Tb36[] = {
    {kBescheid, ""}, {kAlternativtextBescheid, kAlternativtext[36]}, {nullptr, nullptr},
};
const AnnotationsEintrag kAnnotationB_Tb37[] = {
    {kBescheid, ""}, {kAlternativtextBescheid, kAlternativtext[37]}, {nullptr, nullptr},
};
// Text 38 names only negative income not yet offset, while text 39 in the next table names
// positive income not yet distributed as well. Text 38 would be wrong for a balance that can be
// positive.
const AnnotationsEintrag kAnnotationB_Tb38[] = {
    {kBescheid, ""}, {kAlternativtextBescheid, kAlternativtext[38]}, {nullptr, nullptr},
};
// Text 39 is the closing counterpart of text 33: the same kind of balance, here at the end of this
// financial year instead of the end of the year before.
const AnnotationsEintrag kAnnotationB_Tb39[] = {
    {kBescheid, ""}, {kAlternativtextBescheid, kAlternativtext[39]}, {nullptr, nullptr},
};
// One of two tables with the repetition mark, which stands between the notice mark and the text.
// Text 40 names the income it is taken from.
const AnnotationsEintrag kAnnotationBR_Tb40[] = {
    {kBescheid, ""}, {kNichtAlleWiederholungen, ""}, {kAlternativtextBescheid, kAlternativtext[40]},
    {nullptr, nullptr},
};
const AnnotationsEintrag kAnnotationB_Tb41[] = {
    {kBescheid, ""}, {kAlternativtextBescheid, kAlternativtext[41]}, {nullptr, nullptr},
};
// Text 42 begins with "Darin enthaltene" and does not name its base. It makes sense only right
// after the amount it is a part of, so its position in the listing matters.
const AnnotationsEintrag kAnnotationBR_Tb42[] = {
    {kBescheid, ""}, {kNichtAlleWiederholungen, ""}, {kAlternativtextBescheid, kAlternativtext[42]},
    {nullptr, nullptr},
};
// Texts 41 and 43 differ in a single word, "mit" or "ohne" a claim of the fund under § 42 Absatz
// 4. Check the index with care when using either.
const AnnotationsEintrag kAnnotationB_Tb43[] = {
    {kBescheid, ""}, {kAlternativtextBescheid, kAlternativtext[43]}, {nullptr, nullptr},
};
// Texts 44 and 45 introduce two kinds of gain from the sale of target fund units, Abkommensgewinne
// and Teilfreistellungsgewinne. Each comes back later with its foreign income and tax, the first
// in texts 52 to 54, the second in texts 55 to 57.
const AnnotationsEintrag kAnnotationB_Tb44[] = {
    {kBescheid, ""}, {kAlternativtextBescheid, kAlternativtext[44]}, {nullptr, nullptr},
};
const AnnotationsEintrag kAnnotationB_Tb45[] = {
    {kBescheid, ""}, {kAlternativtextBescheid, kAlternativtext[45]}, {nullptr, nullptr},
};
const AnnotationsEintrag kAnnotationB_Tb46[] = {
    {kBescheid, ""}, {kAlternativtextBescheid, kAlternativtext[46]}, {nullptr, nullptr},
};
// Texts 47 and 48 both say "diese Einkünfte" and mean the foreign income of text 46, so they have
// to follow it. Text 47 expressly leaves out the notional withholding tax that text 48 states,
// which keeps the two amounts from overlapping.
const AnnotationsEintrag kAnnotationB_Tb47[] = {
    {kBescheid, ""}, {kAlternativtextBescheid, kAlternativtext[47]}, {nullptr, nullptr},
};
const AnnotationsEintrag kAnnotationB_Tb48[] = {
    {kBescheid, ""}, {kAlternativtextBescheid, kAlternativtext[48]}, {nullptr, nullptr},
};
const AnnotationsEintrag kAnnotationB_Tb49[] = {
    {kBescheid, ""}, {kAlternativtextBescheid, kAlternativtext[49]}, {nullptr, nullptr},
};
// Text 50 applies only when the investor is itself a fund of funds that has opted for real estate
// transparency; the condition stands at the very end of the long sentence.
const AnnotationsEintrag kAnnotationB_Tb50[] = {
    {kBescheid, ""}, {kAlternativtextBescheid, kAlternativtext[50]}, {nullptr, nullptr},
};
const AnnotationsEintrag kAnnotationB_Tb51[] = {
    {kBescheid, ""}, {kAlternativtextBescheid, kAlternativtext[51]}, {nullptr, nullptr},
};
const AnnotationsEintrag kAnnotationB_Tb52[] = {
    {kBescheid, ""}, {kAlternativtextBescheid, kAlternativtext[52]}, {nullptr, nullptr},
};
const AnnotationsEintrag kAnnotationB_Tb53[] = {
    {kBescheid, ""}, {kAlternativtextBescheid, kAlternativtext[53]}, {nullptr, nullptr},
};
const AnnotationsEintrag kAnnotationB_Tb54[] = {
    {kBescheid, ""}, {kAlternativtextBescheid, kAlternativtext[54]}, {nullptr, nullptr},
};
const AnnotationsEintrag kAnnotationB_Tb55[] = {
    {kBescheid, ""}, {kAlternativtextBescheid, kAlternativtext[55]}, {nullptr, nullptr},
};
const AnnotationsEintrag kAnnotationB_Tb56[] = {
    {kBescheid, ""}, {kAlternativtextBescheid, kAlternativtext[56]}, {nullptr, nullptr},
};
const AnnotationsEintrag kAnnotationB_Tb57[] = {
    {kBescheid, ""}, {kAlternativtextBescheid, kAlternativtext[57]}, {nullptr, nullptr},
};
// Text 58 states a balance before the deduction of the income deemed received, which is the amount
// that text 37 names.
const AnnotationsEintrag kAnnotationB_Tb58[] = {
    {kBescheid, ""}, {kAlternativtextBescheid, kAlternativtext[58]}, {nullptr, nullptr},
};
// Texts 59 and 60 are the bare words for a start and an end value. They do not say of what, so the
// reader depends on the surrounding listing.
const AnnotationsEintrag kAnnotationB_Tb59[] = {
    {kBescheid, ""}, {kAlternativtextBescheid, kAlternativtext[59]}, {nullptr, nullptr},
};
const AnnotationsEintrag kAnnotationB_Tb60[] = {
    {kBescheid, ""}, {kAlternativtextBescheid, kAlternativtext[60]}, {nullptr, nullptr},
};
// Texts 61 to 64 sort negative income by age. Take 20 as the number of the financial year: the
// sixteenth year before it is 4 and the fifteenth is 5. Text 61 adds the end value of year 4, text
// 62 deducts what was left from years before 4, text 63 what is left from years before 5, and text
// 64 the years 5 to 20.
const AnnotationsEintrag kAnnotationB_Tb61[] = {
    {kBescheid, ""}, {kAlternativtextBescheid, kAlternativtext[61]}, {nullptr, nullptr},
};
const AnnotationsEintrag kAnnotationB_Tb62[] = {
    {kBescheid, ""}, {kAlternativtextBescheid, kAlternativtext[62]}, {nullptr, nullptr},
};
// The limit here is the fifteenth preceding year, in text 62 the sixteenth. Text 62 looks at the
// calculation of the previous year, for which the same span ends one year earlier, so the two
// ordinals differ on purpose.
const AnnotationsEintrag kAnnotationB_Tb63[] = {
    {kBescheid, ""}, {kAlternativtextBescheid, kAlternativtext[63]}, {nullptr, nullptr},
};
// Text 64 covers up to sixteen years, the year of the declaration and at most fifteen before it.
const AnnotationsEintrag kAnnotationB_Tb64[] = {
    {kBescheid, ""}, {kAlternativtextBescheid, kAlternativtext[64]}, {nullptr, nullptr},
};

// This table and the next hold only the minimum number of repetitions and no mark for a notice.
// The number stands in the table's name and in its value, and the two have to agree.
const AnnotationsEintrag kMindestWiederholungen3[] = {{kMindestWiederholungen, "3"}, {nullptr, nullptr}};
const AnnotationsEintrag kMindestWiederholungen15[] = {{kMindestWiederholungen, "15"}, {nullptr, nullptr}};

}  // namespace tazu_invstg51feststellung_4
