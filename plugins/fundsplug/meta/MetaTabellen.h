#ifndef TAZU_INVSTG51FESTSTELLUNG_4_METATABELLEN_H
#define TAZU_INVSTG51FESTSTELLUNG_4_METATABELLEN_H

#include <cstddef>

#include "ruleruntime/meta/MetaBeschreibung.h"

// The static description of InvStG51Feststellung version 4 from which the
// meta object builds its model: data-type record, fields and containers;
// the characters a payload may use are the kit's.
namespace tazu_invstg51feststellung_4 {

extern const morvelrules_48_0::DatenartBeschreibung kDatenart;

// Ends with a record whose path is null.
extern const morvelrules_48_0::FeldBeschreibung kFelder[];
// The null-terminated list of field tables that the meta model reads.
extern const morvelrules_48_0::FeldBeschreibung* const kFeldTabellen[];

// Ends with a record whose path is null.
extern const morvelrules_48_0::ContainerBeschreibung kContainer[];

}  // namespace tazu_invstg51feststellung_4

#endif
