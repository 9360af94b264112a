#ifndef TAZU_IXO2_PRINT_TEMPLATES_TEMPLATEFIELDATTRIBUTES_H
#define TAZU_IXO2_PRINT_TEMPLATES_TEMPLATEFIELDATTRIBUTES_H

#include <string>
#include <vector>

#include "ruleruntime/meta/MetaBeschreibung.h"

namespace tazu::ixo2 {

struct TemplateFieldAttribute {
    std::string name;
    std::string value;
};

// The attributes a print template's `feld` element needs so that the
// field formatters print the answer a field's format gives: "jaWert" with
// the format's yes value for a yes/no field (yes only, or yes/no in any
// coding), "oberflaechenwertDrucken" for a field whose value list has
// display texts. None for every other field.
std::vector<TemplateFieldAttribute> templateFieldAttributes(const morvelrules_48_0::FeldBeschreibung& feld);

// The text escaped for an attribute value or element text of a template:
// the markup characters and the double quote as entities.
std::string xmlAttributeValue(const std::string& text);

// The attributes as they stand in an element: each as ` name="value"`,
// the value escaped for XML.
std::string attributeText(const std::vector<TemplateFieldAttribute>& attributes);

}  // namespace tazu::ixo2

#endif
