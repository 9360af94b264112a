#ifndef TAZU_INVSTG51FESTSTELLUNG_4_RULES_ERTRAEGE_ANHAENGE_STELLENVORRAT_H
#define TAZU_INVSTG51FESTSTELLUNG_4_RULES_ERTRAEGE_ANHAENGE_STELLENVORRAT_H

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "ruleruntime/core/FieldReference.h"
#include "ruleruntime/core/IterationSpace.h"
#include "ruleruntime/core/RuntimeController.h"
#include "ruleruntime/core/ValidationContext.h"

// What the chain rules of a run share: the positions of each space they
// walk, and per field of one place at the position where the store holds a
// value. No value is stored while the rules run, so both hold from the
// first chain rule of a run to the last; the store is asked again when the
// context's generation or the asking controller changed.
namespace tazu_invstg51feststellung_4::ertraege_anhaenge {

// A set of positions of a space by their number in the walk's order.
using Stellenmenge = std::vector<std::uint64_t>;

// The positions of one space, in the order its walk visits them.
class Raumstellen {
public:
    std::size_t anzahl() const { return breite == 0 ? 0 : indizes.size() / breite; }
    std::size_t getBreite() const { return breite; }
    const int* stelle(std::size_t i) const { return indizes.data() + i * breite; }

    // The positions where the field (named by its chain name, made by
    // referenz) names an identifier the store holds a value under. The
    // reference must name one identifier per position (no layer range, no
    // key layer, no index template, no outer state).
    const Stellenmenge& belegt(const std::string& name, const morvelrules_48_0::FieldReference& referenz,
                               const morvelrules_48_0::ValidationContext& context);

private:
    friend class Stellenvorrat;
    std::size_t breite = 0;
    std::vector<int> indizes;  // breite indexes per position
    std::map<std::string, Stellenmenge> belegung;
};

class Stellenvorrat : public morvelrules_48_0::ValidationContext::RunCache {
public:
    // The run's store of the controller's context; null without a context.
    static Stellenvorrat* von(const morvelrules_48_0::RuntimeController& ctrl);

    // The positions the walk of the space visits, walked at the first
    // asking; null for a space this store does not keep (a row filter, a
    // key layer) or whose walk raised.
    Raumstellen* stellen(const morvelrules_48_0::IterationSpace& space);

private:
    void pruefeStand(const morvelrules_48_0::RuntimeController& ctrl);

    using Schluessel = std::tuple<const void*, int, std::vector<int>, std::vector<int>>;
    const morvelrules_48_0::RuntimeController* gelesenVon = nullptr;
    std::uint64_t stand = 0;
    std::map<Schluessel, std::unique_ptr<Raumstellen>> raeume;  // null: not kept
};

}  // namespace tazu_invstg51feststellung_4::ertraege_anhaenge

#endif
