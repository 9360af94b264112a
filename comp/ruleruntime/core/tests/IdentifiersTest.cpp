/*
 * Exercises the values that name a field and its position: internal and external identifiers,
 * field references, and the text helpers for paths and UTF-8. A reference is built step by step or
 * parsed from text, then resolved against an iteration state, which yields an internal identifier.
 * A key layer or a key template ends up in that identifier's SemanticIndexSpec, and keys may nest,
 * so copying, comparing and hashing are checked on deep chains too. The tests share no fixture or
 * mutable state, so they may run in any order.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "ruleruntime/core/FieldReference.h"
#include "ruleruntime/core/FieldReferenceBuilder.h"
#include "ruleruntime/core/IdentifierConstruction.h"
#include "ruleruntime/core/IterationState.h"
#include "ruleruntime/core/RtExternalIdentifier.h"
#include "ruleruntime/core/RtInternalIdentifier.h"
#include "ruleruntime/core/RuntimeText.h"
#include "ruleruntime/core/SemanticIndexTemplate.h"

namespace morvelrules_48_0 {
namespace {

// In the first pair the bytes, the index and the Usb number all favour longPath; only the length,
// 5 bytes against 6, puts shortPath first.
TEST(RtInternalIdentifier, OrderDecidesByLengthCountUsbIndexesThenBytes) {
    const RtInternalIdentifier shortPath("/ZZZZ", {9}, 9);
    const RtInternalIdentifier longPath("/AAAAA", {1}, 1);
    EXPECT_TRUE(shortPath < longPath);
    EXPECT_FALSE(longPath < shortPath);
    // Two indexes with Usb 2 sort before three with Usb 1, so the count of indexes is compared
    // before the Usb number.
    const RtInternalIdentifier twoIndexes("/X", {1, 1}, 2);
    const RtInternalIdentifier threeIndexes("/X", {1, 1, 1}, 1);
    EXPECT_TRUE(twoIndexes < threeIndexes);
    EXPECT_TRUE(RtInternalIdentifier("/X", {1, 2}, 1) < RtInternalIdentifier("/X", {2, 1}, 1));
    EXPECT_TRUE(RtInternalIdentifier("/A", {1}, 1) < RtInternalIdentifier("/B", {1}, 1));
    // With path, indexes and Usb equal, the semantic index breaks the tie: no key sorts before key
    // "k".
    EXPECT_TRUE(RtInternalIdentifier("/A", {-4}, 1, "", SemanticIndexSpec()) <
                RtInternalIdentifier("/A", {-4}, 1, "", SemanticIndexSpec(std::string("k"))));
}

TEST(RtInternalIdentifier, DisplayVariantTakesNoPartInEqualityOrderOrHash) {
    const RtInternalIdentifier a("/X", {1}, -2, "kurz", SemanticIndexSpec());
    const RtInternalIdentifier b("/X", {1}, -2);
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a < b || b < a);
    EXPECT_EQ(a.hash(), b.hash());
    // The lookup succeeds only if hash and equality both ignore the variant; if just one did, b
    // could miss the entry made from a.
    std::unordered_set<RtInternalIdentifier, RtInternalIdentifierHash> set{a};
    EXPECT_EQ(set.count(b), 1U);
    // A SemanticIndexSpec holding an identifier copies it deeply.
    const SemanticIndexSpec spec(a);
    const SemanticIndexSpec copy(spec);
    ASSERT_NE(copy.getIdentifier(), nullptr);
    // The addresses differ while the specs are equal, so equality goes by the held identifier's
    // content and not by its pointer.
    EXPECT_NE(copy.getIdentifier(), spec.getIdentifier());
    EXPECT_TRUE(copy == spec);
}

// A 0 in an index or in the Usb number is a gap to be filled from the other identifier; values
// already set must agree. Here {1, 0} with Usb 0 takes 3 and 7 from {1, 3} with Usb 7. The
// refusals are a differing index, a differing number of indexes and a differing Usb number.
TEST(RtInternalIdentifier, CompleteFrom) {
    const RtInternalIdentifier partial("/X", {1, 0}, 0);
    const auto done = partial.completeFrom(RtInternalIdentifier("/X", {1, 3}, 7));
    ASSERT_TRUE(done.has_value());
    EXPECT_EQ(done->getIndexes(), (std::vector<int>{1, 3}));
    EXPECT_EQ(done->getUsb(), 7);
    EXPECT_FALSE(partial.completeFrom(RtInternalIdentifier("/X", {2, 3}, 7)).has_value());
    EXPECT_FALSE(partial.completeFrom(RtInternalIdentifier("/X", {1}, 7)).has_value());
    EXPECT_FALSE(RtInternalIdentifier("/X", {1}, 3).completeFrom(RtInternalIdentifier("/X", {1}, 4)).has_value());
}

TEST(RtInternalIdentifier, ParentsAndMatching) {
    // The path comes from the second argument, not from the identifier's own "F". One segment and
    // one index are dropped: /X/Y/Z becomes /X/Y and {2, 5} becomes {2}.
    const auto parent = makeParentIdentifier(RtInternalIdentifier("F", {2, 5}, -2), "/X/Y/Z");
    ASSERT_TRUE(parent.has_value());
    EXPECT_EQ(parent->getPath(), "/X/Y");
    EXPECT_EQ(parent->getIndexes(), std::vector<int>{2});
    // A single index is kept, so {4} stays {4} although the path gets shorter.
    EXPECT_EQ(makeParentIdentifier(RtInternalIdentifier("F", {4}, -2), "/X/Y/Z")->getIndexes(), std::vector<int>{4});
    // A path of one segment has no parent and gives an empty optional, whereas parentPath hands a
    // text without a slash back unchanged.
    EXPECT_FALSE(makeParentIdentifier(RtInternalIdentifier("/X", {1}, -2), "/X").has_value());
    EXPECT_EQ(parentPath("abc"), "abc");
    // Zeros in the first argument match whatever stands there, but the number of indexes must
    // still be the same.
    EXPECT_TRUE(matches(RtInternalIdentifier("/X", {1, 0}, 0), RtInternalIdentifier("/X", {1, 7}, 5)));
    EXPECT_FALSE(matches(RtInternalIdentifier("/X", {2, 0}, 0), RtInternalIdentifier("/X", {1, 7}, 5)));
    EXPECT_FALSE(matches(RtInternalIdentifier("/X", {1}, 0), RtInternalIdentifier("/X", {1, 7}, 5)));
}

TEST(RtExternalIdentifier, OrderByPathThenUsbThenIndexes) {
    // The Usb numbers 9 and 1 point the other way, so the path is decisive.
    EXPECT_TRUE(RtExternalIdentifier("/X", {1}, 9) < RtExternalIdentifier("/Y", {1}, 1));
    EXPECT_TRUE(RtExternalIdentifier("/X", {1}, 1) < RtExternalIdentifier("/X", {1}, 2));
    EXPECT_TRUE(RtExternalIdentifier("/X", {1}, 1) < RtExternalIdentifier("/X", {1, 1}, 1));
    const RtExternalIdentifier a("/X", 3, 4, -2);
    // clone() hands over an owning pointer, which the unique_ptr releases.
    std::unique_ptr<IIdentifier> clone(a.clone());
    EXPECT_TRUE(RtExternalIdentifier(*clone) == a);
}

// The state's first entry becomes the Usb number and the rest the indexes. The key layer's -6
// turns into -4 and the state's key moves into the spec: {3, 1, -6} with "K" gives Usb 3, indexes
// {1, -4} and key "K".
TEST(IdentifierConstruction, KeyLayerBecomesSemanticIndex) {
    const RtInternalIdentifier id = identifierAt("F", IterationState({3, 1, -6}, "K"));
    EXPECT_EQ(id.getUsb(), 3);
    EXPECT_EQ(id.getIndexes(), (std::vector<int>{1, -4}));
    EXPECT_TRUE(id.getSpec().isKey());
    EXPECT_EQ(id.getSpec().getKey(), "K");
}

TEST(FieldReference, BuildResolveAndParse) {
    const FieldReference rep = FieldReferenceBuilder().setPath("F").setRelative(1).setFirstLayerIndex(-2)
                                   .addLayerIndex(-1).addLayerRange(1, 99).build();
    EXPECT_TRUE(rep.isRepeatable());
    EXPECT_TRUE(rep.isRelative());
    // The range 1 to 99 names many positions, so it cannot resolve to one identifier and raises.
    EXPECT_THROW((void)rep.resolve(IterationState({-2, 1, 1}, "")), std::runtime_error);

    const FieldReference cur = FieldReferenceBuilder().setPath("F").setRelative(1).setFirstLayerIndex(-2)
                                   .addLayerIndex(-1).addLayerIndex(-1).build();
    // A layer of -1 takes the state's value at the same layer, so {-2, 3, 4} gives Usb -2 and
    // indexes {3, 4}.
    const RtInternalIdentifier id = cur.resolve(IterationState({-2, 3, 4}, ""));
    EXPECT_EQ(id.getUsb(), -2);
    EXPECT_EQ(id.getIndexes(), (std::vector<int>{3, 4}));

    const FieldReference keyed = FieldReferenceBuilder().setPath("F").setFirstLayerIndex(-2).addLayerIndex(-1)
                                     .addLayerIndex(-6).build();
    const RtInternalIdentifier k = keyed.resolve(IterationState({-2, 2, -6}, "A"));
    EXPECT_EQ(k.getIndexes(), (std::vector<int>{2, -4}));
    EXPECT_TRUE(k.getSpec().isKey());
    EXPECT_EQ(k.getSpec().getKey(), "A");

    // '@' separates the layers. The first is kept apart from getLayers(), "e" reads as -1, and a
    // single value becomes a range with equal ends. A layer such as "x" is refused.
    const FieldReference parsed = FieldReference::parse("/FB/AT/EK@-2@e@e@1-180");
    EXPECT_EQ(parsed.getPath(), "/FB/AT/EK");
    EXPECT_EQ(parsed.getFirstLayer(), (LayerSpec{-2, -2}));
    ASSERT_EQ(parsed.getLayers().size(), 3U);
    EXPECT_EQ(parsed.getLayer(0), (LayerSpec{-1, -1}));
    EXPECT_EQ(parsed.getLayer(2), (LayerSpec{1, 180}));
    EXPECT_EQ(parsed.getKind(), 2);
    EXPECT_THROW((void)FieldReference::parse("F@-2@x"), std::runtime_error);

    // The quotes mark a literal key and are not part of it.
    const SemanticIndexTemplate literal = SemanticIndexTemplate::fromText("\"12\"");
    EXPECT_EQ(literal.getKind(), 2);
    EXPECT_EQ(literal.getSpec().getKey(), "12");
    EXPECT_EQ(SemanticIndexTemplate::fromText("").getKind(), 2);
    EXPECT_TRUE(FieldReference() == FieldReference());
    // Copies are deep: the template is owned by each copy.
    const FieldReference withTemplate = FieldReferenceBuilder().setPath("F").setIndexTemplate(std::string("k")).build();
    const FieldReference copy(withTemplate);
    ASSERT_NE(copy.getIndexTemplate(), nullptr);
    EXPECT_NE(copy.getIndexTemplate(), withTemplate.getIndexTemplate());
    EXPECT_TRUE(copy == withTemplate);
}

// How many keys a reference nests: each key that is another reference
// counts and leads on to that reference's key; a literal key counts and ends
// the chain.
std::size_t keyDepth(const FieldReference& reference) {
    std::size_t depth = 0;
    const FieldReference* r = &reference;
    while (const SemanticIndexTemplate* t = r->getIndexTemplate()) {
        ++depth;
        // Only kind 1 holds a further reference to follow, so the loop must stop before
        // getKeyReference() for other kinds.
        if (t->getKind() != 1) break;
        r = &t->getKeyReference();
    }
    return depth;
}

TEST(FieldReference, AKeyChainReadsUpTo64KeysDeepAndIsRefusedBeyondAtOnce) {
    // Each '#' opens a key; a key that starts with a quote is a literal and
    // ends the chain, '#' inside it included. Depth 0: refused.
    const std::string literalOfHashes = "\"" + std::string(1000000, '#') + "\"";
    // 64 and 65 pin the limit on both sides. Text before the first '#' is a path and adds no
    // depth, so "a#" with 63 more is still accepted. The last text has only two keys and is
    // refused for its layer "x".
    const struct {
        std::string text;
        std::size_t depth;
    } cases[] = {
        {"#", 1},
        {"##", 2},
        {std::string(64, '#'), 64},
        {std::string(65, '#'), 0},
        {std::string(1000, '#'), 0},
        {std::string(100000, '#'), 0},
        {std::string(1000000, '#'), 0},
        {"a#", 1},
        {"a#" + std::string(63, '#'), 64},
        {"a#" + std::string(64, '#'), 0},
        {"a#" + std::string(1000, '#'), 0},
        {"a#" + std::string(1000000, '#'), 0},
        {"a#b#c#\"k#l\"", 3},
        {std::string(64, '#') + literalOfHashes, 64},
        {std::string(65, '#') + literalOfHashes, 0},
        {"a#b@x#\"k\"", 0},
    };
    for (const auto& c : cases) {
        // Texts reach a million bytes, so the trace shows 80 of them and tells the cases apart by
        // size.
        SCOPED_TRACE(c.text.substr(0, 80) + " (" + std::to_string(c.text.size()) + " bytes)");
        if (c.depth == 0) {
            EXPECT_THROW((void)FieldReference::parse(c.text), std::runtime_error);
            continue;
        }
        const FieldReference reference = FieldReference::parse(c.text);
        EXPECT_EQ(keyDepth(reference), c.depth);
    }
    // Each key carries its own path, layers and, after "->", display variant. The '#' inside the
    // quotes stays part of the key "k#l".
    const FieldReference chain = FieldReference::parse("a#b@-2@e->kurz#\"k#l\"");
    EXPECT_EQ(chain.getPath(), "a");
    const FieldReference& key = chain.getIndexTemplate()->getKeyReference();
    EXPECT_EQ(key.getPath(), "b");
    EXPECT_EQ(key.getLayers(), (std::vector<LayerSpec>{{-1, -1}}));
    EXPECT_EQ(key.getDisplayVariant(), "kurz");
    EXPECT_EQ(key.getIndexTemplate()->getSpec().getKey(), "k#l");
}

TEST(FieldReference, AChainAtTheDeepestCopiesComparesAndResolvesInOneGo) {
    // Two chains 64 keys deep that differ only in the innermost key, once
    // as references and once as the identifiers they name.
    const FieldReference x = FieldReference::parse(std::string(64, '#') + "\"x\"");
    const FieldReference y = FieldReference::parse(std::string(64, '#') + "\"y\"");
    FieldReference copy(x);
    // Everything but the innermost key is equal, so these comparisons must descend through the
    // whole chain to find x and y different.
    EXPECT_TRUE(copy == x);
    EXPECT_TRUE(x < y);
    EXPECT_FALSE(y < x);
    EXPECT_TRUE(y != x);
    EXPECT_EQ((std::set<FieldReference>{y, x, copy}).size(), 2U);
    // The move comes after the last use of copy, whose content is not relied on afterwards.
    const FieldReference moved(std::move(copy));
    EXPECT_TRUE(moved == x);
    EXPECT_EQ(keyDepth(moved), 64U);

    const IterationState state({-2, 1}, "");
    const RtInternalIdentifier ix = x.resolve(state);
    const RtInternalIdentifier iy = y.resolve(state);
    EXPECT_TRUE(ix == moved.resolve(state));
    // Equal identifiers must hash alike, also when their keys are nested, or hashed containers
    // would lose them.
    EXPECT_EQ(ix.hash(), moved.resolve(state).hash());
    EXPECT_TRUE(ix < iy);
    EXPECT_FALSE(iy < ix);
    EXPECT_FALSE(ix < moved.resolve(state));
    EXPECT_EQ((std::set<RtInternalIdentifier>{iy, ix, moved.resolve(state)}).size(), 2U);
}

TEST(RuntimeText, PathAndUtf8Functions) {
    EXPECT_EQ(intToString(-2), "-2");
    EXPECT_EQ(intToString(1234567), "1234567");
    // The second argument counts segments from 0, so a path of depth 3 is returned whole at 2.
    EXPECT_EQ(pathPrefix("/FB/AT/EK", 0), "/FB");
    EXPECT_EQ(pathPrefix("/FB/AT/EK", 1), "/FB/AT");
    EXPECT_EQ(pathPrefix("/FB/AT/EK", 2), "/FB/AT/EK");
    EXPECT_EQ(pathDepth("/FB/AT/EK"), 3);
    EXPECT_EQ(firstPathSegment("/FB/AT"), "FB");
    // The literal is split because a hex escape takes in every hex digit after it, and the "e"
    // would join \x9F. The text has 7 bytes but 5 characters.
    const std::string gruesse = "Gr\xC3\xBC\xC3\x9F" "e";
    EXPECT_EQ(utf8Length(gruesse), 5U);
    // Start and count are in characters: skipping 2 and taking 2 yields four bytes.
    EXPECT_EQ(utf8Substring(gruesse, 2, 2), "\xC3\xBC\xC3\x9F");
    EXPECT_EQ(utf8Length(std::string("a\x80z")), 3U);
    std::size_t pos = 0;
    // A four-byte sequence yields 0xFFFF and leaves pos where it was, so a loop relying on pos
    // alone would not advance.
    EXPECT_EQ(decodeUtf8Char(pos, std::string("\xF0\x9F\x98\x80")), 0xFFFF);
    EXPECT_EQ(pos, 0U);
    // A stray byte with a huge count does not run away.
    EXPECT_LE(utf8Substring(std::string("\x80"), 0, static_cast<std::size_t>(-1)).size(), 6U);
}

}  // namespace
}  // namespace morvelrules_48_0
