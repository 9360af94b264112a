#ifndef TAZU_KAPESTINVSTG_ABSENDERGRUPPE_H
#define TAZU_KAPESTINVSTG_ABSENDERGRUPPE_H

#include "tazuixo2/print/fixations/AbsenderFeldnamen.h"
#include "tazuixo2/print/fixations/AbsenderZusatzFeldnamen.h"

namespace tazu::kapestinvstg {

// The field names of the two sender blocks of one print generation,
// relative to the block's path: the names of the representative and of
// the adviser, and the three address forms both blocks share (domestic
// street, foreign street, domestic post-office box).
struct AbsenderGruppe {
    print2::businesslogic::AbsenderFeldnamen vertreter;
    print2::businesslogic::AbsenderFeldnamen berater;
    print2::businesslogic::AbsenderZusatzFeldnamen inland;
    print2::businesslogic::AbsenderZusatzFeldnamen ausland;
    print2::businesslogic::AbsenderZusatzFeldnamen postfach;
};

// The current generation: names, telephone and e-mail only, no address.
const AbsenderGruppe& absenderAktuell();
// The generations up to version 10, 8 and 7, each a group of its own with
// equal contents.
const AbsenderGruppe& absenderBis10();
const AbsenderGruppe& absenderBis8();
const AbsenderGruppe& absenderBis7();

}  // namespace tazu::kapestinvstg

#endif
