/*
 * Supplies a fixed replacement text, set once at construction; transform() ignores its argument
 * and returns a copy, so the stored text stays intact for further calls.
 */
#ifndef TAZU_UTIL_XML_STATICTRANSFORMATIONFUNCTION_H
#define TAZU_UTIL_XML_STATICTRANSFORMATIONFUNCTION_H

#include <string>
#include <utility>

#include "util/xml/ITransformationFunction.h"

namespace tazu::util::xml {

// Returns the same text whatever the old content.
class StaticTransformationFunction : public ITransformationFunction {
public:
    explicit StaticTransformationFunction(std::string text) : text_(std::move(text)) {}
    std::string transform(const std::string&) override { return text_; }

private:
    std::string text_;
};

} // namespace tazu::util::xml

#endif
