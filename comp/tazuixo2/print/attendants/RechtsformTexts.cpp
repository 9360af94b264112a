/*
 * Translates a numeric legal form key into the German text that is printed for it, using a
 * constant table that is searched by key. Any integer is accepted, and a key without an entry gets
 * a fixed text instead of an error.
 */
#include "tazuixo2/print/attendants/RechtsformTexts.h"

#include <map>

namespace tazu::print2 {

// BasicIteratorAttendant::schluesselText() passes 0 when its number cannot be parsed. The table
// has no entry 0, so such a value ends in the unknown text as well; adding an entry for 0 would
// change that.
std::string rechtsformTextOf(int key) {
    // Created at the first call and shared by all later ones. The keys are not continuous: 17, 18
    // and 30, for example, have no entry, so a range check could not replace the search.
    static const std::map<int, const char*> table = {
        {11, "Hausgewerbetreibende oder gleichgestellte Person nach dem Heimarbeitergesetz"},
        {12, "Sonstige(r) Einzelgewerbetreibende(r) (außer Hausgewerbetreibende oder gleichgestellte Person nach "
             "dem Heimarbeitergesetz)"},
        {13, "Land- oder Forstwirt"},
        {14, "Angehörige(r) der freien Berufe"},
        {15, "Sonstige selbstständig tätige Person"},
        {16, "Person mit Beteiligungen an gewerbl. Personengesellschaften"},
        {19, "Sonstige natürliche Person"},
        {20, "Atypische stille Gesellschaft"},
        {21, "Offene Handelsgesellschaft"},
        {22, "Kommanditgesellschaft"},
        {23, "GmbH u. Co. KG"},
        {24, "GmbH u. Co. OHG"},
        {25, "Aktiengesellschaft u. Co. KG"},
        {26, "Aktiengesellschaft u. Co. OHG"},
        {27, "Gesellschaft des bürgerlichen Rechts"},
        {28, "Europäische wirtschaftliche Interessenvereinigung"},
        {29, "Sonstige Personengesellschaft (z.B. Grundstücksgemeinschaft o.Ä.)"},
        {31, "Aktiengesellschaft"},
        {32, "Kommanditgesellschaft auf Aktien"},
        {33, "Kolonialgesellschaft"},
        {34, "Bergrechtliche Gewerkschaft"},
        {35, "Gesellschaft mit beschränkter Haftung"},
        {36, "Europäische Aktiengesellschaft"},
        {37, "Unternehmergesellschaft (haftungsbeschränkt)"},
        {39, "Sonstige Kapitalgesellschaft"},
        {41, "Kreditgenossenschaft, die Kredite ausschließlich an ihre Mitglieder gewährt"},
        {42, "Zentralkasse, die Kredite ausschließlich an ihre Mitglieder gewährt und sich auf genossenschaftl. "
             "Aufgaben beschränkt"},
        {43, "Landwirtschaftl. Nutzungs- oder Verwaltungsgenossenschaft"},
        {44, "Realgemeinde"},
        {45, "SCE Europäische Genossenschaft"},
        {49, "Andere Erwerbs- oder Wirtschaftsgenossenschaft"},
        {51, "Versicherungsverein auf Gegenseitigkeit"},
        {59, "Sonstige juristische Person des privaten Rechts"},
        {61, "Nichtrechtsfähiger Verein, Anstalt, Stiftung oder anderes Zweckvermögen"},
        {71, "Staatsbank"},
        {72, "Öffentliche oder unter Staatsaufsicht stehende Sparkasse"},
        {73, "Sonstige Kreditanstalt des öffentlichen Rechts"},
        {74, "Öffentl.-rechtl. Versorgungs-, Verkehrs- oder Hafenbetrieb"},
        {79, "Sonstiger Betrieb gewerblicher Art von jur. Personen des öffentlichen Rechts"},
        {81, "Gebietskörperschaft"},
        {82, "Öffentl.-rechtl. Religionsgemeinschaft"},
        {83, "Sonstige juristische Personen des öffentlichen Rechts"},
        {91, "Ausländische Körperschaft"},
        {92, "Ausländische Personengesellschaft"},
        {99, "Sonstige ausländische Rechtsform"},
    };
    const auto it = table.find(key);
    // The miss has to be handled before the iterator is read, since the end iterator refers to no
    // entry. Key 35 gives "Gesellschaft mit beschränkter Haftung", key 30 the unknown text. The
    // result is a new string, so callers can change it without touching the table.
    return it == table.end() ? "Schlüssel unbekannt" : it->second;
}

} // namespace tazu::print2
