#ifndef MORVELRULES_META_ANNOTATIONANSWER_H
#define MORVELRULES_META_ANNOTATIONANSWER_H

#include <string>

#include <boost/any.hpp>

namespace morvelrules_48_0 {

// Whether the answer to a one-annotation read ("Annotation" with the
// annotation's name) says the entity carries it: any non-empty value does,
// whatever it reads. The reader's admission of annotated data and the
// writer share this one rule.
inline bool isAnnotationGiven(const boost::any& answer) {
    if (answer.empty()) return false;
    if (const auto* text = boost::any_cast<std::string>(&answer)) return !text->empty();
    if (const auto* text = boost::any_cast<const char*>(&answer)) return *text != nullptr && **text != '\0';
    return true;
}

}  // namespace morvelrules_48_0

#endif
