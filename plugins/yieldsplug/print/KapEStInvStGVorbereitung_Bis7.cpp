/*
 * Hands the shared preparation a path table whose marker, year and last-day entries are null,
 * which leaves AnmZtr as the period source.
 */
#include "print/KapEStInvStGVorbereitung_Bis7.h"

namespace tazu::kapestinvstg {

namespace {

const Druckgeneration kBis7{
    "/KapEStInvStG/Vertreter/",
    "/KapEStInvStG/Berater/",
    &absenderBis7(),
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    "/KapEStInvStG/AnmZtr",
    "/KapEStInvStG/BuStNr",
    true,
};

}  // namespace

KapEStInvStGVorbereitung_Bis7::KapEStInvStGVorbereitung_Bis7() : KapEStInvStGVorbereitungBasis(kBis7) {}

}  // namespace tazu::kapestinvstg
