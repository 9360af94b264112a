#include "TemplateExpansion.h"

#include <algorithm>
#include <vector>

namespace tazu::print2::engine {

namespace {

// Every count stops here: one more than the bound says "beyond it", and two
// such counts added stay far from the end of the type.
constexpr std::uint64_t kBeyond = kMaxTemplateExpansion + 1;

std::uint64_t plus(std::uint64_t a, std::uint64_t b) {
    return std::min(kBeyond, a + b);
}

// What the renderer takes for a reference, a conditional and one of its
// alternatives, inside forms and format templates alike.
bool isReference(const TemplateNode& node) {
    return node.name == "vorlage";
}

bool isConditional(const TemplateNode& node) {
    return node.name == "bedingtevorlage";
}

bool isAlternative(const TemplateNode& node) {
    return node.name == "bedingung";
}

// How a refusal names where a reference stands.
std::string formPlace(const TemplateNode& vordruck) {
    const std::string name = vordruck.attribute("name");
    return name.empty() ? "in einem Vordruck ohne Namen" : "im Vordruck '" + name + "'";
}

std::string templatePlace(const std::string& name) {
    return "in der Formatvorlage '" + name + "'";
}

// The how-manieth reference to name below container, in the order of the
// text, reference is: the container's own vorlageRef counts first, and
// reference is null for that one.
std::size_t ordinalOf(const TemplateNode& container, const TemplateNode* reference, const std::string& name) {
    std::size_t ordinal = container.attribute("vorlageRef") == name && container.name == "vordruck" ? 1 : 0;
    if (reference == nullptr) {
        return ordinal;
    }
    std::vector<std::pair<const TemplateNode*, std::size_t>> open{{&container, 0}};
    while (!open.empty()) {
        auto& [node, next] = open.back();
        if (next == node->children.size()) {
            open.pop_back();
            continue;
        }
        const TemplateNode& child = *node->children[next++];
        if (isReference(child) && child.attribute("ref") == name) {
            ++ordinal;
            if (&child == reference) {
                return ordinal;
            }
        }
        open.emplace_back(&child, 0);
    }
    return ordinal;
}

}  // namespace

std::uint64_t TemplateExpansion::below(const TemplateNode& parent, bool alternatives, int depth, std::uint64_t weight) {
    // Element by element without recursion: the references nest one
    // format template into another up to kMaxTemplateReferenceDepth deep,
    // and each of them may nest up to kMaxTemplateNesting levels.
    struct Open {
        const TemplateNode* node;
        std::size_t next;
        std::uint64_t count;
        bool alternatives;
    };
    auto add = [](Open& open, std::uint64_t count) {
        open.count = open.alternatives ? std::max(open.count, count) : plus(open.count, count);
    };
    std::vector<Open> open{{&parent, 0, 0, alternatives}};
    for (;;) {
        Open& top = open.back();
        if (top.next == top.node->children.size()) {
            const Open done = top;
            open.pop_back();
            if (open.empty()) {
                return done.count;
            }
            if (done.alternatives || open.back().alternatives) {
                alternatives_[{done.node, depth}] = done.count;
            }
            add(open.back(), plus(weight, done.count));
            continue;
        }
        const TemplateNode& child = *top.node->children[top.next++];
        if (top.alternatives && !isAlternative(child)) {
            continue;  // not printed
        }
        if (isReference(child)) {
            const std::uint64_t count = plus(weight, reference(child.attribute("ref"), depth + 1));
            add(open.back(), count);
            continue;
        }
        open.push_back({&child, 0, 0, isConditional(child)});
    }
}

std::uint64_t TemplateExpansion::reference(const std::string& name, int depth) {
    if (depth > kMaxTemplateReferenceDepth) {
        return 0;
    }
    const auto found = templates_.find(name);
    if (found == templates_.end()) {
        return 0;
    }
    const TemplateNode& target = *found->second;
    const auto known = references_.find({&target, depth});
    if (known != references_.end()) {
        return known->second;
    }
    const std::uint64_t count = below(target, isConditional(target), depth, 1);
    references_.emplace(std::make_pair(&target, depth), count);
    return count;
}

std::uint64_t TemplateExpansion::form(const TemplateNode& vordruck) {
    const std::uint64_t head = vordruck.hasAttribute("vorlageRef") ? reference(vordruck.attribute("vorlageRef"), 1) : 0;
    return plus(head, below(vordruck, false, 0, 0));
}

std::uint64_t TemplateExpansion::ofForms(const TemplateNode& laufdaten) {
    std::uint64_t count = 0;
    for (const auto& child : laufdaten.children) {
        if (child->name == "vordruck") {
            count = plus(count, form(*child));
        }
    }
    return count;
}

std::string TemplateExpansion::referenceBeyondBound(const TemplateNode& laufdaten) {
    if (ofForms(laufdaten) <= kMaxTemplateExpansion) {
        return {};
    }
    // The forms are walked in the order they print, adding up what each
    // element brings in, and a reference or conditional whose count would
    // pass the bound is walked into in turn, until an element passes it.
    std::uint64_t total = 0;
    const TemplateNode* vordruck = nullptr;
    for (const auto& child : laufdaten.children) {
        if (child->name != "vordruck") {
            continue;
        }
        const std::uint64_t count = form(*child);
        if (total + count > kMaxTemplateExpansion) {
            vordruck = child.get();
            break;
        }
        total += count;
    }
    if (vordruck == nullptr) {
        return {};  // the counts above add up to more: not reached
    }

    // Where the walk stands: the format template or form it walks, and
    // the reference that brought it in.
    const TemplateNode* container = vordruck;
    std::string place = formPlace(*vordruck);
    int depth = 0;
    std::uint64_t weight = 0;
    struct Beyond {
        const TemplateNode* container = nullptr;
        std::string place;
        const TemplateNode* reference = nullptr;
        std::string name;
    } beyond;
    auto described = [&beyond] {
        if (beyond.container == nullptr) {
            return std::string("Verweis");
        }
        return std::to_string(ordinalOf(*beyond.container, beyond.reference, beyond.name)) + ". Verweis auf '" +
               beyond.name + "' " + beyond.place;
    };
    // Walks into the format template a reference brings in.
    auto enter = [&](const TemplateNode* reference, const std::string& name) {
        beyond = Beyond{container, place, reference, name};
        container = templates_.at(name);
        place = templatePlace(name);
        ++depth;
        weight = 1;
    };

    const TemplateNode* scope = vordruck;
    bool alternatives = false;
    if (vordruck->hasAttribute("vorlageRef")) {
        const std::string name = vordruck->attribute("vorlageRef");
        const std::uint64_t count = reference(name, 1);
        if (total + count > kMaxTemplateExpansion) {
            enter(nullptr, name);
            scope = container;
            alternatives = isConditional(*scope);
        } else {
            total += count;
        }
    }
    std::vector<std::pair<const TemplateNode*, std::size_t>> open;
    for (;;) {
        if (alternatives) {
            // The first alternative that passes the bound, with its own
            // element; the conditional's is counted where it stands.
            const TemplateNode* chosen = nullptr;
            for (const auto& child : scope->children) {
                const auto count = alternatives_.find({child.get(), depth});
                if (isAlternative(*child) && count != alternatives_.end() &&
                    total + weight + count->second > kMaxTemplateExpansion) {
                    chosen = child.get();
                    break;
                }
            }
            if (chosen == nullptr) {
                return described();  // the counts say one passes: not reached
            }
            total += weight;
            if (total > kMaxTemplateExpansion) {
                return described();
            }
            scope = chosen;
            alternatives = false;
        }
        open.assign(1, {scope, 0});
        bool within = true;
        while (within && !open.empty()) {
            auto& [node, next] = open.back();
            if (next == node->children.size()) {
                open.pop_back();
                continue;
            }
            const TemplateNode& child = *node->children[next++];
            total += weight;
            if (total > kMaxTemplateExpansion) {
                return described();
            }
            if (isReference(child)) {
                const std::string name = child.attribute("ref");
                const std::uint64_t count = reference(name, depth + 1);
                if (total + count > kMaxTemplateExpansion) {
                    enter(&child, name);
                    scope = container;
                    alternatives = isConditional(*scope);
                    within = false;
                } else {
                    total += count;
                }
            } else if (isConditional(child)) {
                const auto count = alternatives_.find({&child, depth});
                const std::uint64_t inner = count == alternatives_.end() ? 0 : count->second;
                if (total + inner > kMaxTemplateExpansion) {
                    scope = &child;
                    alternatives = true;
                    within = false;
                } else {
                    total += inner;
                }
            } else {
                open.emplace_back(&child, 0);
            }
        }
        if (within) {
            return described();  // the counts say an element passes: not reached
        }
    }
}

}  // namespace tazu::print2::engine
