#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "ContextFixture.h"
#include "ruleruntime/core/FieldReference.h"
#include "ruleruntime/core/GroupExpansion.h"
#include "ruleruntime/core/IdentifierConstruction.h"
#include "ruleruntime/core/IndexMapper.h"
#include "ruleruntime/core/InstanceIndex.h"
#include "ruleruntime/core/IterationState.h"
#include "ruleruntime/core/ReferenceExpansion.h"
#include "ruleruntime/core/RuleFrame.h"
#include "ruleruntime/core/SemanticIndexRegistry.h"
#include "ruleruntime/core/ValueStore.h"
#include "ruleruntime/formats/FormatDefinitionZahl.h"
#include "ruleruntime/formats/FormatParameter.h"

namespace morvelrules_48_0 {
namespace {

using testing_support::ContextFixture;
using testing_support::FakeMeta;

// One identifier reused by every read, as the controller keeps one for its
// own reads: what a store told it must not leak into the next read.
const RtInternalIdentifier& scratchOf(const FieldReference& reference, const IterationState& state) {
    static RtInternalIdentifier id;
    scratchIdentifierInto(reference, state, id);
    return id;
}

TEST(IndexMapper, DenseInternalNumbersAndBack) {
    FakeMeta meta;
    meta.addField("U", "/S/U");
    meta.maxUsb["U"] = 99;
    IndexMapper mapper(&meta);
    EXPECT_EQ(mapper.toInternalIndex(RtInternalIdentifier("U", {1}, 7)), 1);
    EXPECT_EQ(mapper.toInternalIndex(RtInternalIdentifier("U", {1}, 3)), 2);
    EXPECT_EQ(mapper.toInternalIndex(RtInternalIdentifier("U", {1}, 7)), 1);
    EXPECT_EQ(mapper.toExternalIndex(RtInternalIdentifier("U", {1}, 2)), 3);
    EXPECT_EQ(mapper.formatExternalIndex(5), "0");
    EXPECT_EQ(mapper.formatExternalIndex(1), "7");
    // No Usb maximum, no Usb, or no number: passed through unchanged.
    EXPECT_EQ(mapper.toInternalIndex(RtInternalIdentifier("Other", {1}, 7)), 7);
    EXPECT_EQ(mapper.toInternalIndex(RtInternalIdentifier("U", {1}, -2)), -2);
    EXPECT_EQ(mapper.toExternalIndex(RtInternalIdentifier("U", {1}, 42)), 1);
}

TEST(ValidationContext, EveryStoredValueIsFoundAndNoOtherThroughManyGrowths) {
    ValidationContext context(nullptr, nullptr, nullptr);
    const auto text = [](int a, int b, int f) { return std::to_string(a) + "/" + std::to_string(b) + "/" + std::to_string(f); };
    const char* const paths[] = {"Betrag", "Art", "EineLaengereFeldbezeichnung"};
    for (int a = 1; a <= 40; ++a) {
        for (int b = 1; b <= 60; ++b) {
            for (int f = 0; f < 3; ++f) context.putValue(RtInternalIdentifier(paths[f], {a, b, 1}, -2), "g", text(a, b, f));
        }
    }
    // A second store of an identifier keeps the first value.
    context.putValue(RtInternalIdentifier("Art", {1, 1, 1}, -2), "g", "anders");
    for (int a = 1; a <= 40; ++a) {
        for (int b = 1; b <= 60; ++b) {
            for (int f = 0; f < 3; ++f) {
                const std::optional<std::string_view> v =
                    context.findInternalValue(RtInternalIdentifier(paths[f], {a, b, 1}, -2));
                ASSERT_TRUE(v.has_value());
                EXPECT_EQ(*v, text(a, b, f));
            }
        }
    }
    const RtInternalIdentifier absent[] = {
        RtInternalIdentifier("Betrag", {41, 1, 1}, -2), RtInternalIdentifier("Betrag", {1, 1, 2}, -2),
        RtInternalIdentifier("Betrag", {1, 1, 1}, 1),   RtInternalIdentifier("Betrag", {1, 1}, -2),
        RtInternalIdentifier("Betra", {1, 1, 1}, -2),   RtInternalIdentifier("Betrag", {1, 1, 1}, -2, "", SemanticIndexSpec("k"))};
    for (const RtInternalIdentifier& id : absent) {
        EXPECT_FALSE(context.findInternalValue(id).has_value()) << id.getPath();
        EXPECT_FALSE(context.hasValue(id) && id.getSpec().isNone()) << id.getPath();
    }
}

TEST(ValidationContext, ValuesStoredThroughOneLoadPathCountEveryUsbNumberAndFirstIndex) {
    ValidationContext context(nullptr, nullptr, nullptr);
    ValidationContext::LoadPath f;
    ValidationContext::LoadPath g;
    // One path's values in key order, the Usb number or the first index
    // changing alone, and a second path of the same segment between them.
    context.putValue(f, RtInternalIdentifier("A/F", {1, 1}, 1), "a", "a");
    context.putValue(f, RtInternalIdentifier("A/F", {1, 2}, 1), "b", "b");
    context.putValue(g, RtInternalIdentifier("A/G", {3, 1}, 1), "c", "c");
    context.putValue(f, RtInternalIdentifier("A/F", {2, 1}, 1), "d", "d");
    context.putValue(f, RtInternalIdentifier("A/F", {2, 1}, 2), "e", "e");
    context.putValue(f, RtInternalIdentifier("A/F", {4, 1}, 2), "f", "f");
    context.putValue(RtInternalIdentifier("B/F", {1, 1}, 3), "g", "g");
    EXPECT_EQ(context.countInstances("A", 1), 3);
    EXPECT_EQ(context.countInstances("A", 2), 2);
    EXPECT_EQ(context.countInstances("A", 3), 0);
    EXPECT_EQ(context.countInstances("B", 3), 1);
    EXPECT_EQ(context.getMaxUsbOf({"A"}), 2);
    EXPECT_EQ(context.getMaxUsb(), 3);
    EXPECT_EQ(context.getRepetitionCount(0), 4);
    EXPECT_EQ(context.getRepetitionCount(1), 2);
    const std::pair<RtInternalIdentifier, const char*> stored[] = {
        {RtInternalIdentifier("A/F", {1, 2}, 1), "b"},
        {RtInternalIdentifier("A/G", {3, 1}, 1), "c"},
        {RtInternalIdentifier("A/F", {2, 1}, 2), "e"},
    };
    for (const auto& [id, text] : stored) EXPECT_EQ(context.getValueText(id), text) << id.getPath();
    EXPECT_FALSE(context.hasValue(RtInternalIdentifier("A/G", {1, 1}, 1)));
}

// A run cache that tells when it goes.
class Merker : public ValidationContext::RunCache {
public:
    explicit Merker(bool& weg) : weg(weg) {}
    ~Merker() override { weg = true; }

private:
    bool& weg;
};

TEST(ValidationContext, GenerationMovesWithEveryChangeOfTheDataAndNotWithReads) {
    ValidationContext context(nullptr, nullptr, nullptr);
    const RtInternalIdentifier betrag("Betrag", {1, 1, 1}, -2);
    const RtInternalIdentifier art("Art", {1, 2, 1}, -2);
    struct Schritt {
        const char* name;
        std::function<void()> tue;
        bool bewegt;
    };
    const Schritt schritte[] = {
        {"value stored", [&] { context.putValue(betrag, "1", "1"); }, true},
        {"values read",
         [&] {
             context.getValueText(betrag);
             context.hasValue(art);
             context.isInstance(betrag, true);
             context.getRepetitionCount(1);
         },
         false},
        {"instance registered", [&] { context.addInstanceWithParents(art); }, true},
        {"partial instance", [&] { context.addPartialInstance(art); }, true},
        {"partial absolute instance", [&] { context.addPartialAbsoluteInstance(art); }, true},
        {"partial validation", [&] { context.setPartialValidation(); }, true},
    };
    for (const Schritt& s : schritte) {
        const std::uint64_t vorher = context.getGeneration();
        s.tue();
        EXPECT_EQ(context.getGeneration() != vorher, s.bewegt) << s.name;
    }
}

TEST(ValidationContext, RunCachesAreKeptPerOwnerUntilTheContextGoes) {
    bool ersterWeg = false;
    bool zweiterWeg = false;
    bool dritterWeg = false;
    const char a = 0;
    const char b = 0;
    {
        ValidationContext context(nullptr, nullptr, nullptr);
        EXPECT_EQ(context.findRunCache(&a), nullptr);
        ValidationContext::RunCache& erster = context.keepRunCache(&a, std::make_unique<Merker>(ersterWeg));
        context.keepRunCache(&b, std::make_unique<Merker>(zweiterWeg));
        EXPECT_EQ(context.findRunCache(&a), &erster);
        EXPECT_NE(context.findRunCache(&b), &erster);
        EXPECT_THROW(context.keepRunCache(&a, nullptr), std::invalid_argument);
        EXPECT_EQ(context.findRunCache(&a), &erster);
        // A second object for one owner replaces the first.
        context.keepRunCache(&a, std::make_unique<Merker>(dritterWeg));
        EXPECT_TRUE(ersterWeg);
        EXPECT_FALSE(zweiterWeg || dritterWeg);
    }
    EXPECT_TRUE(zweiterWeg && dritterWeg);
}

TEST(ValueStore, IdentifiersWithSemanticIndexAreTheirOwnKeys) {
    ValueStore store;
    const RtInternalIdentifier plain("Betrag", {1, -4, 1}, -2);
    const RtInternalIdentifier keyed("Betrag", {1, -4, 1}, -2, "", SemanticIndexSpec("k"));
    const RtInternalIdentifier otherKey("Betrag", {1, -4, 1}, -2, "", SemanticIndexSpec("j"));
    EXPECT_TRUE(store.insert(keyed, "g", "mit"));
    EXPECT_EQ(store.find(plain), nullptr);
    EXPECT_EQ(store.find(otherKey), nullptr);
    EXPECT_TRUE(store.insert(plain, "g", "ohne"));
    EXPECT_FALSE(store.insert(keyed, "g", "zweiter"));
    ASSERT_NE(store.find(keyed), nullptr);
    EXPECT_EQ(store.find(keyed)->getInternal(), "mit");
    EXPECT_EQ(store.find(plain)->getInternal(), "ohne");
    // The display variant takes no part in the key.
    EXPECT_EQ(store.find(RtInternalIdentifier("Betrag", {1, -4, 1}, -2, "Anzeige", SemanticIndexSpec()))->getGiven(),
              "g");
    // No indexes at all is a key of its own, and a long index vector (kept
    // outside the entries) one too, both found after the table grew.
    EXPECT_TRUE(store.insert(RtInternalIdentifier("Betrag", {}, 3), "leer", "leer"));
    EXPECT_TRUE(store.insert(RtInternalIdentifier("Betrag", {1, 2, 3, 4, 5, 6, 7, 8, 9}, 3), "g", "lang"));
    for (int i = 1; i <= 200; ++i)
        EXPECT_TRUE(store.insert(RtInternalIdentifier("Betrag", {i}, 3), "g", std::to_string(i)));
    EXPECT_EQ(store.find(RtInternalIdentifier("Betrag", {}, 3))->getInternal(), "leer");
    EXPECT_EQ(store.find(RtInternalIdentifier("Betrag", {150}, 3))->getInternal(), "150");
    EXPECT_EQ(store.find(RtInternalIdentifier("Betrag", {150}, 2)), nullptr);
    EXPECT_EQ(store.find(RtInternalIdentifier("Betrag", {1, 2, 3, 4, 5, 6, 7, 8, 10}, 3)), nullptr);
    EXPECT_EQ(store.find(RtInternalIdentifier("Betrag", {1, 2, 3, 4, 5, 6, 7, 8}, 3)), nullptr);
    EXPECT_EQ(store.find(RtInternalIdentifier("Betrag", {1, 2, 3, 4, 5, 6, 7, 8, 9}, 3))->getInternal(), "lang");
    EXPECT_EQ(store.size(), 204u);
}

// Room made for a path's values before they come: whether the values then
// come as announced, fewer or more of them, or the path held values
// already, every one stored is found with its texts, a key stored twice
// is refused, and absent keys stay absent, as in a store that grew.
TEST(ValueStore, APathWithRoomMadeBeforehandFindsWhatItStores) {
    struct Case {
        std::size_t announced;
        std::size_t stored;
        bool heldBefore;
    };
    for (const Case c : {Case{1, 1, false}, Case{4, 4, false}, Case{5, 5, false}, Case{60, 60, false},
                         Case{300, 300, false}, Case{300, 40, false}, Case{40, 300, false}, Case{60, 60, true}}) {
        SCOPED_TRACE(std::to_string(c.announced) + " announced, " + std::to_string(c.stored) + " stored");
        // Rows of three groups, each row's field repeated once; the rows
        // are what neighbouring keys differ in.
        std::vector<std::vector<int>> keys;
        for (std::size_t k = 0; keys.size() < std::max(c.announced, c.stored); ++k)
            keys.push_back({1, static_cast<int>(k / 100) + 1, static_cast<int>(k % 100) + 1, 1});
        ValueStore grown;
        ValueStore reserved;
        if (c.heldBefore) {
            ASSERT_TRUE(grown.insert(RtInternalIdentifier("Betrag", {9, 9, 9, 9}, 2), "g", "vorher"));
            ASSERT_TRUE(reserved.insert(RtInternalIdentifier("Betrag", {9, 9, 9, 9}, 2), "g", "vorher"));
        }
        std::size_t asked = 0;
        reserved.reserve(RtInternalIdentifier("Betrag", {}, 2), c.announced, [&](std::size_t k, std::size_t& n) {
            ++asked;
            n = keys[k].size();
            return keys[k].data();
        });
        EXPECT_LE(asked, c.announced);
        for (std::size_t k = 0; k < c.stored; ++k) {
            const RtInternalIdentifier id("Betrag", keys[k], 2);
            const std::string text = std::to_string(k);
            ASSERT_TRUE(grown.insert(id, "g" + text, text));
            ASSERT_TRUE(reserved.insert(id, "g" + text, text));
            EXPECT_FALSE(reserved.insert(id, "g", "zweiter"));
        }
        EXPECT_EQ(reserved.size(), grown.size());
        for (std::size_t k = 0; k < c.stored; ++k) {
            const StoredValue* v = reserved.find(RtInternalIdentifier("Betrag", keys[k], 2));
            ASSERT_NE(v, nullptr);
            EXPECT_EQ(v->getInternal(), std::to_string(k));
            EXPECT_EQ(v->getGiven(), "g" + std::to_string(k));
            EXPECT_EQ(reserved.find(RtInternalIdentifier("Betrag", keys[k], 3)), nullptr);
            EXPECT_EQ(reserved.find(RtInternalIdentifier("Betrag", {keys[k][0], keys[k][1], keys[k][2], 2}, 2)),
                      nullptr);
        }
        EXPECT_EQ(reserved.find(RtInternalIdentifier("Betrag", {1, 99, 1, 1}, 2)), nullptr);
        if (c.heldBefore) {
            ASSERT_NE(reserved.find(RtInternalIdentifier("Betrag", {9, 9, 9, 9}, 2)), nullptr);
            EXPECT_EQ(reserved.find(RtInternalIdentifier("Betrag", {9, 9, 9, 9}, 2))->getInternal(), "vorher");
        }
        EXPECT_TRUE(reserved.holdsPath("Betrag"));
    }
}

// Whether a path holds any value: by any identifier of it, plain or with a
// semantic index, an empty text included; a look-up of an absent path
// leaves it absent.
TEST(ValueStore, APathHoldsValuesOnceAnyIdentifierOfItIsStored) {
    ValueStore store;
    EXPECT_EQ(store.find(RtInternalIdentifier("Betrag", {1, 1}, 2)), nullptr);
    EXPECT_FALSE(store.holdsPath("Betrag"));
    EXPECT_TRUE(store.insert(RtInternalIdentifier("Leer", {1, 1}, 2), "", ""));
    EXPECT_TRUE(store.insert(RtInternalIdentifier("Schluessel", {1, -4}, 2, "", SemanticIndexSpec("k")), "g", "w"));
    EXPECT_TRUE(store.insert(RtInternalIdentifier("Betrag", {7, 3}, 1), "g", "w"));
    EXPECT_TRUE(store.holdsPath("Leer"));
    EXPECT_TRUE(store.holdsPath("Schluessel"));
    EXPECT_TRUE(store.holdsPath("Betrag"));
    EXPECT_FALSE(store.holdsPath("Betra"));
    EXPECT_FALSE(store.holdsPath("Anderes"));
}

// A reference's identifier carries the path number the last store told
// it: read against two stores in turn (which number their paths apart),
// and for a path that had no values yet, it must still name its own value.
TEST(ValueStore, PathNumbersToldToAReferenceHoldOnlyInTheirStore) {
    ValueStore a;
    ValueStore b;
    ASSERT_TRUE(a.insert(RtInternalIdentifier("Art", {1}, -2), "g", "Art in a"));
    ASSERT_TRUE(b.insert(RtInternalIdentifier("Zahl", {1}, -2), "g", "Zahl in b"));
    ASSERT_TRUE(b.insert(RtInternalIdentifier("Art", {1}, -2), "g", "Art in b"));
    const FieldReference art = FieldReference::parse("Art@-2@e");
    const FieldReference neu = FieldReference::parse("Neu@-2@e");
    const IterationState row1({-2, 1}, "");
    const IterationState row2({-2, 2}, "");
    for (int round = 0; round < 2; ++round) {
        ASSERT_NE(a.find(scratchOf(art, row1)), nullptr);
        EXPECT_EQ(a.find(scratchOf(art, row1))->getInternal(), "Art in a");
        ASSERT_NE(b.find(scratchOf(art, row1)), nullptr);
        EXPECT_EQ(b.find(scratchOf(art, row1))->getInternal(), "Art in b");
        EXPECT_EQ(a.find(scratchOf(art, row2)), nullptr);
        // A copy of the identifier, and a copy of the reference, go on
        // naming the same value.
        const RtInternalIdentifier copy = scratchOf(FieldReference(art), row1);
        ASSERT_NE(b.find(copy), nullptr);
        EXPECT_EQ(b.find(copy)->getInternal(), "Art in b");
    }
    // The scratch identifier reads its reference's path where it stands; a
    // copy holds the path itself and outlives the reference.
    RtInternalIdentifier kept;
    {
        const FieldReference zahl = FieldReference::parse("Zahl@-2@e");
        kept = scratchOf(zahl, row1);
    }
    EXPECT_EQ(kept.getPath(), "Zahl");
    ASSERT_NE(b.find(kept), nullptr);
    EXPECT_EQ(b.find(kept)->getInternal(), "Zahl in b");
    EXPECT_EQ(a.find(scratchOf(neu, row1)), nullptr);
    ASSERT_TRUE(a.insert(RtInternalIdentifier("Neu", {1}, -2), "g", "Neu in a"));
    ASSERT_NE(a.find(scratchOf(neu, row1)), nullptr);
    EXPECT_EQ(a.find(scratchOf(neu, row1))->getInternal(), "Neu in a");
    EXPECT_EQ(b.find(scratchOf(neu, row1)), nullptr);
    // An identifier reused for another path forgets the first one's number.
    RtInternalIdentifier reused = scratchOf(art, row1);
    ASSERT_NE(a.find(reused), nullptr);
    reused.setPath("Neu");
    ASSERT_NE(a.find(reused), nullptr);
    EXPECT_EQ(a.find(reused)->getInternal(), "Neu in a");
}

// Paths are numbered by their text: many of them (the path table grows
// several times), each found by a fresh identifier and by a reference's,
// while paths that differ from them by a character, a prefix or an
// appended one hold nothing.
TEST(ValueStore, ManyPathsKeepTheirOwnValuesAndNoOtherPathHoldsAny) {
    ValueStore store;
    const auto pathOf = [](int i) { return "/Gruppe/Feld" + std::to_string(i); };
    for (int i = 0; i < 300; ++i) ASSERT_TRUE(store.insert(RtInternalIdentifier(pathOf(i), {1}, -2), "g", pathOf(i)));
    const IterationState row1({-2, 1}, "");
    for (int i = 0; i < 300; ++i) {
        const StoredValue* fresh = store.find(RtInternalIdentifier(pathOf(i), {1}, -2));
        ASSERT_NE(fresh, nullptr) << i;
        EXPECT_EQ(fresh->getInternal(), pathOf(i));
        const FieldReference ref = FieldReference::parse(pathOf(i) + "@-2@e");
        const StoredValue* viaReference = store.find(scratchOf(ref, row1));
        EXPECT_EQ(viaReference, fresh) << i;
        EXPECT_TRUE(store.holdsPath(pathOf(i)));
    }
    for (const std::string& other : {std::string("/Gruppe/Feld"), std::string("/Gruppe/Feld300"),
                                     std::string("/Gruppe/Feld10x"), std::string("Gruppe/Feld1"), std::string("")}) {
        EXPECT_EQ(store.find(RtInternalIdentifier(other, {1}, -2)), nullptr) << other;
        EXPECT_FALSE(store.holdsPath(other)) << other;
    }
    EXPECT_EQ(store.size(), 300u);
}

// One identifier reused for references of other layer counts, literal,
// current and semantic layers, and a state too short for one of them:
// each fill names what a fresh identifier of the same reference names,
// and the path number a store told it stays its own reference's.
TEST(ValueStore, AReusedIdentifierNamesWhatAFreshOneNames) {
    ValueStore store;
    ASSERT_TRUE(store.insert(RtInternalIdentifier("Tief", {1, 4, 2}, 3), "g", "tief"));
    ASSERT_TRUE(store.insert(RtInternalIdentifier("Flach", {4}, 3), "g", "flach"));
    ASSERT_TRUE(store.insert(RtInternalIdentifier("Ohne", {}, 3), "g", "ohne"));
    const FieldReference refs[] = {FieldReference::parse("Tief@e@1@e@2"), FieldReference::parse("Flach@e@e"),
                                   FieldReference::parse("Ohne@e"), FieldReference::parse("Tief@e@1@-6@e"),
                                   FieldReference::parse("Flach@e@e@e@e@e")};
    const IterationState state({3, 1, 4, 2}, "k");
    RtInternalIdentifier reused;
    for (const int r : {0, 1, 2, 1, 0, 3, 4, 2, 0}) {
        const RtInternalIdentifier fresh = identifierOf(refs[r], state);
        identifierInto(refs[r], state, reused);
        EXPECT_EQ(reused, fresh) << r;
        EXPECT_EQ(reused.getIndexes(), fresh.getIndexes()) << r;
        const RtInternalIdentifier& scratch = scratchOf(refs[r], state);
        EXPECT_EQ(scratch, fresh) << r;
        EXPECT_EQ(scratch.getIndexes(), fresh.getIndexes()) << r;
        EXPECT_EQ(store.find(reused), store.find(fresh)) << r;
    }
    EXPECT_EQ(identifierOf(refs[4], state).getIndexes(), (std::vector<int>{1, 4, 2, -5}));
    identifierInto(refs[0], state, reused);
    ASSERT_NE(store.find(reused), nullptr);
    EXPECT_EQ(store.find(reused)->getInternal(), "tief");
}

// Key shapes whose neighbours do not spread over a cache line: keys that
// differ only in the Usb number, rows eight apart (all hashed into one
// slot of their line), a few rows under many groups, and long index
// vectors. Every key stored must be found and its neighbours that were
// not stored must not, while the lines they crowd overflow into others.
TEST(ValueStore, CrowdedKeyShapesAreFoundAndTheirGapsAreNot) {
    struct Shape {
        const char* name;
        std::vector<int> (*indexes)(int i);
        int (*usb)(int i);
    };
    const Shape shapes[] = {
        {"usb only", [](int) { return std::vector<int>{1}; }, [](int i) { return i; }},
        {"rows eight apart", [](int i) { return std::vector<int>{1, 8 * i + 3, 1}; }, [](int) { return -2; }},
        {"three rows a group", [](int i) { return std::vector<int>{i / 3 + 1, i % 3 + 1, 1}; }, [](int) { return 2; }},
        {"long vectors", [](int i) { return std::vector<int>{1, 1, 1, 1, 1, 1, i % 5 + 1, i / 5 + 1, 1}; },
         [](int) { return 1; }},
        // Indexes beyond 16 bits beside short ones that share their low bits.
        {"wide indexes", [](int i) { return std::vector<int>{1, i % 2 == 0 ? 65536 + i : i, -40000}; },
         [](int) { return -2; }},
        {"wide and narrow", [](int i) { return std::vector<int>{i, i % 4 < 2 ? 65536 : 0, 1}; },
         [](int) { return -2; }},
    };
    for (const Shape& shape : shapes) {
        ValueStore store;
        // Only the even keys are stored; the odd ones are the gaps.
        for (int i = 0; i < 600; i += 2)
            ASSERT_TRUE(store.insert(RtInternalIdentifier("F", shape.indexes(i), shape.usb(i)), "g", std::to_string(i)))
                << shape.name << " " << i;
        for (int i = 0; i < 601; ++i) {
            const StoredValue* v = store.find(RtInternalIdentifier("F", shape.indexes(i), shape.usb(i)));
            if (i % 2 == 1 || i == 600) {
                EXPECT_EQ(v, nullptr) << shape.name << " " << i;
                continue;
            }
            ASSERT_NE(v, nullptr) << shape.name << " " << i;
            EXPECT_EQ(v->getInternal(), std::to_string(i)) << shape.name;
        }
        EXPECT_FALSE(store.insert(RtInternalIdentifier("F", shape.indexes(4), shape.usb(4)), "g", "zweiter"));
        EXPECT_EQ(store.size(), 300u) << shape.name;
    }
}

// Keys that look alike where a value holds its indexes: one index more
// or less (the places past the count are zero), an index that equals
// another in its low 16 bits, the bounds of 16 bits, and seven indexes
// (held inline) against eight (pooled) that begin alike. Each key of a
// pair is found only under itself, stored alone or beside the other.
TEST(ValueStore, KeysAlikeInTheirHeldBytesStayApart) {
    struct Pair {
        const char* name;
        std::vector<int> a;
        std::vector<int> b;
    };
    const Pair pairs[] = {
        {"trailing zero", {1, 2}, {1, 2, 0}},
        {"no index against a zero", {}, {0}},
        {"low 16 bits alike", {1, 3}, {1, 65536 + 3}},
        {"negative alike", {-5, 1}, {65536 - 5, 1}},
        {"upper bound", {32767, 1}, {32768, 1}},
        {"lower bound", {-32768, 1}, {-32769, 1}},
        {"seven against eight", {1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 7, 0}},
        {"row in the second word", {1, 1, 1, 1, 9}, {1, 1, 1, 1, 1}},
    };
    for (const Pair& pair : pairs) {
        for (const bool both : {false, true}) {
            ValueStore store;
            ASSERT_TRUE(store.insert(RtInternalIdentifier("F", pair.a, -2), "g", "a")) << pair.name;
            if (both) {
                ASSERT_TRUE(store.insert(RtInternalIdentifier("F", pair.b, -2), "g", "b")) << pair.name;
            }
            const StoredValue* a = store.find(RtInternalIdentifier("F", pair.a, -2));
            const StoredValue* b = store.find(RtInternalIdentifier("F", pair.b, -2));
            ASSERT_NE(a, nullptr) << pair.name;
            EXPECT_EQ(a->getInternal(), "a") << pair.name;
            if (both) {
                ASSERT_NE(b, nullptr) << pair.name;
                EXPECT_EQ(b->getInternal(), "b") << pair.name;
            } else {
                EXPECT_EQ(b, nullptr) << pair.name;
            }
            EXPECT_EQ(store.find(RtInternalIdentifier("F", pair.a, 1)), nullptr) << pair.name;
        }
    }
}

// The index holds every prefix [Usb, index 1, ...] of the identifiers
// added and no other, and knows for each the indexes that follow it,
// whatever order they come in: after one that shares all, some or none
// of its prefix, that differs only in the Usb number, that is longer or
// shorter.
TEST(InstanceIndex, HoldsThePrefixesOfWhatWasAddedAndWhatFollowsThem) {
    std::mt19937 random(11);
    std::uniform_int_distribution<int> length(0, 3);
    std::uniform_int_distribution<int> index(1, 3);
    std::uniform_int_distribution<int> usb(1, 2);
    for (int round = 0; round < 40; ++round) {
        InstanceIndex instances;
        std::map<std::vector<int>, std::set<int>> following;
        for (int n = 0; n < 30; ++n) {
            std::vector<int> indexes(static_cast<std::size_t>(length(random)));
            for (int& i : indexes) i = index(random);
            const int u = round % 2 == 0 ? -2 : usb(random);
            instances.addInstance(RtInternalIdentifier("F", indexes, u));
            std::vector<int> prefix{u};
            following[prefix];
            for (const int i : indexes) {
                following[prefix].insert(i);
                prefix.push_back(i);
                following[prefix];
            }
        }
        // Every prefix of up to four places over Usb -2, 1, 2 and indexes
        // 1 to 4, one place beyond what was added.
        std::vector<std::vector<int>> candidates{{-2}, {1}, {2}};
        for (std::size_t k = 0; k < candidates.size(); ++k) {
            if (candidates[k].size() == 4) continue;
            for (int i = 1; i <= 4; ++i) {
                candidates.push_back(candidates[k]);
                candidates.back().push_back(i);
            }
        }
        for (const std::vector<int>& prefix : candidates) {
            const auto expected = following.find(prefix);
            const bool held = expected != following.end();
            EXPECT_EQ(instances.contains(prefix, -1), held)
                << "round " << round << " prefix " << ::testing::PrintToString(prefix);
            std::size_t hash = InstanceIndex::kPrefixHashSeed;
            for (const int i : prefix) hash = InstanceIndex::extendPrefixHash(hash, i);
            const InstanceIndex::Following next = instances.followingHashed(prefix.data(), prefix.size(), hash);
            if (!held || expected->second.empty()) {
                EXPECT_EQ(next.count, 0u) << "round " << round << " prefix " << ::testing::PrintToString(prefix);
                continue;
            }
            EXPECT_EQ(next.count, expected->second.size()) << "round " << round;
            EXPECT_EQ(next.least, *expected->second.begin()) << "round " << round;
            EXPECT_EQ(next.greatest, *expected->second.rbegin()) << "round " << round;
        }
    }
}

// Given text and internal value come back as stored, whether equal,
// different or empty, also once the texts fill several blocks and one is
// longer than a block.
TEST(ValueStore, GivenAndInternalTextsComeBackAsStored) {
    struct Case {
        std::string given;
        std::string internal;
    };
    const std::string lang(20000, 'x');
    const Case cases[] = {{"1.234,50", "1234.50"}, {"Text", "Text"}, {"", "intern"}, {"gegeben", ""},
                          {"", ""},                {lang, lang},     {lang + "g", "i"}};
    // Each round stores every case once, the long ones every 100th round.
    const auto numbered = [](const std::string& t, int round) { return t.empty() ? t : t + std::to_string(round); };
    const auto inRound = [&](std::size_t c, int round) { return cases[c].given.size() < 100 || round % 100 == 0; };
    ValueStore store;
    std::size_t stored = 0;
    for (int round = 0; round < 300; ++round) {
        for (std::size_t c = 0; c < std::size(cases); ++c) {
            if (!inRound(c, round)) continue;
            ASSERT_TRUE(store.insert(RtInternalIdentifier("F", {round, static_cast<int>(c)}, -2),
                                     numbered(cases[c].given, round), numbered(cases[c].internal, round)));
            ++stored;
        }
    }
    for (int round = 0; round < 300; ++round) {
        for (std::size_t c = 0; c < std::size(cases); ++c) {
            const StoredValue* v = store.find(RtInternalIdentifier("F", {round, static_cast<int>(c)}, -2));
            if (!inRound(c, round)) {
                EXPECT_EQ(v, nullptr);
                continue;
            }
            ASSERT_NE(v, nullptr);
            EXPECT_EQ(v->getGiven(), numbered(cases[c].given, round)) << c;
            EXPECT_EQ(v->getInternal(), numbered(cases[c].internal, round)) << c;
        }
    }
    EXPECT_EQ(store.size(), stored);
}

TEST(SemanticIndexRegistry, NumberKeysAreNormalised) {
    FakeMeta meta;
    const FormatDefinitionZahl zahl(ZahlParameter{true, true, true, 15, 2, 2, -1, 1, -1, 15, false, "", ""});
    meta.formats["Nr"] = &zahl;
    const SemanticIndexRegistry registry(&meta);
    EXPECT_EQ(registry.normalizeValue("Nr", "007,50"), "7,5");
    EXPECT_EQ(registry.normalizeValue("Nr", "10,0"), "10");
    EXPECT_EQ(registry.normalizeValue("Nr", "100"), "100");
    EXPECT_EQ(registry.normalizeValue("Nr", "0"), "0");
    EXPECT_EQ(registry.normalizeValue("Nr", "-0,0"), "-,");
    EXPECT_EQ(registry.normalizeValue("Text", "007"), "007");
    EXPECT_EQ(registry.lookupIndex("/S", {}, "x"), -5);
}

class ExpansionTest : public ::testing::Test, protected ContextFixture {
protected:
    void SetUp() override {
        store("Betrag", {1, 1, 4}, "1");
        store("Betrag", {1, 2, 1}, "2");
        store("Betrag", {2, 1, 1}, "3");
        finish();
    }
};

TEST_F(ExpansionTest, ClampingCutsRangesToWhatTheRunRecorded) {
    const IterationState at({-2, 1, 1}, "");
    const FieldReference betrag = relativeRef("Betrag", {-1, {1, 99}, {1, 99}});
    ReferenceExpansion e(betrag, at);
    EXPECT_EQ(e.boxSize(), 99 * 99);
    EXPECT_TRUE(e.clampToCounts(context, controller.getLayerMask(), 0));
    EXPECT_EQ(e.getSpace().getUpper(), (std::vector<int>{-2, 1, 2, 4}));
    EXPECT_FALSE(e.clampToCounts(context, controller.getLayerMask(), 0));
    const RtInternalIdentifier first = e.firstIdentifier();
    EXPECT_EQ(first.getIndexes(), (std::vector<int>{1, 1, 1}));
    // isOutside ignores positions whose bound or value is not positive.
    EXPECT_FALSE(e.isOutside(RtInternalIdentifier("Betrag", {0, 2, 1}, -2)));
    EXPECT_FALSE(e.isOutside(RtInternalIdentifier("Betrag", {1, 0, 0}, -2)));
    EXPECT_TRUE(e.isOutside(RtInternalIdentifier("Betrag", {0, 7, 1}, -2)));
    EXPECT_TRUE(e.isOutside(RtInternalIdentifier("Betrag", {2, 1, 1}, -2)));
}

TEST_F(ExpansionTest, EmptySpaceRaisesNoSuchElement) {
    const FieldReference betrag = relativeRef("Betrag", {-1, {3, 2}, 1});
    const IterationState at({-2, 1}, "");
    ReferenceExpansion e(betrag, at);
    EXPECT_THROW((void)e.firstIdentifier(), std::runtime_error);
}

TEST_F(ExpansionTest, GroupExpansionWalksMembersPerGroupPosition) {
    const IterationState at({-2, 1}, "");
    GroupExpansion g(absoluteRef("/FB", {{1, 150}}),
                     {relativeRef("Betrag", {-1, 1, 1}), relativeRef("Art", {-1, 1, 1})}, at);
    g.prepare(context, controller.getLayerMask());
    std::vector<std::string> seen;
    for (RtInternalIdentifier id = g.nextIdentifier(); !id.getPath().empty(); id = g.nextIdentifier()) {
        seen.push_back(id.getPath() + std::to_string(id.getIndexes()[0]));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Betrag1", "Art1", "Betrag2", "Art2"}));
    std::map<FieldReference, ReferenceList> groups;
    groups[absoluteRef("/FB", {{1, 10}})] = {relativeRef("Art", {-1, 1, 1}), relativeRef("Betrag", {-1, 2, 1})};
    const IXORationalNumber count = controller.countGivenGroups(at, groups);
    EXPECT_TRUE(count.getValue() == RationalNumber(1));
    EXPECT_TRUE(count.mayBeGreater());
}

}  // namespace
}  // namespace morvelrules_48_0

namespace morvelrules_48_0 {
namespace {

// Rows of /FB/Zeile are addressed by the value of their index field Nr.
class SemanticIndexTest : public ::testing::Test, protected ContextFixture {
protected:
    SemanticIndexTest() {
        meta.addField("Nr", "/FB/Zeile/Nr");
        meta.indexFields["/FB/Zeile"] = {&nr};
        meta.maxIndices["/FB/Zeile"] = {150, 99};
    }
    void SetUp() override {
        store("Nr", {1, 1, 1}, "7");
        store("Betrag", {1, 1, 1}, "70");
        store("Nr", {1, 2, 1}, "12");
        store("Betrag", {1, 2, 1}, "120");
        store("Nr", {2, 1, 1}, "7");
        finish();
    }
    const testing_support::FakeIndexField nr{"Nr", "/FB/Zeile/Nr"};
};

TEST_F(SemanticIndexTest, KeyLiteralSelectsTheRepetition) {
    const FieldReference byKey =
        FieldReferenceBuilder().setPath("Betrag").setRelative(1).setFirstLayerIndex(-2).addLayerIndex(-1)
            .addLayerIndex(-4).addLayerIndex(1).setIndexTemplate(std::string("12")).build();
    const IterationState investor1({-2, 1}, "");
    const RtInternalIdentifier id = controller.resolveFieldReference(investor1, byKey);
    EXPECT_EQ(context.resolveSemanticIndex(id).getIndexes(), (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(controller.getString(investor1, byKey).getText(), "120");
    EXPECT_EQ(controller.getFieldState(id, false), 0);
    EXPECT_TRUE(controller.getPositionNumber(investor1, byKey).getValue() == RationalNumber(1));
    // A key nobody registered: the position is -5 and nothing is found.
    const FieldReference missing =
        FieldReferenceBuilder().setPath("Betrag").setRelative(1).setFirstLayerIndex(-2).addLayerIndex(-1)
            .addLayerIndex(-4).addLayerIndex(1).setIndexTemplate(std::string("99")).build();
    const RtInternalIdentifier none = context.resolveSemanticIndex(controller.resolveFieldReference(investor1, missing));
    EXPECT_EQ(none.getIndexes()[1], -5);
    EXPECT_EQ(controller.getString(investor1, missing).getText(), "");
}

TEST_F(SemanticIndexTest, KeyLayerWalksRegisteredKeysInByteOrder) {
    const IterationSpace space({-2, 1, -6}, {-2, 2, -6}, context.getInstanceIndex(), {"/FB/Zeile"}, &context);
    std::vector<std::string> seen;
    IterationState s;
    for (IterationSpaceIterator it = space.begin(); it.hasNext();) {
        it.next(s);
        seen.push_back(std::to_string(s.index(1)) + ":" + s.getKey());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"1:12", "1:7", "2:7"}));
    // Asked for no key fields, the source has no key below any investor,
    // however many there are.
    const IterationSpace noKeyFields({-2, 1, -6}, {-2, std::numeric_limits<int>::max(), -6}, context.getInstanceIndex(),
                                     {}, &context);
    EXPECT_FALSE(noKeyFields.begin().hasNext());
    // At a key position a reference with -6 reads the keyed repetition.
    const FieldReference atKey = relativeRef("Betrag", {-1, -6, 1});
    EXPECT_EQ(controller.getString(IterationState({-2, 1, -6}, "7"), atKey).getText(), "70");
}

}  // namespace
}  // namespace morvelrules_48_0
