#ifndef TAZU_PRINT2_PRINTNAMES_H
#define TAZU_PRINT2_PRINTNAMES_H

#include "tazu/print2/PrintApi.h"

#include <string>
#include <vector>

namespace tazu::print2 {

// Names of the engine's own variables.
TAZU_PRINT_API const std::string& getTAZUPRINT2_CONTEXT_PRINT_MODE();
TAZU_PRINT_API const std::string& getPrintOutput_VAR_FIELD_SB();
TAZU_PRINT_API const std::string& getPrintOutput_VAR_FIELD_SBKEY();
TAZU_PRINT_API const std::string& getPrintOutput_VAR_FIELD_KZ();
TAZU_PRINT_API const std::string& getPrintOutput_VAR_FIELD_KZVALUE();
TAZU_PRINT_API const std::string& getPrintOutput_VAR_FIELD_VALUE();
TAZU_PRINT_API const std::string& getPrintOutput_VAR_FIELD_TOLKMARKIERUNG();
TAZU_PRINT_API const std::string& getContext_KEY_LETZTER_SB();

// Print modes of the engine's print-mode variable.
enum PrintMode : int { PRINT_MODE_UNKNOWN = 0, PRINT_MODE_PREVIEW = 1, PRINT_MODE_LIVE = 2, PRINT_MODE_DEBUG = 3 };

// Property names of the data items the engine hands to the attendants.
class TAZU_PRINT_API DataItemSetTAZUData2 {
public:
    static const std::string& getPropertyFeldkennung();
    static const std::string& getPropertyKennzahl();
    static const std::string& getPropertyKennzahl_ignoriert();
    static const std::string& getPropertyLfdnr_vordruck();
    static const std::string& getPropertyMzi();
    static const std::string& getPropertySachbereich();
    static const std::string& getPropertySonderdruck();
    static const std::string& getPropertyUntersachbereich();
    static const std::string& getPropertyWert();
    static const std::string& getPropertyWertlaenge();
    static const std::string& getPropertyFormat();
    static const std::string& getPropertyAnzahlnachkommastellen();
    // Prefix; the engine appends the layer number (0 for the outermost).
    static const std::string& getPropertyIndex();
    static const std::string& getPropertyFeldformat();
    static const std::string& getPropertyErste_seite_feld();
    static const std::string& getPropertyReferenzId();
};

// Splits text at any of the separator characters; empty pieces are dropped
// and the pieces are trimmed of blanks.
TAZU_PRINT_API void PrintUtil_splitStringX(const std::string& text, const std::string& separators,
                                           std::vector<std::string>& out);

} // namespace tazu::print2

#endif
