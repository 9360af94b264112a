#include "meta/Formate.h"

#include "meta/Wertelisten.h"

namespace tazu_kapestinvstg_jahresvers_2024 {

using namespace morvelrules_48_0;

// A yes field is ticked with "X".
const JaParameter kFormatJa = {"X"};

// minLaenge, maxLaenge, minLaengeAngabe, maxLaengeAngabe, muster,
// fehlertext, zeilenumbruchErlaubt, rohwert.
const StringParameter kFormatWID = {
    -1,    11,   11, 11, "[A-Z]{2}[0-9]{9}", "Das Feld '$Feld$' enthält keine korrekte Identifikationsnummer.",
    false, false};
const StringParameter kFormatText72 = {-1, 72, 1, 72, nullptr, nullptr, false, false};
const StringParameter kFormatISIN = {
    12, 12, 12, 12, "[A-Z]{2}[A-Z0-9]{9}[0-9]{1}", "Das Feld '$Feld$' ist nicht korrekt gefüllt.", false, false};
const StringParameter kFormatTelefon = {
    -1,
    20,
    1,
    20,
    "[0-9/+-]+",
    "Das Feld '$Feld$' darf maximal 20 Zeichen enthalten. Es sind folgende Zeichen erlaubt: Ziffern, +, -, /",
    false,
    false};
const StringParameter kFormatBaFinID = {6,     8,    6, 8, "[0-9]{8}", "Das Feld '$Feld$' ist nicht korrekt gefüllt.",
                                        false, false};
const StringParameter kFormatGeschaeftsjahr = {
    4, 4, 4, 4, "[0-9]+", "Das Feld '$Feld$' darf nur Ziffern enthalten.", false, false};
const StringParameter kFormatText256 = {-1, 256, 1, 256, nullptr, nullptr, false, false};
const StringParameter kFormatText50 = {-1, 50, 1, 50, nullptr, nullptr, false, false};

const VordefiniertParameter kFormatSteuernummer = {13, 13, "Steuernummer"};
const VordefiniertParameter kFormatEMail = {-1, 128, "EMail"};

const EnumerationParameter kFormatBArt = {
    "Das Feld '$Feld$' enthält einen ungültigen Wert.", kWerteBArt, kAnzeigeBArt, nullptr, nullptr, ""};
const EnumerationParameter kFormatMonat = {
    "Das Feld '$Feld$' enthält einen ungültigen Wert.", kWerteMonat, kWerteMonat, nullptr, nullptr, ""};

// The registration year is a date of which only the year is written.
const DatumParameter kFormatJahr = {"yyyy", true, 0};
const DatumParameter kFormatDatum = {"dd.MM.yyyy", true, 0};
// The interim-distribution periods: two dates joined by "-".
const DatumBereichParameter kFormatZeitraum = {"dd.MM.yyyy", true, "-", 0};

// NurMinusVorzeichen, NullErlaubt, FuehrendeNullenErlaubt, Vorkommastellen,
// Nachkommastellen, NachkommastellenBis, MinLaengeVorgabe, MinLaenge,
// MaxLaengeVorgabe, MaxLaenge, IstGeldBetrag, MinWert, MaxWert.
const ZahlParameter kFormatBetragOhneCent = {true, true, false, 12, 0, 0, -1, 1, -1, 13, true, "", ""};
const ZahlParameter kFormatBetragMitCent = {true, true, false, 12, 2, 2, -1, 4, -1, 16, true, "", ""};
const ZahlParameter kFormatAnzahl = {false, true, false, -1, 0, 0, -1, 1, -1, 15, false, "", ""};
const ZahlParameter kFormatBetragOhneCentPositiv = {false, true, false, 12, 0, 0, -1, 1, -1, 12, true, "", ""};
const ZahlParameter kFormatBetragMitCentPositiv = {false, true, false, 12, 2, 2, -1, 4, -1, 15, true, "", ""};
// The amounts of the distribution over the Länder carry a length limit of
// their own beside the maximum length.
const ZahlParameter kFormatZerlegungsbetrag = {true, true, false, 12, 2, 2, -1, 4, 15, 15, true, "", ""};

}  // namespace tazu_kapestinvstg_jahresvers_2024
