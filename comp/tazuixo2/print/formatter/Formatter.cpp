#include "tazuixo2/print/formatter/Formatter.h"

#include "util/StringUtils.h"

namespace tazu::print2::businesslogic::formatter {

Formatter::~Formatter() = default;

std::string Formatter::applyTemplate(const std::string& templateText, const std::string& value) {
    if (templateText.empty()) {
        return value;
    }
    return util::replaceAll(templateText, "${wert}", value);
}

std::string digitsOf(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            out += c;
        }
    }
    return out;
}

} // namespace tazu::print2::businesslogic::formatter
