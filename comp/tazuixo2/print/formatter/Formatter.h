#pragma once

#include "tazu/print2/BaseObject.h"
#include "tazuixo2/print/formatter/FieldContext.h"

#include <string>

namespace tazu::print2::businesslogic::formatter {

// Turns the value of a data item into its print text and, when asked for,
// its Kennzahl text. Formatters hold no state; one instance serves all.
// A value that does not fit the format is printed as it is, never thrown.
class Formatter : public BaseObject {
public:
    ~Formatter() override;
    virtual std::string format(const FieldContext& context, std::string* kennzahl) const = 0;

protected:
    // The template text with every "${wert}" replaced by value; the value
    // itself when the template text is empty.
    static std::string applyTemplate(const std::string& templateText, const std::string& value);
    static void setKennzahl(std::string* kennzahl, const std::string& text) {
        if (kennzahl != nullptr) {
            *kennzahl = text;
        }
    }
};

} // namespace tazu::print2::businesslogic::formatter
