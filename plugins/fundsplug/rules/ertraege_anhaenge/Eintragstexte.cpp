#include "rules/ertraege_anhaenge/Eintragstexte.h"

#include <algorithm>
#include <exception>

#include "ruleruntime/core/IXOString.h"
#include "ruleruntime/core/RtInternalIdentifier.h"
#include "ruleruntime/core/RuleFrame.h"
#include "rules/gemeinsam/Feldtexte.h"

namespace tazu_invstg51feststellung_4::ertraege_anhaenge {

using namespace morvelrules_48_0;

namespace {

// The state index of the entry, and the layer whose recorded count bounds
// the entries holding values.
constexpr std::size_t kEintragStelle = 4;
constexpr int kEintragSchicht = 3;

// Whether the reference names at every entry an identifier without a
// semantic index or display variant: its number is that of its text.
bool schlicht(const FieldReference& feld) {
    return feld.getDisplayVariant().empty() && feld.getIndexTemplate() == nullptr && !feld.isRepeatable() &&
           !feld.getUseOuterState();
}

}  // namespace

std::optional<Eintragstexte> eintragstexte(const RuntimeController& ctrl, const IterationState& s,
                                           const ReferenceList& felder, const ReferenceList& eintragung, int bis) {
    const std::vector<int>& stelle = s.getIndexes();
    if (!s.getKey().empty() || s.getOuter() != nullptr || stelle.size() <= kEintragStelle ||
        std::find(stelle.begin(), stelle.end(), static_cast<int>(IndexSemantic)) != stelle.end() ||
        !std::all_of(felder.begin(), felder.end(), schlicht)) {
        return std::nullopt;
    }
    // No entry past the recorded count holds a value.
    const int anzahl = std::max(0, std::min(bis, ctrl.getRepetitionCount(kEintragSchicht)));
    Eintragstexte t;
    t.breite = felder.size();
    t.texte.resize(static_cast<std::size_t>(anzahl) * felder.size());
    t.haeltEtwas.assign(static_cast<std::size_t>(anzahl), 1);
    std::vector<int> at = stelle;
    // The fields' texts the run read before, where a context keeps them
    // by the entry the position names at kEintragStelle.
    gemeinsam::Feldtexte* const feldtexte = gemeinsam::Feldtexte::desLaufs(ctrl);
    std::vector<std::vector<gemeinsam::Feldtexte::Text>*> gelesen;
    for (const FieldReference& feld : felder) {
        std::vector<gemeinsam::Feldtexte::Text>* spalte = nullptr;
        if (feldtexte != nullptr && gemeinsam::Feldtexte::eintragsstelle(feld) == static_cast<int>(kEintragStelle)) {
            spalte = feldtexte->spalte(feld, s);
        }
        if (spalte != nullptr) gemeinsam::Feldtexte::fasse(*spalte, static_cast<std::size_t>(anzahl));
        gelesen.push_back(spalte);
    }
    IterationState z;
    IXOString eigener;  // a text read without a context
    try {
        for (int j = 1; j <= anzahl; ++j) {
            at[kEintragStelle] = j;
            z.assign(at, std::string());
            const std::size_t e = static_cast<std::size_t>(j - 1);
            std::size_t f = 0;
            for (; f < felder.size(); ++f) {
                if (gelesen[f] == nullptr) {
                    eigener = ctrl.getString(z, felder[f]);
                    if (eigener.isEmptyOrUndefined()) break;
                    t.texte[e * t.breite + f] = eigener.getText();
                    continue;
                }
                gemeinsam::Feldtexte::Text& g = (*gelesen[f])[e];
                if (!g.gelesen) {
                    try {
                        feldtexte->behalte(g, ctrl.getString(z, felder[f]));
                    } catch (const std::exception&) {
                        g.raised = true;
                    }
                    g.gelesen = true;
                }
                if (g.raised) return std::nullopt;
                if (g.isEmptyOrUndefined()) break;
                t.texte[e * t.breite + f] = g.getText();
            }
            if (f == felder.size()) continue;
            // An entry without any of them takes no part; one with only
            // some is left to the row filters.
            if (holds(ctrl.allGiven(z, eintragung)) || holds(ctrl.anyGiven(z, felder))) return std::nullopt;
            t.haeltEtwas[e] = 0;
        }
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return t;
}

}  // namespace tazu_invstg51feststellung_4::ertraege_anhaenge
