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
// These constants stand ahead of kPflichtfeldRegeln because its initialisers use them, and within
// one file initialisation follows the order of definition.
const MandatoryField k_vk_vkReferenzId_req{"ReferenzId"};
// The constant carries the suffix of the rule name, the string the unique name of the field. Here
// both are _1, but the pairs have to be read one by one, as Anfragen and Abholungen below show.
const MandatoryField k_vk_vkStatus_req_1{"Status_1"};
const MandatoryField k_vk_vkAnfrageId_req{"AnfrageId"};
const MandatoryField k_vk_vkDateiId_req{"DateiId"};
const MandatoryField k_vk_vkDateityp_req{"Dateityp"};
const MandatoryField k_vk_vkGroesse_req{"Groesse"};
const MandatoryField k_vk_vkHash_req{"Hash"};
// Belongs to Statusinformation, while TolkId_1 belongs to Testabruf, as the catalog paths of the
// two rules show.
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
// Not a slip in the suffix: rule _1 is the one directly under Tag, and its field has the unique
// name Anfragen_0. Aligning the two would make the rule for Tag check the field in Fehlerzaehler.
const MandatoryField k_vk_vkAnfragen_req_1{"Anfragen_0"};
const MandatoryField k_vk_vkAbholungen_req_1{"Abholungen_0"};
// Unlike Anfragen and Abholungen, Quittungen has the same suffix in rule and field, both here and
// in the Fehlerzaehler rule.
const MandatoryField k_vk_vkQuittungen_req_1{"Quittungen_1"};
const MandatoryField k_vk_vkAusgesteuert_req{"Ausgesteuert"};
// The Fehlerzaehler side of the crossed pair: rule _0, field Anfragen_1.
const MandatoryField k_vk_vkAnfragen_req_0{"Anfragen_1"};
const MandatoryField k_vk_vkAbholungen_req_0{"Abholungen_1"};
const MandatoryField k_vk_vkQuittungen_req_0{"Quittungen_0"};

