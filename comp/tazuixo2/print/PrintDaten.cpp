/*
 * Answers the print engine's questions about one data block by combining the block's stored values
 * with the field descriptions from the validator's meta data. The constructor renumbers the block
 * first, so the lookups below work on the new repetition numbers. Value queries turn a print
 * identifier into a block identifier, while description queries go through metaOf and fall back to
 * an empty or neutral answer when the field is unknown. Queries by path address the first
 * repetition by filling the indexes with ones.
 */
#include "tazuixo2/print/PrintDaten.h"

#include "tazuixo2/print/AbortPrintException.h"
#include "tazuixo2/print/PrintDatenRenumbering.h"

#include "tazuixo2/model/IXODatenIterator.h"
#include "tazuixo2/model/IdentifierText.h"
#include "tazuixo2/logging/Logging.h"
#include "tazuixo2/validator/MetaAccess.h"

#include "ruleruntime/meta/FormalUngueltigException.h"
#include "ruleruntime/meta/IMetaDatenartVZApp.h"
#include "ruleruntime/meta/IMetaFeld.h"

#include <algorithm>

namespace tazu::ixo2 {

namespace {

namespace mr = morvelrules_48_0;

// One slash stands for one level of the path, so the count tells how many indexes a full
// identifier needs: "/A/B/C" gives 3.
int slashes(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '/'));
}

// The identifier of the block for a print identifier; false for one
// without indexes, which addresses no value.
bool toIdentifier(const plugin2::iface::IPrintIdentifier& id, IXOIdentifier*& out, IXOIdentifier& storage) {
    // On false, out and storage stay as they were, so callers must test the result before they use
    // out.
    if (id.getIndices().empty()) {
        return false;
    }
    storage = IXOIdentifier(id.getPath(), id.getIndices(), id.getUsb());
    // out points into the caller's storage, which therefore has to live as long as the pointer is
    // used.
    out = &storage;
    return true;
}

// An iterator from a position of the block's values to their end.
class TailIterator final : public plugin2::iface::IPrintDatenIterator {
public:
    // Holds bare iterators into the block's value map, so replacing the block's values while one
    // is in use leaves it dangling. At the end next() does nothing, getIdentifier() gives null and
    // getWert() an empty string.
    TailIterator(IXODaten::Werte::const_iterator from, IXODaten::Werte::const_iterator end)
        : current_(from), end_(end) {}
    bool hasNext() const override { return current_ != end_; }
    void next() override {
        if (current_ != end_) ++current_;
    }
    const plugin2::iface::IPrintIdentifier* getIdentifier() const override {
        return current_ != end_ ? &current_->first : nullptr;
    }
    std::string getWert() const override { return current_ != end_ ? current_->second : std::string(); }

private:
    IXODaten::Werte::const_iterator current_;
    IXODaten::Werte::const_iterator end_;
};

} // namespace

// Keeps references to the block and the validator and takes over neither; both must outlive the
// view.
PrintDaten::PrintDaten(IXODaten& block, int blockIndex, int blockCount, const mr::IIXValidator& validator,
                       plugin2::iface::IProcessingParameters* parameters, std::string pdfName,
                       plugin2::iface::IDefdaten* definitionsdaten)
    : block_(block),
      blockIndex_(blockIndex),
      blockCount_(blockCount),
      validator_(validator),
      parameters_(parameters),
      definitionsdaten_(definitionsdaten),
      pdfName_(std::move(pdfName)) {
    // getEnumerationText hands this setting to the field when it converts a key into its display
    // text.
    darstellung_.setWert("KonvertiereEnumerationen", "j");
    // Without meta data there are no containers to number by, so the block keeps its values and
    // indexes unchanged.
    if (const mr::IMetaDatenartVZApp* meta = validator_.getMetaDaten()) {
        PrintDatenRenumbering(*meta).apply(block_);
    }
}

PrintDaten::~PrintDaten() = default;

const mr::IMetaFeld* PrintDaten::metaOf(const std::string& path) const {
    const mr::IMetaDatenartVZApp* meta = validator_.getMetaDaten();
    const mr::IMetaFeld* field = meta != nullptr ? findMetaFeld(*meta, path) : nullptr;
    // Paths whose second character is an underscore, such as "/_x", also yield null when unknown,
    // but without a log entry.
    if (field == nullptr && !(path.size() > 1 && path[1] == '_')) {
        logLine(3, "Meta-Informationen zum Feld ", path, " nicht gefunden");
    }
    return field;
}

