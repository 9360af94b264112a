// The rule tables of TolkExtDatenhaltungCheck version 1.
#include "meta/Meta_tazu_tolkextdatenhaltungcheck_1.h"
#include "rules/R_tazu_tolkextdatenhaltungcheck_1.h"

namespace tazu_tolkextdatenhaltungcheck_1 {

using namespace morvelrules_48_0;
using tazu::ixo2::MandatoryField;
using tazu::ixo2::RuleBinding;
using tazu::ixo2::RuleDeclaration;
using R = R_tazu_tolkextdatenhaltungcheck_1;

namespace {

// The explicitly mandatory fields, in the order of the preliminary run.
const MandatoryField k_vk_vkTolkId_req_1{"TolkId_1"};
const MandatoryField k_vk_vkReferenzId_req{"ReferenzId"};
const MandatoryField k_vk_vkStatus_req_1{"Status_1"};
const MandatoryField k_vk_vkAnfrageId_req{"AnfrageId"};
const MandatoryField k_vk_vkDateiId_req{"DateiId"};
const MandatoryField k_vk_vkDateityp_req{"Dateityp"};
const MandatoryField k_vk_vkGroesse_req{"Groesse"};
const MandatoryField k_vk_vkHash_req{"Hash"};
const MandatoryField k_vk_vkTolkId_req_0{"TolkId_0"};
const MandatoryField k_vk_vkStatus_req_0{"Status_0"};
const MandatoryField k_vk_vkLetzteAenderung_req{"LetzteAenderung"};
const MandatoryField k_vk_vkBaseUrl_req{"BaseUrl"};
const MandatoryField k_vk_vkApiKey_req{"ApiKey"};
const MandatoryField k_vk_vkName_req{"Name"};
const MandatoryField k_vk_vkEMail_req{"EMail"};
const MandatoryField k_vk_vkTelefon_req{"Telefon"};
const MandatoryField k_vk_vkSha256_req{"Sha256"};
const MandatoryField k_vk_vkDatum_req{"Datum"};
const MandatoryField k_vk_vkAnfragen_req_1{"Anfragen_0"};
const MandatoryField k_vk_vkAbholungen_req_1{"Abholungen_0"};
const MandatoryField k_vk_vkQuittungen_req_1{"Quittungen_1"};
const MandatoryField k_vk_vkAusgesteuert_req{"Ausgesteuert"};
const MandatoryField k_vk_vkAnfragen_req_0{"Anfragen_1"};
const MandatoryField k_vk_vkAbholungen_req_0{"Abholungen_1"};
const MandatoryField k_vk_vkQuittungen_req_0{"Quittungen_0"};

// The rules in the rule model's order. The three rules on the payload as a
// whole report on the root field "Fehler", which a partial validation of
// that field selects.
const RuleDeclaration kKatalog[] = {
    {"mvk_vk_vkTolkId_req_1", "/TolkExtDatenhaltungCheck/Testabruf/vk_vkTolkId_req", kFehlerRegel, "TolkId_1", false, &k_vk_vkTolkId_req_1},
    {"mvk_vk_vkReferenzId_req", "/TolkExtDatenhaltungCheck/Testabruf/vk_vkReferenzId_req", kFehlerRegel, "ReferenzId", false, &k_vk_vkReferenzId_req},
    {"mvk_vk_vkStatus_req_1", "/TolkExtDatenhaltungCheck/TestabrufAntwort/vk_vkStatus_req", kFehlerRegel, "Status_1", false, &k_vk_vkStatus_req_1},
    {"mvk_vk_vkAnfrageId_req", "/TolkExtDatenhaltungCheck/TestabrufAntwort/vk_vkAnfrageId_req", kFehlerRegel, "AnfrageId", false, &k_vk_vkAnfrageId_req},
    {"mvk_vk_vkDateiId_req", "/TolkExtDatenhaltungCheck/TestabrufAntwort/Belegeinheiten/Belegeinheit/vk_vkDateiId_req", kFehlerRegel, "DateiId", false, &k_vk_vkDateiId_req},
    {"mvk_vk_vkDateityp_req", "/TolkExtDatenhaltungCheck/TestabrufAntwort/Belegeinheiten/Belegeinheit/vk_vkDateityp_req", kFehlerRegel, "Dateityp", false, &k_vk_vkDateityp_req},
    {"mvk_vk_vkGroesse_req", "/TolkExtDatenhaltungCheck/TestabrufAntwort/Belegeinheiten/Belegeinheit/vk_vkGroesse_req", kFehlerRegel, "Groesse", false, &k_vk_vkGroesse_req},
    {"mvk_vk_vkHash_req", "/TolkExtDatenhaltungCheck/TestabrufAntwort/Belegeinheiten/Belegeinheit/vk_vkHash_req", kFehlerRegel, "Hash", false, &k_vk_vkHash_req},
    {"mvk_vk_vkTolkId_req_0", "/TolkExtDatenhaltungCheck/Statusinformation/vk_vkTolkId_req", kFehlerRegel, "TolkId_0", false, &k_vk_vkTolkId_req_0},
    {"mvk_vk_vkStatus_req_0", "/TolkExtDatenhaltungCheck/StatusinformationAntwort/vk_vkStatus_req", kFehlerRegel, "Status_0", false, &k_vk_vkStatus_req_0},
    {"mvk_vk_vkLetzteAenderung_req", "/TolkExtDatenhaltungCheck/StatusinformationAntwort/Konfiguration/vk_vkLetzteAenderung_req", kFehlerRegel, "LetzteAenderung", false, &k_vk_vkLetzteAenderung_req},
    {"mvk_vk_vkBaseUrl_req", "/TolkExtDatenhaltungCheck/StatusinformationAntwort/Konfiguration/vk_vkBaseUrl_req", kFehlerRegel, "BaseUrl", false, &k_vk_vkBaseUrl_req},
    {"mvk_vk_vkApiKey_req", "/TolkExtDatenhaltungCheck/StatusinformationAntwort/Konfiguration/vk_vkApiKey_req", kFehlerRegel, "ApiKey", false, &k_vk_vkApiKey_req},
    {"mvk_vk_vkName_req", "/TolkExtDatenhaltungCheck/StatusinformationAntwort/Konfiguration/Ansprechpartner/vk_vkName_req", kFehlerRegel, "Name", false, &k_vk_vkName_req},
    {"mvk_vk_vkEMail_req", "/TolkExtDatenhaltungCheck/StatusinformationAntwort/Konfiguration/Ansprechpartner/vk_vkEMail_req", kFehlerRegel, "EMail", false, &k_vk_vkEMail_req},
    {"mvk_vk_vkTelefon_req", "/TolkExtDatenhaltungCheck/StatusinformationAntwort/Konfiguration/Ansprechpartner/vk_vkTelefon_req", kFehlerRegel, "Telefon", false, &k_vk_vkTelefon_req},
    {"mvk_vk_vkSha256_req", "/TolkExtDatenhaltungCheck/StatusinformationAntwort/Konfiguration/Fingerprints/Fingerprint/vk_vkSha256_req", kFehlerRegel, "Sha256", false, &k_vk_vkSha256_req},
    {"mvk_vk_vkDatum_req", "/TolkExtDatenhaltungCheck/StatusinformationAntwort/Statistiken/Tag/vk_vkDatum_req", kFehlerRegel, "Datum", false, &k_vk_vkDatum_req},
    {"mvk_vk_vkAnfragen_req_1", "/TolkExtDatenhaltungCheck/StatusinformationAntwort/Statistiken/Tag/vk_vkAnfragen_req", kFehlerRegel, "Anfragen_0", false, &k_vk_vkAnfragen_req_1},
    {"mvk_vk_vkAbholungen_req_1", "/TolkExtDatenhaltungCheck/StatusinformationAntwort/Statistiken/Tag/vk_vkAbholungen_req", kFehlerRegel, "Abholungen_0", false, &k_vk_vkAbholungen_req_1},
    {"mvk_vk_vkQuittungen_req_1", "/TolkExtDatenhaltungCheck/StatusinformationAntwort/Statistiken/Tag/vk_vkQuittungen_req", kFehlerRegel, "Quittungen_1", false, &k_vk_vkQuittungen_req_1},
    {"mvk_vk_vkAusgesteuert_req", "/TolkExtDatenhaltungCheck/StatusinformationAntwort/Statistiken/Tag/vk_vkAusgesteuert_req", kFehlerRegel, "Ausgesteuert", false, &k_vk_vkAusgesteuert_req},
    {"mvk_vk_vkAnfragen_req_0", "/TolkExtDatenhaltungCheck/StatusinformationAntwort/Statistiken/Tag/Fehlerzaehler/vk_vkAnfragen_req", kFehlerRegel, "Anfragen_1", false, &k_vk_vkAnfragen_req_0},
    {"mvk_vk_vkAbholungen_req_0", "/TolkExtDatenhaltungCheck/StatusinformationAntwort/Statistiken/Tag/Fehlerzaehler/vk_vkAbholungen_req", kFehlerRegel, "Abholungen_1", false, &k_vk_vkAbholungen_req_0},
    {"mvk_vk_vkQuittungen_req_0", "/TolkExtDatenhaltungCheck/StatusinformationAntwort/Statistiken/Tag/Fehlerzaehler/vk_vkQuittungen_req", kFehlerRegel, "Quittungen_0", false, &k_vk_vkQuittungen_req_0},
    {"mvk_KeineAngabenVorhanden", "/TolkExtDatenhaltungCheck/KeineAngabenVorhanden", kFehlerRegel, "Fehler_0", false},
    {"mvk_TypDerAngabenNichtEindeutig", "/TolkExtDatenhaltungCheck/TypDerAngabenNichtEindeutig", kFehlerRegel, "Fehler_0", false},
    {"mvk_AngabenNichtZulaessig", "/TolkExtDatenhaltungCheck/AngabenNichtZulaessig", kFehlerRegel, "Fehler_0", false},
};

const RuleBinding kGesamtRegeln[] = {
    TAZU_BIND_RULE(R, KeineAngabenVorhanden),
    TAZU_BIND_RULE(R, TypDerAngabenNichtEindeutig),
    TAZU_BIND_RULE(R, AngabenNichtZulaessig),
};
const tazu::ixo2::TableSpan<RuleBinding> kBindungen[] = {kGesamtRegeln};

const char* const kGlobal[] = {"mvk_KeineAngabenVorhanden"};
// Once per instance of the root element (there is only one).
const char* const kWurzelSchleife[] = {"mvk_TypDerAngabenNichtEindeutig", "mvk_AngabenNichtZulaessig"};
const tazu::ixo2::ElementLoop kSchleifen[] = {
    {"TolkExtDatenhaltungCheck", 1, kWurzelSchleife, {}, {}},
};
const char* const kVorab[] = {
    "mvk_vk_vkTolkId_req_1",
    "mvk_vk_vkReferenzId_req",
    "mvk_vk_vkStatus_req_1",
    "mvk_vk_vkAnfrageId_req",
    "mvk_vk_vkDateiId_req",
    "mvk_vk_vkDateityp_req",
    "mvk_vk_vkGroesse_req",
    "mvk_vk_vkHash_req",
    "mvk_vk_vkTolkId_req_0",
    "mvk_vk_vkStatus_req_0",
    "mvk_vk_vkLetzteAenderung_req",
    "mvk_vk_vkBaseUrl_req",
    "mvk_vk_vkApiKey_req",
    "mvk_vk_vkName_req",
    "mvk_vk_vkEMail_req",
    "mvk_vk_vkTelefon_req",
    "mvk_vk_vkSha256_req",
    "mvk_vk_vkDatum_req",
    "mvk_vk_vkAnfragen_req_1",
    "mvk_vk_vkAbholungen_req_1",
    "mvk_vk_vkQuittungen_req_1",
    "mvk_vk_vkAusgesteuert_req",
    "mvk_vk_vkAnfragen_req_0",
    "mvk_vk_vkAbholungen_req_0",
    "mvk_vk_vkQuittungen_req_0",
};

}  // namespace

const tazu::ixo2::RuleSetTables& regelTabellen()
{
    static const tazu::ixo2::RuleSetTables tabellen{kKatalog, kBindungen, kGlobal, {}, {}, kSchleifen, kVorab};
    return tabellen;
}

R_tazu_tolkextdatenhaltungcheck_1::R_tazu_tolkextdatenhaltungcheck_1(const Meta_tazu_tolkextdatenhaltungcheck_1& meta)
    : TableRuleSet(regelTabellen(), *meta.getMetaDataValidierung())
{
}

}  // namespace tazu_tolkextdatenhaltungcheck_1
