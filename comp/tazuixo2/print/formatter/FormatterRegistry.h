#pragma once

#include "tazu/print2/BaseObject.h"
#include "tazuixo2/print/formatter/Formatter.h"

#include <map>
#include <string>

namespace tazu::print2::businesslogic::formatter {

// The formatter of each field format name. One process-wide instance,
// built on first use and read-only afterwards.
class FormatterRegistry {
public:
    static const FormatterRegistry& instance();

    // Exact lookup; an unknown name is logged and answered with the
    // string formatter. The caller borrows the formatter.
    const Formatter& getFormatter(const std::string& fieldFormat) const;

    FormatterRegistry(const FormatterRegistry&) = delete;
    FormatterRegistry& operator=(const FormatterRegistry&) = delete;

private:
    FormatterRegistry();

    Ptr<Formatter> default_;
    std::map<std::string, Ptr<Formatter>> formatters_;
};

} // namespace tazu::print2::businesslogic::formatter
