#ifndef TAZU_INVSTG51FESTSTELLUNG_4_RULES_GEMEINSAM_KENNUNG_H
#define TAZU_INVSTG51FESTSTELLUNG_4_RULES_GEMEINSAM_KENNUNG_H

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "ruleruntime/core/FieldReference.h"
#include "ruleruntime/core/IterationState.h"
#include "ruleruntime/core/RtInternalIdentifier.h"

namespace tazu_invstg51feststellung_4::gemeinsam {

// The identifier a field reference of fixed layers (no range, key layer,
// index template or outer state) names at one position after another,
// exactly as identifierInto makes it there. It is made in full at the
// first position; at every further one only the parts the reference takes
// from the position are written, unless the identifier holds a semantic
// index or one of them is the semantic marker, where it is made in full
// again. It reads the reference's path where the reference keeps it, so it
// must not outlive the reference.
class Kennung {
public:
    // stellen: the positions of the state the reference takes from it
    // (bit k: state index k, the Usb number for k = 0).
    Kennung(const morvelrules_48_0::FieldReference& referenz, std::uint32_t stellen);
    // A moved one starts anew: the identifier is made in full at its next
    // position.
    Kennung(Kennung&& other) noexcept : referenz(other.referenz), mitUsb(other.mitUsb), teile(std::move(other.teile)) {}
    Kennung(const Kennung&) = delete;
    Kennung& operator=(const Kennung&) = delete;
    Kennung& operator=(Kennung&&) = delete;
    ~Kennung() = default;

    const morvelrules_48_0::RtInternalIdentifier& an(const morvelrules_48_0::IterationState& s);
    // The same at a position of these indexes without a key.
    const morvelrules_48_0::RtInternalIdentifier& an(const int* indizes, std::size_t anzahl) {
        if (rueckbar && ruecke(indizes, anzahl)) return id;
        return inGanzem(indizes, anzahl);
    }
    // The identifier at the position it was moved to last.
    const morvelrules_48_0::RtInternalIdentifier& letzte() const { return id; }

private:
    // Writes the parts taken from the position; false where the
    // identifier must be made in full there.
    bool ruecke(const int* indizes, std::size_t anzahl) {
        // A part beyond the state names no position (-5).
        constexpr int kKeine = morvelrules_48_0::IndexNotFound;
        if (mitUsb) id.setUsb(anzahl > 0 ? indizes[0] : kKeine);
        int* werte = indizesVonId->data();
        bool semantisch = false;
        for (const unsigned char k : teile) {
            const int wert = k < anzahl ? indizes[k] : kKeine;
            semantisch |= wert == morvelrules_48_0::IndexSemantic;
            werte[k - 1u] = wert;
        }
        // A semantic marker read from the state makes the identifier take
        // the state's key: it is made in full.
        return !semantisch;
    }
    // Makes the identifier in full at a position of these indexes.
    const morvelrules_48_0::RtInternalIdentifier& inGanzem(const int* indizes, std::size_t anzahl);
    void fuelle(const morvelrules_48_0::IterationState& s);

    const morvelrules_48_0::FieldReference* referenz;
    bool mitUsb;                       // the Usb number is the state's first index
    std::vector<unsigned char> teile;  // the state positions of the indexes taken from it
    morvelrules_48_0::RtInternalIdentifier id;
    // id was made from the reference and may be moved by ruecke, which
    // writes its indexes here.
    bool rueckbar = false;
    std::vector<int>* indizesVonId = nullptr;
    morvelrules_48_0::IterationState hilfe;
    std::vector<int> hilfsindizes;
};

}  // namespace tazu_invstg51feststellung_4::gemeinsam

#endif
