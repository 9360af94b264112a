#ifndef TAZU_KAPESTINVSTG_KAPESTINVSTGVORBEREITUNG_BISV5_H
#define TAZU_KAPESTINVSTG_KAPESTINVSTGVORBEREITUNG_BISV5_H

#include "print/KapEStInvStGVorbereitungBasis.h"

namespace tazu::kapestinvstg {

// The print preparation of the payloads up to version 5, read through the
// XPath payload reader: sender blocks from sixteen named fields each, the
// period field and an output file name.
class KapEStInvStGVorbereitung_BisV5 : public KapEStInvStGVorbereitungBasis {
public:
    KapEStInvStGVorbereitung_BisV5();

protected:
    void exportiereAbsender(print2::businesslogic::BaseFixation2& basis, print2::FormatState& state,
                            const print2::SimplyTypedMap& configuration, print2::SimplyTypedMap& exports) override;
};

}  // namespace tazu::kapestinvstg

#endif
