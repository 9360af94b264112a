#ifndef TAZU_IXO2_MODEL_IXOIDENTIFIER_H
#define TAZU_IXO2_MODEL_IXOIDENTIFIER_H

#include "ruleruntime/meta/IIdentifier.h"
#include "tazu/print2/IPrintIdentifier.h"

#include <string>
#include <vector>

namespace tazu::ixo2 {

// The address of one field value: path, one index per repetition layer
// (outermost first, -5 for a layer without index) and the Usb number (-2:
// none). The key of every value map of the data model; handed to the rule
// runtime and to the print engine alike.
class IXOIdentifier : public morvelrules_48_0::IIdentifier, public plugin2::iface::IPrintIdentifier {
public:
    static constexpr int kKeinUsb = -2;
    static constexpr int kKeinIndex = -5;

    // Indexes {1, 1}, no Usb: the Vorsatz fields.
    explicit IXOIdentifier(std::string path);
    // The index list must not be empty (std::invalid_argument).
    IXOIdentifier(std::string path, std::vector<int> indexes, int usb = kKeinUsb);
    explicit IXOIdentifier(const morvelrules_48_0::IIdentifier& other);
    IXOIdentifier(const IXOIdentifier& other);
    IXOIdentifier(IXOIdentifier&& other) noexcept;
    IXOIdentifier& operator=(const IXOIdentifier& other);
    IXOIdentifier& operator=(IXOIdentifier&& other) noexcept;
    ~IXOIdentifier() override = default;

    const std::string& getPath() const override { return path; }
    const std::vector<int>& getIndices() const override { return indexes; }
    int getUsb() const override { return usb; }
    IIdentifier* clone() const override { return new IXOIdentifier(*this); }
    // Always "DEFAULT".
    const std::string& getIndexLieferung() const override;

    bool operator<(const IXOIdentifier& other) const;
    bool operator==(const IXOIdentifier& other) const;
    bool operator!=(const IXOIdentifier& other) const { return !(*this == other); }

private:
    std::string path;
    std::vector<int> indexes;
    int usb;
};

} // namespace tazu::ixo2

#endif
