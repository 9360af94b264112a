#pragma once

#include "tazu/print2/IPrintIdentifier.h"

#include <string>
#include <vector>

namespace tazu::print2::businesslogic {

// A field address for questions to the print data view: path, indexes and
// Usb number (-2: none).
class FieldAddress final : public plugin2::iface::IPrintIdentifier {
public:
    FieldAddress(std::string path, std::vector<int> indexes, int usb = -2);
    FieldAddress(const FieldAddress&) = default;
    FieldAddress& operator=(const FieldAddress&) = default;
    ~FieldAddress() = default;

    const std::string& getPath() const override { return path_; }
    const std::vector<int>& getIndices() const override { return indexes_; }
    int getUsb() const override { return usb_; }
    const std::string& getIndexLieferung() const override;

private:
    std::string path_;
    std::vector<int> indexes_;
    int usb_;
};

} // namespace tazu::print2::businesslogic
