#ifndef TAZU_INVSTG51FESTSTELLUNG_4_META_H
#define TAZU_INVSTG51FESTSTELLUNG_4_META_H

#include "tazuixo2/plugin/TableMeta.h"

namespace tazu_invstg51feststellung_4 {

// The meta object of InvStG51Feststellung version 4, built from the static
// tables of meta/. One per process, built on the first getInstance call
// and read-only from then on.
class Meta_tazu_invstg51feststellung_4 : public tazu::ixo2::TableMeta {
public:
    static const Meta_tazu_invstg51feststellung_4& getInstance();

    Meta_tazu_invstg51feststellung_4();
};

}  // namespace tazu_invstg51feststellung_4

#endif
