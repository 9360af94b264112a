#include "meta/Formate.h"

#include "meta/Wertelisten.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;

// The numbers of a reported cross-border tax arrangement: the code of a
// Member State, D for a disclosure or A for the arrangement itself, the
// date as yyyyMMdd (29 February only in a leap year) and six capital
// letters or digits.
#define MITGLIEDSTAAT "(AT|BE|BG|CY|CZ|DE|DK|EE|ES|FI|FR|GB|GR|HR|HU|IE|IT|LT|LU|LV|MT|NL|PL|PT|RO|SE|SI|SK)"
#define DATUM_UND_KENNUNG \
    "(((2000|((19|20)(0[48]|[2468][048]|[13579][26])))0229)" \
    "|(((19|20)[0-9]{2})02(0[1-9]|1[0-9]|2[0-8]))" \
    "|(((19|20)[0-9]{2})(0[13578]|10|12)(0[1-9]|[12][0-9]|3[01]))" \
    "|(((19|20)[0-9]{2})(0[469]|11)(0[1-9]|[12][0-9]|30)))([A-Z]|[0-9]){6}"

// NurMinusVorzeichen, NullErlaubt, FuehrendeNullenErlaubt, Vorkommastellen,
// Nachkommastellen, NachkommastellenBis, MinLaengeVorgabe, MinLaenge,
// MaxLaengeVorgabe, MaxLaenge, IstGeldBetrag, MinWert, MaxWert.
// A money record with cents is "GeldBetragMitCent", the others "Zahl".
const ZahlParameter kFormatAnteile = {false, false, false, -1, 4, 4, -1, 6, -1, 16, false, "", ""};
const ZahlParameter kFormatGanzzahl = {false, true, false, -1, 0, 0, -1, 1, -1, 15, false, "", ""};
const ZahlParameter kFormatBetrag = {false, true, false, 12, 2, 2, -1, 4, -1, 15, true, "", ""};
const ZahlParameter kFormatBetragMitVorzeichen = {true, true, false, 12, 2, 2, -1, 4, -1, 16, true, "", ""};
const ZahlParameter kFormatAnteileNullErlaubt = {false, true, false, -1, 4, 4, -1, 6, -1, 16, false, "", ""};
const ZahlParameter kFormatBetragJeAnteil = {true, true, false, -1, 4, 4, -1, 6, -1, 17, false, "", ""};
const ZahlParameter kFormatDateigroesse = {false, false, false, -1, 0, 0, -1, 1, -1, 15, false, "", ""};

// minLaenge, maxLaenge, minLaengeAngabe, maxLaengeAngabe, muster, fehlertext,
// zeilenumbruchErlaubt, rohwert; "" is no pattern and no text of its own.
const StringParameter kFormatText = {-1, 99999, 1, 99999, "", "", false, false};
const StringParameter kFormatISIN = {12, 12, 12, 12,
    "[A-Z]{2}[0-9A-Z]{9}[0-9]{1}",
    "Ungültige ISIN: Der formale Aufbau der angegebenen ISIN ist ungültig. Die ISIN muss aus einem zweistelligem "
    "Ländercode gefolgt von der neunstellige alphanumerischen NSIN (National Securities Identifying Number) und "
    "gefolgt von einer Prüfziffer eingegeben werden. Achten Sie auch darauf, keine Leerzeichen einzugeben.",
    false, false};
const StringParameter kFormatOffenlegungsnummer = {-1, 99999, 17, 17,
    MITGLIEDSTAAT "D" DATUM_UND_KENNUNG,
    "Im Feld '$Feld$' wurde eine ungültige Offenlegungsnummer angegeben.",
    false, false};
const StringParameter kFormatRegistriernummer = {-1, 99999, 17, 17,
    MITGLIEDSTAAT "A" DATUM_UND_KENNUNG,
    "Im Feld '$Feld$' wurde eine ungültige Registriernummer angegeben.",
    false, false};
