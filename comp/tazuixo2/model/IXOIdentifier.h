#ifndef TAZU_IXO2_MODEL_IXOIDENTIFIER_H
#define TAZU_IXO2_MODEL_IXOIDENTIFIER_H

#include "ruleruntime/meta/IIdentifier.h"
#include "tazu/print2/IPrintIdentifier.h"

#include <memory>
#include <string>
#include <vector>

namespace tazu::ixo2 {

// The address of one field value: path, one index per repetition layer
// (outermost first, -5 for a layer without index) and the Usb number (-2:
// none). The key of every value map of the data model; handed to the rule
// runtime and to the print engine alike.
//
// An identifier made by a constructor owns its parts. A data block keeps
// its keys smaller: their path and their position (indexes and Usb number)
// are texts and lists its IdentifierParts hold once for all keys that
// share them (see borrowing()). A copy always owns its parts, so that a
// copy may outlive the block its original came from.
class IXOIdentifier final : public morvelrules_48_0::IIdentifier, public plugin2::iface::IPrintIdentifier {
public:
    static constexpr int kKeinUsb = -2;
    static constexpr int kKeinIndex = -5;

    // The indexes and the Usb number of an identifier: all values of one
    // row of a payload share them.
    struct Position {
        std::vector<int> indexes;
        int usb = kKeinUsb;
        bool operator==(const Position& other) const { return usb == other.usb && indexes == other.indexes; }
    };

    // Indexes {1, 1}, no Usb: the Vorsatz fields.
    explicit IXOIdentifier(std::string path);
    // The index list must not be empty (std::invalid_argument).
    IXOIdentifier(std::string path, std::vector<int> indexes, int usb = kKeinUsb);
    explicit IXOIdentifier(const morvelrules_48_0::IIdentifier& other);
    IXOIdentifier(const IXOIdentifier& other);
    // A move hands over the parts as they are, borrowed or owned. Values
    // move often while a block's values are put in order: it is inline.
    IXOIdentifier(IXOIdentifier&& other) noexcept
        : path(other.path), position(other.position), owned(std::move(other.owned)) {
        other.release();
    }
    IXOIdentifier& operator=(const IXOIdentifier& other);
    IXOIdentifier& operator=(IXOIdentifier&& other) noexcept;
    ~IXOIdentifier() override = default;

    // An identifier of parts someone else keeps (a block's IdentifierParts);
    // they must outlive it and every identifier it is moved into.
    static IXOIdentifier borrowing(const std::string& path, const Position& position) {
        return IXOIdentifier(&path, &position);
    }

    const std::string& getPath() const override { return *path; }
    const std::vector<int>& getIndices() const override { return position->indexes; }
    int getUsb() const override { return position->usb; }
    IIdentifier* clone() const override { return new IXOIdentifier(*this); }
    // Always "DEFAULT".
    const std::string& getIndexLieferung() const override;

    bool operator<(const IXOIdentifier& other) const;
    bool operator==(const IXOIdentifier& other) const;
    bool operator!=(const IXOIdentifier& other) const { return !(*this == other); }

private:
    struct Owned {
        std::string path;
        Position position;
    };

    IXOIdentifier(const std::string* path, const Position* position) : path(path), position(position) {}
    explicit IXOIdentifier(std::unique_ptr<Owned> parts);
    void own(const std::string& otherPath, const Position& otherPosition);
    // A moved-from identifier names the empty path at an empty position.
    void release() noexcept {
        path = &noPath;
        position = &noPosition;
        owned.reset();
    }
    // Made before any identifier is, so that a move asks for neither.
    static const std::string noPath;
    static const Position noPosition;

    // Either into owned or into parts kept elsewhere.
    const std::string* path;
    const Position* position;
    std::unique_ptr<Owned> owned;
};

inline const std::string IXOIdentifier::noPath;
inline const IXOIdentifier::Position IXOIdentifier::noPosition;

// The order of IXOIdentifier's operator< between the identifiers of a map
// and any other identifier, so that a look-up needs no identifier of its
// own.
struct IXOIdentifierLess {
    using is_transparent = void;
    bool operator()(const IXOIdentifier& a, const IXOIdentifier& b) const { return a < b; }
    bool operator()(const IXOIdentifier& a, const morvelrules_48_0::IIdentifier& b) const;
    bool operator()(const morvelrules_48_0::IIdentifier& a, const IXOIdentifier& b) const;
};

} // namespace tazu::ixo2

#endif
