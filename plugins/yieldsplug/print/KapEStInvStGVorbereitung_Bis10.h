#ifndef TAZU_KAPESTINVSTG_KAPESTINVSTGVORBEREITUNG_BIS10_H
#define TAZU_KAPESTINVSTG_KAPESTINVSTGVORBEREITUNG_BIS10_H

#include "print/KapEStInvStGVorbereitungBasis.h"

namespace tazu::kapestinvstg {

// The print preparation of the payloads up to version 10, whose general
// data lie under Allgemein and whose sender blocks carry an address.
class KapEStInvStGVorbereitung_Bis10 : public KapEStInvStGVorbereitungBasis {
public:
    KapEStInvStGVorbereitung_Bis10();
};

}  // namespace tazu::kapestinvstg

#endif
