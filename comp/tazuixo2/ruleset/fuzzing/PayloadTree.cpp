/*
 * Holds a payload as a tree of elements and writes it as XML. Under each node, siblings of one
 * name form a run, and an index is a position within that run. setValue and addElement reach their
 * place through descend, which creates what is missing, while repeat multiplies what exists. All
 * of them keep the running element count that is compared with the budget, so code that adds nodes
 * must update it too. Form order plays no part until xml sorts the runs.
 */
#include "tazuixo2/ruleset/fuzzing/PayloadTree.h"

#include <algorithm>
#include <functional>

#include "util/xml/XmlStreamWriter.h"

namespace tazu::ixo2::fuzzing {

namespace {

using Node = PayloadTree::Node;
using Run = PayloadTree::Run;

// Counts the node itself as well, so a leaf is 1.
std::size_t countOf(const Node& node) {
    std::size_t n = 1;
    for (const Run& run : node.runs) {
        for (const Node& child : run.nodes) n += countOf(child);
    }
    return n;
}

// The reference can become invalid as soon as another run is added to the same parent.
Run& runNamed(Node& parent, const std::string& name) {
    for (Run& run : parent.runs) {
        if (run.name == name) return run;
    }
    parent.runs.push_back(Run{name, {}});
    return parent.runs.back();
}

}  // namespace

PayloadTree::PayloadTree(const PayloadModel& model, std::size_t elementBudget) : model(model), budget(elementBudget) {}

Node* PayloadTree::descend(const std::vector<std::string>& steps, const std::vector<int>& indexes) {
    if (steps.empty() || indexes.size() != steps.size()) return nullptr;
    // The first pass only counts the elements that would be new, so a path refused for the budget
    // leaves the tree as it was. The second pass creates them.
    std::size_t neue = 0;
    {
        const Node* node = &root;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const Run* run = nullptr;
            for (const Run& r : node->runs) {
                if (r.name == steps[i]) run = &r;
            }
            const std::size_t have = run == nullptr ? 0 : run->nodes.size();
            // An index below 1 is treated as 1.
            const std::size_t want = static_cast<std::size_t>(std::max(1, indexes[i]));
            if (want > have) {
                neue = want - have;
                // Nothing exists below a new element, so the deeper layers count in full. For
                // indexes 1, 3, 2 where the first element has one child of the second step, that
                // is 2 new children plus 2 below the last of them, 4 in all.
                for (std::size_t j = i + 1; j < steps.size(); ++j) {
                    neue += static_cast<std::size_t>(std::max(1, indexes[j]));
                }
                break;
            }
            // run is not null here: want is at least 1, so a missing run has already left the
            // loop.
            node = &run->nodes[want - 1];
        }
    }
    if (elements + neue > budget) return nullptr;
    Node* node = &root;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        Run& run = runNamed(*node, steps[i]);
        const std::size_t want = static_cast<std::size_t>(std::max(1, indexes[i]));
        if (run.nodes.size() < want) {
            elements += want - run.nodes.size();
            // Asking for index 3 also creates 1 and 2 as empty elements. Resizing may move the
            // nodes, which is why the pointer is taken afterwards.
            run.nodes.resize(want);
        }
        node = &run.nodes[want - 1];
    }
    return node;
}

bool PayloadTree::setValue(const std::vector<std::string>& steps, const std::vector<int>& indexes,
                           const std::string& value) {
    Node* node = descend(steps, indexes);
    if (node == nullptr) return false;
    // A second value for the same place replaces the first.
    node->value = value;
    node->hasValue = true;
    return true;
}

bool PayloadTree::addElement(const std::vector<std::string>& steps, const std::vector<int>& indexes,
                             const std::string& name, const std::string& value) {
    // Tested before descend, since that may already add the path. It reserves the new element and
    // one per step: with a budget of 4000 and three steps, it refuses from 3997 elements on.
    if (elements + 1 + steps.size() > budget) return false;
    Node* node = descend(steps, indexes);
    if (node == nullptr || name.empty()) return false;
    Run& run = runNamed(*node, name);
    // Appends a further sibling even when the name already occurs there.
    run.nodes.push_back(Node{value, true, {}});
    ++elements;
    return true;
}

