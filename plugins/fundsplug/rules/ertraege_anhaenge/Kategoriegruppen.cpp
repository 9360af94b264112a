#include "rules/ertraege_anhaenge/Kategoriegruppen.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "ruleruntime/core/IXORationalNumber.h"
#include "ruleruntime/core/RationalNumber.h"

namespace tazu_invstg51feststellung_4::ertraege_anhaenge {

using namespace morvelrules_48_0;

std::optional<Kategoriegruppen> Kategoriegruppen::fuer(const RuntimeController& ctrl, const IterationState& s,
                                                       const FieldReference& ertragskategorie,
                                                       const FieldReference& unterkategorie,
                                                       const FieldReference& anlegerart,
                                                       const ReferenceList& eintragung) {
    std::optional<Eintragstexte> t =
        eintragstexte(ctrl, s, {ertragskategorie, unterkategorie, anlegerart}, eintragung, 180);
    if (!t) return std::nullopt;
    Kategoriegruppen k;
    k.texte = std::move(*t);
    k.gruppe.assign(k.texte.anzahl(), -1);
    std::map<std::pair<std::string, std::string>, int> nummern;
    for (std::size_t e = 0; e < k.texte.anzahl(); ++e) {
        if (!k.texte.haelt(e)) continue;
        const auto [platz, neu] =
            nummern.emplace(std::make_pair(k.texte.text(e, 0), k.texte.text(e, 1)), static_cast<int>(k.gruppen.size()));
        if (neu) k.gruppen.emplace_back();
        k.gruppe[e] = platz->second;
        k.gruppen[static_cast<std::size_t>(platz->second)].push_back(e);
    }
    return k;
}

const std::vector<std::size_t>& Kategoriegruppen::gruppeVon(std::size_t e) const {
    static const std::vector<std::size_t> keine;
    if (e >= gruppe.size() || gruppe[e] < 0) return keine;
    return gruppen[static_cast<std::size_t>(gruppe[e])];
}

bool Kategoriegruppen::doppelteArt(const RuntimeController& ctrl, const std::vector<std::size_t>& g,
                                   const FieldReference& anlegerart) const {
    const bool alsZahl = ctrl.isNumberField(anlegerart.getPath());
    NumberValueSet zahlen;
    TextSet roh;
    for (const std::size_t e : g) {
        const std::string& text = texte.text(e, 2);
        // getNumberAt of an identifier without a semantic index or display
        // variant is the number of its text; its raw text is the text read,
        // as a field that holds a text is known.
        const bool neu =
            alsZahl
                ? zahlen.insert(IXORationalNumber(RationalNumber(std::string_view(text)), false, false, false, false))
                      .second
                : roh.insert(text).second;
        if (!neu) return true;
    }
    return false;
}

}  // namespace tazu_invstg51feststellung_4::ertraege_anhaenge
