#ifndef TAZU_KAPESTINVSTG_KAPESTINVSTGVORBEREITUNG_BIS7_H
#define TAZU_KAPESTINVSTG_KAPESTINVSTGVORBEREITUNG_BIS7_H

#include "print/KapEStInvStGVorbereitungBasis.h"

namespace tazu::kapestinvstg {

// The print preparation of the payloads up to version 7: one period field
// instead of the markers, and an output file name of period and tax
// number.
class KapEStInvStGVorbereitung_Bis7 : public KapEStInvStGVorbereitungBasis {
public:
    KapEStInvStGVorbereitung_Bis7();
};

}  // namespace tazu::kapestinvstg

#endif