// The rules in the rule model's order.
const RuleDeclaration kKatalog[] = {
    {"mvk_vk_vkTolkId_req_1", "/TolkExtDatenhaltungCheck/Testabruf/vk_vkTolkId_req", kFehlerRegel},
    {"mvk_vk_vkReferenzId_req", "/TolkExtDatenhaltungCheck/Testabruf/vk_vkReferenzId_req", kFehlerRegel},
    {"mvk_vk_vkStatus_req_1", "/TolkExtDatenhaltungCheck/TestabrufAntwort/vk_vkStatus_req", kFehlerRegel},
    {"mvk_vk_vkAnfrageId_req", "/TolkExtDatenhaltungCheck/TestabrufAntwort/vk_vkAnfrageId_req", kFehlerRegel},
    {"mvk_vk_vkDateiId_req", "/TolkExtDatenhaltungCheck/TestabrufAntwort/Belegeinheiten/Belegeinheit/vk_vkDateiId_req", kFehlerRegel},
    {"mvk_vk_vkDateityp_req", "/TolkExtDatenhaltungCheck/TestabrufAntwort/Belegeinheiten/Belegeinheit/vk_vkDateityp_req", kFehlerRegel},
    {"mvk_vk_vkGroesse_req", "/TolkExtDatenhaltungCheck/TestabrufAntwort/Belegeinheiten/Belegeinheit/vk_vkGroesse_req", kFehlerRegel},
    {"mvk_vk_vkHash_req", "/TolkExtDatenhaltungCheck/TestabrufAntwort/Belegeinheiten/Belegeinheit/vk_vkHash_req", kFehlerRegel},
    {"mvk_vk_vkTolkId_req_0", "/TolkExtDatenhaltungCheck/Statusinformation/vk_vkTolkId_req", kFehlerRegel},
    {"mvk_vk_vkStatus_req_0", "/TolkExtDatenhaltungCheck/StatusinformationAntwort/vk_vkStatus_req", kFehlerRegel},
    {"mvk_vk_vkLetzteAenderung_req", "/TolkExtDatenhaltungCheck/StatusinformationAntwort/Konfiguration/vk_vkLetzteAenderung_req", kFehlerRegel},
    {"mvk_vk_vkBaseUrl_req", "/TolkExtDatenhaltungCheck/StatusinformationAntwort/Konfiguration/vk_vkBaseUrl_req", kFehlerRegel},
    {"mvk_vk_vkApiKey_req", "/TolkExtDatenhaltungCheck/StatusinformationAntwort/Konfiguration/vk_vkApiKey_req", kFehlerRegel},
    {"mvk_vk_vkName_req", "/TolkExtDatenhaltungCheck/StatusinformationAntwort/Konfiguration/Ansprechpartner/vk_vkName_req", kFehlerRegel},
    {"mvk_vk_vkEMail_req", "/TolkExtDatenhaltungCheck/StatusinformationAntwort/Konfiguration/Ansprechpartner/vk_vkEMail_req", kFehlerRegel},
    {"mvk_vk_vkTelefon_req", "/TolkExtDatenhaltungCheck/StatusinformationAntwort/Konfiguration/Ansprechpartner/vk_vkTelefon_req", kFehlerRegel},
    {"mvk_vk_vkSha256_req", "/TolkExtDatenhaltungCheck/StatusinformationAntwort/Konfiguration/Fingerprints/Fingerprint/vk_vkSha256_req", kFehlerRegel},
    {"mvk_vk_vkDatum_req", "/TolkExtDatenhaltungCheck/StatusinformationAntwort/Statistiken/Tag/vk_vkDatum_req", kFehlerRegel},
    {"mvk_vk_vkAnfragen_req_1", "/TolkExtDatenhaltungCheck/StatusinformationAntwort/Statistiken/Tag/vk_vkAnfragen_req", kFehlerRegel},
    {"mvk_vk_vkAbholungen_req_1", "/TolkExtDatenhaltungCheck/StatusinformationAntwort/Statistiken/Tag/vk_vkAbholungen_req", kFehlerRegel},
    {"mvk_vk_vkQuittungen_req_1", "/TolkExtDatenhaltungCheck/StatusinformationAntwort/Statistiken/Tag/vk_vkQuittungen_req", kFehlerRegel},
    {"mvk_vk_vkAusgesteuert_req", "/TolkExtDatenhaltungCheck/StatusinformationAntwort/Statistiken/Tag/vk_vkAusgesteuert_req", kFehlerRegel},
    {"mvk_vk_vkAnfragen_req_0", "/TolkExtDatenhaltungCheck/StatusinformationAntwort/Statistiken/Tag/Fehlerzaehler/vk_vkAnfragen_req", kFehlerRegel},
    {"mvk_vk_vkAbholungen_req_0", "/TolkExtDatenhaltungCheck/StatusinformationAntwort/Statistiken/Tag/Fehlerzaehler/vk_vkAbholungen_req", kFehlerRegel},
    {"mvk_vk_vkQuittungen_req_0", "/TolkExtDatenhaltungCheck/StatusinformationAntwort/Statistiken/Tag/Fehlerzaehler/vk_vkQuittungen_req", kFehlerRegel},
    {"mvk_KeineAngabenVorhanden", "/TolkExtDatenhaltungCheck/KeineAngabenVorhanden", kFehlerRegel},
    {"mvk_TypDerAngabenNichtEindeutig", "/TolkExtDatenhaltungCheck/TypDerAngabenNichtEindeutig", kFehlerRegel},
    {"mvk_AngabenNichtZulaessig", "/TolkExtDatenhaltungCheck/AngabenNichtZulaessig", kFehlerRegel},
};

// Ties each rule name to the field it requires. The name is a plain string that appears again in
// kKatalog and kVorab, and the compiler does not compare the spellings, so a renamed rule has to
// be changed in all three places. The second argument needs the same care: a neighbouring constant
// has the same type and would compile just as well, leaving one field checked twice and another
// not at all.
const RuleBinding kPflichtfeldRegeln[] = {
    tazu::ixo2::mandatoryRule("mvk_vk_vkTolkId_req_1", k_vk_vkTolkId_req_1),
    tazu::ixo2::mandatoryRule("mvk_vk_vkReferenzId_req", k_vk_vkReferenzId_req),
    tazu::ixo2::mandatoryRule("mvk_vk_vkStatus_req_1", k_vk_vkStatus_req_1),
    tazu::ixo2::mandatoryRule("mvk_vk_vkAnfrageId_req", k_vk_vkAnfrageId_req),
    tazu::ixo2::mandatoryRule("mvk_vk_vkDateiId_req", k_vk_vkDateiId_req),
    tazu::ixo2::mandatoryRule("mvk_vk_vkDateityp_req", k_vk_vkDateityp_req),
    tazu::ixo2::mandatoryRule("mvk_vk_vkGroesse_req", k_vk_vkGroesse_req),
    tazu::ixo2::mandatoryRule("mvk_vk_vkHash_req", k_vk_vkHash_req),
    tazu::ixo2::mandatoryRule("mvk_vk_vkTolkId_req_0", k_vk_vkTolkId_req_0),
    tazu::ixo2::mandatoryRule("mvk_vk_vkStatus_req_0", k_vk_vkStatus_req_0),
    tazu::ixo2::mandatoryRule("mvk_vk_vkLetzteAenderung_req", k_vk_vkLetzteAenderung_req),
    tazu::ixo2::mandatoryRule("mvk_vk_vkBaseUrl_req", k_vk_vkBaseUrl_req),
    tazu::ixo2::mandatoryRule("mvk_vk_vkApiKey_req", k_vk_vkApiKey_req),
    tazu::ixo2::mandatoryRule("mvk_vk_vkName_req", k_vk_vkName_req),
    tazu::ixo2::mandatoryRule("mvk_vk_vkEMail_req", k_vk_vkEMail_req),
    tazu::ixo2::mandatoryRule("mvk_vk_vkTelefon_req", k_vk_vkTelefon_req),
    tazu::ixo2::mandatoryRule("mvk_vk_vkSha256_req", k_vk_vkSha256_req),
    tazu::ixo2::mandatoryRule("mvk_vk_vkDatum_req", k_vk_vkDatum_req),
    tazu::ixo2::mandatoryRule("mvk_vk_vkAnfragen_req_1", k_vk_vkAnfragen_req_1),
    tazu::ixo2::mandatoryRule("mvk_vk_vkAbholungen_req_1", k_vk_vkAbholungen_req_1),
    tazu::ixo2::mandatoryRule("mvk_vk_vkQuittungen_req_1", k_vk_vkQuittungen_req_1),
    tazu::ixo2::mandatoryRule("mvk_vk_vkAusgesteuert_req", k_vk_vkAusgesteuert_req),
    tazu::ixo2::mandatoryRule("mvk_vk_vkAnfragen_req_0", k_vk_vkAnfragen_req_0),
    tazu::ixo2::mandatoryRule("mvk_vk_vkAbholungen_req_0", k_vk_vkAbholungen_req_0),
    tazu::ixo2::mandatoryRule("mvk_vk_vkQuittungen_req_0", k_vk_vkQuittungen_req_0),
};

