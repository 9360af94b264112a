/*
 * Builds views that answer from another block and replace the value of container paths by "x". A
 * view starts as a copy without values, so the overrides forward value reads, iterators and dumps
 * to the wrapped block. The model is asked on each value read whether the path is a container.
 * Both the block and the model are held by reference.
 */
#include "tazuixo2/model/IXODatenWrapper.h"

#include "tazuixo2/validator/MetaAccess.h"

#include <stdexcept>

namespace tazu::ixo2 {

namespace mr = morvelrules_48_0;

namespace {

const char* const kNurLesen = "Die Methode 'addWert()' wird vom IXODatenWrapper nicht unterstuetzt";

// Null counts as no container, so a null identifier falls through to the wrapped block's own
// handling.
bool isContainer(const mr::IMetaDatenartVZApp& meta, const mr::IIdentifier* identifier) {
    return identifier && findMetaContainer(meta, identifier->getPath()) != nullptr;
}

class IXODatenWrapper : public IXODaten {
public:
    // The value store inherited from IXODaten stays empty. The non-virtual getWerte() and
    // getWertCount() therefore show no values on a view: for a block with 12 values the count is
    // still 0.
    IXODatenWrapper(const IXODaten& wrapped, const mr::IMetaDatenartVZApp& meta)
        : IXODaten(wrapped, OhneWerte{}), wrapped(wrapped), meta(meta) {}

    std::string getWert(const mr::IIdentifier* identifier) const override {
        // A container path reads "x" whether or not the block stores anything there, so it looks
        // filled to a test for an empty value.
        return isContainer(meta, identifier) ? std::string("x") : wrapped.getWert(identifier);
    }
    // The iterators walk the stored values of the block, so containers do not turn up in them as
    // extra "x" entries.
    mr::IDatenIterator* createIterator() const override { return wrapped.createIterator(); }
    plugin2::iface::IPrintDatenIterator* createPrintIterator() const override { return wrapped.createPrintIterator(); }
    void dump() const override { wrapped.dump(); }
    // Storing would put the value into the view's own store, where getWert() does not look, so it
    // fails loudly instead.
    void addWert(const mr::IIdentifier*, const std::string&) override { throw std::runtime_error(kNurLesen); }
    // Follows later header changes in the block, while non-virtual getters such as
    // getNutzdatenTicket() read the copy made at construction.
    const std::vector<std::string>& getHeader() const override { return wrapped.getHeader(); }
    std::string getXPathOriginal(const mr::IIdentifier* identifier) const override {
        return wrapped.getXPath(identifier);
    }

private:
    const IXODaten& wrapped;
    const mr::IMetaDatenartVZApp& meta;
};

// The same view for IXOErklDaten; it also forwards getXPath(), the tax number and the private
// Kennnummer, so these come from the block rather than from the partial copy.
class IXOErklDatenWrapper : public IXOErklDaten {
public:
    IXOErklDatenWrapper(const IXOErklDaten& wrapped, const mr::IMetaDatenartVZApp& meta)
        : IXOErklDaten(wrapped, OhneWerte{}), wrapped(wrapped), meta(meta) {}

    std::string getWert(const mr::IIdentifier* identifier) const override {
        return isContainer(meta, identifier) ? std::string("x") : wrapped.getWert(identifier);
    }
    std::string getXPath(const mr::IIdentifier* identifier) const override { return wrapped.getXPath(identifier); }
    mr::IDatenIterator* createIterator() const override { return wrapped.createIterator(); }
    plugin2::iface::IPrintDatenIterator* createPrintIterator() const override { return wrapped.createPrintIterator(); }
    void dump() const override { wrapped.dump(); }
    void addWert(const mr::IIdentifier*, const std::string&) override { throw std::runtime_error(kNurLesen); }
    const std::vector<std::string>& getHeader() const override { return wrapped.getHeader(); }
    std::string getPrivateKennnummer(const mr::IIdentifier* identifier) const override {
        return wrapped.getPrivateKennnummer(identifier);
    }
    std::string getStNr() const override { return wrapped.getStNr(); }

private:
    const IXOErklDaten& wrapped;
    const mr::IMetaDatenartVZApp& meta;
};

} // namespace

// Callers get the base type, so value reads reach the view through the virtual methods.
std::unique_ptr<IXODaten> makeIXODatenWrapper(const IXODaten& block, const mr::IMetaDatenartVZApp& meta) {
    return std::make_unique<IXODatenWrapper>(block, meta);
}

std::unique_ptr<IXOErklDaten> makeIXOErklDatenWrapper(const IXOErklDaten& block, const mr::IMetaDatenartVZApp& meta) {
    return std::make_unique<IXOErklDatenWrapper>(block, meta);
}

} // namespace tazu::ixo2
