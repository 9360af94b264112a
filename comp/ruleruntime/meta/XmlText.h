#ifndef MORVELRULES_META_XMLTEXT_H
#define MORVELRULES_META_XMLTEXT_H

#include <string>

namespace morvelrules_48_0 {

// The text with "&", '"', "'", "<" and ">" written as entities, fit for
// element content and for attribute values between double quotes.
std::string escapeXml(const std::string& text);

}  // namespace morvelrules_48_0

#endif
