/*
 * Feeds text blocks with $...$ placeholders to a BlockVariableAttendant and checks the text after
 * a data item has passed. onTextBlock queues a block that has a usable placeholder, and a later
 * onDataItem fills it from the item's index variables and from the data view behind the data-set
 * service. The result is read from the same context that was queued, because the attendant writes
 * block.text back in place. What can be replaced depends on the kind of data, which the view
 * reports through its A12DV switch.
 */
#include "FakePrintDaten.h"
#include "PrintTestSupport.h"

#include "tazuixo2/print/attendants/BlockVariableAttendant.h"

#include "tazu/print2/DataSetServiceTAZUDataImpl.h"

#include <gtest/gtest.h>

#include <map>

namespace tazu::print2 {
namespace {

using testing::CapturingLogger;

// The fixture keeps one attendant for a whole test, so a block left in the queue by one step is
// still there in the next. The service gets a plain pointer to view, which is why values added to
// view later in a test are found.
class BlockVariableFixture : public ::testing::Test {
protected:
    void SetUp() override {
        view.setA12DV(true);
        s.state.setService(DataSetServiceTAZUDataImpl::getDataSetServiceName(),
                           Ptr<BaseObject>(new DataSetServiceTAZUDataImpl(&view, {})));
        item = testing::makeItem(DataField::Description{});
    }

    // Without a kontext argument the variable stays unset, which the attendant treats as a case of
    // its own: it logs the gap and looks up the bare name.
    Ptr<FormatContext> block(const std::string& text, const char* kontext = nullptr) {
        Ptr<FormatContext> c(new FormatContext(s.block));
        c->setStringVariable("block.text", text);
        if (kontext != nullptr) {
            c->setStringVariable("kontext", kontext);
        }
        return c;
    }
    static std::string textOf(const Ptr<FormatContext>& c) {
        std::string t;
        c->getStringVariable("block.text", t);
        return t;
    }
    // Queues the text block, then lets one data item fill it.
    std::string fill(const std::string& text, const char* kontext = nullptr) {
        Ptr<FormatContext> c = block(text, kontext);
        attendant.onTextBlock(1, c);
        attendant.onDataItem(s.state, 1, *item);
        return textOf(c);
    }

