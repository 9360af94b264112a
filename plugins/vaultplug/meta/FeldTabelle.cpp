/*
 * Lists the fields of the payload, tying each one's number and unique name to its path, its format
 * record and its options. The options are composed once as constants, and the paths are put
 * together from macros that stand for the groups. The finished table is reached through a list of
 * tables, and both end in a marker instead of carrying a count.
 */
#include "meta/Formate.h"
#include "meta/MetaTabellen.h"
#include "ruleruntime/meta/MetaRows.h"

namespace tazu_tolkextdatenhaltungcheck_1 {

using morvelrules_48_0::FeldBeschreibung;
using morvelrules_48_0::FeldOptionen;
using morvelrules_48_0::feldTabellenEnde;
using morvelrules_48_0::feldZeile;

namespace {

// Every field of this data type is a plain one-line field; they differ
// only in whether they are mandatory and whether only the tax
// administration fills them (a client that sends one of those is refused
// before validation).
constexpr FeldOptionen kPflicht = FeldOptionen{}.pflicht();
constexpr FeldOptionen kNurFinanzverwaltung =
    FeldOptionen{}.eingefuegt(morvelrules_48_0::eingefuegtKennzeichen::kP);
// Extends the constant above, so it carries the kP mark as well as the mandatory one;
// kNurFinanzverwaltung itself is const and stays optional.
constexpr FeldOptionen kPflichtNurFinanzverwaltung = kNurFinanzverwaltung.pflicht();

// These are macros because only adjacent string literals are joined at compile time; constants
// could not be combined this way. The enclosing namespace does not confine them, so they hold to
// the end of the source.
#define ROOT "/TolkExtDatenhaltungCheck"
#define TESTABRUF ROOT "/Testabruf"
#define TESTANTWORT ROOT "/TestabrufAntwort"
// Expands to "/TolkExtDatenhaltungCheck/TestabrufAntwort/Belegeinheiten/Belegeinheit", which must
// match the container table's path letter for letter. That container has a MaxIndex of 20, so the
// fields below it may occur once per repetition.
#define BELEG TESTANTWORT "/Belegeinheiten/Belegeinheit"
#define STATUSINFO ROOT "/Statusinformation"
#define STATUSANTWORT ROOT "/StatusinformationAntwort"
#define KONFIG STATUSANTWORT "/Konfiguration"
#define TAG STATUSANTWORT "/Statistiken/Tag"

}  // namespace

// The numbers run from 0 to 30 in row order. Names must be unique although path ends repeat:
// "/Testabruf/TolkId" is "TolkId_1", while "/Statusinformation/TolkId" is "TolkId_0". The rules on
// the whole payload refer to "Fehler_0" by name, so renaming that row means changing them too.
// VerifikationsId passes no options and is therefore neither mandatory nor marked as inserted. The
// closing row must stay last.
const FeldBeschreibung kFelder[] = {
    feldZeile(0, "Fehler_0", ROOT "/Fehler", kFormatFehlerGesamt, kNurFinanzverwaltung),
    feldZeile(1, "TolkId_1", TESTABRUF "/TolkId", kFormatTolkId, kPflicht),
    feldZeile(2, "ReferenzId", TESTABRUF "/ReferenzId", kFormatUuid, kPflicht),
    feldZeile(3, "VerifikationsId", TESTABRUF "/VerifikationsId", kFormatDruckbar250),
    feldZeile(4, "Status_1", TESTANTWORT "/Status", kFormatStatus, kPflichtNurFinanzverwaltung),
    feldZeile(5, "AnfrageId", TESTANTWORT "/AnfrageId", kFormatTolkId, kPflichtNurFinanzverwaltung),
    feldZeile(6, "Fehler_2", TESTANTWORT "/Fehler", kFormatText255Umbruch, kNurFinanzverwaltung),
    feldZeile(7, "Details", TESTANTWORT "/Details", kFormatText1000Umbruch, kNurFinanzverwaltung),
    feldZeile(8, "DateiId", BELEG "/DateiId", kFormatDruckbar64, kPflichtNurFinanzverwaltung),
    feldZeile(9, "Dateibezeichnung", BELEG "/Dateibezeichnung", kFormatText255, kNurFinanzverwaltung),
    feldZeile(10, "Dateityp", BELEG "/Dateityp", kFormatDateityp, kPflicht),
    feldZeile(11, "Groesse", BELEG "/Groesse", kFormatAnzahl, kPflichtNurFinanzverwaltung),
    feldZeile(12, "Hash", BELEG "/Hash", kFormatHex64, kPflichtNurFinanzverwaltung),
    feldZeile(13, "TolkId_0", STATUSINFO "/TolkId", kFormatTolkId, kPflicht),
    feldZeile(14, "Status_0", STATUSANTWORT "/Status", kFormatStatus, kPflichtNurFinanzverwaltung),
    feldZeile(15, "Fehler_1", STATUSANTWORT "/Fehler", kFormatText255Umbruch, kNurFinanzverwaltung),
    feldZeile(16, "LetzteAenderung", KONFIG "/LetzteAenderung", kFormatDatumZeit, kPflichtNurFinanzverwaltung),
    feldZeile(17, "BaseUrl", KONFIG "/BaseUrl", kFormatHttpsUrl, kPflichtNurFinanzverwaltung),
    feldZeile(18, "ApiKey", KONFIG "/ApiKey", kFormatDruckbar64, kPflicht),
    feldZeile(19, "Name", KONFIG "/Ansprechpartner/Name", kFormatText255, kPflichtNurFinanzverwaltung),
    feldZeile(20, "EMail", KONFIG "/Ansprechpartner/EMail", kFormatEMail, kPflicht),
    feldZeile(21, "Telefon", KONFIG "/Ansprechpartner/Telefon", kFormatTelefon, kPflichtNurFinanzverwaltung),
    feldZeile(22, "Sha256", KONFIG "/Fingerprints/Fingerprint/Sha256", kFormatFingerprint,
              kPflichtNurFinanzverwaltung),
    feldZeile(23, "Datum", TAG "/Datum", kFormatDatum, kPflichtNurFinanzverwaltung),
    feldZeile(24, "Anfragen_0", TAG "/Anfragen", kFormatAnzahl, kPflichtNurFinanzverwaltung),
    feldZeile(25, "Abholungen_0", TAG "/Abholungen", kFormatAnzahl, kPflichtNurFinanzverwaltung),
    feldZeile(26, "Quittungen_1", TAG "/Quittungen", kFormatAnzahl, kPflichtNurFinanzverwaltung),
    feldZeile(27, "Ausgesteuert", TAG "/Ausgesteuert", kFormatAnzahl, kPflichtNurFinanzverwaltung),
    feldZeile(28, "Anfragen_1", TAG "/Fehlerzaehler/Anfragen", kFormatAnzahl, kPflichtNurFinanzverwaltung),
    feldZeile(29, "Abholungen_1", TAG "/Fehlerzaehler/Abholungen", kFormatAnzahl, kPflichtNurFinanzverwaltung),
    feldZeile(30, "Quittungen_0", TAG "/Fehlerzaehler/Quittungen", kFormatAnzahl, kPflichtNurFinanzverwaltung),
    feldTabellenEnde(),
};

// The null pointer ends the list, so a further table has to be placed before it.
const FeldBeschreibung* const kFeldTabellen[] = {kFelder, nullptr};

}  // namespace tazu_tolkextdatenhaltungcheck_1
