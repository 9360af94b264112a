#include "PrintTestSupport.h"

#include "tazuapi/HostFactoryTable.h"

namespace tazu::print2::testing {

namespace {
// Points to the logger built last, and is null before the first one and after a destructor has
// run. Tests therefore keep one logger alive at a time.
CapturingLogger* current = nullptr;
plugin2::iface::IHostLogger* currentLogger() { return current; }
// Installed before any test runs, so whatever looks the logger factory up
// first finds this one.
const bool installed = (host::HostFactoryTable::set(plugin2::iface::FactoryLogger,
                                                    reinterpret_cast<plugin2::iface::UntypedFactory>(&currentLogger)),
                        true);
} // namespace

CapturingLogger::CapturingLogger() {
    current = this;
    // Registered again, so the entry is right even if something replaced it since program start.
    host::HostFactoryTable::set(plugin2::iface::FactoryLogger,
                                reinterpret_cast<plugin2::iface::UntypedFactory>(&currentLogger));
}

CapturingLogger::~CapturingLogger() {
    current = nullptr;
}

// Needs the exact level but just a part of the text, so tests needn't repeat whole messages.
bool CapturingLogger::contains(int level, const std::string& part) const {
    for (const auto& [l, text] : lines) {
        if (l == level && text.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

bool CapturingLogger::containsText(const std::string& part) const {
    for (const auto& entry : lines) {
        if (entry.second.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// The property set takes its id from the description and is shared with the item.
Ptr<DataItemDataField> makeItem(const DataField::Description& d,
                                std::vector<std::pair<std::string, PropertyValue>> properties) {
    auto set = std::make_shared<DataItemPropertySet>(d.fieldId);
    for (auto& [name, value] : properties) {
        set->add(name, value);
    }
    return Ptr<DataItemDataField>(new DataItemDataField(d, set));
}

// The block store is pushed before the item store, so the item store is the innermost one.
StateWithStores::StateWithStores() : globals(new FormatStateVariables(0)) {
    state.setGlobalVariables(globals);
    block = state.pushLocal(false);
    item = state.pushLocal(true);
}

namespace {
// Returns 0 for a hit and 1 for none, leaving out untouched then. With duplicates the first entry
// wins.
int lookupPair(const std::vector<std::pair<std::string, std::string>>& table, const std::string& in,
               std::string& out) {
    for (const auto& [from, to] : table) {
        if (from == in) {
            out = to;
            return 0;
        }
    }
    return 1;
}
} // namespace

int StubDefdaten::formatiereSteuernummer(const std::string& in, std::string& out) const {
    return lookupPair(steuernummern, in, out);
}

int StubDefdaten::convertToBescheidEWAz(const std::string& in, std::string& out) const {
    return lookupPair(aktenzeichen, in, out);
}

int StubDefdaten::getFinanzamtsdaten(const std::string& bufa, std::string& name1, std::string& name2, std::string&,
                                     std::string&, std::string&, int) const {
    // Fills just the two names; the address outputs keep what the caller had in them.
    for (const auto& [nr, names] : finanzaemter) {
        if (nr == bufa) {
            name1 = names.first;
            name2 = names.second;
            return 0;
        }
    }
    return 1;
}

} // namespace tazu::print2::testing
