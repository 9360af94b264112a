#ifndef TAZU_KAPESTINVSTG_KAPESTINVSTGVORBEREITUNG_BIS8_H
#define TAZU_KAPESTINVSTG_KAPESTINVSTGVORBEREITUNG_BIS8_H

#include "print/KapEStInvStGVorbereitungBasis.h"

namespace tazu::kapestinvstg {

// The print preparation of the payloads up to version 8: as up to version
// 10, with the period of a section 36a payment from the date AnmZtr1.
class KapEStInvStGVorbereitung_Bis8 : public KapEStInvStGVorbereitungBasis {
public:
    KapEStInvStGVorbereitung_Bis8();

protected:
    void exportiereZeitraum36a(print2::businesslogic::BaseFixation2& basis,
                               const print2::Ptr<print2::DataSetServiceTAZUDataImpl>& service,
                               print2::SimplyTypedMap& exports) override;
};

}  // namespace tazu::kapestinvstg

#endif