    CapturingLogger logger;
    testing::StateWithStores s;
    testing::FakePrintDaten view{"x.pdf"};
    BlockVariableAttendant attendant;
    Ptr<DataItemDataField> item;
};

// These shapes do not count as placeholders: a name with a second dot, an empty name, an index
// marker without a path, and a name with a brace in it. A null context is accepted too and adds
// nothing to the queue.
TEST_F(BlockVariableFixture, TextWithoutPlaceholderIsNotQueued) {
    for (const char* text : {"Nur Text", "", "$a.b.Wert$", "$.Wert$", "$#$", "$x{y.Wert$"}) {
        Ptr<FormatContext> c = block(text);
        attendant.onTextBlock(1, c);
        EXPECT_EQ(0u, attendant.pendingCount()) << text;
    }
    attendant.onTextBlock(1, Ptr<FormatContext>());
    EXPECT_EQ(0u, attendant.pendingCount());
}

// The number of path segments selects the index variable. /FB/AT/EK/Eintragung has four segments,
// so feld.index.3 is read and 2 gives "2. Eintragung"; /FB reads feld.index.0 and /FB/AT reads
// feld.index.1, giving "3.4 und 3". The placeholder's path must be a prefix of feld.kennung,
// otherwise the text stays as it is and a message is logged. A missing index variable counts as 1.
TEST_F(BlockVariableFixture, IndexPlaceholders) {
    const struct {
        const char* kennung;
        std::map<std::string, int> indexes;
        const char* text;
        const char* expected;
    } cases[] = {
        {"/FB/AT/EK/Eintragung/Art", {{"feld.index.3", 2}}, "$#/FB/AT/EK/Eintragung$. Eintragung", "2. Eintragung"},
        {"/FB/AT/EK/Eintragung/Art", {}, "$#/FB/AT/EK/Eintragung$. Eintragung", "1. Eintragung"},
        {"/FB/Teilwert/BS", {{"feld.index.3", 2}}, "$#/FB/AT/EK/Eintragung$. Eintragung",
         "$#/FB/AT/EK/Eintragung$. Eintragung"},
        {"xyz", {}, "Nr. $#x$", "Nr. 1"},
        {"/FB/AT/Art", {{"feld.index.0", 3}, {"feld.index.1", 4}}, "$#/FB$.$#/FB/AT$ und $#/FB$", "3.4 und 3"},
    };
    for (const auto& c : cases) {
        s.item->setStringVariable("feld.kennung", c.kennung);
        for (int level = 0; level < 5; ++level) {
            // Resets the levels to 1 so that an index set by an earlier row cannot leak into this
            // one.
            s.item->setIntVariable("feld.index." + std::to_string(level), 1);
        }
        for (const auto& [name, value] : c.indexes) {
            s.item->setIntVariable(name, value);
        }
        if (c.indexes.empty()) {
            // Reassigning s.item matters as well: the following rows must write to the store that
            // is now on top.
            s.item = s.state.pushLocal(true); // no index variables at all
            s.item->setStringVariable("feld.kennung", c.kennung);
        }
        EXPECT_EQ(c.expected, fill(c.text)) << c.text << " / " << c.kennung;
    }
    EXPECT_TRUE(logger.contains(4, "Indexkontext im Feld passt nicht zum Blockkontext (/FB/AT/EK/Eintragung)"));
}

TEST_F(BlockVariableFixture, ValuePlaceholdersOfA12DVData) {
    // The indexes come from the item's variables, one per segment of the kontext, with 1 for the
    // name itself. With feld.index.0 = 1 and feld.index.1 = 2, /InvSt1/Allgemeines/Name is read at
    // {1, 2, 1}.
    view.add("/InvSt1/Allgemeines/Name", {1, 2, 1}, "Anna");
    view.add("/Name", {1}, "Ohne Kontext");
    view.add("/X/Beteiligter", {1, 1}, "Fonds A");
    // Beteiligter triggers a second lookup with the value just found: "Fonds A" leads to "Nr. 7",
    // which is appended in brackets at the end of the text and not at the placeholder.
    view.add("/_Beteiligter_/Fonds A", {1, 1}, "Nr. 7");
    // A value that itself looks like a placeholder must come out literally and not be replaced
    // again.
    view.add("/X/Muster", {1, 1}, "$Name.Wert$");
    view.add("/X/A", {1, 1}, "a");
    view.add("/X/B", {1, 1}, "b");
    s.item->setIntVariable("feld.index.0", 1);
    s.item->setIntVariable("feld.index.1", 2);
    s.item->setStringVariable("feld.kennung", "/FB/AT/x");
    const struct {
        const char* text;
        const char* kontext;
        const char* expected;
    } cases[] = {
        {"Hallo $Name.Wert$!", "/InvSt1/Allgemeines", "Hallo Anna!"},
        {"Hallo $Name.Wert$!", nullptr, "Hallo Ohne Kontext!"},
        {"Für $Beteiligter.Wert$: Ende", "/X", "Für Fonds A: Ende (Nr. 7)"},
        {"[$Muster.Wert$]", "/X", "[$Name.Wert$]"},
        {"1 $A.Wert$ 2 $B.Wert$ 3", "/X", "1 a 2 b 3"},
        {"$Fehlt.Wert$ $A.Wert$ $#/FB$", "/X", "$Fehlt.Wert$ $A.Wert$ 1"},
    };
    // In the last row the missing value ends the replacement of values, so $A.Wert$ stays although
    // /X/A exists, while the index placeholder is still filled with 1.
    for (const auto& c : cases) {
        EXPECT_EQ(c.expected, fill(c.text, c.kontext)) << c.text;
    }
    EXPECT_TRUE(logger.contains(4, "Kein Kontext für Variablenersetzung im Blocktext vorhanden! (Name)"));
    EXPECT_TRUE(logger.contains(4, "Kein Wert für Variablenersetzung im Blocktext vorhanden! (/X/Fehlt)"));
}

// For other data the name is first translated by the view, and the form number 2 selects the entry
// at {2, 1}. An unknown name is replaced by empty text here, whereas A12DV data keeps the
// placeholder.
TEST_F(BlockVariableFixture, ValuePlaceholdersOfOtherData) {
    view.setA12DV(false);
    view.setName("Name", "/V/Name");
    view.add("/V/Name", {2, 1}, "Wert im Vordruck 2");
    s.block->setStringVariable("vordrucknr", "2");
    s.block->setStringVariable("untersachbereich.aktuellerUSB", "-2");
    EXPECT_EQ("<Wert im Vordruck 2>", fill("<$Name.Wert$>"));
    EXPECT_EQ("<>", fill("<$Unbekannt.Wert$>"));
    EXPECT_TRUE(logger.contains(4, "Kein Wert für Variablenersetzung im Blocktext vorhanden! ()"));
    EXPECT_EQ("$#/V$", fill("$#/V$"));
    EXPECT_TRUE(logger.contains(4, "Keine Ersetzung von Indexvariablen bei dieser Datenart!"));

    // No form number: the placeholder stays and nothing is thrown.
    testing::StateWithStores bare;
    // The service is present in this state, so the absent vordrucknr is what stops the
    // replacement.
    bare.state.setService(DataSetServiceTAZUDataImpl::getDataSetServiceName(),
                          Ptr<BaseObject>(new DataSetServiceTAZUDataImpl(&view, {})));
    Ptr<FormatContext> c(new FormatContext(bare.block));
    c->setStringVariable("block.text", "<$Name.Wert$>");
    attendant.onTextBlock(1, c);
    EXPECT_NO_THROW(attendant.onDataItem(bare.state, 1, *item));
    EXPECT_EQ("<$Name.Wert$>", textOf(c));
}

TEST_F(BlockVariableFixture, QueuedBlocksAreFilledAtTheNextItemNewestFirst) {
    view.add("/X/A", {1, 1}, "a");
    Ptr<FormatContext> first = block("1:$A.Wert$", "/X");
    Ptr<FormatContext> second = block("2:$A.Wert$", "/X");
    attendant.onTextBlock(1, first);
    attendant.onTextBlock(2, second);
    EXPECT_EQ(2u, attendant.pendingCount());

    // Without the data-set service the newest block is dropped, the other waits.
    FormatState noService;
    // This state has a local store but no service. One call removes just the newest block,
    // unfilled, and leaves the older one queued.
    noService.pushLocal();
    attendant.onDataItem(noService, 1, *item);
    EXPECT_EQ(1u, attendant.pendingCount());
    EXPECT_EQ("2:$A.Wert$", textOf(second));
    EXPECT_TRUE(logger.contains(4, "Es kann kein Steuerfallobjekt im BasicIteratorAttendant ermittelt werden."));

    // Without a local store nothing leaves the list.
    FormatState noLocal;
    attendant.onDataItem(noLocal, 1, *item);
    EXPECT_EQ(1u, attendant.pendingCount());

    attendant.onDataItem(s.state, 1, *item);
    EXPECT_EQ(0u, attendant.pendingCount());
    EXPECT_EQ("1:a", textOf(first));
}

} // namespace
} // namespace tazu::print2
