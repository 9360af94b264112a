/*
 * Drives the iterator attendants by calling their hooks by hand, in the order a print run would
 * reach them, and checks which variables end up in which store. BasicIteratorAttendant publishes
 * form and area numbers, the spacing before a first item and the formatted item value, and it also
 * translates legal form and religion codes into text. PropertyPublisherAttendant copies the
 * properties of a data item into the item store, either under their own names or under mapped
 * ones. Log levels and texts are checked as well, because most failures are reported there and not
 * by an exception.
 */
#include "PrintTestSupport.h"

#include "tazuixo2/print/attendants/BasicIteratorAttendant.h"
#include "tazuixo2/print/attendants/PropertyPublisherAttendant.h"
#include "tazuixo2/print/attendants/ReligionTexts.h"

#include "tazu/print2/DataSetServiceTAZUDataImpl.h"
#include "tazu/print2/PrintNames.h"

#include <gtest/gtest.h>

#include <map>

namespace tazu::print2 {
namespace {

using testing::CapturingLogger;
using testing::makeItem;
using testing::StateWithStores;

// The start value survives when the variable is missing, so "<fehlt>" in an expectation means not
// set, as opposed to set but empty.
std::string text(const Ptr<FormatStateVariables>& store, const std::string& name) {
    std::string value = "<fehlt>";
    store->getStringVariable(name, value);
    return value;
}

// The smallest form instance that onVordruckBegin accepts; the name of its template is what the
// tests expect in vordruck.name.
class Form final : public FormatTemplateInstanceAbstract {
public:
    const FormatTemplate& getTemplate() const override { return t_; }

private:
    FormatTemplate t_{"InvSt1"};
};

DataField::Description field(const std::string& id, const std::string& value) {
    DataField::Description d;
    d.fieldId = id;
    d.value = value;
    d.fieldFormat = "String";
    return d;
}

// onBlockBegin and onMziBegin arm the spacing and the next onDataItem uses it up. The distance
// comes from a layout variable; as long as that is not set, 5 is used and a message is logged.
TEST(BasicIteratorAttendantTest, FirstItemOfABlockOrMultiLineAreaGetsTheSpacing) {
    CapturingLogger logger;
    StateWithStores s;
    BasicIteratorAttendant a;
    a.onBlockBegin(s.state, 1);
    auto first = makeItem(field("/A/B", "x"));
    a.onDataItem(s.state, 1, *first);
    EXPECT_EQ("5", text(s.item, "haru.platzDavor"));
    EXPECT_TRUE(logger.contains(1, "ignoriere und benutze Default: 5"));

    // The next item of the same block gets no spacing.
    s.state.popLocal();
    // A fresh item store is needed here, otherwise the 5 written for the first item would still be
    // read back.
    Ptr<FormatStateVariables> second = s.state.pushLocal(true);
    a.onDataItem(s.state, 2, *first);
    EXPECT_EQ("<fehlt>", text(second, "haru.platzDavor"));

    // A new multi-line area starts over, with the template's spacing.
    s.globals->setStringVariable("layout.pdf.zeilenabstand.erstesFeldImBlock", "8");
    // The item store has to go before onMziBegin runs, because the hook writes to the innermost
    // store. This way the area number lands in the block store, where the last check looks for it.
    s.state.popLocal();
    a.onMziBegin(s.state, 0, 2);
    Ptr<FormatStateVariables> third = s.state.pushLocal(true);
    a.onDataItem(s.state, 3, *first);
    EXPECT_EQ("8", text(third, "haru.platzDavor"));
    EXPECT_EQ("2", text(s.block, "mzibereich.aktuellerMZI"));
}

// With both a Sachbereich and a Kennzahl, the item publishes sb, kz and the kennzahl value; with
// neither, these three stay unset and the key variable is 99. The marking is written in every
// case, empty if the field is not a tolk field or the template defines no text for it.
TEST(BasicIteratorAttendantTest, ItemVariablesByWhatTheItemCarries) {
    struct Case {
        const char* sachbereich;
        const char* kennzahl;
        bool tolk;
        const char* marking;       // template's k_tolk_markierung, nullptr: absent
        std::map<std::string, std::string> expected;
    };
    const std::string sb = getPrintOutput_VAR_FIELD_SB(), kz = getPrintOutput_VAR_FIELD_KZ(),
                      kzv = getPrintOutput_VAR_FIELD_KZVALUE(), val = getPrintOutput_VAR_FIELD_VALUE(),
                      key = getPrintOutput_VAR_FIELD_SBKEY(), mark = getPrintOutput_VAR_FIELD_TOLKMARKIERUNG();
    const Case cases[] = {
        {"", "", false, nullptr, {{val, "12.345,67"}, {key, "99"}, {mark, ""}, {sb, "<fehlt>"}, {kz, "<fehlt>"},
                                  {kzv, "<fehlt>"}}},
        {"10", "86", false, nullptr, {{val, "12.345,67"}, {sb, "10"}, {kz, "86"}, {kzv, "12.345,67"}, {mark, ""}}},
        {"", "", true, "[Abruf]", {{mark, "[Abruf]"}}},
        {"", "", true, nullptr, {{mark, ""}, {val, "12.345,67"}}},
    };
    for (const Case& c : cases) {
        CapturingLogger logger;
        StateWithStores s;
        if (c.marking != nullptr) {
            s.globals->setStringVariable("k_tolk_markierung", c.marking);
        }
        // Two decimal places turn 1234567 into 12.345,67, which shows that the published value
        // went through the field's formatter.
        DataField::Description d = field("/A/Betrag", "1234567");
        d.fieldFormat = "GeldBetragMitCent";
        d.decimalPlaces = 2;
        d.sachbereich = c.sachbereich;
        d.kennzahl = c.kennzahl;
        d.tolkField = c.tolk;
        auto item = makeItem(d);
        BasicIteratorAttendant a;
        a.onDataItem(s.state, 1, *item);
        // Only the variables listed in the row are compared, so a row can concentrate on the
        // marking and leave the others open.
        for (const auto& [name, value] : c.expected) {
            EXPECT_EQ(value, text(s.item, name)) << name << " sb=" << c.sachbereich << " kz=" << c.kennzahl;
        }
        // The missing definition is reported for tolk fields alone; an ordinary field without a
        // marking is no error.
        if (c.tolk && c.marking == nullptr) {
            EXPECT_TRUE(logger.contains(4, "Keine Definition fuer \"k_tolk_markierung\" gefunden"));
        }
        // Tests the first character, so a row must give an empty string and not nullptr for a
        // missing Kennzahl.
        if (c.kennzahl[0] == '\0') {
            EXPECT_TRUE(logger.contains(1, "Keine Kennzahl fuer Feld mit ID=/A/Betrag gesetzt"));
        }
    }
}

// The last argument of each hook is the number that gets published. No item has passed yet, so the
// flag for the spacing is still set to 1 afterwards.
TEST(BasicIteratorAttendantTest, FormAndAreaNumbers) {
    StateWithStores s;
    BasicIteratorAttendant a;
    Form form;
    a.onVordruckBegin(s.state, form, 3);
    a.onUntersachbereichBegin(s.state, 0, 7);
    a.onMziBegin(s.state, 0, 4);
    EXPECT_EQ("3", text(s.item, "vordrucknr"));
    EXPECT_EQ("InvSt1", text(s.item, "vordruck.name"));
    EXPECT_EQ("7", text(s.item, "untersachbereich.aktuellerUSB"));
    EXPECT_EQ("4", text(s.item, "mzibereich.aktuellerMZI"));
    int flag = 0;
    EXPECT_TRUE(s.item->getIntVariable("setzeAbstandVorErstemFeld", flag));
    EXPECT_EQ(1, flag);
}

// A state without a local store gives the hooks nowhere to write. They must log at level 4 and
// return, so that printing can go on.
TEST(BasicIteratorAttendantTest, HooksWithoutLocalStoreLogAndReturn) {
    CapturingLogger logger;
    FormatState bare;
    BasicIteratorAttendant a;
    Form form;
    auto item = makeItem(field("/A/B", "x"));
    EXPECT_NO_THROW(a.onBlockBegin(bare, 1));
    EXPECT_NO_THROW(a.onDataItem(bare, 1, *item));
    EXPECT_NO_THROW(a.onVordruckBegin(bare, form, 1));
    EXPECT_NO_THROW(a.onMziBegin(bare, 0, 1));
    EXPECT_TRUE(logger.contains(4, "Kein lokaler Gueltigkeitsbereich fuer Variablen verfuegbar - Abbruch"));
    EXPECT_TRUE(logger.contains(4, "Kann auf den Variablenspeicher mit Gueltigkeitsbereich 2 nicht zugreifen"));
}

// Keys are looked up as text: 18 is a number without an entry and abc is no number, yet both give
// the same fallback, as does an empty value.
TEST(BasicIteratorAttendantTest, LegalFormTexts) {
    BasicIteratorAttendant a;
    const std::pair<const char*, const char*> cases[] = {
        {"35", "Gesellschaft mit beschränkter Haftung"},
        {"11", "Hausgewerbetreibende oder gleichgestellte Person nach dem Heimarbeitergesetz"},
        {"99", "Sonstige ausländische Rechtsform"},
        {"18", "Schlüssel unbekannt"},
        {"abc", "Schlüssel unbekannt"},
        {"", "Schlüssel unbekannt"},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(expected, a.schluesselText(makeItem(field("/A/Rechtsform", value)))) << value;
    }
}

TEST(BasicIteratorAttendantTest, ReligionTextsByCodeAndYear) {
    StateWithStores s;
    std::map<std::string, std::string> fields = {{"0100430", "Buddhistisch"}};
    // The callback stands in for the data set: it returns false for a name that is not in the map
    // and leaves out untouched. It holds fields by reference, so the map must outlive each call.
    // No view is needed for these lookups.
    Ptr<DataSetServiceTAZUDataImpl> service(
        new DataSetServiceTAZUDataImpl(nullptr, [&](const std::string& name, Ptr<DataField>& out) {
            const auto it = fields.find(name);
            if (it == fields.end()) return false;
            out = new DataField(field(name, it->second));
            return true;
        }));
    s.state.setService(DataSetServiceTAZUDataImpl::getDataSetServiceName(), service);
    BasicIteratorAttendant a;
    // The year decides both the spelling and whether a code is valid. Code 03 is written with a
    // capital letter from 2012 on, 24 is known in 2006 but not in 2005, and 20 in 2000 but not in
    // 1999. Code 10 takes its text from the companion field: 0100410 leads to 0100430 and
    // "Buddhistisch", while 0100411 leads to 0100431, which is not in the map, so the general word
    // is used. The key may come with or without a path in front.
    const struct {
        const char* code;
        const char* key;
        int year;
        const char* expected;
    } cases[] = {
        {"03", "/A/0100402", 2011, "römisch-katholisch"},
        {"03", "/A/0100402", 2012, "Römisch-katholisch"},
        {"24", "/A/0100402", 2005, "Schlüssel unbekannt"},
        {"24", "/A/0100402", 2006, "jüdische Gemeinde Hamburg"},
        {"20", "/A/0100402", 1999, "Schlüssel unbekannt"},
        {"20", "/A/0100402", 2000, "evangelisch-reformierte Kirche Bückeburg"},
        {"06", "/A/0100402", 2012, "Schlüssel unbekannt"},
        {"25", "/A/0100402", 2011, "Schlüssel unbekannt"},
        {"77", "/A/0100402", 2020, "Schlüssel unbekannt"},
        {"10", "/A/0100410", 2020, "Buddhistisch"},
        {"10", "/A/0100411", 2011, "sonstige"},
        {"10", "0100411", 2012, "Sonstige"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.expected, a.religionText(s.state, makeItem(field(c.key, c.code)), c.year))
            << c.code << " " << c.year;
    }
    FormatState bare;
    // Without the service the result is empty, although code 03 would have a text for 2012; it is
    // not the fallback for unknown keys.
    EXPECT_EQ("", a.religionText(bare, makeItem(field("/A/0100402", "03")), 2012));
}

// The companion key is the key plus 20 with its leading zero kept, so 0100402 becomes 0100422 and
// 0101021 becomes 0101041. Numbers outside the accepted groups, such as 0100403 and 0100409, give
// an empty string. So does 0100422, which is itself a companion, and so do keys that are too
// short.
TEST(ReligionTextsTest, CompanionKeys) {
    const std::pair<const char*, const char*> cases[] = {
        {"0100402", "0100422"}, {"0100410", "0100430"}, {"0100421", "0100441"}, {"0101002", "0101022"},
        {"0101021", "0101041"}, {"0100403", ""},        {"0100409", ""},        {"0100422", ""},
        {"010040", ""},         {"", ""},
    };
    for (const auto& [key, expected] : cases) {
        EXPECT_EQ(expected, religionCompanionKey(key)) << key;
    }
}

TEST(PropertyPublisherAttendantTest, ExportModeFromTheConfiguration) {
    const std::pair<const char*, int> cases[] = {
        {"MAPPING", 2}, {"mapping", 2}, {"Mapping", 2}, {"DURCHREICHEN", 1}, {nullptr, 1}};
    for (const auto& [mode, expected] : cases) {
        PropertyPublisherAttendant a;
        if (mode != nullptr) {
            // The mode has to be in the configuration before onInit, which is where it is read.
            // Upper and lower case make no difference, and without an entry the mode is 1, the
            // same as DURCHREICHEN.
            a.getConfiguration().setStringVariable("exportModus", mode);
        }
        StateWithStores s;
        a.onInit(s.state, 0);
        EXPECT_EQ(expected, a.getExportMode()) << (mode ? mode : "none");
    }
}

TEST(PropertyPublisherAttendantTest, PublishesPropertiesByMode) {
    using P = DataItemSetTAZUData2;
    // The list mixes the cases that the two modes treat differently: a mapped name, names with an
    // index suffix, an unsigned number, a property excluded from the mapping, an unknown name and
    // a floating-point value.
    const std::vector<std::pair<std::string, PropertyValue>> properties = {
        {P::getPropertyFeldkennung(), PropertyValue(std::string("/FB/AT/EK"))},
        {P::getPropertyIndex() + "0", PropertyValue(1)},
        {P::getPropertyIndex() + "3", PropertyValue(2)},
        {P::getPropertyWertlaenge(), PropertyValue(4u)},
        {P::getPropertyReferenzId(), PropertyValue(std::string("R1"))},
        {"Unbekannt", PropertyValue(std::string("x"))},
        {P::getPropertyWert(), PropertyValue(1.5)},
    };
    {
        CapturingLogger logger;
        StateWithStores s;
        PropertyPublisherAttendant a;
        a.setExportMode(PropertyPublisherAttendant::MODE_MAPPING);
        auto item = makeItem(field("/FB/AT/EK", "v"), properties);
        a.onDataItem(s.state, 1, *item);
        EXPECT_EQ("/FB/AT/EK", text(s.item, "feld.kennung"));
        int n = 0;
        // The level at the end of the property name is carried over into the mapped name, so the
        // suffix 3 ends up in feld.index.3.
        EXPECT_TRUE(s.item->getIntVariable("feld.index.0", n));
        EXPECT_EQ(1, n);
        EXPECT_TRUE(s.item->getIntVariable("feld.index.3", n));
        EXPECT_EQ(2, n);
        // The unsigned length is readable as text, unlike the indexes, which are read back as
        // integers.
        EXPECT_EQ("4", text(s.item, "feld.wert.laenge"));
        // wird.nicht.exportiert must not turn up as a variable name. The reference id is left out
        // on purpose, so it is dropped without the message that an unknown property causes.
        EXPECT_FALSE(s.item->hasVariable("wird.nicht.exportiert"));
        EXPECT_FALSE(s.item->hasVariable("feld.wert"));
        EXPECT_TRUE(logger.contains(4, "Fehlende Information, worunter die Property [Unbekannt] veroeffentlicht "
                                       "werden soll - wird ignoriert"));
        EXPECT_FALSE(logger.containsText("[" + P::getPropertyReferenzId() + "]"));
        // The type is the obstacle here, not the name: a floating-point value cannot be published,
        // so it is logged at level 3 and skipped.
        EXPECT_TRUE(logger.contains(3, "Unerwartete Typinformation, Property nicht exportiert: " + P::getPropertyWert()));
        // Publishing must stay in the item store; values in the block store would still be visible
        // to the items that follow.
        EXPECT_EQ(s.block->ownValues().size(), 0u);
    }
    {
        // In the default mode the names pass through unchanged, so the unknown property and the
        // reference id are published as well.
        StateWithStores s;
        PropertyPublisherAttendant a;
        auto item = makeItem(field("/FB/AT/EK", "v"), properties);
        a.onDataItem(s.state, 1, *item);
        EXPECT_EQ("/FB/AT/EK", text(s.item, P::getPropertyFeldkennung()));
        EXPECT_EQ("x", text(s.item, "Unbekannt"));
        EXPECT_EQ("R1", text(s.item, P::getPropertyReferenzId()));
    }
}

TEST(PropertyPublisherAttendantTest, PlainDataFieldPublishesNothing) {
    CapturingLogger logger;
    StateWithStores s;
    PropertyPublisherAttendant a;
    // A plain DataField carries no properties. The attendant notices the type, logs it and returns
    // with the item store still empty.
    Ptr<DataField> plain(new DataField(field("/A/B", "x")));
    a.onDataItem(s.state, 1, *plain);
    EXPECT_TRUE(s.item->ownValues().empty());
    EXPECT_TRUE(logger.contains(4, "Fehler: aufruf mit DataField, das keine DataItem ist!"));
    // The setter takes any number; the unknown mode shows up when a name is mapped, which then
    // fails with false and a message.
    a.setExportMode(7);
    std::string out;
    EXPECT_FALSE(a.mapPropertyName("Wert", out));
    EXPECT_TRUE(logger.contains(4, "Unbekannter Exportmodus: 7"));
}

} // namespace
} // namespace tazu::print2
