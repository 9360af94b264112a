#pragma once

#include "tazu/plugin2/iface/IDefdaten.h"
#include "tazu/plugin2/iface/IHostLogger.h"
#include "tazu/print2/DataItemDataField.h"
#include "tazu/print2/FormatState.h"

#include <string>
#include <utility>
#include <vector>

namespace tazu::print2::testing {

// Collects what the print preparation logs while it is installed as the
// host logger.
class CapturingLogger final : public plugin2::iface::IHostLogger {
public:
    CapturingLogger();
    ~CapturingLogger() override;
    void log(int level, const std::string& text) override { lines.emplace_back(level, text); }
    bool contains(int level, const std::string& part) const;
    bool containsText(const std::string& part) const;

    std::vector<std::pair<int, std::string>> lines;
};

// A data item as the engine makes it, held by a reference-counting pointer.
Ptr<DataItemDataField> makeItem(const DataField::Description& d,
                                std::vector<std::pair<std::string, PropertyValue>> properties = {});

// A format state with a global store, a block store and an item store.
struct StateWithStores {
    StateWithStores();
    FormatState state;
    Ptr<FormatStateVariables> globals;
    Ptr<FormatStateVariables> block;
    Ptr<FormatStateVariables> item;
};

// Definition data that formats only the tax numbers and file numbers it
// was given.
class StubDefdaten final : public plugin2::iface::IDefdaten {
public:
    int formatiereSteuernummer(const std::string& in, std::string& out) const override;
    int getFinanzamtsdaten(const std::string& bufa, std::string& name1, std::string& name2, std::string& land,
                           std::string& strasse, std::string& ort, int flags) const override;
    bool getZahlwert(int) const override { return false; }
    void getTextwert(std::string&, int) const override {}
    plugin2::iface::IDefdatenFormatierung* getFormatierung(int) const override { return nullptr; }
    plugin2::iface::IDefdatenPruefziffernverfahren* getPruefziffernverfahren(int, int, int) const override {
        return nullptr;
    }
    void getTextliste(std::vector<std::string>&, int) const override {}
    bool pruefeWert(const std::string&) const override { return false; }
    bool getZahlwert2(int) const override { return false; }
    int convertToBescheidEWAz(const std::string& in, std::string& out) const override;

    std::vector<std::pair<std::string, std::string>> steuernummern;
    std::vector<std::pair<std::string, std::string>> aktenzeichen;
    std::vector<std::pair<std::string, std::pair<std::string, std::string>>> finanzaemter;
};

} // namespace tazu::print2::testing
