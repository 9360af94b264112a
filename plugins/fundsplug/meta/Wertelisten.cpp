/*
 * Supplies the permitted values and shown texts of the enumeration formats. Formate.cpp puts each
 * pair of lists into one EnumerationParameter, which carries no lengths, so the closing null
 * pointer is what marks the end. A value and its text are linked by position alone, and a change
 * to one list must be made at the same place in the other. The header has to be included here
 * because const arrays would otherwise have internal linkage and Formate.cpp could not link to
 * them.
 */
#include "meta/Wertelisten.h"

namespace tazu_invstg51feststellung_4 {

// The values are strings, not numbers, so a payload value is compared as text and "01" is not the
// same entry as "1".
const char* const kWerteErmittlungAbsetzungsbetraege[] = {"1", "2", "3", "4", nullptr};
// The fourth text consists of two adjacent literals that the compiler joins into one entry. The
// comma after the second literal ends it, so the list has four texts for four values.
const char* const kAnzeigeErmittlungAbsetzungsbetraege[] = {
    "erfolgt anhand einer objektbezogenen Betrachtung.",
    "erfolgt anhand einer ertragskategoriebezogenen Gesamtbetrachtung.",
    "ist bislang nicht erforderlich.",
    "erfolgt nach der Nichtbeanstandungsregelung laut Randziffer 35.37 des BMF-Schreibens vom 21.05.2019, BStBl I "
    "2019, 527, in der für das Geschäftsjahr der Feststellung gültigen Fassung.",
    nullptr,
};

// Value 1 stands for sentence 4 of the cited paragraph and value 2 for sentence 5, so the value
// must not be read as the sentence number.
const char* const kWerteTeilaussArt[] = {"1", "2", nullptr};
const char* const kAnzeigeTeilaussArt[] = {
    "§ 36 Absatz 4 Satz 4 InvStG.",
    "§ 36 Absatz 4 Satz 5 InvStG.",
    nullptr,
};

// Values 1 and 4 are both corporations; 4 is the one under public law and has to stay distinct
// from 1.
const char* const kWerteAnlArt[] = {"1", "2", "3", "4", nullptr};
const char* const kAnzeigeAnlArt[] = {
    "Körperschaft.",
    "Personengesellschaft.",
    "natürliche Person.",
    "Körperschaft des öffentlichen Rechts.",
    nullptr,
};

// The values follow no order in time: a partial distribution is 5, after the final distribution
// (3) and the retention of earnings (4). Renumbering them to sort the list would change what
// existing payloads say.
const char* const kWerteErtragsverwendung[] = {"1", "2", "3", "4", "5", nullptr};
const char* const kAnzeigeErtragsverwendung[] = {
    "Zwischenausschüttung",
    "Zuflussfiktion aufgrund Veräußerung",
    "Schlussausschüttung",
    "Thesaurierung",
    "Teilausschüttung",
    nullptr,
};

// The list has 22 values although the categories run to 19, because 8a, 9a and 10a are entries of
// their own. Position and number therefore part after 8: "8a" is at index 8, "9" at index 9 and
// "19" at index 21. Code must not compute an index from the category number.
const char* const kWerteErtragskategorie[] = {
    "1", "2", "3", "4", "5", "6", "7", "8", "8a", "9", "9a", "10", "10a", "11", "12", "13", "14", "15", "16", "17",
    "18", "19", nullptr};
// Most entries span several literals, and only the comma separates one entry from the next. A
// comma lost between two entries would still compile, merge both texts and move each later text up
// by one, so that value 9 would show the text of 9a. The number at the start of each text helps to
// check the pairing by eye. Dots in square brackets belong to the shown text.
const char* const kAnzeigeErtragskategorie[] = {
    "1 - Bei Thesaurierung und Ausschüttung steuerpflichtige in- und ausländische Erträge und Veräußerungsgewinne "
    "(ohne Erträge und Veräußerungsgewinne der Kategorien 2 bis 19).",
    "2 - Ausländische Kapitalerträge i. S. d. § 43 Abs. 1 Satz 1 Nr. 6 und Satz 2 EStG, die die Voraussetzungen nach "
    "§ 42 Abs. 2 Satz 1 InvStG nicht erfüllen.",
    "3 - Ausländische Kapitalerträge i. S. d. § 43 Abs. 1 Satz 1 Nr. 6 und Satz 2 EStG, die die Voraussetzungen nach "
    "§ 42 Abs. 2 Satz 1 InvStG erfüllen.",
    "4 - Ausländische Kapitalerträge i. S. d. § 43 Abs. 1 Satz 1 Nr. 6 und Satz 2 EStG aus steuerlich nicht "
    "vorbelasteten Körperschaften, Personenvereinigungen oder Vermögensmassen.",
    "5 - Inländische Beteiligungseinnahmen i. S. d. § 6 Abs. 3 i. V. m. § 42 Abs. 4 InvStG.",
    "6 - Inländische Immobilienerträge i. S. d. § 6 Abs. 4 i. V. m. § 42 Abs. 5 InvStG und sonstige inländische "
    "Einkünfte i. S. d. § 6 Abs. 5 i. V. m. § 42 Abs. 5 InvStG.",
    "7 - Erträge i. S. d. § 33 Abs. 2 bis 4 InvStG.",
    "8 - Stillhalterprämien i. S. d. § 20 Abs. 1 Nr. 11 EStG, Veräußerungsgewinne, die nicht dem "
    "Teileinkünfteverfahren / § 8b KStG unterliegen, Gewinne aus Termingeschäften i. S. d. § 20 Abs. 2 Satz 1 Nr. 3 "
    "EStG, Gewinne aus der Veräußerung von sonstigen Kapitalforderungen jeder Art i. S. d. § 20 Abs. 2 Satz 1 Nr. 7 "
    "EStG, Gewinne aus der Veräußerung von Investmentanteilen an (sonstigen) Investmentfonds ohne Teilfreistellung "
    "und Gewinne aus der Veräußerung von Ziel-Spezial-Investmentanteilen, […]",
    "8a - Von einem Ziel-Spezial-Investmentfonds (ZSIF) an einen Dach-Spezial-Investmentfonds (DSIF) ausgeschüttete "
    "oder einem DSIF aus einem ZSIF als zugeflossen geltende: Stillhalterprämien i. S. d. § 20 Abs. 1 Nr. 11 EStG, "
    "Veräußerungsgewinne, die nicht dem Teileinkünfteverfahren / § 8b KStG unterliegen, Gewinne aus Termingeschäften "
    "i. S. d. § 20 Abs. 2 Satz 1 Nr. 3 EStG, Gewinne […]. Gewinne aus der Veräußerung von "
    "Ziel-Spezial-Investmentanteilen i. S. d. Kategorie 8 eines DSIF höherer Stufe […]",
    "9 - Anleger-Teilfreistellungsgewinne und Anleger-Abkommensgewinne eines Dach-Spezial-Investmentfonds, die in "
    "den Gewinnen aus der Veräußerung von Ziel-Spezial-Investmentanteilen enthalten sind.",
    "9a - Anleger-Teilfreistellungsgewinne und Anleger-Abkommensgewinne eines Dach-Spezial-Investmentfonds höherer "
    "Stufe, die von einem Dach-Spezial-Investmentfonds niedrigerer Stufe an ihn ausgeschüttet wurden oder die ihm "
    "aus einem Dach-Spezial-Investmentfonds niedrigerer Stufe als zugeflossen gelten.",
    "10 - Veräußerungsgewinne, die dem Teileinkünfteverfahren / § 8b KStG unterliegen, und Anleger-Aktiengewinne "
    "eines Dach-Spezial-Investmentfonds aus der Veräußerung von Ziel-Spezial-Investmentanteilen.",
    "10a - Dem Teileinkünfteverfahren / § 8b KStG unterliegende Veräußerungsgewinne, die von einem "
    "Ziel-Spezial-Investmentfonds (ZSIF) an einen Dach-Spezial-Investmentfonds (DSIF) ausgeschüttet wurden oder die "
    "einem DSIF aus einem ZSIF als zugeflossen gelten. Anleger-Aktiengewinne eines DSIF höherer Stufe, die von einem "
    "DSIF niedrigerer Stufe an ihn ausgeschüttet wurden oder die ihm aus einem DSIF niedrigerer Stufe [...]",
    "11 - Gewinne aus der Veräußerung von Investmentanteilen an Aktienfonds i. S. d. § 2 Abs. 6 InvStG.",
    "12 - Gewinne aus der Veräußerung von Investmentanteilen an Mischfonds i. S. d. § 2 Abs. 7 InvStG.",
    "13 - Gewinne aus der Veräußerung von Investmentanteilen an Immobilienfonds i. S. d. § 2 Absatz 9 Satz 1 InvStG "
    "(ohne Veräußerungsgewinne der Kategorie 14).",
    "14 - Gewinne aus der Veräußerung von Investmentanteilen an Auslands-Immobilienfonds i. S. d. § 2 Absatz 9 Satz "
    "2 InvStG.",
    "15 - Nach § 43 Abs. 1 InvStG i. V. m. einem DBA steuerfreie Einkünfte.",
    "16 - Investmenterträge i. S. d. § 16 Abs. 1 Nr. 1 und 2 InvStG aus Aktienfonds i. S. d. § 2 Absatz 6 InvStG. "
    "Gewinne aus der Veräußerung von Investmentanteilen an Aktienfonds i. S. d. § 2 Abs. 6 InvStG, die von einem "
    "Ziel-Spezial-Investmentfonds an einen Dach-Spezial-Investmentfonds ausgeschüttet wurden oder die einem "
    "Dach-Spezial-Investmentfonds aus einem Ziel-Spezial-Investmentfonds [...]",
    "17 - Investmenterträge i. S. d. § 16 Abs. 1 Nr. 1 und 2 InvStG aus Mischfonds i. S. d. § 2 Absatz 7 InvStG. "
    "Gewinne aus der Veräußerung von Investmentanteilen an Mischfonds i. S. d. § 2 Abs. 7 InvStG , die von einem "
    "Ziel-Spezial-Investmentfonds an einen Dach-Spezial-Investmentfonds ausgeschüttet wurden oder die einem "
    "Dach-Spezial-Investmentfonds aus einem Ziel-Spezial-Investmentfonds [...]",
    "18 - Investmenterträge i. S. d. § 16 Abs. 1 Nr. 1 und 2 InvStG aus Immobilienfonds i. S. d. § 2 Abs. 9 Satz 1 "
    "InvStG (ohne Erträge der Kategorie 19). Gewinne aus der Veräußerung von Investmentanteilen an Immobilienfonds "
    "i. S. d. § 2 Abs. 9 Satz 1 InvStG, die von einem Ziel-Spezial-Investmentfonds an einen "
    "Dach-Spezial-Investmentfonds ausgeschüttet wurden oder die einem Dach-Spezial-Investmentfonds aus einem "
    "Ziel-Spezial-Investmentfonds [...]",
    "19 - Investmenterträge i. S. d. § 16 Abs. 1 Nr. 1 und 2 InvStG aus Auslands-Immobilienfonds i. S. d. § 2 Abs. 9 "
    "Satz 2 InvStG. Gewinne aus der Veräußerung von Investmentanteilen an Auslands-Immobilienfonds i. S. d. § 2 Abs. "
    "9 Satz 2 InvStG, die von einem Ziel-Spezial-Investmentfonds an einen Dach-Spezial-Investmentfonds ausgeschüttet "
    "wurden oder die einem Dach-Spezial-Investmentfonds aus einem Ziel-Spezial-Investmentfonds [...]",
    nullptr,
};

// The same 22 categories as pure numbers: ten times the category, plus 5 for an a. So 8 is 80, 8a
// is 85, 9 is 90 and 10a is 105. In this form the values rise in category order, while as text
// "10" would sort before "2".
const char* const kWerteErtragskategorieAlsZahl[] = {
    "10", "20", "30", "40", "50", "60", "70", "80", "85", "90", "95", "100", "105", "110", "120", "130", "140", "150",
    "160", "170", "180", "190", nullptr};
// These texts repeat the entries of kWerteErtragskategorie in the same order, which ties the
// numeric form to the category. The shown text is not a valid value here: "85" is accepted and
// "8a" is refused.
const char* const kAnzeigeErtragskategorieAlsZahl[] = {
    "1",
    "2",
    "3",
    "4",
    "5",
    "6",
    "7",
    "8",
    "8a",
    "9",
    "9a",
    "10",
    "10a",
    "11",
    "12",
    "13",
    "14",
    "15",
    "16",
    "17",
    "18",
    "19",
    nullptr,
};

// Value 6 states that there is no subcategory, so that case has an explicit value and need not be
// expressed by an empty field.
const char* const kWerteUnterkategorie[] = {"1", "2", "3", "4", "5", "6", nullptr};
const char* const kAnzeigeUnterkategorie[] = {
    "1 - Nicht quellensteuerbelastete Erträge",
    "2 - Mit anrechenbarer tatsächlicher Quellensteuer belastete Erträge",
    "3 - Fiktiv quellensteuerbelastete Erträge",
    "4 - Erträge nach § 20 Absatz 1 Nummer 1 EStG",
    "5 - Andere Erträge",
    "6 - Ohne Unterkategorie",
    nullptr,
};

// The three values divide investors by tax treatment: 3 also takes in those who meet the
// conditions of § 20 that the texts of 1 and 2 exclude.
const char* const kWerteAnlegerart[] = {"1", "2", "3", nullptr};
const char* const kAnzeigeAnlegerart[] = {
    "1 - Anleger, die dem Körperschaftsteuergesetz unterliegen und nicht die Voraussetzungen nach § 20 Absatz 1 Satz "
    "4 und 5 InvStG erfüllen",
    "2 - Natürliche Personen, die die Spezial-Investmentanteile im Betriebsvermögen halten und nicht die "
    "Voraussetzungen nach § 20 Absatz 1 Satz 4 und 5 InvStG erfüllen",
    "3 - Natürliche Personen, die die Spezial-Investmentanteile im Privatvermögen halten, und Anleger, die die "
    "Voraussetzungen nach § 20 Absatz 1 Satz 4 oder 5 InvStG erfüllen",
    nullptr,
};

}  // namespace tazu_invstg51feststellung_4
