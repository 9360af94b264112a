/*
 * Reads the field and container tables once and answers lookups by path from then on. The
 * constructor collects the container maxima first, because both the fields and the containers
 * built afterwards look up their parent layers there. The maps are keyed by path text, so table
 * paths need the form pathOf produces, "/A/B".
 */
#include "tazuixo2/ruleset/fuzzing/PayloadModel.h"

#include <algorithm>
#include <sstream>

#include "tazuixo2/ruleset/fuzzing/EdgeValues.h"

namespace tazu::ixo2::fuzzing {

using namespace morvelrules_48_0;

std::vector<std::string> pathSteps(const std::string& path) {
    std::vector<std::string> steps;
    std::string step;
    std::istringstream in(path);
    // Empty pieces are dropped, so "/A//B/" also gives A and B.
    while (std::getline(in, step, '/')) {
        if (!step.empty()) steps.push_back(step);
    }
    return steps;
}

std::string pathOf(const std::vector<std::string>& steps, std::size_t count) {
    std::string path;
    for (std::size_t i = 0; i < count && i < steps.size(); ++i) path += "/" + steps[i];
    return path;
}

PayloadModel::PayloadModel(const DatenartBeschreibung& datenart, const FeldBeschreibung* const* feldTabellen,
                           const ContainerBeschreibung* container)
    : datenart_(datenart) {
    for (const ContainerBeschreibung* c = container; c != nullptr && c->pfadName != nullptr; ++c) {
        // Zero or less counts as one repetition.
        containerMaxima_[c->pfadName] = std::max(1, c->maxIndex);
    }
    for (const FeldBeschreibung* const* t = feldTabellen; t != nullptr && *t != nullptr; ++t) {
        // The list of tables ends with a null pointer, each table with an entry that has no path.
        for (const FeldBeschreibung* f = *t; f->pfadName != nullptr; ++f) {
            ModelField field{f, pathSteps(f->pfadName), {}, edgeValues(*f)};
            if (field.steps.empty()) continue;
            field.maxima = maximaOf(field.steps, std::max(1, f->maxZeile));
            // The number is the position the field is about to take, so it must be read before the
            // push_back. emplace keeps the first entry when a path occurs twice.
            fieldNumbers_.emplace(f->pfadName, static_cast<int>(fields_.size()));
            for (std::size_t n = 1; n <= field.steps.size(); ++n) {
                // With "/A/B/X" as field 0 and "/A/C" as field 1, "/A" and "/A/B" get rank 0 and
                // "/A/C" gets 1.
                ranks_.emplace(pathOf(field.steps, n), fields_.size());
            }
            fields_.push_back(std::move(field));
        }
    }
    for (const ContainerBeschreibung* c = container; c != nullptr && c->pfadName != nullptr; ++c) {
        ModelContainer entry{c->pfadName, pathSteps(c->pfadName), {}};
        if (entry.steps.empty()) continue;
        entry.maxima = maximaOf(entry.steps, std::max(1, c->maxIndex));
        containers_.push_back(std::move(entry));
    }
}

std::vector<int> PayloadModel::maximaOf(const std::vector<std::string>& steps, int own) const {
    std::vector<int> maxima;
    for (std::size_t n = 1; n < steps.size(); ++n) {
        const auto found = containerMaxima_.find(pathOf(steps, n));
        // For "/A/B/C" with 5 allowed for "/A/B" and own 3, the result is 1, 5, 3.
        maxima.push_back(found == containerMaxima_.end() ? 1 : found->second);
    }
    maxima.push_back(own);
    return maxima;
}

int PayloadModel::fieldNumber(const std::string& path) const {
    const auto found = fieldNumbers_.find(path);
    return found == fieldNumbers_.end() ? -1 : found->second;
}

std::size_t PayloadModel::rank(const std::string& path) const {
    const auto found = ranks_.find(path);
    // Larger than any real rank, so unknown names sort last.
    return found == ranks_.end() ? fields_.size() : found->second;
}

bool PayloadModel::isFixedLayer(const std::vector<std::string>& steps, std::size_t layer) const {
    if (layer != 0 || steps.empty()) return false;
    return steps.front() == kAnhaenge || datenart_.eXMLRootGroupLevelAsRoot;
}

}  // namespace tazu::ixo2::fuzzing
