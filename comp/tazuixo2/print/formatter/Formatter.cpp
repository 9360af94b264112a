/*
 * Puts a field value into a template text; a template without the placeholder comes back
 * unchanged, so the value is then not printed.
 */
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

} // namespace tazu::print2::businesslogic::formatter
