/*
 * Turns the findings of the rule runtime into entries of the host's result collector. For an error
 * or hint it has the collector create an entry, fills it, adds it and then counts it; info
 * messages are dropped. Filling takes ticket and values from the block, and form line and index
 * fields from the data type's metadata, whose container tree is walked along the field's path.
 */
#include "tazuixo2/validator/IxoErgebnisAdapter.h"

#include "tazuixo2/model/IXOErklDaten.h"
#include "tazuixo2/model/IdentifierText.h"
#include "tazuixo2/validator/MetaAccess.h"

#include "ruleruntime/formats/NamesInMessages.h"

#include <algorithm>
#include <climits>
#include <memory>

namespace tazu::ixo2 {

namespace iface = plugin2::iface;
namespace mr = morvelrules_48_0;

namespace {

// Metadata that throws a std::exception for this key counts as false, so its findings carry the
// last path step instead of the indexed path.
bool readA12DV(const mr::IMetaDatenartVZApp& meta) {
    try {
        bool isBool = false;
        return metaBool(meta.getWert("A12DV"), isBool);
    } catch (const std::exception&) {
        return false;
    }
}

// Splits at slashes and drops empty pieces: "/Probe/Allgemein/Name_1" gives Probe, Allgemein and
// Name_1, the empty piece before the first slash being skipped. A trailing slash adds nothing
// either.
std::vector<std::string> pathSteps(const std::string& path) {
    std::vector<std::string> steps;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = path.find('/', start);
        const std::string step = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!step.empty())
            steps.push_back(step);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return steps;
}

// The metadata entry "Name" takes precedence; getName is the fallback when it yields no text.
std::string containerName(const mr::IMetaContainer& container) {
    std::string name;
    if (tryMetaText(container.getWert("Name"), name))
        return name;
    return container.getName();
}

// Follows one container per path step and appends its index fields to out, outer containers first.
// If no container matches a step, the walk ends and what was collected so far stays.
void visit(const std::vector<const mr::IMetaContainer*>& containers, std::size_t level,
           const std::vector<std::string>& steps, const mr::IIdentifier& identifier, const IXODaten& block,
           iface::Indexfelder& out) {
    // The last step names the field itself and is not looked up as a container: with three steps,
    // levels 0 and 1 are matched and level 2 returns.
    if (level + 1 >= steps.size())
        return;
    const mr::IMetaContainer* found = nullptr;
    for (const mr::IMetaContainer* container : containers) {
        if (container && containerName(*container) == steps[level]) {
            found = container;
            break;
        }
    }
    if (!found)
        return;
    for (const mr::IMetaFeld* feld : metaFelderListe(found->getWert("IndexFields"))) {
        if (!feld)
            continue;
        const std::string path = metaText(feld->getWert("PfadName"));
        // The number of slashes is the number of layers in the index field's path, and so many
        // leading indexes are taken from the reported field. With k = 3, {1, 4, 2, 7} is cut to
        // {1, 4, 2}, while {1, 4} is filled up to {1, 4, 1} below.
        const std::size_t k = std::count(path.begin(), path.end(), '/');
        std::vector<int> indexes(identifier.getIndices().begin(),
                                 identifier.getIndices().begin() +
                                     static_cast<std::ptrdiff_t>(std::min(k, identifier.getIndices().size())));
        // A reported field with fewer layers than the index field: the
        // missing layers are the first repetition.
        indexes.resize(std::max<std::size_t>(k, 1), 1);
        // The index field's own layer is read at its first repetition, so {1, 4, 2} becomes {1, 4,
        // 1}. The minimum size of 1 above keeps back() valid even for a path without slashes.
        indexes.back() = 1;
        const IXOIdentifier id(path, indexes);
        const std::string wert = block.getWert(&id);
        const std::string name = metaText(feld->getWert("Name"));
        std::string sValue;
        // The block's value wins over the "SValue" from the metadata; a field with neither is left
        // out.
        if (!wert.empty())
            out.emplace_back(name, wert);
        else if (tryMetaText(feld->getWert("SValue"), sValue))
            out.emplace_back(name, sValue);
    }
    const std::vector<const mr::IMetaContainer*> kinder = metaContainerListe(found->getWert("ContainerListe"));
    if (!kinder.empty())
        visit(kinder, level + 1, steps, identifier, block, out);
}

} // namespace

// readA12DV gets the constructor parameter. The member meta is declared last and is not yet bound
// when indiziertePfade is initialised.
IxoErgebnisAdapter::IxoErgebnisAdapter(const iface::IProcessingParameters& parameters, const IXODaten& block,
                                       const mr::IMetaDatenartVZApp& meta, iface::IResultCollector& collector)
    : indiziertePfade(readA12DV(meta)), testfall(parameters.isTestfall()), block(block), collector(collector),
      meta(meta) {}

void IxoErgebnisAdapter::fuegeInfoEin(const std::string&, const std::string&, const mr::IIdentifier*,
                                      const std::string&) {}

