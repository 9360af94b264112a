#ifndef MORVELRULES_FORMATS_FEHLERTEXTKATALOG_H
#define MORVELRULES_FORMATS_FEHLERTEXTKATALOG_H

#include <map>
#include <string>

namespace morvelrules_48_0 {

using FehlerIdZuFehlertextMap = std::map<int, std::string>;

// The catalogue of formal-error texts in its loaded form: runtime texts by
// number and verifier texts by (error key, id), placeholders converted.
struct FehlertextKatalog {
    std::map<int, std::string> runtimeTexte;
    std::map<std::string, FehlerIdZuFehlertextMap> verifierTexte;

    // Reads and checks a catalogue document; std::runtime_error with the
    // prefix "Fehler beim Initialisieren der Fehlertexte: " when the document
    // is malformed or inconsistent.
    static FehlertextKatalog laden(const std::string& dokument);
};

// The embedded catalogue document.
std::string buildFehlertextKatalog();
// Catalogue placeholders ("$<FeldSchluessel>$", "<MaxLaenge>" ...) in their
// runtime form ("$<fieldName>$", "<maxLength>" ...).
std::string convertPlaceholders(const std::string& text);

}  // namespace morvelrules_48_0

#endif
