#ifndef TAZU_KAPESTINVSTG_KAPESTINVSTGVORBEREITUNG_H
#define TAZU_KAPESTINVSTG_KAPESTINVSTGVORBEREITUNG_H

#include "print/KapEStInvStGVorbereitungBasis.h"

namespace tazu::kapestinvstg {

// The print preparation of the current payload: the kind of declaration
// from its two markers, sender blocks of name, telephone and e-mail.
class KapEStInvStGVorbereitung : public KapEStInvStGVorbereitungBasis {
public:
    KapEStInvStGVorbereitung();
};

}  // namespace tazu::kapestinvstg

#endif