void IxoErgebnisAdapter::fuegeHinweisEin(const std::string& regelId, const std::string& schluessel,
                                         const mr::IIdentifier* identifier, const std::string& text) {
    // The entry is owned here and destroyed on return; the collector receives it by reference. If
    // none is created, the hint is dropped and not counted.
    const std::unique_ptr<iface::IResultEntry> entry(collector.createEntry());
    if (!entry)
        return;
    buildErgebnisEintrag(*entry, regelId, schluessel, identifier, text);
    collector.addHint(*entry);
    ++hinweisAnzahl;
}

void IxoErgebnisAdapter::fuegeFehlerEin(const std::string& regelId, const std::string& schluessel,
                                        const mr::IIdentifier* identifier, const std::string& text) {
    // In a test case this one key is suppressed before an entry exists, so the error count does
    // not rise either. Hints have no such filter.
    if (testfall && schluessel == "testIDNummer")
        return;
    const std::unique_ptr<iface::IResultEntry> entry(collector.createEntry());
    if (!entry)
        return;
    buildErgebnisEintrag(*entry, regelId, schluessel, identifier, text);
    collector.addError(*entry);
    ++fehlerAnzahl;
}

void IxoErgebnisAdapter::fuegeHinweisMitZusatzEin(const std::string& regelId, const std::string& schluessel,
                                                  const mr::IIdentifier* identifier, const std::string&,
                                                  const std::string& text) {
    // Goes through the virtual method, so filling and counting stay in one place and an override
    // there takes effect here too.
    fuegeHinweisEin(regelId, schluessel, identifier, text);
}

void IxoErgebnisAdapter::fuegeFehlerMitZusatzEin(const std::string& regelId, const std::string& schluessel,
                                                 const mr::IIdentifier* identifier, const std::string&,
                                                 const std::string& text) {
    fuegeFehlerEin(regelId, schluessel, identifier, text);
}

void IxoErgebnisAdapter::buildErgebnisEintrag(iface::IResultEntry& entry, const std::string& regelId,
                                              const std::string& schluessel, const mr::IIdentifier* identifier,
                                              const std::string& text) const {
    entry.setTicket(block.getNutzdatenTicket());
    if (identifier) {
        // An unmodelled path's names come from the document: each is cut as
        // messages cut it, with the digest of the whole name, so that a
        // finding per value below a long name costs the cut name only and
        // distinct paths keep distinct findings. Modelled names stay whole.
        entry.setFeldpfad(indiziertePfade ? mr::cutPathNames(toXPath(*identifier))
                                          : mr::cutName(lastPathStep(*identifier)));
        const std::vector<int>& indexes = identifier->getIndices();
        // back() and front() need a non-empty list. A first index of -5 is written as 0, so {-5,
        // 3} gives last index 3 and first index 0; a single index of 2 gives 2 for both.
        if (!indexes.empty()) {
            entry.setLetzterIndex(std::to_string(indexes.back()));
            entry.setErsterIndex(std::to_string(indexes.front() == -5 ? 0 : indexes.front()));
        }
        // -2 means there is no Usb to report and leaves it unset. INT_MIN stands in for a Usb that
        // is to be written as -2; other values are written as they are.
        if (identifier->getUsb() != -2)
            entry.setUsb(std::to_string(identifier->getUsb() == INT_MIN ? -2 : identifier->getUsb()));
        // Only an IXOErklDaten block can supply this number; for other blocks the cast gives null
        // and it stays unset.
        if (const auto* erkl = dynamic_cast<const IXOErklDaten*>(&block))
            entry.setPrivateKennnummer(erkl->getPrivateKennnummer(identifier));
        // The form line is set only if the metadata knows the field and gives a text other than
        // empty or "0".
        if (const mr::IMetaFeld* feld = findMetaFeld(meta, identifier->getPath())) {
            const std::string zeile = metaText(feld->getWert("VordruckZeilennummer"));
            if (!zeile.empty() && zeile != "0")
                entry.setVordruckZeilennummer(zeile);
        }
        entry.setIndexfelder(collectIndexfelder(*identifier));
    }
    // Set outside the identifier branch, so a finding without a field still carries its rule and
    // message beside the ticket.
    entry.setRegelId(regelId);
    entry.setMeldungsId(schluessel);
    entry.setMeldungstext(text);
}

// Starts at the top containers with level 0. The result is empty when the metadata lists no
// containers or none matches the first step.
iface::Indexfelder IxoErgebnisAdapter::collectIndexfelder(const mr::IIdentifier& identifier) const {
    iface::Indexfelder out;
    const std::vector<const mr::IMetaContainer*> top = metaContainerListe(meta.getWert("ContainerListe"));
    if (!top.empty())
        visit(top, 0, pathSteps(identifier.getPath()), identifier, block, out);
    return out;
}

} // namespace tazu::ixo2
