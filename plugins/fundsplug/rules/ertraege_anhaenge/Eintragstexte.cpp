#include "rules/ertraege_anhaenge/Eintragstexte.h"

#include <algorithm>
#include <exception>

#include "ruleruntime/core/IXOString.h"
#include "ruleruntime/core/RtInternalIdentifier.h"
#include "ruleruntime/core/RuleFrame.h"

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
    t.eintraege.resize(static_cast<std::size_t>(anzahl));
    std::vector<int> at = stelle;
    IterationState z;
    try {
        for (int j = 1; j <= anzahl; ++j) {
            at[kEintragStelle] = j;
            z.assign(at, std::string());
            std::vector<std::string>& texte = t.eintraege[static_cast<std::size_t>(j - 1)];
            texte.reserve(felder.size());
            for (const FieldReference& feld : felder) {
                const IXOString text = ctrl.getString(z, feld);
                if (text.isEmptyOrUndefined()) break;
                texte.push_back(text.getText());
            }
            if (texte.size() == felder.size()) continue;
            // An entry without any of them takes no part; one with only
            // some is left to the row filters.
            if (holds(ctrl.allGiven(z, eintragung)) || holds(ctrl.anyGiven(z, felder))) return std::nullopt;
            texte.clear();
        }
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return t;
}

}  // namespace tazu_invstg51feststellung_4::ertraege_anhaenge
