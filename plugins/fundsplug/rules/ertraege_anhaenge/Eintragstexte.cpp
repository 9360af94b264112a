#include "rules/ertraege_anhaenge/Eintragstexte.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <memory>
#include <unordered_map>

#include "ruleruntime/core/IXOString.h"
#include "ruleruntime/core/RtInternalIdentifier.h"
#include "ruleruntime/core/RuleFrame.h"
#include "ruleruntime/core/ValidationContext.h"
#include "ruleruntime/formats/HashMix.h"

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

// What the run read of a field at the entries of one Anlage ATV: the
// rules that read the entries' texts ask some of the same fields of the
// same entries, and a field's text at an entry is the same for each of
// them as long as the data stays the same. The context keeps the texts,
// so they never outlive the data; they are forgotten whenever the data
// changes (the context's generation moves) or another controller asks.
class GeleseneTexte : public ValidationContext::RunCache {
public:
    // A text of the field at one entry, read at the first ask; raised: the
    // reading raised a std::exception.
    struct Text {
        bool gelesen = false;
        bool raised = false;
        IXOString text;
    };

    // Forgets every text when the data or the controller is another than
    // the texts were read from.
    void pruefeStand(const RuntimeController& ctrl) {
        if (outdatedFor(&ctrl, ctrl.getContext()->getGeneration())) {
            spalten.clear();
            nachHash.clear();
        }
    }

    // The texts of the field at the entries of the Anlage of the position
    // `at` (whose entry index does not count), one per entry from the first.
    std::vector<Text>& spalte(const FieldReference& feld, std::vector<int>& at) {
        const int eintrag = at[kEintragStelle];
        at[kEintragStelle] = 0;
        std::uint64_t h = feld.getPathHash();
        for (const int i : at) foldHash(h, static_cast<unsigned int>(i));
        std::vector<std::size_t>& gleicherHash = nachHash[mixBits(h)];
        for (const std::size_t n : gleicherHash) {
            Spalte& s = *spalten[n];
            if (s.stelle == at && s.feld == feld) {
                at[kEintragStelle] = eintrag;
                return s.texte;
            }
        }
        gleicherHash.push_back(spalten.size());
        spalten.push_back(std::make_unique<Spalte>(Spalte{feld, at, {}}));
        at[kEintragStelle] = eintrag;
        return spalten.back()->texte;
    }

private:
    struct Spalte {
        FieldReference feld;
        std::vector<int> stelle;  // the entry index 0
        std::vector<Text> texte;
    };
    std::vector<std::unique_ptr<Spalte>> spalten;
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> nachHash;
};

// Names the texts among the context's run caches.
const char kGeleseneTexte = 0;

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
    // The fields' texts the run read before, where a context keeps them.
    ValidationContext* const context = ctrl.getContext();
    std::vector<std::vector<GeleseneTexte::Text>*> gelesen;
    if (context != nullptr) {
        GeleseneTexte& g = context->runCache<GeleseneTexte>(&kGeleseneTexte);
        g.pruefeStand(ctrl);
        for (const FieldReference& feld : felder) {
            std::vector<GeleseneTexte::Text>& spalte = g.spalte(feld, at);
            if (spalte.size() < static_cast<std::size_t>(anzahl)) spalte.resize(static_cast<std::size_t>(anzahl));
            gelesen.push_back(&spalte);
        }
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
                const IXOString* text = &eigener;
                if (gelesen.empty()) {
                    eigener = ctrl.getString(z, felder[f]);
                } else {
                    GeleseneTexte::Text& g = (*gelesen[f])[static_cast<std::size_t>(j - 1)];
                    if (!g.gelesen) {
                        try {
                            g.text = ctrl.getString(z, felder[f]);
                        } catch (const std::exception&) {
                            g.raised = true;
                        }
                        g.gelesen = true;
                    }
                    if (g.raised) return std::nullopt;
                    text = &g.text;
                }
                if (text->isEmptyOrUndefined()) break;
                t.texte[e * t.breite + f] = text->getText();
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
