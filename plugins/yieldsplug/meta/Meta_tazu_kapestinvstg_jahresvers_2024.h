#ifndef TAZU_KAPESTINVSTG_JAHRESVERS_2024_META_H
#define TAZU_KAPESTINVSTG_JAHRESVERS_2024_META_H

#include "tazuixo2/plugin/TableMeta.h"

namespace tazu_kapestinvstg_jahresvers_2024 {

// The meta object of KapEStInvStG_Jahresvers 2024, built from the static
// tables of meta/. One per process, built on the first getInstance call
// and read-only from then on.
class Meta_tazu_kapestinvstg_jahresvers_2024 : public tazu::ixo2::TableMeta {
public:
    static const Meta_tazu_kapestinvstg_jahresvers_2024& getInstance();

    Meta_tazu_kapestinvstg_jahresvers_2024();
};

}  // namespace tazu_kapestinvstg_jahresvers_2024

#endif
