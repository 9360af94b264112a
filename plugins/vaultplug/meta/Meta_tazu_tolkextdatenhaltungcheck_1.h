#ifndef TAZU_TOLKEXTDATENHALTUNGCHECK_1_META_H
#define TAZU_TOLKEXTDATENHALTUNGCHECK_1_META_H

#include "tazuixo2/plugin/TableMeta.h"

namespace tazu_tolkextdatenhaltungcheck_1 {

// The meta object of TolkExtDatenhaltungCheck version 1, built from the
// static tables of meta/. One per process.
class Meta_tazu_tolkextdatenhaltungcheck_1 : public tazu::ixo2::TableMeta {
public:
    static const Meta_tazu_tolkextdatenhaltungcheck_1& getInstance();

    Meta_tazu_tolkextdatenhaltungcheck_1();
};

}  // namespace tazu_tolkextdatenhaltungcheck_1

#endif
