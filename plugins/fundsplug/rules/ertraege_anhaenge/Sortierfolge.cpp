#include "rules/ertraege_anhaenge/Sortierfolge.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "ruleruntime/core/RationalNumber.h"
#include "rules/ertraege_anhaenge/Eintragstexte.h"

namespace tazu_invstg51feststellung_4::ertraege_anhaenge {

using namespace morvelrules_48_0;

namespace {

// The greatest valid number seen so far, and whether it is greater than a
// number: compareNumbers(Greater, earlier, this) of numbers without marks
// holds where both are valid and the earlier is greater.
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
    const std::optional<Eintragstexte> t =
        eintragstexte(ctrl, s, {f.anlegerart, f.kategorieZahl, f.unterkategorie}, f.eintragung, f.bis);
    if (!t) return std::nullopt;
    std::vector<bool> verstoss(t->anzahl(), false);
    // The greatest kind before the entry; the greatest category number per
    // kind; the greatest sub-category per kind and category number (kinds
    // and categories equal as texts). getNumber reads each text as it stands.
    struct DerArt {
        Groesste kategorie;
        std::map<std::string, Groesste, std::less<>> unter;  // by category
    };
    Groesste art;
    std::map<std::string, DerArt, std::less<>> arten;
    for (std::size_t j = 0; j < t->anzahl(); ++j) {
        if (!t->haelt(j)) continue;
        const std::string& artText = t->text(j, 0);
        const std::string& kategorieText = t->text(j, 1);
        const RationalNumber a{std::string_view(artText)};
        const RationalNumber k{std::string_view(kategorieText)};
        const RationalNumber u{std::string_view(t->text(j, 2))};
        DerArt& derArt = arten.try_emplace(artText).first->second;
        Groesste& kategorieDerArt = derArt.kategorie;
        Groesste& unterDerKategorie = derArt.unter.try_emplace(kategorieText).first->second;
        verstoss[j] = art.uebertrifft(a) || kategorieDerArt.uebertrifft(k) || unterDerKategorie.uebertrifft(u);
        art.nimm(a);
        kategorieDerArt.nimm(k);
        unterDerKategorie.nimm(u);
    }
    return verstoss;
}

}  // namespace tazu_invstg51feststellung_4::ertraege_anhaenge
