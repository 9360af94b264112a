#ifndef TAZU_UTIL_XML_XMLTRANSFORMATIONS_H
#define TAZU_UTIL_XML_XMLTRANSFORMATIONS_H

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "util/xml/ITransformationFunction.h"
#include "util/xml/StaticTransformationFunction.h"

namespace tazu::util::xml {

// Paths whose element content is rewritten, each with its function and the
// (offset in the output, length) of every new content written.
class XmlTransformations {
public:
    struct Entry {
        std::string path;
        std::unique_ptr<ITransformationFunction> function;
        std::vector<std::pair<std::size_t, std::size_t>> written;
    };

    void add(const std::string& path, const std::string& text);
    void add(const std::string& path, std::unique_ptr<ITransformationFunction> function);

    std::vector<Entry>& entries() { return entries_; }
    const std::vector<Entry>& entries() const { return entries_; }
    const std::vector<std::pair<std::size_t, std::size_t>>& written(std::size_t entry) const {
        return entries_.at(entry).written;
    }

private:
    std::vector<Entry> entries_;
};

// Replaces the content of every element at the path by the new text and
// copies all other bytes unchanged. Throws std::runtime_error for a broken
// document.
std::string transformXml(const std::string& document, const std::string& path,
                         const std::string& newText);
std::string transformXml(const char* data, std::size_t length, const std::string& path,
                         const std::string& newText);
// The same with a list of transformations; returns the output text.
std::string transformXml(const char* data, std::size_t length, XmlTransformations& transformations);

} // namespace tazu::util::xml

#endif
