/*
 * Holds the position lists that PathValues returns for a filter against expected ones, first
 * written by hand and then worked out by a plain scan, and ends with a print of nested repetitions
 * through the whole engine. A filter is a list of pairs of layer and index, and a position is the
 * place of a value in the data's order. The container is filled and sealed in one helper before a
 * test puts a question to it. The engine test reads the finished PDF back as text and looks for
 * its lines in order.
 */
#include "../PathValues.h"

#include "FakePrintDaten.h"
#include "PdfText.h"

#include "tazu/print2/ObjectFactory.h"
#include "tazu/print2/PdfPrintEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace tazu::print2::engine {
namespace {

using Indexes = std::vector<std::vector<int>>;

// Whether a value stands in the filter's repetitions, each restriction
// tested on its own.
bool standsIn(const std::vector<int>& indexes, const IndexFilter& filter) {
    // An empty filter accepts every value, because all_of over no restrictions is true. The size
    // is tested before the element is read, so a list that ends before the layer fails: {1, 2}
    // does not match {{3, 0}}.
    return std::all_of(filter.begin(), filter.end(), [&](const std::pair<std::size_t, int>& f) {
        return indexes.size() > f.first && indexes[f.first] == f.second;
    });
}

// The values in the data's order, numbered from 0.
PathValues valuesOf(const Indexes& indexes) {
    PathValues values;
    // The position given to add is the place in the list, so select can be compared with plain
    // counts from 0.
    for (std::size_t i = 0; i < indexes.size(); ++i) {
        values.add(i, indexes[i]);
    }
    // Sealing comes after the last add and before the first question; the tests ask only sealed
    // values.
    values.seal();
    return values;
}

// Starts from an empty vector because select appends to what it is given.
std::vector<std::size_t> selected(const PathValues& values, const IndexFilter& filter) {
    std::vector<std::size_t> out;
    values.select(filter, out);
    return out;
}

// A path's values as a payload gives them: in the order of their indexes,
// some without the deeper layers.
const Indexes& orderly() {
    // Built at the first call and kept until the program ends, so that a SelectCase can hold its
    // address. Position 5, {1, 2}, is the list without the deeper layers.
    static const Indexes indexes = {{0, 1, 1, 0}, {0, 1, 1, 1}, {0, 1, 2, 0}, {0, 2, 1, 0},
                                    {1, 1, 1, 0}, {1, 2},       {1, 2, 1, 0}};
    return indexes;
}

// Values in no order of their indexes, two of them at the same indexes.
const Indexes& unordered() {
    // Positions 2 and 4 share {0, 1} and must both be found. The empty list at position 5 can
    // match only the empty filter.
    static const Indexes indexes = {{1, 1}, {0, 2}, {0, 1}, {1, 0}, {0, 1}, {}};
    return indexes;
}

// A path without values.
const Indexes noIndexes;

struct SelectCase {
    const char* name;
    // Not owned; it points to one of the static lists above, which outlive the cases.
    const Indexes* indexes;
    IndexFilter filter;
    // In rising order. An empty list also means that any() must answer false.
    std::vector<std::size_t> positions;
};

// GoogleTest finds this overload by the type's namespace and names the case in its messages.
void PrintTo(const SelectCase& c, std::ostream* os) {
    *os << c.name;
}

class PathValuesSelectTest : public ::testing::TestWithParam<SelectCase> {};

TEST_P(PathValuesSelectTest, FindsTheValuesOfTheRepetitionsInTheDataOrder) {
    const SelectCase& c = GetParam();
    const PathValues values = valuesOf(*c.indexes);
    EXPECT_EQ(selected(values, c.filter), c.positions);
    EXPECT_EQ(values.any(c.filter), !c.positions.empty());
}

// LayerSkipped shows the reckoning: {0, 0} leaves positions 0 to 3, and {2, 1} then drops position
// 2, whose third index is 2, so 0, 1 and 3 remain. InnerFirst gives its layers in falling order
// and must find the same as in rising order: 4 and 6, since position 5 has no third layer.
INSTANTIATE_TEST_SUITE_P(
    Filters, PathValuesSelectTest,
    ::testing::Values(SelectCase{"NoFilterTakesAll", &orderly(), {}, {0, 1, 2, 3, 4, 5, 6}},
                      SelectCase{"OuterLayer", &orderly(), {{0, 0}}, {0, 1, 2, 3}},
                      SelectCase{"TwoLayers", &orderly(), {{0, 1}, {1, 2}}, {5, 6}},
                      SelectCase{"InnerLayerAlone", &orderly(), {{1, 1}}, {0, 1, 2, 4}},
                      SelectCase{"DeepLayerLeavesShortIndexesOut", &orderly(), {{3, 0}}, {0, 2, 3, 4, 6}},
                      SelectCase{"LayerSkipped", &orderly(), {{0, 0}, {2, 1}}, {0, 1, 3}},
                      SelectCase{"InnerFirst", &orderly(), {{2, 1}, {0, 1}}, {4, 6}},
                      SelectCase{"SameLayerTwiceAlike", &orderly(), {{0, 0}, {0, 0}}, {0, 1, 2, 3}},
                      SelectCase{"SameLayerTwiceApart", &orderly(), {{0, 0}, {0, 1}}, {}},
                      SelectCase{"IndexNotThere", &orderly(), {{1, 7}}, {}},
                      SelectCase{"LayerBeyondEveryValue", &orderly(), {{4, 0}}, {}},
                      SelectCase{"UnorderedNoFilter", &unordered(), {}, {0, 1, 2, 3, 4, 5}},
                      SelectCase{"UnorderedOuter", &unordered(), {{0, 0}}, {1, 2, 4}},
                      SelectCase{"UnorderedInner", &unordered(), {{1, 1}}, {0, 2, 4}},
                      SelectCase{"NoValues", &noIndexes, {{0, 1}}, {}}),
    [](const ::testing::TestParamInfo<SelectCase>& info) { return std::string(info.param.name); });

TEST(PathValuesTest, AnswersAsTestingEveryValueDoesForEveryFilterOfTwoLayers) {
    // Every index list of up to three layers over the indexes 1 and 2, some
    // twice, in an order that is not theirs.
    Indexes all = {{}};
    // The list grows while it is walked, so the loop goes by number and reads the size anew each
    // time. One empty list gives 2, 4 and 8 longer ones, 15 in all, and the two added below make
    // 17.
    for (std::size_t n = 0; n < all.size(); ++n) {
        if (all[n].size() < 3) {
            for (const int i : {2, 1}) {
                // A copy, since push_back may move the elements of the list it would otherwise
                // refer to.
                std::vector<int> longer = all[n];
                longer.push_back(i);
                all.push_back(longer);
            }
        }
    }
    all.push_back({2, 1});
    all.push_back({1});
    for (const Indexes* indexes : std::vector<const Indexes*>{&all, &orderly(), &unordered(), &noIndexes}) {
        const PathValues values = valuesOf(*indexes);
        // One empty filter, 12 with one restriction and 96 with two make 109. Where a equals b the
        // same layer is restricted twice, alike or in contradiction. Layer 3 lies beyond every
        // generated list and is reached only by the orderly one.
        std::vector<IndexFilter> filters = {{}};
        for (std::size_t a = 0; a < 4; ++a) {
            for (const int i : {0, 1, 2}) {
                filters.push_back({{a, i}});
                for (std::size_t b = 0; b < 4; ++b) {
                    for (const int j : {1, 2}) {
                        filters.push_back({{a, i}, {b, j}});
                    }
                }
            }
        }
        for (const IndexFilter& filter : filters) {
            // The plain scan collects positions in rising order, so the comparison checks the
            // order of select's answer as well as its content.
            std::vector<std::size_t> expected;
            for (std::size_t p = 0; p < indexes->size(); ++p) {
                if (standsIn((*indexes)[p], filter)) {
                    expected.push_back(p);
                }
            }
            EXPECT_EQ(selected(values, filter), expected);
            EXPECT_EQ(values.any(filter), !expected.empty());
            for (std::size_t layer = 0; layer < 4; ++layer) {
                std::set<int> expectedIndexes;
                for (const std::size_t p : expected) {
                    // A value that ends before the layer is selected but adds no index for it.
                    if ((*indexes)[p].size() > layer) {
                        expectedIndexes.insert((*indexes)[p][layer]);
                    }
                }
                std::set<int> found;
                values.indexesAt(filter, layer, found);
                EXPECT_EQ(found, expectedIndexes) << "layer " << layer;
            }
        }
    }
}

TEST(PathValuesTest, AddsTheIndexesOfALayerToThoseFoundBefore) {
    const PathValues values = valuesOf(orderly());
    std::set<int> found = {9};
    // The filter leaves positions 4, 5 and 6, whose second indexes are 1, 2 and 2; the set gains 1
    // and 2 and keeps the 9.
    values.indexesAt({{0, 1}}, 1, found);
    EXPECT_EQ(found, (std::set<int>{1, 2, 9}));
    std::vector<std::size_t> positions = {42};
    values.select({{0, 1}, {1, 2}}, positions);
    EXPECT_EQ(positions, (std::vector<std::size_t>{42, 5, 6}));
}

// Nested repetitions through the engine: each repetition prints the
// values that stand in it, once, in the data's order, a part without
// values in a repetition is left out, and the fields of the whole view
// printed within a repetition are those of the repetition.
TEST(PrintRepetitionsTest, EachRepetitionPrintsItsOwnValues) {
    const std::string file = testing::tempPdfName("repetitions");
    testing::FakePrintDaten daten(file);
    daten.add("/Haupt/Anleger/Name", {1, 1}, "Erste");
    daten.add("/Haupt/Anleger/Name", {1, 2}, "Zweite");
    daten.add("/Haupt/Anleger/Name", {1, 3}, "Dritte");
    // The second index picks the repetition of Anleger and the third that of Zeile: {1, 1, 2, 1}
    // has to print its 12 under "Zeile 1.2".
    daten.add("/Haupt/Anleger/Zeile/Betrag", {1, 1, 1, 1}, "11");
    daten.add("/Haupt/Anleger/Zeile/Betrag", {1, 1, 2, 1}, "12");
    daten.add("/Haupt/Anleger/Zeile/Betrag", {1, 3, 1, 1}, "31");
    daten.add("/Haupt/Anleger/Zeile/Text", {1, 3, 1, 1}, "einunddreissig");
    daten.add("/Haupt/Ort", {1, 1}, "Köln");
    const std::string text =
        "<?xml version=\"1.0\"?><tazuprint><laufdaten><vordruck titel=\"Wiederholt\">"
        "<block kontext=\"/Haupt/Anleger\" wiederholt=\"ja\"><zeile>Anleger ${wiederholung}</zeile>"
        "<feld id=\"/Haupt/Anleger/Name\" bezeichnung=\"Name\"/>"
        "<block kontext=\"/Haupt/Anleger/Zeile\" wiederholt=\"ja\" nurMitWerten=\"ja\" titel=\"Zeilen\">"
        "<zeile>Zeile ${wiederholung./Haupt/Anleger}.${wiederholung}</zeile><alleFelder/></block>"
        "</block></vordruck></laufdaten></tazuprint>";
    ObjectFactory factory;
    testing::FakeRequest request;
    PdfPrintEngineOptions options;
    options.printMode = 1;
    ASSERT_EQ(0, createPdfPrintEngine(options)->createPdf(request, daten, factory, {}, text, false, 0, 0));
    std::string out = testing::pdfText(file);
    // Line ends become blanks, so a searched text is found even where the PDF breaks it.
    std::replace(out.begin(), out.end(), '\n', ' ');
    const std::vector<std::string> lines = {
        "Anleger 1",    "Name: Erste", "Zeilen",    "Zeile 1.1",    "Betrag: 11",
        "Zeile 1.2",    "Betrag: 12",  "Anleger 2", "Name: Zweite", "Anleger 3",
        "Name: Dritte", "Zeilen",      "Zeile 3.1", "Betrag: 31",   "Text: einunddreissig"};
    std::size_t at = 0;
    for (const std::string& line : lines) {
        const std::size_t found = out.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " after " << at << " in " << out;
        // The next search starts behind this hit, which makes the loop check the order and not
        // just the presence.
        at = found + line.size();
    }
    // Anleger 2 has no rows. The first "Zeilen" after it must be the one after Anleger 3, which
    // proves that no title stands between them.
    EXPECT_EQ(out.find("Zeilen", out.find("Anleger 2")), out.find("Zeilen", out.find("Anleger 3")));
    EXPECT_EQ(out.find("Köln"), std::string::npos);
    // From the first row on, the next "Name" is that of the second Anleger, so the rows do not
    // print the name of their own Anleger again.
    EXPECT_EQ(out.find("Name", out.find("Zeile 1.1")), out.find("Name: Zweite"));
}

}  // namespace
}  // namespace tazu::print2::engine
