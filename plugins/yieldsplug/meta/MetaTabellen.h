#ifndef TAZU_KAPESTINVSTG_JAHRESVERS_2024_METATABELLEN_H
#define TAZU_KAPESTINVSTG_JAHRESVERS_2024_METATABELLEN_H

#include <cstddef>

#include "ruleruntime/meta/MetaBeschreibung.h"

// The static description of KapEStInvStG_Jahresvers 2024 from which the
// meta object builds its model: data-type record, fields and containers;
// the characters a payload may use are the kit's.
namespace tazu_kapestinvstg_jahresvers_2024 {

extern const morvelrules_48_0::DatenartBeschreibung kDatenart;

// 123 fields; ends with a record whose path is null.
extern const morvelrules_48_0::FeldBeschreibung kFelder[];
// The null-terminated list of field tables that the meta model reads.
extern const morvelrules_48_0::FeldBeschreibung* const kFeldTabellen[];

// 36 containers; ends with a record whose path is null.
extern const morvelrules_48_0::ContainerBeschreibung kContainer[];

}  // namespace tazu_kapestinvstg_jahresvers_2024

#endif
