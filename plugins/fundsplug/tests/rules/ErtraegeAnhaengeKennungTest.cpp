// The identifier a chain field keeps from position to position: at every
// position of a walk it must be the one the runtime makes there afresh,
// whatever the positions before it were.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ruleruntime/core/FieldReference.h"
#include "ruleruntime/core/IdentifierConstruction.h"
#include "ruleruntime/core/IterationState.h"
#include "rules/gemeinsam/Kennung.h"

using namespace morvelrules_48_0;
using tazu_invstg51feststellung_4::gemeinsam::Kennung;

namespace {

// The order of stellen belongs to the case: one Kennung visits them in turn, so each position
// after the first is tested with whatever was kept from the one before. The reference is built
// from the other members and stays the same for the whole walk.
struct Fall {
    const char* name;
    LayerSpec erste;
    std::vector<LayerSpec> schichten;
    std::string variante;
    std::vector<IterationState> stellen;
};

// A start of -1 is what stellenVon looks for: such a layer takes its index from the current
// position. Fixed and semantic layers set no bit there.
constexpr LayerSpec kHier{-1, -1};
constexpr LayerSpec kSemantisch{-4, -4};

LayerSpec fest(int i) { return LayerSpec{i, i}; }

// The parts taken from the position, as Lesungen mark them: bit k for a
// layer k - 1 (the Usb layer for k = 0) written as the current position.
std::uint32_t stellenVon(const FieldReference& r) {
    // Bit 0 is taken by the first layer, so layer p goes to bit p + 1. With a first layer fixed at
    // 2 and the layers kHier, 1, kHier, 5, bits 1 and 3 are set and the mask is 2 + 8 = 10.
    std::uint32_t stellen = r.getFirstLayer().start == -1 ? 1u : 0u;
    for (std::size_t p = 0; p < r.getLayers().size(); ++p) {
        if (r.getLayers()[p].start == -1) stellen |= 1u << (p + 1);
    }
    return stellen;
}

// The parts are compared one by one before the whole, so that a failure names the part that
// differs.
void erwarteGleich(const RtInternalIdentifier& ist, const RtInternalIdentifier& soll, const std::string& wo) {
    EXPECT_EQ(ist.getPath(), soll.getPath()) << wo;
    EXPECT_EQ(ist.getUsb(), soll.getUsb()) << wo;
    EXPECT_EQ(ist.getIndexes(), soll.getIndexes()) << wo;
    EXPECT_EQ(ist.getSpec().getKind(), soll.getSpec().getKind()) << wo;
    EXPECT_EQ(ist.getSpec().getKey(), soll.getSpec().getKey()) << wo;
    EXPECT_EQ(ist.getDisplayVariant(), soll.getDisplayVariant()) << wo;
    EXPECT_EQ(ist.getPathHash(), soll.getPathHash()) << wo;
    EXPECT_TRUE(ist == soll) << wo;
}

const std::vector<Fall>& faelle() {
    static const std::vector<Fall> f = {
        {"every layer from the position",
         kHier,
         {kHier, kHier, kHier},
         "",
         {IterationState({1, 1, 1, 1}, ""), IterationState({1, 1, 1, 2}, ""), IterationState({1, 2, 1, 1}, ""),
          IterationState({3, 2, 7, 9}, ""), IterationState({3, 2, 7, 9}, "")}},
        {"fixed layers between the position's",
         fest(2),
         {kHier, fest(1), kHier, fest(5)},
         "",
         {IterationState({1, 1, 1, 1, 1}, ""), IterationState({1, 2, 1, 3, 1}, ""),
          IterationState({4, 2, 9, 3, 8}, "")}},
        {"a position shorter than the reference names no place",
         kHier,
         {kHier, kHier},
         "",
         {IterationState({1, 2, 3}, ""), IterationState({1, 2}, ""), IterationState({1}, ""),
          IterationState({}, ""), IterationState({5, 6, 7}, "")}},
        {"a semantic marker read from the position takes the position's key",
         kHier,
         {kHier, kHier},
         "",
         {IterationState({1, 1, 1}, ""), IterationState({1, -4, 2}, "K1"), IterationState({1, 3, 2}, "K2"),
          IterationState({1, 1, -4}, "K3"), IterationState({2, 1, -4}, "K4"), IterationState({2, 1, 1}, "")}},
        {"a fixed semantic layer takes every position's key",
         kHier,
         {kSemantisch, kHier},
         "",
         {IterationState({1, 1}, "A"), IterationState({1, 2}, "B"), IterationState({1, 3}, ""),
          IterationState({2, 3}, "C")}},
        {"the display variant stays",
         kHier,
         {fest(1), kHier},
         "Anzeige",
         {IterationState({1, 1}, ""), IterationState({2, 4}, ""), IterationState({2, 5}, "")}},
    };
    return f;
}

}  // namespace

TEST(FundKettenKennung, IsAtEveryPositionTheIdentifierMadeThereAfresh) {
    for (const Fall& fall : faelle()) {
        const FieldReference ref("/FB/AT/EK/Eintragung/Lfd/LfdEK", fall.erste, fall.schichten, nullptr, 0,
                                 fall.variante, nullptr, false);
        // Two instances, as each has its own past: ueberIndizes skips the positions with a key, so
        // in the case of the semantic marker it goes straight from the first position to the last.
        Kennung ueberZustand(ref, stellenVon(ref));
        Kennung ueberIndizes(ref, stellenVon(ref));
        for (std::size_t i = 0; i < fall.stellen.size(); ++i) {
            const IterationState& s = fall.stellen[i];
            const RtInternalIdentifier soll = identifierOf(ref, s);
            const std::string wo = std::string(fall.name) + ", position " + std::to_string(i);
            erwarteGleich(ueberZustand.an(s), soll, wo + " (state)");
            // Addresses are compared, not values: letzte() must refer to the very object an(s)
            // returns. The operands may be evaluated in either order; an(s) has already run for
            // this position just above.
            EXPECT_TRUE(&ueberZustand.letzte() == &ueberZustand.an(s)) << wo;
            // The call with bare indexes is given no key, whereas soll is made with the position's
            // key, so the two are comparable only where that key is empty. The position without
            // indexes does come here, with length 0.
            if (s.getKey().empty()) {
                erwarteGleich(ueberIndizes.an(s.getIndexes().data(), s.getIndexes().size()), soll, wo + " (indexes)");
            }
        }
    }
}