const StringParameter kFormatWIdNr = {11, 11, 11, 11,
    "DE[0-9]{9}",
    "Ungültige W-IdNr: Der formale Aufbau der angegebenen  Wirtschafts-Identifikationsnummer (W-IdNr) ist ungültig. "
    "Die W-IdNr muss  mit DE beginnen und es müssen 9 Ziffern folgen.",
    false, false};
const StringParameter kFormatPLZ = {5, 5, 5, 5,
    "([0]{1}[1-9]{1}[0-9]{3})|([1-9]{1}[0-9]{4})",
    "Das Feld '$Feld$' muss eine gültige fünfstellige deutsche Postleitzahl sein. Es sind nur die Ziffern (0-9) für "
    "die einzelnen Stellen der Postleitzahl erlaubt.",
    false, false};
const StringParameter kFormatRohtext = {-1, 99999, 1, 99999, "", "", true, true};
const StringParameter kFormatText200 = {1, 200, 1, 200, "", "", false, false};
const StringParameter kFormatDateibezeichnung = {1, 50, 1, 50,
    "[ -~¡-£¥-¥§-§ª-¬®-³µ-µ¹-»¿-ÿŒ-œŠ-šŸ-ŸŽ-ž€-€]+",
    "Das Feld '$Feld$' enthält einen ungültigen Wert.",
    false, false};
const StringParameter kFormatDateiinhalt = {-1, 10, 1, 10, "", "", true, true};

// muster, pruefeJahr1900, teilbekanntheit (0: every part required).
const DatumParameter kFormatDatum = {"dd.MM.yyyy", true, 0};

// WertWahr.
const JaParameter kFormatJa = {"1"};

// WertWahr, WertFalsch.
const JaNeinParameter kFormatJaNein = {"1", "2"};
const JaNeinParameter kFormatWahrFalsch = {"true", "false"};

// minLaenge, maxLaenge, typName.
const VordefiniertParameter kFormatSteuernummer = {13, 13, "Steuernummer"};
const VordefiniertParameter kFormatIdNr = {11, 11, "IDNr"};
const VordefiniertParameter kFormatEMail = {-1, 128, "EMail"};

// fehlertext, werte, oberflaechenwerte, kategorien, kategoriewerte, sValue.
// No list has a text of its own: a value outside it gets the
// runtime's text for a value not in the list.
const EnumerationParameter kFormatErmittlungAbsetzungsbetraege = {
    "", kWerteErmittlungAbsetzungsbetraege, kAnzeigeErmittlungAbsetzungsbetraege, nullptr, nullptr, ""};
const EnumerationParameter kFormatTeilaussArt = {"", kWerteTeilaussArt, kAnzeigeTeilaussArt, nullptr, nullptr, ""};
const EnumerationParameter kFormatAnlArt = {"", kWerteAnlArt, kAnzeigeAnlArt, nullptr, nullptr, ""};
const EnumerationParameter kFormatErtragsverwendung = {
    "", kWerteErtragsverwendung, kAnzeigeErtragsverwendung, nullptr, nullptr, ""};
const EnumerationParameter kFormatErtragskategorie = {
    "", kWerteErtragskategorie, kAnzeigeErtragskategorie, nullptr, nullptr, ""};
const EnumerationParameter kFormatErtragskategorieAlsZahl = {
    "", kWerteErtragskategorieAlsZahl, kAnzeigeErtragskategorieAlsZahl, nullptr, nullptr, ""};
const EnumerationParameter kFormatUnterkategorie = {
    "", kWerteUnterkategorie, kAnzeigeUnterkategorie, nullptr, nullptr, ""};
const EnumerationParameter kFormatAnlegerart = {"", kWerteAnlegerart, kAnzeigeAnlegerart, nullptr, nullptr, ""};

#undef MITGLIEDSTAAT
#undef DATUM_UND_KENNUNG

}  // namespace tazu_invstg51feststellung_4
