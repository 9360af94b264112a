#ifndef MORVELRULES_META_UNGUELTIGEDARSTELLUNGSINFORMATIONEXCEPTION_H
#define MORVELRULES_META_UNGUELTIGEDARSTELLUNGSINFORMATIONEXCEPTION_H

#include <stdexcept>

namespace morvelrules_48_0 {

// A display information carries a setting that cannot be used.
class UngueltigeDarstellungsInformationException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace morvelrules_48_0

#endif
