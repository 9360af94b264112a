#include "rules/ertraege_anhaenge/Sortierfolge.h"

#include <algorithm>
#include <exception>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "ruleruntime/core/IXORationalNumber.h"
#include "ruleruntime/core/IXOString.h"
#include "ruleruntime/core/RationalNumber.h"
#include "ruleruntime/core/RtInternalIdentifier.h"
#include "ruleruntime/core/RuleFrame.h"

namespace tazu_invstg51feststellung_4::ertraege_anhaenge {

using namespace morvelrules_48_0;

namespace {

// The state index of the entry, and the layer whose recorded count bounds
// the entries holding values.
constexpr std::size_t kEintragStelle = 4;
constexpr int kEintragSchicht = 3;

// A field of the entry as the row filters read it: its text, and the number
// getNumber makes of that text.
struct Wert {
    std::string text;
    RationalNumber zahl;
};

// The field's text where it is given and not empty.
bool lies(const RuntimeController& ctrl, const IterationState& z, const FieldReference& feld, Wert& w) {
    const IXOString text = ctrl.getString(z, feld);
    if (text.isEmptyOrUndefined()) return false;
    w.text = text.getText();
    w.zahl = RationalNumber(std::string_view(w.text));
    return true;
}

// Whether the reference names at every entry an identifier without a
// semantic index or display variant, whose number getNumber reads off its
// text.
bool schlicht(const FieldReference& feld) {
    return feld.getDisplayVariant().empty() && feld.getIndexTemplate() == nullptr && !feld.isRepeatable() &&
           !feld.getUseOuterState();
}

// The greatest valid number seen so far, and whether one is greater than
// a number: compareNumbers(Greater, earlier, this) of numbers without
// marks holds where both are valid and the earlier is greater.
class Groesste {
public:
    bool uebertrifft(const RationalNumber& x) const { return gesehen && !x.isInvalid() && wert > x; }
    void nimm(const RationalNumber& x) {
        if (x.isInvalid()) return;
        if (!gesehen || x > wert) wert = x;
        gesehen = true;
    }

private:
    bool gesehen = false;
    RationalNumber wert;
};

}  // namespace

std::optional<std::vector<bool>> sortierverstoesse(const RuntimeController& ctrl, const IterationState& s,
                                                   const Sortierfelder& f) {
    const std::vector<int>& stelle = s.getIndexes();
    if (!s.getKey().empty() || s.getOuter() != nullptr || stelle.size() <= kEintragStelle ||
        std::find(stelle.begin(), stelle.end(), static_cast<int>(IndexSemantic)) != stelle.end() ||
        !schlicht(f.anlegerart) || !schlicht(f.kategorieZahl) || !schlicht(f.unterkategorie)) {
        return std::nullopt;
    }
    // No entry past the recorded count holds a value.
    const int anzahl = std::max(0, std::min(f.bis, ctrl.getRepetitionCount(kEintragSchicht)));
    const ReferenceList felder{f.anlegerart, f.kategorieZahl, f.unterkategorie};
    std::vector<bool> verstoss(static_cast<std::size_t>(anzahl), false);
    // The greatest kind before the entry; the greatest category number per
    // kind; the greatest sub-category per kind and category number (kinds
    // and categories equal as texts).
    Groesste art;
    std::map<std::string, Groesste> kategorie;
    std::map<std::pair<std::string, std::string>, Groesste> unter;
    std::vector<int> at = stelle;
    IterationState z;
    Wert a;
    Wert k;
    Wert u;
    try {
        for (int j = 1; j <= anzahl; ++j) {
            at[kEintragStelle] = j;
            z.assign(at, std::string());
            if (!(lies(ctrl, z, f.anlegerart, a) && lies(ctrl, z, f.kategorieZahl, k) &&
                  lies(ctrl, z, f.unterkategorie, u))) {
                // An entry without any of them takes no part; one with only
                // some is left to the row filters.
                if (holds(ctrl.allGiven(z, f.eintragung)) || holds(ctrl.anyGiven(z, felder))) return std::nullopt;
                continue;
            }
            Groesste& kategorieDerArt = kategorie[a.text];
            Groesste& unterDerKategorie = unter[{a.text, k.text}];
            verstoss[static_cast<std::size_t>(j - 1)] =
                art.uebertrifft(a.zahl) || kategorieDerArt.uebertrifft(k.zahl) || unterDerKategorie.uebertrifft(u.zahl);
            art.nimm(a.zahl);
            kategorieDerArt.nimm(k.zahl);
            unterDerKategorie.nimm(u.zahl);
        }
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return verstoss;
}

}  // namespace tazu_invstg51feststellung_4::ertraege_anhaenge
