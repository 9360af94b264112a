/*
 * Builds, copies, parses and orders the references by which rules name fields. Construction
 * derives the path hash, the repeatable flag and the index plan once, and copying, moving and
 * swapping carry these along with the values they came from. Parsing cuts a text at its '#' signs
 * and builds the chain from the innermost reference outward, each through a FieldReferenceBuilder.
 * The comparison operators both rest on compare, so ordering and equality agree.
 */
#include "ruleruntime/core/FieldReference.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "ruleruntime/core/FieldReferenceBuilder.h"
#include "ruleruntime/core/IdentifierConstruction.h"
#include "ruleruntime/core/IterationState.h"
#include "ruleruntime/core/RtInternalIdentifier.h"
#include "ruleruntime/core/SemanticIndexTemplate.h"

namespace morvelrules_48_0 {

FieldReference::FieldReference() : pathHash(std::hash<std::string>()(path)) { planIndexes(); }

// Delegates to the owning constructor below with a copy of the template, so the caller keeps its
// own; a template of kind 0 becomes null, which getIndexTemplate reports as none.
FieldReference::FieldReference(std::string path, LayerSpec firstLayer, std::vector<LayerSpec> layers,
                               const SemanticIndexTemplate* indexTemplate, int kind, std::string displayVariant,
                               const FilterPredicate* filter, bool useOuterState)
    : FieldReference(std::move(path), firstLayer, std::move(layers),
                     indexTemplate != nullptr && indexTemplate->getKind() != 0
                         ? std::make_unique<SemanticIndexTemplate>(*indexTemplate)
                         : nullptr,
                     kind, std::move(displayVariant), filter, useOuterState) {}

// The hash reads this->path because the parameter of the same name has already been moved from; it
// relies on path being declared before pathHash. The plan comes last since it needs the repeatable
// flag, which one range in the Usb layer or in another layer is enough to set.
FieldReference::FieldReference(std::string path, LayerSpec firstLayer, std::vector<LayerSpec> layers,
                               std::unique_ptr<SemanticIndexTemplate> indexTemplate, int kind,
                               std::string displayVariant, const FilterPredicate* filter, bool useOuterState)
    : path(std::move(path)),
      pathHash(std::hash<std::string>()(this->path)),
      firstLayer(firstLayer),
      layers(std::move(layers)),
      indexTemplate(std::move(indexTemplate)),
      displayVariant(std::move(displayVariant)),
      filter(filter),
      kind(kind),
      useOuterState(useOuterState) {
    repeatable = this->firstLayer.isRange();
    for (const LayerSpec& l : this->layers) repeatable = repeatable || l.isRange();
    planIndexes();
}

// Sorts out in advance which indexes can be read straight from the layers. With layers {3,3},
// current, current and a plain Usb layer, bits 1 and 2 are set, so stateLayers is 6. Must run
// again if the layers ever change after construction.
void FieldReference::planIndexes() {
    IndexPlan plan;
    plan.direct = !repeatable && firstLayer.start != IndexKeyLayer && layers.size() <= kPlannedLayers;
    plan.usbFromState = firstLayer.start == IndexCurrent;
    // Stops at the first key layer, so the marks may be incomplete when direct ends up false and
    // mean something just when it is true. The limit of kPlannedLayers also keeps the shift below
    // the 32 bits of the mask.
    for (std::size_t p = 0; p < layers.size() && plan.direct; ++p) {
        const int start = layers[p].start;
        plan.direct = start != IndexKeyLayer;
        plan.fixedSemantic = plan.fixedSemantic || start == IndexSemantic;
        if (start == IndexCurrent) plan.stateLayers |= std::uint32_t{1} << p;
    }
    indexPlan = plan;
}

// The template is owned and therefore cloned, while the filter is borrowed and both references
// point to the same one. The atomic cell has no copy constructor, so its value is loaded; relaxed
// order is enough for a mere cache.
FieldReference::FieldReference(const FieldReference& other)
    : path(other.path),
      pathHash(other.pathHash),
      storeKey(other.storeKey.load(std::memory_order_relaxed)),
      firstLayer(other.firstLayer),
      layers(other.layers),
      indexTemplate(other.indexTemplate ? std::make_unique<SemanticIndexTemplate>(*other.indexTemplate) : nullptr),
      displayVariant(other.displayVariant),
      repeatable(other.repeatable),
      filter(other.filter),
      kind(other.kind),
      useOuterState(other.useOuterState),
      indexPlan(other.indexPlan) {}

FieldReference::FieldReference(FieldReference&& other) noexcept
    : path(std::move(other.path)),
      pathHash(other.pathHash),
      storeKey(other.storeKey.load(std::memory_order_relaxed)),
      firstLayer(other.firstLayer),
      layers(std::move(other.layers)),
      indexTemplate(std::move(other.indexTemplate)),
      displayVariant(std::move(other.displayVariant)),
      repeatable(other.repeatable),
      filter(other.filter),
      kind(other.kind),
      useOuterState(other.useOuterState),
      indexPlan(other.indexPlan) {}

// Takes its argument by value, so copying or moving happens before this object is touched: a copy
// that throws leaves it unchanged, and assigning a reference to itself works.
FieldReference& FieldReference::operator=(FieldReference other) noexcept {
    swap(other);
    return *this;
}

// Defined here because the header just forward-declares SemanticIndexTemplate, and unique_ptr
// needs the complete type to delete it.
FieldReference::~FieldReference() = default;

void FieldReference::swap(FieldReference& other) noexcept {
    path.swap(other.path);
    std::swap(pathHash, other.pathHash);
    // The exchange puts this key into other and returns the old key of other, which is then stored
    // here. A new member must be added to this function too, or assignment will lose it.
    storeKey.store(other.storeKey.exchange(storeKey.load(std::memory_order_relaxed), std::memory_order_relaxed),
                   std::memory_order_relaxed);
    std::swap(firstLayer, other.firstLayer);
    layers.swap(other.layers);
    indexTemplate.swap(other.indexTemplate);
    displayVariant.swap(other.displayVariant);
    std::swap(repeatable, other.repeatable);
    std::swap(filter, other.filter);
    std::swap(kind, other.kind);
    std::swap(useOuterState, other.useOuterState);
    std::swap(indexPlan, other.indexPlan);
}

// Counts from 0 over the repetition layers; the Usb layer is not among them.
const LayerSpec& FieldReference::getLayer(std::size_t i) const {
    if (i >= layers.size()) throw std::runtime_error("FieldReference " + path + ": keine Ebene " + std::to_string(i));
    return layers[i];
}

// The Usb layer comes first, so repetition layer i stands at position i + 1.
std::vector<LayerSpec> FieldReference::getAllLayers() const {
    std::vector<LayerSpec> all;
    all.reserve(layers.size() + 1);
    all.push_back(firstLayer);
    all.insert(all.end(), layers.begin(), layers.end());
    return all;
}

RtInternalIdentifier FieldReference::resolve(const IterationState& state) const { return identifierOf(*this, state); }

// Turns each index into a layer with equal ends, so the result has no range. Kind is 2 for a path
// starting with '/', otherwise 1, also for an empty path. The result has no key template and no
// filter.
FieldReference FieldReference::fromIdentifier(const RtInternalIdentifier& id) {
    std::vector<LayerSpec> layers;
    for (const int i : id.getIndexes()) layers.push_back(LayerSpec{i, i});
    const bool relative = id.getPath().empty() || id.getPath()[0] != '/';
    return FieldReference(id.getPath(), LayerSpec{id.getUsb(), id.getUsb()}, std::move(layers), nullptr,
                          relative ? 1 : 2, id.getDisplayVariant(), nullptr, false);
}

namespace {

// Strips spaces alone, not tabs; a text of nothing but spaces becomes empty.
std::string trimBlanks(const std::string& s) {
    const std::size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return std::string();
    const std::size_t b = s.find_last_not_of(' ');
    return s.substr(a, b - a + 1);
}

// Returns at least one piece, even for an empty text, so callers may read the first and last
// without a check. "a@@b" gives "a", "" and "b".
std::vector<std::string> splitKeepEmpty(const std::string& s, char c) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t p = s.find(c, start);
        parts.push_back(s.substr(start, p == std::string::npos ? std::string::npos : p - start));
        if (p == std::string::npos) break;
        start = p + 1;
    }
    return parts;
}

