#ifndef TAZU_KAPESTINVSTG_VORBEREITUNGBASIS_H
#define TAZU_KAPESTINVSTG_VORBEREITUNGBASIS_H

#include <string>
#include <vector>

#include "print/AbsenderGruppe.h"
#include "tazu/print2/DataSetServiceTAZUDataImpl.h"
#include "tazu/print2/FormatFixationExternalClass.h"
#include "tazuixo2/print/fixations/BaseFixation2.h"

namespace tazu::kapestinvstg {

// Where one generation of the payload keeps what the print needs. A null
// path: the generation has no such field.
struct Druckgeneration {
    const char* vertreterPfad;  // block path of the representative, ending in '/'
    const char* beraterPfad;    // block path of the adviser
    const AbsenderGruppe* absender;
    const char* anmeldungKennzeichen;  // the withholding-tax registration's marker
    const char* zahlungKennzeichen;    // the section 36a payment's marker
    const char* kalenderjahr;          // the registration year
    const char* letzterTag;            // the last day of the fiscal year (section 36a period)
    const char* zeitraumFeld;          // the period field of the generations without markers
    const char* steuernummer;
    bool dateiname;  // whether the output file name is exported
};

// The print preparation of KapEStInvStG: fills the variables the print
// template reads for one data block. The five generations share this
// scheme and differ in the paths of Druckgeneration and in the hooks
// below. Keeps no state: everything it builds lives on the stack of one
// fixate call. Every failure is logged and ends or skips part of the
// work; nothing is reported to the caller.
class KapEStInvStGVorbereitungBasis : public print2::FormatFixationExternalClass {
public:
    void fixate(print2::FormatState& state, std::vector<std::string> names, print2::SimplyTypedMap& configuration,
                print2::SimplyTypedMap& exports) override;
    void finalize(print2::FormatState& state) override;

protected:
    explicit KapEStInvStGVorbereitungBasis(const Druckgeneration& generation) : generation(generation) {}

    // The value of a field of the block; empty when it has none.
    static std::string wert(const print2::Ptr<print2::DataSetServiceTAZUDataImpl>& service, const char* pfad);

    // The two sender blocks; an adviser alone is block 1.
    virtual void exportiereAbsender(print2::businesslogic::BaseFixation2& basis, print2::FormatState& state,
                                    const print2::SimplyTypedMap& configuration, print2::SimplyTypedMap& exports);
    // Clears the heading of a sender block that was not written.
    static void ohneAbsenderKeineUeberschrift(bool geschrieben, int block, print2::SimplyTypedMap& exports);
    // "export.anmeldungszeitraum" of a section 36a payment.
    virtual void exportiereZeitraum36a(print2::businesslogic::BaseFixation2& basis,
                                       const print2::Ptr<print2::DataSetServiceTAZUDataImpl>& service,
                                       print2::SimplyTypedMap& exports);

private:
    void exportiereArtDerAnmeldung(print2::businesslogic::BaseFixation2& basis,
                                   const print2::Ptr<print2::DataSetServiceTAZUDataImpl>& service,
                                   const print2::SimplyTypedMap& configuration, print2::SimplyTypedMap& exports);
    void exportiereZeitraumfeld(print2::businesslogic::BaseFixation2& basis, print2::FormatState& state,
                                const print2::Ptr<print2::DataSetServiceTAZUDataImpl>& service,
                                print2::SimplyTypedMap& exports);

    const Druckgeneration& generation;
};

}  // namespace tazu::kapestinvstg

#endif
