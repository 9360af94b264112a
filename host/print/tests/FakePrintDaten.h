/*
 * Stands in for the request and the data block that the print engine works on, so that tests can
 * run it without real ones. A test fills FakePrintDaten through add and the setters; the engine
 * then reads it through the IPrintDaten interface, with values found by FakeIdentifier in an
 * ordered map. Many of the interface's queries have fixed answers, so a test can influence only
 * what has a setter or add behind it.
 */
#pragma once

#include "tazu/plugin2/iface/IProcessingRequest.h"
#include "tazu/print2/IPrintDaten.h"

#include <cstdlib>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace tazu::print2::testing {

// A request without transfer document or data: the engine only hands it on
// to the print classes, and these tests ask nothing of it.
class FakeRequest final : public plugin2::iface::IProcessingRequest {
public:
    const std::string& getTransferXml() const override { return xml_; }
    // The interface wants a reference and there is no object to refer to, so a call ends the
    // process instead of going on with something invalid.
    plugin2::iface::IProcessingParameters& getParameters() const override { std::abort(); }
    plugin2::iface::INutzdaten* getNutzdaten() const override { return nullptr; }
    // Setters are accepted and dropped: getNutzdaten stays null whatever was set before.
    void setNutzdaten(plugin2::iface::INutzdaten*) override {}
    void getDatenTeil(const char*& s, std::size_t& n) const override { s = nullptr; n = 0; }
    void setDatenTeil(const char*, std::size_t) override {}
    void setTransformedXml(const std::string&) override {}

private:
    std::string xml_;
};

// Serves both as the identifier handed to callers and as the key of the value map, so what it
// compares decides which values count as the same.
class FakeIdentifier final : public plugin2::iface::IPrintIdentifier {
public:
    FakeIdentifier(std::string path, std::vector<int> indexes, int usb = -2)
        : path_(std::move(path)), indexes_(std::move(indexes)), usb_(usb) {}
    const std::string& getPath() const override { return path_; }
    const std::vector<int>& getIndices() const override { return indexes_; }
    int getUsb() const override { return usb_; }
    const std::string& getIndexLieferung() const override;
    // path_ comes first so that the entries of one path lie side by side, which getFeldwert needs
    // to find them with a single lower_bound. Within a path and usb, indexes compare element by
    // element, and a shorter list sorts before a longer one it begins: {} < {1} < {1, 1} < {1, 2}
    // < {2, 1}.
    bool operator<(const FakeIdentifier& o) const {
        return std::tie(path_, usb_, indexes_) < std::tie(o.path_, o.usb_, o.indexes_);
    }

private:
    std::string path_;
    std::vector<int> indexes_;
    int usb_;
};

// An in-memory data block: values by identifier, a field type per path and
// field names for findPfadName.
class FakePrintDaten final : public plugin2::iface::IPrintDaten {
public:
    explicit FakePrintDaten(std::string fileName) : fileName_(std::move(fileName)) {}

    // Stores under the default usb of -2; a second value for the same path and indexes replaces
    // the first.
    void add(const std::string& path, std::vector<int> indexes, const std::string& value) {
        values_[FakeIdentifier(path, std::move(indexes))] = value;
    }
    void setFeldtyp(const std::string& path, const std::string& type) { types_[path] = type; }
    void setName(const std::string& name, const std::string& path) { names_[name] = path; }
    // The pointer is only borrowed, here and in setDefdaten: the test must keep the object alive
    // as long as this one is used.
    void setParameters(plugin2::iface::IProcessingParameters* p) { parameters_ = p; }
    void setDefdaten(plugin2::iface::IDefdaten* d) { defdaten_ = d; }
    void setEnumerationText(const std::string& path, const std::string& key, const std::string& text) {
        enumTexts_[path + "|" + key] = text;
    }
    void setA12DV(bool on) { a12dv_ = on; }

    std::string getWert(const plugin2::iface::IPrintIdentifier& id) const override;
    plugin2::iface::IPrintDatenIterator* getIterator() const override;
    std::string getXPath(const plugin2::iface::IPrintIdentifier&) const override { return {}; }
    std::string getSbKzWert(const plugin2::iface::IPrintIdentifier&) const override { return {}; }
    std::string getFeldtyp(const plugin2::iface::IPrintIdentifier& id) const override;
    std::string getSbKz(const plugin2::iface::IPrintIdentifier&) const override { return {}; }
    // Without a text set for it, the key itself comes back, so a missing entry shows up as the raw
    // key and not as an empty string. The lookup joins path and key with "|", exactly as
    // setEnumerationText does.
    std::string getEnumerationText(const std::string& path, const std::string& key) const override {
        const auto it = enumTexts_.find(path + "|" + key);
        return it == enumTexts_.end() ? key : it->second;
    }
    std::string getSonderdruck(const plugin2::iface::IPrintIdentifier&) const override { return {}; }
    std::string getFormat(const plugin2::iface::IPrintIdentifier&) const override { return {}; }
    int getNachkommastellen(const plugin2::iface::IPrintIdentifier&) const override { return -1; }
    std::string getTolkDatenValue(const plugin2::iface::IPrintIdentifier&) const override { return {}; }
    bool isErsteSeiteFeld(const plugin2::iface::IPrintIdentifier&) const override { return false; }
    bool isOptionSet() const override { return false; }
    bool isA12DV() const override { return a12dv_; }
    bool hasTolkDaten() const override { return false; }
    plugin2::iface::IProcessingParameters* getDruckParameter() const override { return parameters_; }
    plugin2::iface::IDefdaten* getDefinitionsdaten() const override { return defdaten_; }
    plugin2::iface::INutzdatenblock* getSteuerfall() const override { return nullptr; }
    bool getFeldwert(const std::string& path,
                     std::shared_ptr<plugin2::iface::IPrintDatenIterator>& out) const override;
    bool hasFeld(const std::string& path) const override;
    bool findPfadName(const std::string& name, std::string& path) const override;
    // Index 0 of a count of 1: the data always appear as a single block.
    int getBlockIndex() const override { return 0; }
    int getBlockCount() const override { return 1; }
    std::string getDateiname() const override { return fileName_; }
    void setStatusFlag(bool) override {}
    std::string getEindeutigenFeldwert(const std::string&) const override { return {}; }

private:
    using Values = std::map<FakeIdentifier, std::string>;
    std::string fileName_;
    // Iterators point into this map. Adding entries leaves them valid, but an entry added during a
    // walk is met only if it sorts after the current position.
    Values values_;
    std::map<std::string, std::string> types_;
    std::map<std::string, std::string> names_;
    plugin2::iface::IProcessingParameters* parameters_ = nullptr;
    plugin2::iface::IDefdaten* defdaten_ = nullptr;
    std::map<std::string, std::string> enumTexts_;
    bool a12dv_ = false;
};

} // namespace tazu::print2::testing