// The whole text must be consumed: "12x" stops after 2 of 3 characters and is refused. A failed or
// overflowing conversion sets used to 0, which differs from the size of any text but the empty
// one, hence the separate test for that.
int strictInt(const std::string& text) {
    std::size_t used = 0;
    int v = 0;
    try {
        v = std::stoi(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (text.empty() || used != text.size()) throw std::runtime_error("Keine ganze Zahl: '" + text + "'");
    return v;
}

LayerSpec parseLayer(const std::string& text) {
    if (text == "e") return LayerSpec{-1, -1};
    // These negative markers are matched whole, since splitting at '-' would leave an empty first
    // piece that strictInt refuses. For the same reason "-1" raises an error; that layer is
    // written "e".
    if (text == "-2" || text == "-4" || text == "-6") {
        const int v = strictInt(text);
        return LayerSpec{v, v};
    }
    // "1-3" gives {1,3}; "5" is a single piece, both first and last, and gives {5,5}.
    const std::vector<std::string> pieces = splitKeepEmpty(text, '-');
    return LayerSpec{strictInt(pieces.front()), strictInt(pieces.back())};
}

// A reference text cut at its '#' signs: the text of each reference of the
// chain before its key, outermost first, and the innermost key's text when
// that key is a literal (see SemanticIndexTemplate::fromText). Refuses a
// chain of more than kMaxKeyNesting keys as soon as it finds the key past
// the last, so a text of any length is cut in time linear in it.
struct KeyChain {
    std::vector<std::string> heads;
    std::optional<std::string> literalKey;
};

KeyChain splitKeyChain(const std::string& text) {
    KeyChain chain;
    std::size_t start = 0;
    for (;;) {
        const std::size_t hash = text.find('#', start);
        if (hash == std::string::npos) {
            chain.heads.push_back(text.substr(start));
            return chain;
        }
        // The count of heads equals the count of keys already accepted, so 64 keys pass and the
        // 65th '#' throws.
        if (chain.heads.size() == FieldReference::kMaxKeyNesting) {
            throw std::runtime_error("Referenz mit mehr als " + std::to_string(FieldReference::kMaxKeyNesting) +
                                     " verschachtelten Schlüsseln");
        }
        chain.heads.push_back(text.substr(start, hash - start));
        start = hash + 1;
        // A quote or the end of the text after '#' ends the cutting, so a '#' inside a literal
        // stays part of it: a#b#"x#y" gives the heads a and b and the literal "x#y" with its
        // quotes.
        if (start == text.size() || text[start] == '"') {
            chain.literalKey = text.substr(start);
            return chain;
        }
    }
}

// One reference of a chain, "path@first@layer...[->variant]", with its key.
FieldReference parseHead(const std::string& head, SemanticIndexTemplate key) {
    FieldReferenceBuilder builder;
    builder.setIndexTemplate(std::move(key));
    std::string rest = head;
    // The variant is cut off before the split, so an '@' in it is not taken for a layer.
    // "f@0@1-3->v" gives path f, Usb layer {0,0}, one layer {1,3} and variant v. Without a first
    // layer the builder's default {0,0} stays.
    const std::size_t arrow = rest.find("->");
    if (arrow != std::string::npos) {
        builder.setDisplayVariant(rest.substr(arrow + 2));
        rest = rest.substr(0, arrow);
    }
    const std::vector<std::string> parts = splitKeepEmpty(trimBlanks(rest), '@');
    builder.setPath(parts[0]);
    if (parts.size() > 1) {
        const LayerSpec first = parseLayer(parts[1]);
        builder.setFirstLayerRange(first.start, first.end);
    }
    for (std::size_t i = 2; i < parts.size(); ++i) {
        const LayerSpec l = parseLayer(parts[i]);
        builder.addLayerRange(l.start, l.end);
    }
    return std::move(builder).build();
}

}  // namespace

FieldReference FieldReference::parse(const std::string& text) {
    const KeyChain chain = splitKeyChain(text);
    // Innermost first: each reference takes the one inside it as its key,
    // moved in, so the chain is built once.
    SemanticIndexTemplate key =
        chain.literalKey.has_value() ? SemanticIndexTemplate::fromText(*chain.literalKey) : SemanticIndexTemplate();
    // heads holds at least one entry, so the subtraction cannot wrap. For "a#b#c" the loop makes c
    // the key, then b with key c; the return builds a with key b.
    for (std::size_t i = chain.heads.size() - 1; i > 0; --i) {
        key = SemanticIndexTemplate(parseHead(chain.heads[i], std::move(key)));
    }
    return parseHead(chain.heads.front(), std::move(key));
}

// Compares the filter nowhere, so references that differ in it alone are equal. Nested templates
// go through the three-way compare once per level; asking < in both directions instead would
// double the work with each key of the chain.
int compare(const FieldReference& a, const FieldReference& b) {
    if (const int byPath = a.getPath().compare(b.getPath())) return byPath;
    if (a.getFirstLayer() != b.getFirstLayer()) return a.getFirstLayer() < b.getFirstLayer() ? -1 : 1;
    if (a.getLayers() != b.getLayers()) return a.getLayers() < b.getLayers() ? -1 : 1;
    const SemanticIndexTemplate* ta = a.getIndexTemplate();
    const SemanticIndexTemplate* tb = b.getIndexTemplate();
    if (ta != nullptr && tb != nullptr) {
        if (const int byTemplate = compare(*ta, *tb)) return byTemplate;
    } else if ((ta == nullptr) != (tb == nullptr)) {
        return ta == nullptr ? -1 : 1;
    }
    if (const int byVariant = a.getDisplayVariant().compare(b.getDisplayVariant())) return byVariant;
    if (a.getKind() != b.getKind()) return a.getKind() < b.getKind() ? -1 : 1;
    if (a.getUseOuterState() != b.getUseOuterState()) return a.getUseOuterState() ? 1 : -1;
    return 0;
}

bool operator<(const FieldReference& a, const FieldReference& b) {
    return compare(a, b) < 0;
}

bool operator==(const FieldReference& a, const FieldReference& b) {
    return compare(a, b) == 0;
}

}  // namespace morvelrules_48_0
