#include "tazuixo2/print/FieldAddress.h"

#include <utility>

namespace tazu::print2::businesslogic {

FieldAddress::FieldAddress(std::string path, std::vector<int> indexes, int usb)
    : path_(std::move(path)), indexes_(std::move(indexes)), usb_(usb) {}

const std::string& FieldAddress::getIndexLieferung() const {
    static const std::string value = "DEFAULT";
    return value;
}

} // namespace tazu::print2::businesslogic