void PayloadTree::repeat(const std::vector<std::string>& steps, int count) {
    const std::function<void(Node&, std::size_t)> walk = [&](Node& node, std::size_t depth) {
        for (Run& run : node.runs) {
            if (run.name != steps[depth] || run.nodes.empty()) continue;
            if (depth + 1 < steps.size()) {
                // Follows every existing instance of the parent, so each of them gets its own run
                // filled up.
                for (Node& child : run.nodes) walk(child, depth + 1);
                continue;
            }
            // Copies carry their whole subtree, so the cost of one is the size of the first
            // element. Going from 2 elements of size 3 to 6 adds 12. A run that is already longer
            // is not shortened, and copying stops once the next copy would exceed the budget.
            const std::size_t je = countOf(run.nodes.front());
            while (run.nodes.size() < static_cast<std::size_t>(count) && elements + je <= budget) {
                run.nodes.push_back(run.nodes.front());
                elements += je;
            }
        }
    };
    // An empty path would make walk read steps[0], which does not exist.
    if (!steps.empty()) walk(root, 0);
}

std::string PayloadTree::xml() const {
    const morvelrules_48_0::DatenartBeschreibung& d = model.datenart();
    std::string out;
    util::xml::XmlStreamWriter writer(out, "UTF-8", false);
    const auto opened = [&](const std::string& name, const char* ns, const char* version) {
        writer.startElement(name);
        // The declarations have to follow startElement directly, while the start tag is still
        // open.
        if (ns != nullptr && *ns != '\0') writer.writeDefaultNamespaceDeclaration(ns);
        if (version != nullptr && *version != '\0') writer.writeAttribute("version", version);
    };
    // Siblings in the order of the form; names the tables lack come last.
    std::function<void(std::vector<const Run*>, const std::string&)> runs;
    // content and runs call each other, so runs is declared first and gets its body below, before
    // either is called.
    const auto content = [&](const Node& node, const std::string& path) {
        std::vector<const Run*> alle;
        for (const Run& run : node.runs) alle.push_back(&run);
        runs(std::move(alle), path);
    };
    runs = [&](std::vector<const Run*> liste, const std::string& path) {
        // Sorting pointers leaves the tree untouched. Names the tables lack share one rank, and
        // the stable sort keeps them in the order they were added.
        std::stable_sort(liste.begin(), liste.end(), [&](const Run* a, const Run* b) {
            return model.rank(path + "/" + a->name) < model.rank(path + "/" + b->name);
        });
        for (const Run* run : liste) {
            for (const Node& child : run->nodes) {
                writer.startElement(run->name);
                // Text goes before the child elements when a node has both.
                if (child.hasValue) writer.writeText(child.value);
                content(child, path + "/" + run->name);
                writer.endElement();
            }
        }
    };
    const Run* anhaenge = nullptr;
    std::vector<const Run*> haupt;
    for (const Run& run : root.runs) {
        if (run.name == kAnhaenge) {
            anhaenge = &run;
        } else {
            haupt.push_back(&run);
        }
    }
    if (d.eXMLRootGroupLevelAsRoot) {
        // The first step of every path is the document element itself; a
        // payload without values still has it.
        if (haupt.empty()) {
            opened(d.eXMLRootElementName, d.dvlNamespace, d.appVersion);
            writer.endElement();
        }
        for (const Run* run : haupt) {
            for (const Node& node : run->nodes) {
                opened(d.eXMLRootElementName, d.dvlNamespace, d.appVersion);
                // The element is written under the data type's root name, but the path keeps the
                // step's name, because ranks are stored under the table paths.
                content(node, "/" + run->name);
                writer.endElement();
            }
        }
    } else {
        opened(d.eXMLRootElementName, d.dvlNamespace, d.appVersion);
        runs(haupt, "");
        writer.endElement();
    }
    if (anhaenge != nullptr) {
        // The outer level of the attachments has no element of its own.
        for (const Node& outer : anhaenge->nodes) {
            for (const Run& run : outer.runs) {
                // Only runs of the inner level with the same name are written; a value or other
                // child placed on the outer level does not appear in the text.
                if (run.name != kAnhaenge) continue;
                for (const Node& node : run.nodes) {
                    opened(kAnhaenge, d.anhaengeNamespace, d.anhaengeVersion);
                    // Both levels stay in the path, as the tables list them, so the ranks of the
                    // children are found.
                    content(node, std::string("/") + kAnhaenge + "/" + kAnhaenge);
                    writer.endElement();
                }
            }
        }
    }
    writer.endAllElements();
    return out;
}

}  // namespace tazu::ixo2::fuzzing