std::string PrintDaten::metaTextOf(const plugin2::iface::IPrintIdentifier& id, const char* key) const {
    const mr::IMetaFeld* field = metaOf(id.getPath());
    if (field == nullptr) {
        return {};
    }
    std::string text;
    // Logs only a value that is present but not text; an absent entry is an ordinary case and
    // stays silent.
    if (!tryMetaText(field->getWert(key), text) && !field->getWert(key).empty()) {
        logLine(3, "PrintDaten  Meta-Information ", key, " von ", id.getPath(), " ist kein Text");
    }
    return text;
}

std::string PrintDaten::getWert(const plugin2::iface::IPrintIdentifier& id) const {
    IXOIdentifier storage("/");
    IXOIdentifier* ixo = nullptr;
    return toIdentifier(id, ixo, storage) ? block_.getWert(ixo) : std::string();
}

plugin2::iface::IPrintDatenIterator* PrintDaten::getIterator() const {
    return block_.createPrintIterator();
}

std::string PrintDaten::getXPath(const plugin2::iface::IPrintIdentifier& id) const {
    IXOIdentifier storage("/");
    IXOIdentifier* ixo = nullptr;
    return toIdentifier(id, ixo, storage) ? block_.getXPath(ixo) : std::string();
}

// Shared path of getSbKz and getSbKzWert; wert selects which of the two the field is asked for.
// After setStatusFlag(true) both give an empty string before the meta data is touched.
std::string PrintDaten::sbKz(const plugin2::iface::IPrintIdentifier& id, bool wert) const {
    if (sbKzOff_) {
        return {};
    }
    const mr::IMetaFeld* field = metaOf(id.getPath());
    if (field == nullptr) {
        return {};
    }
    const std::vector<long> indexes(id.getIndices().begin(), id.getIndices().end());
    std::string indexValue;
    // Some fields need the value of an index field as well. Without such a field indexValue stays
    // empty and the repetition indexes alone are passed on.
    if (const mr::IMetaFeld* indexField = metaFeldOf(field->getWert("IndexFieldRequired4SbKzQuery"))) {
        const std::string q = metaText(indexField->getWert("PfadName"));
        const int k = slashes(q);
        // The index field shares the outer repetitions of id, and its own last level is 1. With q
        // "/A/B/C", k is 3, so indexes {4,2,5} become {4,2} and then {4,2,1}. The max keeps k - 1
        // from turning into a huge unsigned count, and the min stops at the end of a shorter index
        // list.
        std::vector<int> at(id.getIndices().begin(),
                            id.getIndices().begin() + std::min<std::size_t>(id.getIndices().size(),
                                                                            static_cast<std::size_t>(std::max(k - 1, 0))));
        at.push_back(1);
        const IXOIdentifier indexId(q, at);
        indexValue = block_.getWert(&indexId);
    }
    return wert ? field->getSbKzWert(indexes, indexValue) : field->getSbKz(indexes, indexValue);
}

std::string PrintDaten::getSbKzWert(const plugin2::iface::IPrintIdentifier& id) const {
    return sbKz(id, true);
}

std::string PrintDaten::getSbKz(const plugin2::iface::IPrintIdentifier& id) const {
    return sbKz(id, false);
}

std::string PrintDaten::getFeldtyp(const plugin2::iface::IPrintIdentifier& id) const {
    return metaTextOf(id, "Feldtyp");
}

std::string PrintDaten::getSonderdruck(const plugin2::iface::IPrintIdentifier& id) const {
    return metaTextOf(id, "Sonderdruck");
}

std::string PrintDaten::getFormat(const plugin2::iface::IPrintIdentifier& id) const {
    return metaTextOf(id, "Format");
}

// Two different defaults: 0 when the field is not described at all, -1 when it is described but
// the entry holds neither an int nor a long.
int PrintDaten::getNachkommastellen(const plugin2::iface::IPrintIdentifier& id) const {
    const mr::IMetaFeld* field = metaOf(id.getPath());
    if (field == nullptr) {
        return 0;
    }
    const boost::any& value = field->getWert("Nachkommastellen");
    if (const auto* i = boost::any_cast<int>(&value)) return *i;
    if (const auto* l = boost::any_cast<long>(&value)) return static_cast<int>(*l);
    return -1;
}

