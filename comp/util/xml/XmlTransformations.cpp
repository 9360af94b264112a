/*
 * Rewrites element content at given paths by running one XML pass that fills an output string. The
 * overloads for a single path build a one-entry list and end in the list version, which does the
 * work and turns a failed pass into an exception.
 */
#include "util/xml/XmlTransformations.h"

#include <stdexcept>

#include "util/xml/XmlPass.h"

namespace tazu::util::xml {

void XmlTransformations::add(const std::string& path, const std::string& text) {
    // Entries keep the order of the add calls, and that position is the index written() expects; a
    // repeated path gets its own entry.
    entries_.push_back(Entry{path, std::make_unique<StaticTransformationFunction>(text), {}});
}

void XmlTransformations::add(const std::string& path, std::unique_ptr<ITransformationFunction> function) {
    entries_.push_back(Entry{path, std::move(function), {}});
}

std::string transformXml(const char* data, std::size_t length, XmlTransformations& transformations) {
    std::string output;
    // Only a starting capacity; longer replacement texts let the output grow.
    output.reserve(length);
    const XmlResultSet result =
        runXmlPass(data, length, XmlQuery(), std::string(), nullptr, std::string(), &transformations, &output);
    if (result.hasError()) {
        std::string paths;
        // Joins all paths for the message, so "/a" and "/b" appear as "/a, /b".
        for (const auto& e : transformations.entries()) paths += (paths.empty() ? "" : ", ") + e.path;
        throw std::runtime_error("Fehler beim Transformieren der XML-Daten (XPath: " + paths +
                                 "): " + result.getErrorMessage());
    }
    return output;
}

std::string transformXml(const char* data, std::size_t length, const std::string& path, const std::string& newText) {
    // The list is local, so the recorded positions are lost on return; callers needing them must
    // pass their own list.
    XmlTransformations transformations;
    transformations.add(path, newText);
    return transformXml(data, length, transformations);
}

std::string transformXml(const std::string& document, const std::string& path, const std::string& newText) {
    return transformXml(document.data(), document.size(), path, newText);
}

} // namespace tazu::util::xml
