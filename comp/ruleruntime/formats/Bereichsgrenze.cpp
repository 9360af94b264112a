/*
 * Builds the two boundary objects on first use and hands out references to the same ones
 * afterwards.
 */
#include "ruleruntime/formats/Bereichsgrenze.h"

namespace morvelrules_48_0 {

const Bereichsgrenze& Bereichsgrenze::beginn() {
    static const Bereichsgrenze g(0, "01");
    return g;
}

const Bereichsgrenze& Bereichsgrenze::ende() {
    static const Bereichsgrenze g(1, "12");
    return g;
}

}  // namespace morvelrules_48_0
