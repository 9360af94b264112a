#include "meta/Formate.h"

namespace tazu_tolkextdatenhaltungcheck_1 {

using namespace morvelrules_48_0;

namespace {

const char* const kUngueltigerWert = "Das Feld '$Feld$' enthält einen ungültigen Wert.";

// The enforced bounds of the patterned strings are left open: the pattern
// alone decides, so a value gets one finding, not a length finding too.
constexpr std::int32_t kOffen = -1;
constexpr std::int32_t kMax = 99999;

const char* const kStatusWerte[] = {"OK", "FEHLER", nullptr};
const char* const kDateitypWerte[] = {"application/pdf", nullptr};

}  // namespace

// minLaenge, maxLaenge, minLaengeAngabe, maxLaengeAngabe, muster, fehlertext,
// zeilenumbruchErlaubt, rohwert
const StringParameter kFormatFehlerGesamt = {kOffen, kMax, 1, kMax, nullptr, nullptr, true, false};
const StringParameter kFormatText255Umbruch = {1, 255, 1, 255, nullptr, nullptr, true, false};
const StringParameter kFormatText1000Umbruch = {1, 1000, 1, 1000, nullptr, nullptr, true, false};
const StringParameter kFormatText255 = {1, 255, 1, 255, nullptr, nullptr, false, false};
const StringParameter kFormatTolkId = {kOffen, kMax, 32, 32, "[0-9a-km-z]{32}", kUngueltigerWert, false, false};
const StringParameter kFormatUuid = {
    kOffen, kMax, 36, 36, "[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}",
    kUngueltigerWert, false, false};
const StringParameter kFormatDruckbar250 = {kOffen, kMax, 1, 250, "[!-~]{1,250}", kUngueltigerWert, false, false};
const StringParameter kFormatDruckbar64 = {kOffen, kMax, 1, 64, "[!-~]{1,64}", kUngueltigerWert, false, false};
const StringParameter kFormatHex64 = {kOffen, kMax, 64, 64, "[A-Fa-f0-9]{64}", kUngueltigerWert, false, false};
const StringParameter kFormatHttpsUrl = {kOffen, kMax, 9, kMax, "https://[^ ]+", kUngueltigerWert, false, false};
const StringParameter kFormatEMail = {
    kOffen, kMax, 6, kMax, "[a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\\.[a-zA-Z]{2,}", kUngueltigerWert, false, false};
const StringParameter kFormatTelefon = {kOffen, kMax, 3, 18, "(\\+49|0)[1-9]\\d{1,14}", kUngueltigerWert, false,
                                        false};
const StringParameter kFormatFingerprint = {
    kOffen, kMax, 95, 95, "([A-Fa-f0-9]{2}:){31}[A-Fa-f0-9]{2}", kUngueltigerWert, false, false};

// fehlertext, werte, oberflaechenwerte, kategorien, kategoriewerte, sValue
const EnumerationParameter kFormatStatus = {kUngueltigerWert, kStatusWerte, kStatusWerte, nullptr, nullptr, ""};
const EnumerationParameter kFormatDateityp = {kUngueltigerWert, kDateitypWerte, kDateitypWerte, nullptr, nullptr,
                                              ""};

// NurMinusVorzeichen, NullErlaubt, FuehrendeNullenErlaubt, Vorkommastellen,
// Nachkommastellen, NachkommastellenBis, MinLaengeVorgabe, MinLaenge,
// MaxLaengeVorgabe, MaxLaenge, IstGeldBetrag, MinWert, MaxWert
const ZahlParameter kFormatAnzahl = {false, true, false, -1, 0, -1, -1, 1, -1, 15, false, "", ""};

// muster, pruefeJahr1900, teilbekanntheit
const DatumParameter kFormatDatum = {"yyyy-MM-dd", true, 0};
const DatumParameter kFormatDatumZeit = {"yyyy-MM-dd'T'HH:mm:ss", false, 0};

}  // namespace tazu_tolkextdatenhaltungcheck_1
