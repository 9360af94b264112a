/*
 * Defines the names under which print classes and the engine exchange variables and item
 * properties, and a splitter for separated lists. Each name sits behind a function, so users share
 * one string and no spelling is repeated at the call sites. PrintRun uses the splitter for the
 * lists of export variables and components in the template.
 */
#include "tazu/print2/PrintNames.h"

namespace tazu::print2 {


// The static is built on the first call, so the names can be used during static initialization
// elsewhere, and the returned reference stays good until the program ends.
#define TAZU_PRINT_NAME(fn, text)                                                                                    \
    const std::string& fn() {                                                                                       \
        static const std::string value = text;                                                                      \
        return value;                                                                                               \
    }

// These texts are looked up by value: changing one cuts off templates that spell it out in a
// placeholder.
TAZU_PRINT_NAME(getTAZUPRINT2_CONTEXT_PRINT_MODE, "tazuprint.druckmodus")
TAZU_PRINT_NAME(getPrintOutput_VAR_FIELD_SB, "tazuprint.feld.sachbereich")
TAZU_PRINT_NAME(getPrintOutput_VAR_FIELD_SBKEY, "tazuprint.feld.sachbereich.schluessel")
TAZU_PRINT_NAME(getPrintOutput_VAR_FIELD_KZ, "tazuprint.feld.kennzahl")
TAZU_PRINT_NAME(getPrintOutput_VAR_FIELD_KZVALUE, "tazuprint.feld.kennzahl.wert")
TAZU_PRINT_NAME(getPrintOutput_VAR_FIELD_VALUE, "tazuprint.feld.wert")
TAZU_PRINT_NAME(getPrintOutput_VAR_FIELD_TOLKMARKIERUNG, "tazuprint.feld.tolkmarkierung")
TAZU_PRINT_NAME(getContext_KEY_LETZTER_SB, "tazuprint.kontext.letzterSachbereich")

TAZU_PRINT_NAME(DataItemSetTAZUData2::getPropertyFeldkennung, "Feldkennung")
TAZU_PRINT_NAME(DataItemSetTAZUData2::getPropertyKennzahl, "Kennzahl")
TAZU_PRINT_NAME(DataItemSetTAZUData2::getPropertyKennzahl_ignoriert, "KennzahlIgnoriert")
TAZU_PRINT_NAME(DataItemSetTAZUData2::getPropertyLfdnr_vordruck, "LfdNrVordruck")
TAZU_PRINT_NAME(DataItemSetTAZUData2::getPropertyMzi, "Mzi")
TAZU_PRINT_NAME(DataItemSetTAZUData2::getPropertySachbereich, "Sachbereich")
TAZU_PRINT_NAME(DataItemSetTAZUData2::getPropertySonderdruck, "Sonderdruck")
TAZU_PRINT_NAME(DataItemSetTAZUData2::getPropertyUntersachbereich, "Untersachbereich")
TAZU_PRINT_NAME(DataItemSetTAZUData2::getPropertyWert, "Wert")
TAZU_PRINT_NAME(DataItemSetTAZUData2::getPropertyWertlaenge, "WertLaenge")
TAZU_PRINT_NAME(DataItemSetTAZUData2::getPropertyFormat, "Format")
TAZU_PRINT_NAME(DataItemSetTAZUData2::getPropertyAnzahlnachkommastellen, "AnzahlNachkommastellen")
TAZU_PRINT_NAME(DataItemSetTAZUData2::getPropertyIndex, "Index.")
TAZU_PRINT_NAME(DataItemSetTAZUData2::getPropertyFeldformat, "Feldformat")
TAZU_PRINT_NAME(DataItemSetTAZUData2::getPropertyErste_seite_feld, "ErsteSeiteFeld")
TAZU_PRINT_NAME(DataItemSetTAZUData2::getPropertyReferenzId, "ReferenzId")

#undef TAZU_PRINT_NAME

void PrintUtil_splitStringX(const std::string& text, const std::string& separators, std::vector<std::string>& out) {
    std::string piece;
    // Trims the collected piece and drops it when only white space is left: " a, ,b" split at ","
    // gives "a" and "b".
    auto flush = [&] {
        const auto first = piece.find_first_not_of(" \t\r\n");
        if (first != std::string::npos) {
            const auto last = piece.find_last_not_of(" \t\r\n");
            out.push_back(piece.substr(first, last - first + 1));
        }
        piece.clear();
    };
    for (const char c : text) {
        // Each character of separators splits by itself; the string is not one long separator.
        if (separators.find(c) != std::string::npos) {
            flush();
        } else {
            piece += c;
        }
    }
    // The last piece has no separator after it. Results are appended, and out is not cleared
    // first.
    flush();
}

} // namespace tazu::print2
