/*
 * Feeds the shared print preparation one constant path table and overrides none of its hooks.
 */
#include "print/KapEStInvStGVorbereitung_Bis10.h"

namespace tazu::kapestinvstg {

namespace {

const Druckgeneration kBis10{
    "/KapEStInvStG/Vertreter/",
    "/KapEStInvStG/Berater/",
    &absenderBis10(),
    "/KapEStInvStG/Allgemein/KapEAnm",
    "/KapEStInvStG/Allgemein/AnmZahl36a",
    "/KapEStInvStG/Allgemein/AnmKJ",
    "/KapEStInvStG/Zahlung_nach_P36aAbs4/LetzterTagGeschaeftsjahr",
    nullptr,
    "/KapEStInvStG/Allgemein/BuStNr",
    false,
};

}  // namespace

// The base keeps a reference to the table, not a copy, hence its static storage.
KapEStInvStGVorbereitung_Bis10::KapEStInvStGVorbereitung_Bis10() : KapEStInvStGVorbereitungBasis(kBis10) {}

}  // namespace tazu::kapestinvstg
