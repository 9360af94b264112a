#include "ruleruntime/core/FieldReference.h"

#include <stdexcept>

#include "ruleruntime/core/FieldReferenceBuilder.h"
#include "ruleruntime/core/IdentifierConstruction.h"
#include "ruleruntime/core/IterationState.h"
#include "ruleruntime/core/RtInternalIdentifier.h"
#include "ruleruntime/core/SemanticIndexTemplate.h"

namespace morvelrules_48_0 {

FieldReference::FieldReference() : pathHash(std::hash<std::string>()(path)) { planIndexes(); }

FieldReference::FieldReference(std::string path, LayerSpec firstLayer, std::vector<LayerSpec> layers,
                               const SemanticIndexTemplate* indexTemplate, int kind, std::string displayVariant,
                               const FilterPredicate* filter, bool useOuterState)
    : path(std::move(path)),
      pathHash(std::hash<std::string>()(this->path)),
      firstLayer(firstLayer),
      layers(std::move(layers)),
      indexTemplate(indexTemplate != nullptr && indexTemplate->getKind() != 0
                        ? std::make_unique<SemanticIndexTemplate>(*indexTemplate)
                        : nullptr),
      displayVariant(std::move(displayVariant)),
      filter(filter),
      kind(kind),
      useOuterState(useOuterState) {
    repeatable = this->firstLayer.isRange();
    for (const LayerSpec& l : this->layers) repeatable = repeatable || l.isRange();
    planIndexes();
}

void FieldReference::planIndexes() {
    IndexPlan plan;
    plan.direct = !repeatable && firstLayer.start != IndexKeyLayer && layers.size() <= kPlannedLayers;
    plan.usbFromState = firstLayer.start == IndexCurrent;
    for (std::size_t p = 0; p < layers.size() && plan.direct; ++p) {
        const int start = layers[p].start;
        plan.direct = start != IndexKeyLayer;
        plan.fixedSemantic = plan.fixedSemantic || start == IndexSemantic;
        if (start == IndexCurrent) plan.stateLayers |= std::uint32_t{1} << p;
    }
    indexPlan = plan;
}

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

FieldReference& FieldReference::operator=(FieldReference other) noexcept {
    swap(other);
    return *this;
}

FieldReference::~FieldReference() = default;

void FieldReference::swap(FieldReference& other) noexcept {
    path.swap(other.path);
    std::swap(pathHash, other.pathHash);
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

const LayerSpec& FieldReference::getLayer(std::size_t i) const {
    if (i >= layers.size()) throw std::runtime_error("FieldReference " + path + ": keine Ebene " + std::to_string(i));
    return layers[i];
}

std::vector<LayerSpec> FieldReference::getAllLayers() const {
    std::vector<LayerSpec> all;
    all.reserve(layers.size() + 1);
    all.push_back(firstLayer);
    all.insert(all.end(), layers.begin(), layers.end());
    return all;
}

RtInternalIdentifier FieldReference::resolve(const IterationState& state) const { return identifierOf(*this, state); }

FieldReference FieldReference::fromIdentifier(const RtInternalIdentifier& id) {
    std::vector<LayerSpec> layers;
    for (const int i : id.getIndexes()) layers.push_back(LayerSpec{i, i});
    const bool relative = id.getPath().empty() || id.getPath()[0] != '/';
    return FieldReference(id.getPath(), LayerSpec{id.getUsb(), id.getUsb()}, std::move(layers), nullptr,
                          relative ? 1 : 2, id.getDisplayVariant(), nullptr, false);
}

namespace {

std::string trimBlanks(const std::string& s) {
    const std::size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return std::string();
    const std::size_t b = s.find_last_not_of(' ');
    return s.substr(a, b - a + 1);
}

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
    if (text == "-2" || text == "-4" || text == "-6") {
        const int v = strictInt(text);
        return LayerSpec{v, v};
    }
    const std::vector<std::string> pieces = splitKeepEmpty(text, '-');
    return LayerSpec{strictInt(pieces.front()), strictInt(pieces.back())};
}

}  // namespace

FieldReference FieldReference::parse(const std::string& text) {
    FieldReferenceBuilder builder;
    std::string rest = text;
    const std::size_t hash = rest.find('#');
    if (hash != std::string::npos) {
        builder.setIndexTemplate(SemanticIndexTemplate::fromText(rest.substr(hash + 1)));
        rest = rest.substr(0, hash);
    }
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
    return builder.build();
}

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
