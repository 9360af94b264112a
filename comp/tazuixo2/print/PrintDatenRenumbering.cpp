/*
 * Rewrites the repetition indexes of a block so that they follow the order of index field values
 * instead of the order of input. A first pass walks the container tree of the meta data and gives
 * each index value an ordinal; a second adds missing start values to the block; a third builds a
 * new value map with the ordinals as indexes and swaps it in. The passes share containers_, keyed
 * by container path, and must run in this order.
 */
#include "tazuixo2/print/PrintDatenRenumbering.h"

#include "tazuixo2/logging/Logging.h"
#include "tazuixo2/validator/MetaAccess.h"

#include "util/Conversions.h"

#include <algorithm>

namespace tazu::ixo2 {

namespace {

int slashes(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '/'));
}

// The container prefixes of a path, shortest first: /X and /X/Y of /X/Y/Z.
std::vector<std::string> prefixesOf(const std::string& path) {
    std::vector<std::string> out;
    for (std::size_t pos = path.find('/', 1); pos != std::string::npos; pos = path.find('/', pos + 1)) {
        out.push_back(path.substr(0, pos));
    }
    return out;
}

// Meta entries can hold int or long; other types, including an empty entry, give the fallback.
int metaInt(const boost::any& value, int fallback) {
    if (const auto* i = boost::any_cast<int>(&value)) return *i;
    if (const auto* l = boost::any_cast<long>(&value)) return static_cast<int>(*l);
    return fallback;
}

} // namespace

PrintDatenRenumbering::PrintDatenRenumbering(const morvelrules_48_0::IMetaDatenartVZApp& meta) : meta_(meta) {}

// Start values have to be in the block before renumber runs, because it looks up the index value
// of each repetition there. collect adds to containers_ without clearing it, so use a fresh object
// for each block.
void PrintDatenRenumbering::apply(IXODaten& block) {
    collect(block);
    if (containers_.empty()) {
        return;
    }
    insertStartValues(block);
    renumber(block);
}

void PrintDatenRenumbering::collect(const IXODaten& block) {
    const auto top = metaContainerListe(meta_.getWert("ContainerListe"));
    for (std::size_t i = 0; i < top.size(); ++i) {
        if (top[i] == nullptr) {
            logLine(4, "Unerwarteter Fehler: MetaContainer[", i, "] ist NULL.");
            continue;
        }
        addContainer(block, metaText(top[i]->getWert("PfadName")));
    }
}

// Registers the container if it has an index field, then descends into its children. Children are
// visited even when the container itself is not registered.
void PrintDatenRenumbering::addContainer(const IXODaten& block, const std::string& containerPath) {
    const morvelrules_48_0::IMetaContainer* container = findMetaContainer(meta_, containerPath);
    if (container == nullptr) {
        logLine(4, "Unerwarteter Fehler: MetaContainer für Kontext ", containerPath, " ist NULL.");
        return;
    }
    const auto indexFields = metaFelderListe(container->getWert("IndexFields"));
    // Only the first index field decides the numbering.
    if (!indexFields.empty() && indexFields.front() != nullptr) {
        const morvelrules_48_0::IMetaFeld& field = *indexFields.front();
        IndexContainer entry;
        entry.indexPath = metaText(field.getWert("PfadName"));
        const std::string type = metaText(field.getWert("Feldtyp"));
        tryMetaText(field.getWert("SValue"), entry.startValue);
        entry.indexDepth = slashes(entry.indexPath);
        entry.containerDepth = slashes(containerPath);
        bool usable = true;
        std::vector<std::string> values;
        if (type == "Enumeration") {
            values = metaTextListe(field.getWert("EnumerationWerte"));
            // An enumeration without listed values gives no order, so its container is left out.
            // Other types are registered even with no values present, which still lets a start
            // value be inserted.
            usable = !values.empty();
        } else {
            // Collects the values of the index field from all repetitions, so the ordinals reflect
            // the whole block and not one parent container.
            for (const auto& [id, value] : block.getWerte()) {
                if (id.getPath() == entry.indexPath) {
                    values.push_back(value);
                }
            }
            if (type == "Zahl") {
                // Numbers by value; a text that is no number goes behind the
                // numbers instead of ending the print.
                std::stable_sort(values.begin(), values.end(), [](const std::string& a, const std::string& b) {
                    // Comparing as numbers puts "9" before "10", which text order would reverse.
                    // Texts that are no number all get the same maximum and stay in block order
                    // among themselves.
                    const std::int32_t none = INT32_MAX;
                    const std::int32_t x = util::parseLong(a, none);
                    const std::int32_t y = util::parseLong(b, none);
                    return x != y ? x < y : false;
                });
            } else {
                std::stable_sort(values.begin(), values.end());
            }
        }
        if (usable) {
            int ordinal = 0;
            for (const std::string& v : values) {
                // Counts positions, not distinct values, so duplicates leave gaps: "5", "5", "7"
                // gives 5 the ordinal 1 and 7 the ordinal 3.
                ++ordinal;
                entry.ordinals.emplace(v, ordinal); // a repeated value keeps its first ordinal
            }
            containers_[containerPath] = std::move(entry);
        }
    }
    for (const auto* child : metaContainerListe(container->getWert("ContainerListe"))) {
        if (child == nullptr) {
            logLine(4, "Unerwarteter Fehler: MetaContainer in Kontext ", containerPath, " ist NULL.");
            continue;
        }
        addContainer(block, metaText(child->getWert("PfadName")));
    }
}

