/*
 * Answers lookups in the in-memory data block from its ordered maps and walks its values with an
 * iterator over the map itself. Nothing is copied for a walk, so the data block must outlive its
 * iterators and the identifiers they hand out.
 */
#include "FakePrintDaten.h"

namespace tazu::print2::testing {

namespace {

class FakeIterator final : public plugin2::iface::IPrintDatenIterator {
public:
    using It = std::map<FakeIdentifier, std::string>::const_iterator;
    FakeIterator(It begin, It end) : it_(begin), end_(end) {}
    bool hasNext() const override { return it_ != end_; }
    void next() override { ++it_; }
    const plugin2::iface::IPrintIdentifier* getIdentifier() const override { return &it_->first; }
    std::string getWert() const override { return it_->second; }

private:
    It it_;
    It end_;
};

} // namespace

const std::string& FakeIdentifier::getIndexLieferung() const {
    static const std::string value = "DEFAULT";
    return value;
}

std::string FakePrintDaten::getWert(const plugin2::iface::IPrintIdentifier& id) const {
    // The key is rebuilt from path, indices and usb, so all three must match; add stores usb as
    // -2.
    const auto it = values_.find(FakeIdentifier(id.getPath(), id.getIndices(), id.getUsb()));
    return it == values_.end() ? std::string() : it->second;
}

plugin2::iface::IPrintDatenIterator* FakePrintDaten::getIterator() const {
    // No pointer is kept here, so the caller has to delete the iterator.
    return new FakeIterator(values_.begin(), values_.end());
}

std::string FakePrintDaten::getFeldtyp(const plugin2::iface::IPrintIdentifier& id) const {
    const auto it = types_.find(id.getPath());
    return it == types_.end() ? std::string() : it->second;
}

bool FakePrintDaten::getFeldwert(const std::string& path,
                                 std::shared_ptr<plugin2::iface::IPrintDatenIterator>& out) const {
    // No indices at usb -2 sorts before any indexed value of the path, so this lands on its first
    // entry.
    const auto it = values_.lower_bound(FakeIdentifier(path, {}, -2));
    if (it == values_.end() || it->first.getPath() != path) {
        return false;
    }
    // The iterator runs on past the path to the end of the data.
    out = std::make_shared<FakeIterator>(it, values_.end());
    return true;
}

bool FakePrintDaten::hasFeld(const std::string& path) const {
    std::shared_ptr<plugin2::iface::IPrintDatenIterator> ignored;
    return getFeldwert(path, ignored);
}

bool FakePrintDaten::findPfadName(const std::string& name, std::string& path) const {
    const auto it = names_.find(name);
    if (it == names_.end()) {
        return false;
    }
    path = it->second;
    return true;
}

} // namespace tazu::print2::testing
