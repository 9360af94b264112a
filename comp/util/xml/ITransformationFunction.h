#ifndef TAZU_UTIL_XML_ITRANSFORMATIONFUNCTION_H
#define TAZU_UTIL_XML_ITRANSFORMATIONFUNCTION_H

#include <string>

namespace tazu::util::xml {

// Computes the new content of an element from its old (raw) content.
class ITransformationFunction {
public:
    virtual ~ITransformationFunction() = default;
    virtual std::string transform(const std::string& oldContent) = 0;
};

} // namespace tazu::util::xml

#endif
