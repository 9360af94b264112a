/*
 * Supplies the current generation's paths and switches to the shared preparation, which does the
 * work.
 */
#include "print/KapEStInvStGVorbereitung.h"

namespace tazu::kapestinvstg {

namespace {

// The entries are positional. The null period field makes fixate use the two markers, and the
// final false leaves the output file name unset.
const Druckgeneration kAktuell{
    "/KapEStInvStG/Allg_Ang/Vertreter/",
    "/KapEStInvStG/Schlusserklaerung/Berater/Mitwirkung/",
    &absenderAktuell(),
    "/KapEStInvStG/KapEAnm",
    "/KapEStInvStG/AnmZahl36a",
    "/KapEStInvStG/KapEStAnm/AnmKJ",
    "/KapEStInvStG/Anm_Zahlung_P31_3/LetzterTagGeschaeftsjahr",
    nullptr,
    "/KapEStInvStG/StNr",
    false,
};

}  // namespace

KapEStInvStGVorbereitung::KapEStInvStGVorbereitung() : KapEStInvStGVorbereitungBasis(kAktuell) {}

}  // namespace tazu::kapestinvstg