// The three rules on the payload as a whole report on the root field
// "Fehler", which a partial validation of that field selects.
const RuleBinding kGesamtRegeln[] = {
    TAZU_BIND_RULE(R, KeineAngabenVorhanden, "Fehler_0"),
    TAZU_BIND_RULE(R, TypDerAngabenNichtEindeutig, "Fehler_0"),
    TAZU_BIND_RULE(R, AngabenNichtZulaessig, "Fehler_0"),
};
// Joins the two binding tables without copying rows between them. Together they hold 28 bindings,
// 25 for mandatory fields and 3 for the whole payload, which matches the 28 rows of kKatalog. A
// rule added to one side needs its row on the other.
const tazu::ixo2::TableSpan<RuleBinding> kBindungen[] = {kPflichtfeldRegeln, kGesamtRegeln};

// Kept out of the root loop below, so this rule does not depend on an instance of the root
// element. That fits its name, which speaks of a payload without any data.
const char* const kGlobal[] = {"mvk_KeineAngabenVorhanden"};
// Once per instance of the root element (there is only one).
const char* const kWurzelSchleife[] = {"mvk_TypDerAngabenNichtEindeutig", "mvk_AngabenNichtZulaessig"};
// The loop is tied to the root element by name and lists the two remaining payload rules. With the
// one in kGlobal, each of the three payload rules stands in exactly one run list. The two empty
// lists at the end add no further entries.
const tazu::ixo2::ElementLoop kSchleifen[] = {
    {"TolkExtDatenhaltungCheck", 1, kWurzelSchleife, {}, {}},
};
// Names the mandatory-field rules in the order of kPflichtfeldRegeln. The three payload rules are
// left out, since they have their places in kGlobal and kSchleifen. A new mandatory field
// therefore takes four entries: its constant, its catalog row, its binding and its name here.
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

// Returns the same object on every call, so all rule sets built from it share one set of tables.
// They are constant, and a caller can keep the reference until the program's statics are
// destroyed.
const tazu::ixo2::RuleSetTables& regelTabellen()
{
    // Built on the first call; the language makes this initialisation happen once even with
    // several threads. The arguments go by position: the two empty lists in the middle hold the
    // places between kGlobal and kSchleifen, and dropping one would shift the lists after it. The
    // arrays passed in have static storage duration, so tables that refer to them stay valid after
    // this function returns.
    static const tazu::ixo2::RuleSetTables tabellen{kKatalog, kBindungen, kGlobal, {}, {}, kSchleifen, kVorab};
    return tabellen;
}

// The class adds no state of its own here; the base gets the shared tables and the validation
// metadata. The pointer from meta is dereferenced before the base constructor runs, so meta must
// already be able to supply it, and a null pointer is not allowed.
R_tazu_tolkextdatenhaltungcheck_1::R_tazu_tolkextdatenhaltungcheck_1(const Meta_tazu_tolkextdatenhaltungcheck_1& meta)
    : TableRuleSet(regelTabellen(), *meta.getMetaDataValidierung())
{
}

}  // namespace tazu_tolkextdatenhaltungcheck_1
