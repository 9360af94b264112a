#include "rules/ertraege_anhaenge/Kategoriegruppen.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "ruleruntime/core/IXORationalNumber.h"
#include "ruleruntime/core/RationalNumber.h"

namespace tazu_invstg51feststellung_4::ertraege_anhaenge {

using namespace morvelrules_48_0;

namespace {

// The most entries of a group whose kinds are compared pairwise.
constexpr std::size_t kKleineGruppe = 16;

// Whether two kinds of the group's entries are equal, inserted into a
// NumberValueSet or a TextSet one after the other.
bool doppelteArtImSatz(const Eintragstexte& texte, const std::vector<std::size_t>& g, bool alsZahl) {
    NumberValueSet zahlen;
    TextSet roh;
    for (const std::size_t e : g) {
        const std::string& text = texte.text(e, 2);
        const bool neu =
            alsZahl
                ? zahlen.insert(IXORationalNumber(RationalNumber(std::string_view(text)), false, false, false, false))
                      .second
                : roh.insert(text).second;
        if (!neu) return true;
    }
    return false;
}

}  // namespace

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
    // The groups numbered in the order of their first entries, by category
    // and sub-category, each ended so that no two run together.
    std::unordered_map<std::string, int> nummern;
    std::vector<std::size_t> groessen;
    std::string schluessel;
    for (std::size_t e = 0; e < k.texte.anzahl(); ++e) {
        if (!k.texte.haelt(e)) continue;
        schluessel.assign(k.texte.text(e, 0));
        schluessel += '\x1f';
        schluessel += k.texte.text(e, 1);
        const auto [platz, neu] = nummern.emplace(schluessel, static_cast<int>(groessen.size()));
        if (neu) groessen.push_back(0);
        k.gruppe[e] = platz->second;
        ++groessen[static_cast<std::size_t>(platz->second)];
    }
    k.gruppen.resize(groessen.size());
    for (std::size_t g = 0; g < groessen.size(); ++g) k.gruppen[g].reserve(groessen[g]);
    for (std::size_t e = 0; e < k.texte.anzahl(); ++e) {
        if (k.gruppe[e] >= 0) k.gruppen[static_cast<std::size_t>(k.gruppe[e])].push_back(e);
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
    if (g.size() > kKleineGruppe) return doppelteArtImSatz(texte, g, alsZahl);
    // The kinds seen so far, each compared with every one before it as a
    // NumberValueSet or a TextSet compares it.
    std::vector<IXORationalNumber> zahlen;
    std::vector<const std::string*> roh;
    if (alsZahl) {
        zahlen.reserve(g.size());
    } else {
        roh.reserve(g.size());
    }
    for (const std::size_t e : g) {
        const std::string& text = texte.text(e, 2);
        // getNumberAt of an identifier without a semantic index or display
        // variant is the number of its text; its raw text is the text read,
        // as a field that holds a text is known.
        if (alsZahl) {
            IXORationalNumber zahl(RationalNumber(std::string_view(text)), false, false, false, false);
            for (const IXORationalNumber& z : zahlen) {
                if (!(z < zahl) && !(zahl < z)) return true;
            }
            zahlen.push_back(std::move(zahl));
        } else {
            for (const std::string* r : roh) {
                if (*r == text) return true;
            }
            roh.push_back(&text);
        }
    }
    return false;
}

}  // namespace tazu_invstg51feststellung_4::ertraege_anhaenge
