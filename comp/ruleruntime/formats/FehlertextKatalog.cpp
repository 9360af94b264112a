/*
 * Turns the JSON catalogue of error texts into two lookup maps and converts the placeholders on
 * the way. laden starts with an empty catalogue, parseInto fills it entry by entry, and each
 * inconsistency ends in a std::runtime_error with the common prefix, so a caller gets a complete
 * catalogue or none. buildFehlertextKatalog supplies the embedded document that can be passed to
 * laden.
 */
#include "ruleruntime/formats/FehlertextKatalog.h"

#include <sstream>
#include <stdexcept>
#include <utility>

#include <boost/algorithm/string/replace.hpp>
#include <boost/optional.hpp>
#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include "morvelrules_resources/fehlertexteKatalog.h"
#include "ruleruntime/formats/Utf8Text.h"
#include "ruleruntime/formats/IFeldtypVordefiniertFehlerIds.h"

namespace morvelrules_48_0 {

namespace {

const char* const kPrefix = "Fehler beim Initialisieren der Fehlertexte: ";
// Number of runtime formal errors (RuntimeFormalErrorEnum 1 .. 86).
const int kAnzahlRuntimeFehler = 86;

[[noreturn]] void fehler(const std::string& meldung) { throw std::runtime_error(kPrefix + meldung); }

// The closing bracket belongs to the search text and keeps similar names apart:
// "<AnzahlNachkommastellen>" does not touch "<AnzahlNachkommastellenBis>". Some entries also drop
// the dollar signs, and "<NullWert>" becomes a plain 0.
const std::pair<const char*, const char*> kPlatzhalter[] = {
    {"$<FeldName>.Wert$", "$<fieldName>.Value$"},
    {"$<FeldName>$", "$<fieldName>$"},
    {"$<FeldSchluessel>$", "$<fieldName>$"},
    {"$<FeldPfadname>$", "<fieldPathName>"},
    {"$<KontextName>$", "<groupName>"},
    {"<AnzahlIndicesAngegeben>", "<numberOfIndicesSpecified>"},
    {"<AnzahlIndicesErwartet>", "<numberOfIndicesExpected>"},
    {"<KontextIndexAngegeben>", "<groupIndexSpecified>"},
    {"<MaxKontextIndex>", "<maxGroupIndex>"},
    {"<MinLaenge>", "<minLength>"},
    {"<MaxLaenge>", "<maxLength>"},
    {"<MinWert>", "<minValue>"},
    {"<MaxWert>", "<maxValue>"},
    {"<AnzahlVorkommastellen>", "<numberOfDigitsBeforeDecimalPoint>"},
    {"<AnzahlNachkommastellen>", "<numberOfDecimalPlaces>"},
    {"<AnzahlNachkommastellenBis>", "<maxNumberOfDecimalPlaces>"},
    {"<WahrWert>", "<trueValue>"},
    {"<FalschWert>", "<falseValue>"},
    {"<Datumformat>", "<dateFormat>"},
    {"<Datumsbereichsformat>", "<timeIntervalFormat>"},
    {"0<DezimalTrenner>00", "0<decimalSeparator>00"},
    {"0<DezimalTrenner><Nullen>", "0<decimalSeparator><zeros>"},
    {"<DezimalTrennerFalsch>", "<decimalSeparatorInvalid>"},
    {"<NullWert>", "0"},
};

void parseInto(const std::string& dokument, FehlertextKatalog& katalog) {
    namespace pt = boost::property_tree;
    pt::ptree root;
    std::istringstream in(dokument);
    pt::read_json(in, root);
    int anzahlRuntime = 0;
    for (const auto& eintrag : root.get_child("formalErrors")) {
        const pt::ptree& e = eintrag.second;
        // Key and text are mandatory: without them get throws a ptree_error, which laden
        // translates.
        const std::string errorKey = e.get<std::string>("errorKey");
        const std::string errorText = e.get<std::string>("errorText");
        const boost::optional<int> fehlerId = e.get_optional<int>("feldTypVordefiniertFehlerId");
        const boost::optional<int> runtimeNr = e.get_optional<int>("runtimeFormalError");
        // An entry with both numbers counts as a verifier text only; one with neither is skipped.
        if (fehlerId) {
            FehlerIdZuFehlertextMap& texte = katalog.verifierTexte[errorKey];
            const int id = *fehlerId;
            if (texte.count(id) != 0) fehler("Mehrmals verwendete feldTypVordefiniertFehlerId " + intToString(id));
            const bool alleIds = id == IFeldtypVordefiniertFehlerIds::ERRORKEY_VERWENDET_KEINE_FEHLERIDS;
            // Tested in both directions, so the order of the entries in the document does not
            // matter: the marker id may not join other ids, and no other id may join the marker.
            if ((alleIds && !texte.empty()) ||
                (!alleIds && texte.count(IFeldtypVordefiniertFehlerIds::ERRORKEY_VERWENDET_KEINE_FEHLERIDS) != 0)) {
                fehler("feldTypVordefiniertFehlerId ERRORKEY_VERWENDET_KEINE_FEHLERIDS muß einziger Eintrag in der "
                       "FehlerIdZuFehlertextMap sein");
            }
            texte[id] = convertPlaceholders(errorText);
        } else if (runtimeNr) {
            const int nr = *runtimeNr;
            if (katalog.runtimeTexte.count(nr) != 0) fehler("Mehrmals verwendeter runtimeFormalError " + intToString(nr));
            ++anzahlRuntime;
            katalog.runtimeTexte[nr] = convertPlaceholders(errorText);
        }
    }
    // Duplicates have already thrown, so this is the count of distinct numbers; 85 entries are
    // refused just like 87.
    if (anzahlRuntime != kAnzahlRuntimeFehler) {
        fehler("Nicht für alle RuntimeFormalErrorEnum ist ein Eintrag vorhanden.");
    }
}

}  // namespace

FehlertextKatalog FehlertextKatalog::laden(const std::string& dokument) {
    FehlertextKatalog katalog;
    try {
        parseInto(dokument, katalog);
    } catch (const boost::property_tree::ptree_error& e) {
        fehler(e.what());
    }
    return katalog;
}

std::string buildFehlertextKatalog() {
    // The length is passed explicitly, so the text does not depend on a terminating zero.
    return std::string(reinterpret_cast<const char*>(resources::fehlertexteKatalog_data),
                       resources::fehlertexteKatalog_plainSize);
}

std::string convertPlaceholders(const std::string& text) {
    // The default text of string patterns keeps "$Feld$", which the string
    // format fills with the field and its value.
    if (text == "Das Feld '$<FeldName>$' enthält einen ungültigen Wert.") {
        return "Das Feld '$Feld$' enthält einen ungültigen Wert.";
    }
    std::string out = text;
    for (const auto& p : kPlatzhalter) boost::algorithm::replace_all(out, p.first, p.second);
    return out;
}

}  // namespace morvelrules_48_0
