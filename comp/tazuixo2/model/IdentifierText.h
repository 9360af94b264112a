#ifndef TAZU_IXO2_MODEL_IDENTIFIERTEXT_H
#define TAZU_IXO2_MODEL_IDENTIFIERTEXT_H

#include "ruleruntime/meta/IIdentifier.h"

#include <string>

namespace morvelrules_48_0 {
class IMetaDatenartVZApp;
}

namespace tazu::ixo2 {

// The identifier as an XPath with a predicate on every step:
// /X/Y/Z with (4, 2) gives /X[4]/Y[*]/Z[2]; -5 is written "0".
std::string toXPath(const morvelrules_48_0::IIdentifier& identifier);
// The declaration form: last step "/" first index "." last index, then
// "@" and the Usb number unless there is none.
std::string toErklXPath(const morvelrules_48_0::IIdentifier& identifier);
// The text after the last "/" (the whole path without one).
std::string lastPathStep(const morvelrules_48_0::IIdentifier& identifier);
// The step after the leading "/" (InvSt1 of /InvSt1/Allgemeines/...);
// empty when no "/" follows the first character.
std::string firstPathStep(const morvelrules_48_0::IIdentifier& identifier);
// The meta model's path of the field with that name; std::runtime_error
// when the model does not know it.
std::string getPfadName(const std::string& feldName, const morvelrules_48_0::IMetaDatenartVZApp& meta);
// The digits of the text in their order.
std::string keepDigits(const std::string& text);

} // namespace tazu::ixo2

#endif
