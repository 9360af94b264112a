/*
 * Fills the export map that the print template reads with the values special to this declaration.
 * Preparation comes first and yields the view of the document, then the standard fixation runs,
 * and after it each value is read from the view by its path and written under an "export." key.
 * Tax number and sender block go through the base fixation's helpers, while designation and fiscal
 * year are set directly. Nothing is kept in the object, so the state passes only through the
 * arguments and locals of one call.
 */
#include "print/InvStG51FeststellungVorbereitung.h"

#include "tazu/print2/DataSetServiceTAZUDataImpl.h"
#include "tazu/print2/FormatState.h"
#include "tazu/print2/FormatStateVariables.h"
#include "tazu/print2/IPrintDaten.h"
#include "tazu/print2/IPrintDatenIterator.h"
#include "tazu/print2/SimplyTypedMap.h"
#include "tazuixo2/logging/ScopeTracer.h"
#include "tazuixo2/print/ConfigurationText.h"
#include "tazuixo2/print/PrintLog.h"
#include "tazuixo2/print/fixations/BaseFixation2.h"

#include <memory>

namespace tazu::invstg51feststellung {

using print2::FormatState;
using print2::Ptr;
using print2::SimplyTypedMap;
using print2::businesslogic::AbsenderFeldnamen;
using print2::businesslogic::AbsenderZusatzFeldnamen;
using print2::businesslogic::BaseFixation2;
using print2::businesslogic::printLog;

namespace {

const char* const kPluginName = "fundsplug";
const char* const kPluginVersion = "39, 2, 6, 0";
const char* const kUnterfallart = "InvStG51Feststellung";
const char* const kBezeichnung = "/InvSt1/Allgemeines/Bezeichnung";
const char* const kSteuernummer = "/InvSt1/Steuernummer";
const char* const kBeraterName = "/InvSt1/Schluss/Steuerberater/StB_Namenzeile1";
// Ends with a slash because the field names of the sender tables are relative to it: this base
// plus StB_Namenzeile1 gives kBeraterName.
const char* const kBeraterBasis = "/InvSt1/Schluss/Steuerberater/";
const char* const kVertreterBasis = "/InvSt1/Allgemeines/";
const char* const kBeginnGJ = "/InvSt1/BeginnGJ";
const char* const kEndeGJ = "/InvSt1/EndeGJ";

// The adviser: name line and phone, the domestic address of street and
// postcode-with-town; the representative: the designation alone.
const AbsenderFeldnamen& beraterNamen() {
    static const AbsenderFeldnamen names("", "", "", "StB_Namenzeile1", "", "", "Telefon", "");
    return names;
}
const AbsenderZusatzFeldnamen& beraterAnschrift() {
    static const AbsenderZusatzFeldnamen address("Strasse", "", "", "", "PLZOrt", "", "", "");
    return address;
}
const AbsenderFeldnamen& vertreterNamen() {
    static const AbsenderFeldnamen names("", "Bezeichnung_Vertreter", "", "", "", "", "", "");
    return names;
}
const AbsenderZusatzFeldnamen& keineAnschrift() {
    static const AbsenderZusatzFeldnamen none;
    return none;
}

// Whether the path holds a value; the value in out.
bool feldwert(const plugin2::iface::IPrintDaten& view, const char* path, std::string& out) {
    std::shared_ptr<plugin2::iface::IPrintDatenIterator> it;
    if (!view.getFeldwert(path, it) || !it || !it->hasNext()) {
        return false;
    }
    out = it->getWert();
    return true;
}

}  // namespace

void InvStG51FeststellungVorbereitung::fixate(FormatState& state, std::vector<std::string> names,
                                              SimplyTypedMap& configuration, SimplyTypedMap& exports) {
    Ptr<print2::DataSetServiceTAZUDataImpl> service;
    const plugin2::iface::IPrintDaten* view = nullptr;
    // The view is dereferenced below without a further check, so a failed preparation has to end
    // here, before any export is set.
    if (!BaseFixation2::beginPreparation(state, kPluginName, kPluginVersion, service, view)) return;
    BaseFixation2 basis;
    basis.fixate(state, names, configuration, exports);
    basis.exportFinanzamtname(view, exports);
    basis.exportUnterfallart(kUnterfallart, exports);
    // Set ahead of the sender choice, so the variable exists even when neither sender call below
    // runs.
    exports.setStringVariable("export.absender.1.strasseMitHausNr", "");

    std::string wert;
    if (feldwert(*view, kBezeichnung, wert) && !wert.empty()) {
        exports.setStringVariable("export.steuernamen", wert);
    }
    // An absent number is passed over silently; only one that is present but empty is logged.
    if (feldwert(*view, kSteuernummer, wert)) {
        if (wert.empty()) {
            printLog(4, "Kann Steuernummer nicht aus den Nutzdaten extrahieren");
        } else {
            basis.exportSteuernummer(view->getDefinitionsdaten(), wert, configuration, exports, "export.steuernummer");
            // The same number without the prefix, for the head's table of the template.
            const SimplyTypedMap ohnePrefix;
            basis.exportSteuernummer(view->getDefinitionsdaten(), wert, ohnePrefix, exports,
                                     "export.steuernummer.landesformat");
        }
    }

    // Three cases: a filled name line makes the adviser sender 1, an absent one makes the
    // representative sender 1, and one that is present but empty exports no sender block.
    if (feldwert(*view, kBeraterName, wert)) {
        if (!wert.empty()) {
            basis.exportAbsender(state, configuration, exports, 1,
                                 ixo2::configurationText(configuration, "absender.berater.ueberschrift"), 0,
                                 kBeraterBasis, beraterNamen(), beraterAnschrift(), keineAnschrift(), keineAnschrift());
        }
    } else {
        basis.exportAbsender(state, configuration, exports, 1,
                             ixo2::configurationText(configuration, "absender.vertreter.ueberschrift"), 2,
                             kVertreterBasis, vertreterNamen(), keineAnschrift(), keineAnschrift(), keineAnschrift());
    }

    std::string beginn;
    std::string ende;
    // Both dates must be present, or the variable is not set and the gap is logged. With
    // 01.01.2024, 31.12.2024 and a configured separator of " – " the export reads "01.01.2024 –
    // 31.12.2024".
    if (feldwert(*view, kBeginnGJ, beginn) && feldwert(*view, kEndeGJ, ende)) {
        exports.setStringVariable("export.geschaeftsjahr",
                                  beginn + ixo2::configurationText(configuration, "geschaeftsjahr.separator") + ende);
    } else {
        printLog(4, "Kann Anfang und/oder Ende des Geschäftsjahres nicht aus den Nutzdaten extrahieren");
    }
}

// Only traces the call: fixate works with locals, so there is nothing to release here.
void InvStG51FeststellungVorbereitung::finalize(FormatState&) {
    const ixo2::ScopeTracer trace(0, "tazu::invstg51feststellung::InvStG51FeststellungVorbereitung::finalize");
}

}  // namespace tazu::invstg51feststellung
