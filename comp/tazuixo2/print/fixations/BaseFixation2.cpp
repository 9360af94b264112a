#include "tazuixo2/print/fixations/BaseFixation2.h"

#include "tazuixo2/print/PrintLog.h"

#include "tazu/plugin2/iface/IProcessingParameters.h"
#include "tazu/print2/DataItemDataField.h"
#include "tazu/print2/PrintException.h"
#include "tazu/print2/PrintNames.h"
#include "util/Conversions.h"
#include "util/StringUtils.h"
#include "util/TazuDate.h"

namespace tazu::print2::businesslogic {

namespace {

const char* const kSigniert = "export.steuerfall.istSigniert";
const char* const kBetriebsmodus = "export.tazuprint.betriebsmodus";
const char* const kBetriebsmodusHost = "tazu.betriebsmodus";

// The transfer information of the view; null (and logged) when the view
// carries no request parameters.
const plugin2::iface::ITransferInfo* transferInfo(const plugin2::iface::IPrintDaten* view) {
    const plugin2::iface::IProcessingParameters* p = view != nullptr ? view->getDruckParameter() : nullptr;
    if (p == nullptr) {
        printLog(4, "Keine Druckparameter zum Steuerfall vorhanden");
        return nullptr;
    }
    return &p->getTransferInfo();
}

std::string globalText(const Ptr<FormatStateVariables>& globals, const std::string& name) {
    std::string value;
    if (globals) {
        globals->getStringVariable(name, value);
    }
    return value;
}

} // namespace

BaseFixation2::BaseFixation2() = default;
BaseFixation2::~BaseFixation2() = default;

void BaseFixation2::fixate(FormatState& state, std::vector<std::string>, SimplyTypedMap& configuration,
                           SimplyTypedMap& exports) {
    Ptr<DataSetServiceTAZUDataImpl> service;
    if (!getDataSetService(state, service)) {
        throw PrintException("DataSetService nicht vorhanden - BaseFixation wird abgebrochen", __FILE__, __LINE__);
    }
    const plugin2::iface::IPrintDaten* view = service->getPrintDaten();
    if (view == nullptr) {
        throw PrintException("Keine Steuerfalldaten vorhanden. Besteht eine TAZUData Anbindung? Klasse nicht "
                             "funktionsfaehig - BaseFixation wird abgebrochen",
                             __FILE__, __LINE__);
    }
    Ptr<FormatStateVariables> globals;
    if (!getVariables(state, FormatState::SCOPE_GLOBAL, globals)) {
        throw PrintException("Keine globalen Variablen gefunden - BaseFixation wird abgebrochen", __FILE__, __LINE__);
    }
    exportSigniert(globals, view);
    exportTestfall(service, exports);
    exportOperatingMode(state, globals);
    exportProgrammversion(view, globals, configuration, exports);
    const plugin2::iface::ITransferInfo* info = transferInfo(view);
    exportHashcode(info != nullptr ? info->getHashcode() : std::string(), exports);
    exportUebermittlungszeitpunkt(view, exports);
    exportFeldvariablen(state, configuration, exports, "feldvariablen.feldids", false);
    exportFeldvariablen(state, configuration, exports, "feldvariablen.feldids.optional", true);
    exportDebugVariablen(state, exports, "TazuPrintDebugVariable");
    int mode = 0;
    globals->getIntVariable(getTAZUPRINT2_CONTEXT_PRINT_MODE(), mode);
    exportDruckmodus(mode, exports);
    const plugin2::iface::IProcessingParameters* parameters = view->getDruckParameter();
    exports.setStringVariable("export.ist_erste_seite_druck",
                              parameters != nullptr && parameters->isTeilvalidierung() ? "1" : "0");
    exports.setStringVariable("export.meta.copyright", "");
}

void BaseFixation2::finalize(FormatState&) {}

bool BaseFixation2::istSigniert(const plugin2::iface::IPrintDaten* view) {
    if (view == nullptr) {
        printLog(4, "Kein Steuerfall übergeben!");
        throw PrintException("Kein Steuerfall übergeben! - Abbruch.", __FILE__, __LINE__);
    }
    const plugin2::iface::ITransferInfo* info = transferInfo(view);
    if (info == nullptr) {
        return false;
    }
    printLog(1, "Steuerfall Versandart: " + info->getVersandart());
    return info->isSigniert();
}

void BaseFixation2::exportSigniert(Ptr<FormatStateVariables>& globals, const plugin2::iface::IPrintDaten* view) {
    const bool signiert = istSigniert(view);
    std::string present;
    if (globals->getStringVariable(kSigniert, present)) {
        printLog(1, "Ausdruck gilt bereits als signiert: " + present);
        return;
    }
    const plugin2::iface::ITransferInfo* info = transferInfo(view);
    printLog(1, "Steuerfall Versandart: " + (info != nullptr ? info->getVersandart() : std::string()));
    globals->setStringVariable(kSigniert, signiert ? "ja" : "nein");
    printLog(1, signiert ? "Ausdruck gilt als signiert" : "Ausdruck gilt als nicht signiert");
}

void BaseFixation2::exportTestfall(Ptr<DataSetServiceTAZUDataImpl> service, SimplyTypedMap& exports) {
    const plugin2::iface::ITransferInfo* info = transferInfo(service ? service->getPrintDaten() : nullptr);
    const std::string marker = info != nullptr ? info->getTestmerker() : std::string();
    exports.setStringVariable("datensatz.testmerker", marker);
    printLog(1, "Testmerker: " + marker);
    printLog(1, "Hersteller: " + (info != nullptr ? info->getHerstellerId() : std::string()));
    const bool test = !marker.empty() && marker != "0" && marker != "000000000";
    printLog(1, test ? "Steuerfall ist ein Testfall" : "Steuerfall ist kein Testfall");
    exports.setStringVariable("export.steuerfall.istTestfall", test ? "ja" : "nein");
}

void BaseFixation2::exportOperatingMode(FormatState& state, Ptr<FormatStateVariables>& globals) {
    Ptr<DataSetServiceTAZUDataImpl> service;
    if (!getDataSetService(state, service)) {
        throw PrintException("DataSetService nicht vorhanden - exportOperatingMode wird abgebrochen", __FILE__,
                             __LINE__);
    }
    if (globals->hasVariable(kBetriebsmodus)) {
        return;
    }
    std::string text;
    if (globals->getStringVariable(kBetriebsmodusHost, text)) {
        const int n = util::parseInt(text, 0);
        std::string value;
        if (n == 1) {
            value = "server";
            globals->setStringVariable(kBetriebsmodus, value);
            exportErweiterung2(globals);
        } else if (n == 2) {
            value = "client";
            globals->setStringVariable(kBetriebsmodus, value);
            exportErweiterung1(globals);
        } else {
            value = "unbekannt";
            printLog(4, "Unbekannter Betriebsmodus von tazuprint: " + std::to_string(n));
            globals->setStringVariable(kBetriebsmodus, value);
        }
        printLog(1, "TAZUPrint Betriebsmodus: " + value);
        return;
    }
    printLog(3, std::string("Betriebsmodus per Variable ") + kBetriebsmodusHost +
                    " NICHT angegeben - Annahme: Client - Betrieb");
    globals->setStringVariable(kBetriebsmodus, "client");
    exportErweiterung1(globals);
}

void BaseFixation2::exportErweiterung1(Ptr<FormatStateVariables>&) {}
void BaseFixation2::exportErweiterung2(Ptr<FormatStateVariables>&) {}

void BaseFixation2::exportProgrammversion(const plugin2::iface::IPrintDaten* view, Ptr<FormatStateVariables>& globals,
                                          const SimplyTypedMap&, SimplyTypedMap& exports) {
    const plugin2::iface::IProcessingParameters* p = view != nullptr ? view->getDruckParameter() : nullptr;
    if (p != nullptr && !p->getFusstext().empty()) {
        exports.setStringVariable("export.meta.fusstext", p->getFusstext());
    }
    const std::string engine = globalText(globals, "tazu.print.tazuPrintVersion");
    const std::string plugin = globalText(globals, "tazu.print.PluginName");
    const std::string version = globalText(globals, "tazu.print.PluginVersion");
    exports.setStringVariable("export.meta.programmversion", "gedruckt mit TAZU-Print " + formatVersion(engine) +
                                                                 "/" + stripCheckPrefix(plugin) + " " +
                                                                 formatVersion(version));
}

std::string BaseFixation2::formatVersion(const std::string& version) const {
    const auto last = version.rfind(',');
    const std::string cut = last == std::string::npos ? version : version.substr(0, last);
    return util::replaceAll(util::replaceAll(cut, ",", "."), " ", "");
}

std::string BaseFixation2::stripCheckPrefix(const std::string& name) const {
    return util::startsWith(name, "check") ? name.substr(5) : name;
}

void BaseFixation2::exportHashcode(const std::string& hash, SimplyTypedMap& exports) {
    if (!hash.empty()) {
        exports.setStringVariable("export.hashcode", hash);
    }
}

void BaseFixation2::exportUebermittlungszeitpunkt(const plugin2::iface::IPrintDaten* view, SimplyTypedMap& exports) {
    if (view == nullptr) {
        printLog(4, "Steuerfall ist nicht gesetzt!");
        return;
    }
    const plugin2::iface::ITransferInfo* info = transferInfo(view);
    const std::string time = info != nullptr ? info->getUebermittlungszeitpunkt() : std::string();
    if (time.empty()) {
        printLog(1, "Uebermittlungszeitpunkt nicht gesetzt!");
        return;
    }
    util::TazuDate date;
    util::parseTazuDate(time, date);
    const std::string day = date.format("%d.%m.%Y");
    if (!day.empty()) {
        exports.setStringVariable("export.meta.datenuebermittlung.datum", day);
    }
    const std::string clock = date.format("%H:%M:%S");
    if (!clock.empty()) {
        exports.setStringVariable("export.meta.datenuebermittlung.zeit", clock);
    }
}

void BaseFixation2::exportFeldvariablen(FormatState& state, const SimplyTypedMap& configuration,
                                        SimplyTypedMap& exports, const std::string& listVariable, bool optional) {
    std::string list;
    if (!configuration.getStringVariable(listVariable, list)) {
        return;
    }
    std::string prefix;
    configuration.getStringVariable("prefix.feldvariablen", prefix);
    std::vector<std::string> ids;
    PrintUtil_splitStringX(list, ",", ids);
    for (const std::string& id : ids) {
        exportDataField(state, id, exports, prefix + id, optional, "");
    }
}

bool BaseFixation2::beginPreparation(FormatState& state, const char* pluginName, const char* pluginVersion,
                                     Ptr<DataSetServiceTAZUDataImpl>& service,
                                     const plugin2::iface::IPrintDaten*& view) {
    view = nullptr;
    if (!getDataSetService(state, service) || !service) return false;
    Ptr<FormatStateVariables> globals;
    if (getVariables(state, FormatState::SCOPE_GLOBAL, globals) && globals) {
        globals->setStringVariable("tazu.print.PluginName", pluginName);
        globals->setStringVariable("tazu.print.PluginVersion", pluginVersion);
    }
    view = service->getPrintDaten();
    if (view == nullptr) {
        printLog(4, "Keine Steuerfalldaten vorhanden. Besteht eine TAZUData Anbindung? Klasse nicht funktionsfaehig!");
        return false;
    }
    return true;
}

void BaseFixation2::exportDebugVariablen(FormatState& state, SimplyTypedMap& exports, const std::string& baseName) {
    Ptr<DataSetServiceTAZUDataImpl> service;
    if (!getDataSetService(state, service)) {
        return;
    }
    if (service->getPrintDaten() == nullptr) {
        printLog(4, "Keine Steuerfalldaten vorhanden. Besteht eine TAZUData Anbindung? Klasse nicht funktionsfaehig!");
        return;
    }
    Ptr<FormatStateVariables> globals;
    if (!getVariables(state, FormatState::SCOPE_GLOBAL, globals)) {
        return;
    }
    int mode = 0;
    globals->getIntVariable(getTAZUPRINT2_CONTEXT_PRINT_MODE(), mode);
    if (mode != PRINT_MODE_DEBUG) {
        printLog(1, "Debug-Variablen wurden nicht gesetzt, da diese Funktionalitaet nur im Druckmodus >DEBUG< "
                    "moeglich ist!");
        return;
    }
    for (int i = 1;; ++i) {
        Ptr<DataField> field;
        if (!service->getDataField(baseName + "." + std::to_string(i), field)) {
            break;
        }
        const auto* item = dynamic_cast<const DataItemDataField*>(field.get());
        if (item == nullptr || item->getPropertySet() == nullptr) {
            printLog(4, "Fehler: aufruf mit DataField, das keine DataItem ist! Dieser Iterator kann nur mit dem "
                        "neuen Data API benutzt werden!");
            continue;
        }
        std::string variable;
        if (item->getPropertySet()->getProperty(baseName, variable)) {
            exports.setStringVariable(variable, field->getValue());
        } else {
            printLog(4, "Bei Feld mit ID >" + baseName + "< ist die Eigenschaft >" +
                            item->getPropertySet()->getItemName() +
                            "< nicht gesetzt.Konnte Wert nicht laden - Feld wird ignoriert");
        }
    }
}

void BaseFixation2::exportDruckmodus(int mode, SimplyTypedMap& exports) {
    const char* name = "UNGUELTIG";
    const char* hint = "Ungueltiger Druckmodus";
    switch (mode) {
    case PRINT_MODE_UNKNOWN: name = "UNKNOWN"; hint = "Unbekannter Druckmodus"; break;
    case PRINT_MODE_PREVIEW: name = "PREVIEW"; hint = "*** Vorschau ***"; break;
    case PRINT_MODE_LIVE: name = "LIVE"; hint = " "; break;
    case PRINT_MODE_DEBUG: name = "DEBUG"; hint = "*** Debugversion ***"; break;
    default: break;
    }
    if (mode == PRINT_MODE_UNKNOWN || mode < 0 || mode > PRINT_MODE_DEBUG) {
        printLog(4, hint);
    }
    exports.setStringVariable("export.druckmodus", name);
    exports.setStringVariable("export.druckmodus.hinweis", hint);
}

} // namespace tazu::print2::businesslogic
