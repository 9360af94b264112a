#include "ruleruntime/formats/IFormatDefinition.h"

#include <stdexcept>

#include "ruleruntime/formats/FormatDefinitionDatum.h"
#include "ruleruntime/formats/FormatDefinitionDatumBereich.h"
#include "ruleruntime/formats/FormatDefinitionJa.h"
#include "ruleruntime/formats/FormatDefinitionJaNein.h"
#include "ruleruntime/formats/FormatDefinitionString.h"
#include "ruleruntime/formats/FormatDefinitionVordefiniert.h"
#include "ruleruntime/formats/FormatDefinitionZahl.h"
#include "ruleruntime/formats/FormatParameter.h"

namespace morvelrules_48_0 {

std::unique_ptr<IFormatDefinition> createFormatDefinition(unsigned int typeCode, const void* parameter,
                                                          const ITableCache* tabellen) {
    if (parameter == nullptr) return nullptr;
    switch (typeCode) {
        case 0: return std::make_unique<FormatDefinitionZahl>(*static_cast<const ZahlParameter*>(parameter));
        case 1: return std::make_unique<FormatDefinitionString>(*static_cast<const StringParameter*>(parameter));
        case 2: return std::make_unique<FormatDefinitionDatum>(*static_cast<const DatumParameter*>(parameter));
        case 3:
            return std::make_unique<FormatDefinitionDatumBereich>(*static_cast<const DatumBereichParameter*>(parameter));
        case 4: return std::make_unique<FormatDefinitionJa>(*static_cast<const JaParameter*>(parameter));
        case 5: return std::make_unique<FormatDefinitionJaNein>(*static_cast<const JaNeinParameter*>(parameter));
        case 6:
            return std::make_unique<FormatDefinitionVordefiniert>(*static_cast<const VordefiniertParameter*>(parameter));
        case 7:
            return std::make_unique<FormatDefinitionString>(*static_cast<const EnumerationParameter*>(parameter));
        case 8:
            return std::make_unique<FormatDefinitionString>(*static_cast<const OffeneEnumerationParameter*>(parameter));
        case 9:
            if (tabellen == nullptr) throw std::runtime_error("Keine Tabellen fuer die Enumeration vorhanden.");
            return std::make_unique<FormatDefinitionString>(
                *static_cast<const TabellenEnumerationParameter*>(parameter), *tabellen);
        default: return nullptr;
    }
}

}  // namespace morvelrules_48_0
