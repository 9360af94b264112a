#include "meta/Formate.h"
#include "meta/MetaTabellen.h"

namespace tazu_tolkextdatenhaltungcheck_1 {

using morvelrules_48_0::FeldBeschreibung;

namespace {

// Every field of this data type shares the same layout properties: one
// line, no special print, no index or Usb role, no SbKz entries.
constexpr FeldBeschreibung feld(std::int32_t nr, const char* uniqueName, const char* pfad, FormatCode code,
                                const void* format, bool pflicht, const char* eingefuegt)
{
    return FeldBeschreibung{nr,   uniqueName, pfad,  1,     code,    format, "",      "",      eingefuegt,
                            false, "0",       false, pflicht, nullptr, false, -1,     0,       nullptr,
                            0,     nullptr,   nullptr};
}

constexpr bool kPflicht = true;
constexpr bool kOptional = false;
// Fields that only the tax administration fills; a client that sends one
// is refused before validation.
const char* const kNurFinanzverwaltung = "P";
const char* const kFrei = "";

#define ROOT "/TolkExtDatenhaltungCheck"
#define TESTABRUF ROOT "/Testabruf"
#define TESTANTWORT ROOT "/TestabrufAntwort"
#define BELEG TESTANTWORT "/Belegeinheiten/Belegeinheit"
#define STATUSINFO ROOT "/Statusinformation"
#define STATUSANTWORT ROOT "/StatusinformationAntwort"
#define KONFIG STATUSANTWORT "/Konfiguration"
#define TAG STATUSANTWORT "/Statistiken/Tag"

}  // namespace

const FeldBeschreibung kFelder[] = {
    feld(0, "Fehler_0", ROOT "/Fehler", kString, &kFormatFehlerGesamt, kOptional, kNurFinanzverwaltung),
    feld(1, "TolkId_1", TESTABRUF "/TolkId", kString, &kFormatTolkId, kPflicht, kFrei),
    feld(2, "ReferenzId", TESTABRUF "/ReferenzId", kString, &kFormatUuid, kPflicht, kFrei),
    feld(3, "VerifikationsId", TESTABRUF "/VerifikationsId", kString, &kFormatDruckbar250, kOptional, kFrei),
    feld(4, "Status_1", TESTANTWORT "/Status", kEnumeration, &kFormatStatus, kPflicht, kNurFinanzverwaltung),
    feld(5, "AnfrageId", TESTANTWORT "/AnfrageId", kString, &kFormatTolkId, kPflicht, kNurFinanzverwaltung),
    feld(6, "Fehler_2", TESTANTWORT "/Fehler", kString, &kFormatText255Umbruch, kOptional, kNurFinanzverwaltung),
    feld(7, "Details", TESTANTWORT "/Details", kString, &kFormatText1000Umbruch, kOptional, kNurFinanzverwaltung),
    feld(8, "DateiId", BELEG "/DateiId", kString, &kFormatDruckbar64, kPflicht, kNurFinanzverwaltung),
    feld(9, "Dateibezeichnung", BELEG "/Dateibezeichnung", kString, &kFormatText255, kOptional,
         kNurFinanzverwaltung),
    feld(10, "Dateityp", BELEG "/Dateityp", kEnumeration, &kFormatDateityp, kPflicht, kFrei),
    feld(11, "Groesse", BELEG "/Groesse", kZahl, &kFormatAnzahl, kPflicht, kNurFinanzverwaltung),
    feld(12, "Hash", BELEG "/Hash", kString, &kFormatHex64, kPflicht, kNurFinanzverwaltung),
    feld(13, "TolkId_0", STATUSINFO "/TolkId", kString, &kFormatTolkId, kPflicht, kFrei),
    feld(14, "Status_0", STATUSANTWORT "/Status", kEnumeration, &kFormatStatus, kPflicht, kNurFinanzverwaltung),
    feld(15, "Fehler_1", STATUSANTWORT "/Fehler", kString, &kFormatText255Umbruch, kOptional,
         kNurFinanzverwaltung),
    feld(16, "LetzteAenderung", KONFIG "/LetzteAenderung", kDatum, &kFormatDatumZeit, kPflicht,
         kNurFinanzverwaltung),
    feld(17, "BaseUrl", KONFIG "/BaseUrl", kString, &kFormatHttpsUrl, kPflicht, kNurFinanzverwaltung),
    feld(18, "ApiKey", KONFIG "/ApiKey", kString, &kFormatDruckbar64, kPflicht, kFrei),
    feld(19, "Name", KONFIG "/Ansprechpartner/Name", kString, &kFormatText255, kPflicht, kNurFinanzverwaltung),
    feld(20, "EMail", KONFIG "/Ansprechpartner/EMail", kString, &kFormatEMail, kPflicht, kFrei),
    feld(21, "Telefon", KONFIG "/Ansprechpartner/Telefon", kString, &kFormatTelefon, kPflicht,
         kNurFinanzverwaltung),
    feld(22, "Sha256", KONFIG "/Fingerprints/Fingerprint/Sha256", kString, &kFormatFingerprint, kPflicht,
         kNurFinanzverwaltung),
    feld(23, "Datum", TAG "/Datum", kDatum, &kFormatDatum, kPflicht, kNurFinanzverwaltung),
    feld(24, "Anfragen_0", TAG "/Anfragen", kZahl, &kFormatAnzahl, kPflicht, kNurFinanzverwaltung),
    feld(25, "Abholungen_0", TAG "/Abholungen", kZahl, &kFormatAnzahl, kPflicht, kNurFinanzverwaltung),
    feld(26, "Quittungen_1", TAG "/Quittungen", kZahl, &kFormatAnzahl, kPflicht, kNurFinanzverwaltung),
    feld(27, "Ausgesteuert", TAG "/Ausgesteuert", kZahl, &kFormatAnzahl, kPflicht, kNurFinanzverwaltung),
    feld(28, "Anfragen_1", TAG "/Fehlerzaehler/Anfragen", kZahl, &kFormatAnzahl, kPflicht, kNurFinanzverwaltung),
    feld(29, "Abholungen_1", TAG "/Fehlerzaehler/Abholungen", kZahl, &kFormatAnzahl, kPflicht,
         kNurFinanzverwaltung),
    feld(30, "Quittungen_0", TAG "/Fehlerzaehler/Quittungen", kZahl, &kFormatAnzahl, kPflicht,
         kNurFinanzverwaltung),
    feld(-1, nullptr, nullptr, kString, nullptr, kOptional, kFrei),
};

const FeldBeschreibung* const kFeldTabellen[] = {kFelder, nullptr};

}  // namespace tazu_tolkextdatenhaltungcheck_1
