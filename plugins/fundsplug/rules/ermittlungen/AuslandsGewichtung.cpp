/*
 * Turns the shared weightings and a field's own path, name and id into complete rules and hands
 * them to the general pruefe check.
 */
#include "rules/ermittlungen/AuslandsGewichtung.h"

namespace tazu_invstg51feststellung_4::ermittlungsregeln {

using namespace morvelrules_48_0;
using namespace gemeinsam;

void pruefeAbleitung(MainValidatorController& ctrl, const std::vector<long>& indexes, const Auslandsfeld& feld,
                     std::size_t k) {
    // Works on a copy, because the shared constant has null for path, field and id. The index k
    // must be valid in both lists.
    GewichteteAbleitung regel = feld.gewichtungen.data[k];
    regel.pfad = feld.ableitungen.data[k].pfad;
    regel.feld = feld.feld;
    regel.id = feld.ableitungen.data[k].id;
    pruefe(ctrl, indexes, regel, Summenfolge::letzteZuerst);
}

void pruefeBegleitung(MainValidatorController& ctrl, const std::vector<long>& indexes, const Auslandsfeld& feld,
                      Begleitregel::Art art) {
    const Auslandsregel& r = art == Begleitregel::pflicht ? feld.pflicht : feld.verbot;
    // The investor kind comes from the first weighting, so the list must not be empty and its
    // entries must share one kind.
    const Begleitregel regel{art, r.pfad, feld.feld, r.id, feld.gewichtungen.data[0].anlegerart, feld.begleitspalten};
    pruefe(ctrl, indexes, regel);
}

}  // namespace tazu_invstg51feststellung_4::ermittlungsregeln
