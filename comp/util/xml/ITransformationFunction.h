#pragma once

#include <string>

namespace tazu::util::xml {

// Computes the new content of an element from its old (raw) content.
class ITransformationFunction {
public:
    virtual ~ITransformationFunction() = default;
    virtual std::string transform(const std::string& oldContent) = 0;
};

} // namespace tazu::util::xml