// Builds the identifier of the index field that belongs to a value's repetition: the container's
// indexes are kept, deeper ones are set to 1. With container depth 2 and index depth 3, {4,2,7}
// becomes {4,2,1}, and a short {4} becomes {4,1,1}.
IXOIdentifier PrintDatenRenumbering::indexIdentifier(const IndexContainer& entry,
                                                     const std::vector<int>& indexes) const {
    std::vector<int> out(indexes.begin(),
                         indexes.begin() + std::min<std::size_t>(indexes.size(), entry.containerDepth));
    while (static_cast<int>(out.size()) < entry.indexDepth) {
        out.push_back(1);
    }
    if (out.empty()) {
        out.push_back(1);
    }
    return IXOIdentifier(entry.indexPath, out);
}

void PrintDatenRenumbering::insertStartValues(IXODaten& block) const {
    // New entries are gathered first, so the block is not changed while its values are being
    // iterated. The map also merges the many values of one repetition into a single entry.
    std::map<IXOIdentifier, std::string> records;
    for (const auto& [id, value] : block.getWerte()) {
        for (const std::string& prefix : prefixesOf(id.getPath())) {
            const auto it = containers_.find(prefix);
            if (it == containers_.end() || it->second.startValue.empty()) {
                continue;
            }
            const IXOIdentifier indexId = indexIdentifier(it->second, id.getIndices());
            // An index field that is stored but empty is treated like a missing one. Repetitions
            // holding no value at all get no start value, since the loop starts from existing
            // values.
            if (block.getWert(&indexId).empty()) {
                records.emplace(indexId, it->second.startValue);
            }
        }
    }
    for (const auto& [id, value] : records) {
        block.insertWert(id, value);
    }
}

void PrintDatenRenumbering::renumber(IXODaten& block) const {
    IXODaten::Werte renumbered;
    for (const auto& [id, value] : block.getWerte()) {
        std::vector<int> indexes = id.getIndices();
        bool readIndex = false;
        std::string lastIndexValue;
        for (const std::string& prefix : prefixesOf(id.getPath())) {
            const auto it = containers_.find(prefix);
            if (it == containers_.end()) {
                continue;
            }
            // Uses the old indexes from id, not the partly changed copy, because the block still
            // holds the old numbering until the end.
            const IXOIdentifier indexId = indexIdentifier(it->second, id.getIndices());
            lastIndexValue = block.getWert(&indexId);
            readIndex = true;
            const auto ordinal = it->second.ordinals.find(lastIndexValue);
            const int layer = it->second.containerDepth - 1;
            // A value without a known index value keeps its repetition.
            if (ordinal != it->second.ordinals.end() && layer >= 0 && layer < static_cast<int>(indexes.size())) {
                // The layer is the container's own level: for "/A/B" depth 2 gives layer 1. If its
                // index value has ordinal 3, {1,5,1} becomes {1,3,1}.
                indexes[layer] = ordinal->second;
            }
        }
        int usb = IXOIdentifier::kKeinUsb;
        const morvelrules_48_0::IMetaFeld* field = findMetaFeld(meta_, id.getPath());
        const int level = field != nullptr ? metaInt(field->getWert("HierarchyLevel4UsbMapping"), -1) : -1;
        if (level >= 0) {
            // lastIndexValue comes from the deepest registered container on the path. It takes
            // precedence as usb, with -2 when it does not parse; if it is empty, the already
            // renumbered index at the mapping level is used.
            if (readIndex && !lastIndexValue.empty()) {
                usb = util::parseInt(lastIndexValue, -2);
            } else if (level < static_cast<int>(indexes.size())) {
                usb = indexes[level];
            } else {
                logLine(3, "PrintDaten  Usb-Ebene ", level, " fehlt im Index von ", id.getPath());
            }
        }
        IXOIdentifier target(id.getPath(), indexes, usb);
        if (!renumbered.emplace(target, value).second) {
            // Two repetitions with the same index value meet here; the first
            // is printed, the other is named so it is not lost silently.
            logLine(3, "PrintDaten  Wert '", value, "' von ", id.getPath(),
                    " faellt beim Umnummerieren mit einem anderen Wert zusammen und wird nicht gedruckt");
        }
    }
    // Swapping in the finished map at the end keeps the lookups above on one consistent numbering.
    block.replaceWerte(std::move(renumbered));
}

} // namespace tazu::ixo2
