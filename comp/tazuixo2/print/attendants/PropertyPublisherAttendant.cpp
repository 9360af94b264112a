/*
 * Turns the property set of each data item into typed local variables. The mode chosen at
 * initialisation decides whether a property keeps its name or is translated through a fixed table,
 * where a marker value suppresses it. Other attendants that read the "feld." names depend on the
 * mapping mode and on this one having handled the item first.
 */
#include "tazuixo2/print/attendants/PropertyPublisherAttendant.h"

#include "tazuixo2/print/PrintLog.h"

#include "tazu/print2/DataItemDataField.h"
#include "tazu/print2/PrintNames.h"
#include "util/StringUtils.h"
#include "util/Utf8.h"

#include <map>

namespace tazu::print2 {

namespace {

using businesslogic::printLog;

// Built once, on first use. The index entry holds only a prefix, to which the caller adds the
// level, and the entries with the marker are known but deliberately left out.
const std::map<std::string, std::string>& mappingTable() {
    static const std::map<std::string, std::string> table = [] {
        using P = DataItemSetTAZUData2;
        const std::string& skip = PropertyPublisherAttendant::notExported();
        return std::map<std::string, std::string>{
            {P::getPropertyFeldkennung(), "feld.kennung"},
            {P::getPropertyKennzahl(), "feld.kennzahl"},
            {P::getPropertyKennzahl_ignoriert(), "feld.kennzahlIgnoriert"},
            {P::getPropertyLfdnr_vordruck(), "feld.lfdnrvordruck"},
            {P::getPropertyMzi(), "feld.mzi"},
            {P::getPropertySachbereich(), "feld.sachbereich"},
            {P::getPropertySonderdruck(), "feld.sonderdruck"},
            {P::getPropertyUntersachbereich(), "feld.untersachbereich"},
            {P::getPropertyWert(), "feld.wert"},
            {P::getPropertyWertlaenge(), "feld.wert.laenge"},
            {P::getPropertyFormat(), "feld.format"},
            {P::getPropertyAnzahlnachkommastellen(), "feld.anzahlNachkommastellen"},
            {P::getPropertyIndex(), "feld.index."},
            {P::getPropertyFeldformat(), skip},
            {P::getPropertyErste_seite_feld(), skip},
            {P::getPropertyReferenzId(), skip},
        };
    }();
    return table;
}

} // namespace

const std::string& PropertyPublisherAttendant::notExported() {
    static const std::string marker = "wird.nicht.exportiert";
    return marker;
}

void PropertyPublisherAttendant::onInit(FormatState&, unsigned long) {
    std::string mode;
    // Case does not matter, so "mapping" works as well. A missing or different setting selects
    // pass-through, and a mode set through setExportMode() before this call is overwritten.
    mode_ = getConfiguration().getStringVariable("exportModus", mode) && util::utf8str::toUpperUtf8(mode) == "MAPPING"
                ? MODE_MAPPING
                : MODE_PASS_THROUGH;
}

// False means that no name is known, which the caller logs. A suppressed property returns true
// with the marker as its name, so it can be dropped without a message.
bool PropertyPublisherAttendant::mapPropertyName(const std::string& property, std::string& variable) const {
    if (mode_ == MODE_PASS_THROUGH) {
        variable = property;
        return true;
    }
    // setExportMode() accepts any integer, so a value outside the two modes can arrive here;
    // nothing is published then.
    if (mode_ != MODE_MAPPING) {
        printLog(4, "Unbekannter Exportmodus: " + std::to_string(mode_));
        return false;
    }
    const std::string& index = DataItemSetTAZUData2::getPropertyIndex();
    // Index properties carry their level behind the common name, so an exact lookup would miss
    // them. A suffix of "0" gives "feld.index.0", the form in which BlockVariableAttendant asks
    // for it.
    if (util::startsWith(property, index)) {
        variable = mappingTable().at(index) + property.substr(index.size());
        return true;
    }
    const auto it = mappingTable().find(property);
    if (it == mappingTable().end() || it->second.empty()) {
        return false;
    }
    variable = it->second;
    return true;
}

void PropertyPublisherAttendant::onDataItem(FormatState& state, unsigned long, DataField& item) {
    try {
        Ptr<FormatStateVariables> local;
        if (!state.getVariables(FormatState::SCOPE_LOCAL, local)) {
            printLog(4, "Kein lokaler Gueltigkeitsbereich fuer Variablen verfuegbar - Abbruch");
            return;
        }
        // The pointer form of the cast gives null for another kind of field, so that case is
        // logged instead of thrown.
        const auto* dataItem = dynamic_cast<const DataItemDataField*>(&item);
        if (dataItem == nullptr || dataItem->getPropertySet() == nullptr) {
            printLog(4, "Fehler: aufruf mit DataField, das keine DataItem ist! Dieser Iterator kann nur mit dem "
                        "neuen Data API benutzt werden!");
            return;
        }
        for (const auto& [name, value] : dataItem->getPropertySet()->entries()) {
            std::string variable;
            if (!mapPropertyName(name, variable)) {
                printLog(4, "Fehlende Information, worunter die Property [" + name +
                                "] veroeffentlicht werden soll - wird ignoriert");
                // Only this property is skipped; the item's other properties are still published.
                continue;
            }
            if (variable == notExported()) {
                continue;
            }
            // The type code selects the matching getter and setter: 1 is text, 2 a signed and 3 an
            // unsigned integer. Any other code is logged and the loop continues.
            switch (value.getType()) {
            case 1: local->setStringVariable(variable, value.getString()); break;
            case 2: local->setIntVariable(variable, value.getInt()); break;
            case 3: local->setUnsignedVariable(variable, value.getUnsigned()); break;
            default: printLog(3, "Unerwartete Typinformation, Property nicht exportiert: " + name); break;
            }
        }
    } catch (const std::exception& e) {
        printLog(4, std::string("PropertyPublisherAttendant::onDataItem: ") + e.what());
    }
}

} // namespace tazu::print2