// A field without a description counts as not belonging there, so the answer is false.
bool PrintDaten::isErsteSeiteFeld(const plugin2::iface::IPrintIdentifier& id) const {
    const mr::IMetaFeld* field = metaOf(id.getPath());
    bool isBool = false;
    return field != nullptr && metaBool(field->getWert("ErsteSeiteFeld"), isBool);
}

// Falls back to the key itself when the field is unknown, is no enumeration or does not define the
// key, so the caller still has a text to print.
std::string PrintDaten::getEnumerationText(const std::string& path, const std::string& key) const {
    const mr::IMetaFeld* field = metaOf(path);
    if (field == nullptr) {
        return key;
    }
    std::string type;
    tryMetaText(field->getWert("Feldtyp"), type);
    if (type != "Enumeration") {
        logLine(2, "Oberflaechenwert konnte nicht bestimmt werden, Feldname: ", path);
        return key;
    }
    try {
        // Only the exception for an undefined key is turned into the fallback; others pass through
        // to the caller.
        return field->konvertiereWert(key, &darstellung_, true, nullptr);
    } catch (const mr::FormalUngueltigException&) {
        logLine(3, "Schluesselwert '", key, "' ist fuer ", path, " nicht definiert");
        return key;
    }
}

std::string PrintDaten::getTolkDatenValue(const plugin2::iface::IPrintIdentifier& id) const {
    IXOIdentifier storage("/");
    IXOIdentifier* ixo = nullptr;
    return toIdentifier(id, ixo, storage) ? block_.getTolkDaten().getReferenzId(ixo) : std::string();
}

bool PrintDaten::hasTolkDaten() const {
    return block_.getTolkDaten().getReferenzIdCount() > 0;
}

bool PrintDaten::isA12DV() const {
    const mr::IMetaDatenartVZApp* meta = validator_.getMetaDaten();
    bool isBool = false;
    return meta != nullptr && metaBool(meta->getWert("A12DV"), isBool);
}

// Finds the value whose indexes are all 1, by exact match. If only repetition 2 of a field exists,
// the result is end().
IXODaten::Werte::const_iterator PrintDaten::firstRepetition(const std::string& path) const {
    // For an A12DV data type the index count follows the path, so "/A/B/C" is looked up with
    // {1,1,1}. Otherwise it is fixed at two, and the same path is looked up with {1,1}.
    const int n = isA12DV() ? slashes(path) : 2;
    if (n < 1) {
        return block_.getWerte().end();
    }
    return block_.getWerte().find(IXOIdentifier(path, std::vector<int>(static_cast<std::size_t>(n), 1)));
}

// The iterator starts at the field's first repetition but runs to the end of the whole block, so
// it goes on into later fields; a reader has to check getIdentifier() to know where the field
// ends. On false, out is left untouched.
bool PrintDaten::getFeldwert(const std::string& path,
                             std::shared_ptr<plugin2::iface::IPrintDatenIterator>& out) const {
    const auto it = firstRepetition(path);
    if (it == block_.getWerte().end()) {
        return false;
    }
    out = std::make_shared<TailIterator>(it, block_.getWerte().end());
    return true;
}

bool PrintDaten::hasFeld(const std::string& path) const {
    return firstRepetition(path) != block_.getWerte().end();
}

bool PrintDaten::findPfadName(const std::string& name, std::string& path) const {
    const mr::IMetaDatenartVZApp* meta = validator_.getMetaDaten();
    if (meta == nullptr) {
        return false;
    }
    try {
        // getPfadName reports a failed lookup by throwing; this turns the exception into false,
        // and path keeps its old content because the assignment does not happen.
        path = getPfadName(name, *meta);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

// Missing meta data ends in the same exception as an unknown name, because findPfadName returns
// false for both.
std::string PrintDaten::getEindeutigenFeldwert(const std::string& name) const {
    std::string path;
    if (!findPfadName(name, path)) {
        throw print2::AbortPrintException(
            "Feld \"" + name + "\" ist nicht in Daten vorhanden oder ist nicht eindeutig.", __FILE__, __LINE__);
    }
    // One index of 1 per level, and at least one even for a path without a slash, so the
    // identifier is not built with an empty index list.
    const int n = std::max(slashes(path), 1);
    const IXOIdentifier id(path, std::vector<int>(static_cast<std::size_t>(n), 1));
    return block_.getWert(&id);
}

} // namespace tazu::ixo2
