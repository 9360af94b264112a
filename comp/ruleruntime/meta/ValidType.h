#ifndef MORVELRULES_META_VALIDTYPE_H
#define MORVELRULES_META_VALIDTYPE_H

namespace morvelrules_48_0 {

// Answer of a field's value check where the field does not check the value
// itself (it needs the host's tax-office data).
enum ValidType {
    ValidTypeNichtGeprueft = 0,
    ValidTypeGueltig = 1
};

}  // namespace morvelrules_48_0

#endif
