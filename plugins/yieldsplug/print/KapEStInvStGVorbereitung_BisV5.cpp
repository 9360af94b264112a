/*
 * Feeds the shared preparation a path table without sender entries and replaces the sender export
 * by one that names every field itself.
 */
#include "print/KapEStInvStGVorbereitung_BisV5.h"

#include <string>

#include "tazu/print2/SimplyTypedMap.h"
#include "tazuixo2/print/ConfigurationText.h"

namespace tazu::kapestinvstg {

namespace {

const Druckgeneration kBisV5{
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    "/KapEStIn/Nicht_zugeordnet/AnmZtr",
    "/KapEStIn/Nicht_zugeordnet/BuStNr",
    true,
};

}  // namespace

KapEStInvStGVorbereitung_BisV5::KapEStInvStGVorbereitung_BisV5() : KapEStInvStGVorbereitungBasis(kBisV5) {}

// The sixteen fields in the order of the export: three name parts, street,
// house number and suffix, postcode, town, country, foreign postcode, post
// box with postcode and town, large-customer postcode, telephone, e-mail.
void KapEStInvStGVorbereitung_BisV5::exportiereAbsender(print2::businesslogic::BaseFixation2& basis,
                                                        print2::FormatState& state,
                                                        const print2::SimplyTypedMap& configuration,
                                                        print2::SimplyTypedMap& exports) {
    const std::string v = "/KapEStIn/Vertreter/Vertreter_";
    const bool vertreter = basis.exportAbsenderAusFeldern(
        state, configuration, exports, 1, ixo2::configurationText(configuration, "absender.vertreter.ueberschrift"),
        v + "Vorname", v + "Name", v + "Kapitalgesellschaft", v + "Str", v + "Hausnummer", v + "HNrZusatz", v + "PLZ",
        v + "Ort", v + "Land", v + "Auslands_Plz", v + "Postfach", v + "Postfach_Plz", v + "Postfach_Ort",
        v + "Grosskunden_Plz", v + "Telefon", v + "Email");
    // The adviser's suffixes are spelled differently (AuslandsPLZ against Auslands_Plz, GKPLZ
    // against Grosskunden_Plz) and its three name parts start with Bezeichnung, so the two calls
    // cannot share one list.
    const std::string b = "/KapEStIn/Berater/Berater_";
    // Depends on the result of the call above, so the representative has to be exported first.
    const int block = vertreter ? 2 : 1;
    const bool berater = basis.exportAbsenderAusFeldern(
        state, configuration, exports, block, ixo2::configurationText(configuration, "absender.berater.ueberschrift"),
        b + "Bezeichnung", b + "Vorname", b + "Name", b + "Str", b + "Hausnummer", b + "HNrZusatz", b + "PLZ",
        b + "Ort", b + "Land", b + "AuslandsPLZ", b + "Postfach", b + "PostfachPLZ", b + "PostfachOrt", b + "GKPLZ",
        b + "Telefon", b + "Email");
    // With a representative but no adviser this clears heading 2, with neither of them heading 1.
    // A missing representative needs no call of its own, because the adviser then takes over the
    // same block.
    ohneAbsenderKeineUeberschrift(berater, block, exports);
}

}  // namespace tazu::kapestinvstg
