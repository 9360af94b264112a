#ifndef MORVELRULES_META_FORMALUNGUELTIGEXCEPTION_H
#define MORVELRULES_META_FORMALUNGUELTIGEXCEPTION_H

#include <stdexcept>

namespace morvelrules_48_0 {

// A value that is formally invalid under the given display information.
class FormalUngueltigException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace morvelrules_48_0

#endif
