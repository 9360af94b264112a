/*
 * Checks how print variables are stored and looked up, how separated text is split, and how
 * objects are created by class name. Lookups go from the inner store outwards: an item store falls
 * back on its block, a FormatContext on the store it was built with, while writes stay in the
 * store they were made on. Getters report a miss by returning false, so the tests check both the
 * result and the output argument.
 */
#include "tazu/print2/DataSetServiceTAZUDataImpl.h"
#include "tazu/print2/FormatContext.h"
#include "tazu/print2/FormatState.h"
#include "tazu/print2/FormatStateVariables.h"
#include "tazu/print2/ObjectFactory.h"
#include "tazu/print2/PrintNames.h"

#include <gtest/gtest.h>

namespace tazu::print2 {
namespace {

TEST(FormatStateVariablesTest, ItemScopeReadsThroughAndWritesLocally) {
    FormatState state;
    Ptr<FormatStateVariables> block = state.pushLocal(false);
    block->setIntVariable("setzeAbstandVorErstemFeld", 1);
    // Passing true makes an item store: it reads the block's values, and getBlockVariables passes
    // over it to the block below.
    Ptr<FormatStateVariables> item = state.pushLocal(true);
    item->setStringVariable("feld.kennung", "/A/B");

    int flag = 0;
    EXPECT_TRUE(item->getIntVariable("setzeAbstandVorErstemFeld", flag));
    EXPECT_EQ(1, flag);
    Ptr<FormatStateVariables> outer;
    ASSERT_TRUE(state.getBlockVariables(FormatState::SCOPE_LOCAL, outer));
    EXPECT_EQ(block.get(), outer.get());
    outer->setIntVariable("setzeAbstandVorErstemFeld", 0);

    // Here flag still holds 1, so the 0 read below can only come from the write through outer. The
    // item pointer keeps its store alive for the id comparison.
    state.popLocal();
    EXPECT_FALSE(block->hasVariable("feld.kennung"));
    EXPECT_TRUE(block->getIntVariable("setzeAbstandVorErstemFeld", flag));
    EXPECT_EQ(0, flag);
    EXPECT_NE(block->getContextId(), item->getContextId());
}

TEST(FormatStateVariablesTest, TypedValuesAnswerBothForms) {
    FormatStateVariables v(1);
    v.setIntVariable("i", -4);
    v.setUnsignedVariable("u", 7u);
    v.setStringVariable("s", "12");
    v.setStringVariable("t", "12a");
    std::string text = "unchanged";
    int number = 99;
    EXPECT_TRUE(v.getStringVariable("i", text));
    EXPECT_EQ("-4", text);
    EXPECT_TRUE(v.getIntVariable("u", number));
    EXPECT_EQ(7, number);
    EXPECT_TRUE(v.getIntVariable("s", number));
    EXPECT_EQ(12, number);
    // Reset from 12, so that a failed read of "12a" that still stored its leading digits would
    // show. A failed read must leave the output as it was; text likewise keeps "-4".
    number = 99;
    EXPECT_FALSE(v.getIntVariable("t", number));
    EXPECT_FALSE(v.getStringVariable("fehlt", text));
    EXPECT_EQ(99, number);
    EXPECT_EQ("-4", text);
}

TEST(FormatStateTest, MissingStoresAndServicesAnswerFalse) {
    FormatState state;
    Ptr<FormatStateVariables> out;
    EXPECT_FALSE(state.getVariables(FormatState::SCOPE_GLOBAL, out));
    EXPECT_FALSE(state.getVariables(FormatState::SCOPE_LOCAL, out));
    EXPECT_FALSE(state.getBlockVariables(FormatState::SCOPE_LOCAL, out));
    EXPECT_FALSE(state.getVariables(7, out));
    Ptr<DataSetServiceTAZUDataImpl> service;
    EXPECT_FALSE(state.getDataSetService(service));
}

TEST(FormatContextTest, OwnVariablesHideTheEnclosingStore) {
    Ptr<FormatStateVariables> local(new FormatStateVariables(3));
    local->setStringVariable("vordrucknr", "2");
    local->setStringVariable("block.text", "aussen");
    FormatContext context(local);
    context.setStringVariable("block.text", "innen");
    std::string value;
    ASSERT_TRUE(context.getStringVariable("block.text", value));
    EXPECT_EQ("innen", value);
    ASSERT_TRUE(context.getStringVariable("vordrucknr", value));
    EXPECT_EQ("2", value);
    EXPECT_FALSE(context.getStringVariable("kontext", value));
}

TEST(PrintUtilTest, SplitDropsEmptyPiecesAndTrims) {
    const struct {
        const char* text;
        const char* separators;
        std::vector<std::string> expected;
    } cases[] = {
        {"a,b", ",", {"a", "b"}},
        {" a , ,b,", ",", {"a", "b"}},
        {"", ",", {}},
        {"a;b,c", ",;", {"a", "b", "c"}},
        {"export.x", ",", {"export.x"}},
    };
    // In " a , ,b," the blank piece and the one after the last comma both vanish, leaving a and b.
    // The separators are a set of single characters, so ",;" splits "a;b,c" into three.
    for (const auto& c : cases) {
        std::vector<std::string> out;
        PrintUtil_splitStringX(c.text, c.separators, out);
        EXPECT_EQ(c.expected, out) << c.text;
    }
}

struct Counted : BaseObject {
    static int& alive() { static int n = 0; return n; }
    Counted() { ++alive(); }
    ~Counted() override { --alive(); }
};

TEST(ObjectFactoryTest, CreatesRegisteredClassesAndOwnsAllocators) {
    ObjectFactory factory;
    ObjectFactory::registerClass<Counted>(factory, "Counted");
    EXPECT_TRUE(factory.isRegistered("Counted"));
    EXPECT_EQ(nullptr, factory.createInstance("Fehlt"));
    {
        // The inner scope releases the only owner, so the destructor has run before the count is
        // compared with 0.
        auto one = factory.createInstance("Counted");
        ASSERT_NE(nullptr, one);
        EXPECT_NE(nullptr, dynamic_cast<Counted*>(one.get()));
        EXPECT_EQ(1, Counted::alive());
    }
    EXPECT_EQ(0, Counted::alive());
    // A null allocator is not entered, so the name stays unknown.
    factory.registerAllocator("Null", nullptr);
    EXPECT_FALSE(factory.isRegistered("Null"));
}

} // namespace
} // namespace tazu::print2
