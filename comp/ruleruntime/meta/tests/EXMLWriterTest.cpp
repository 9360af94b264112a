/*
 * Builds sets of values by hand, lets EXMLWriter turn them into XML and compares the complete
 * text, so order, escaping and attributes are all pinned down. Most tests share one model and its
 * writer through meta and writer, with daten and write as short cuts. Two small static models
 * further down cover retrieval attributes and attachments nested more deeply. Where the output is
 * meant to be read again, EXMLReader takes it back and the values or ids are compared with the
 * input.
 */
#include "ruleruntime/meta/EXMLWriter.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ruleruntime/core/RtExternalIdentifier.h"
#include "ruleruntime/meta/DatenImpl.h"
#include "ruleruntime/meta/EXMLReader.h"
#include "ruleruntime/meta/MetaDatenartVZApp.h"
#include "TestDatenart.h"
#include "TestDoubles.h"

namespace morvelrules_48_0 {
namespace {

using test::readFixture;

// Built on first use and kept until the program ends, so the tests can share the model and hold
// references into it.
const test::TestartMeta& meta() {
    static const test::TestartMeta m;
    return m;
}

// The entry has to hold exactly a const IXMLWriter*. With any other type, even the same pointer
// without const, any_cast throws bad_any_cast.
const IXMLWriter& writer() {
    return *boost::any_cast<const IXMLWriter*>(meta().model.getWert("XMLWriter"));
}

// An aggregate, so that tests can write values as brace lists. The order of the members is
// therefore part of its use, and indexes needs one entry per step of path.
struct Wert {
    std::string path;
    std::vector<int> indexes;
    std::string value;
};

// Adds the values in the order given. Tests pass them shuffled on purpose, to show that the order
// of the output does not come from the order of insertion.
DatenImpl daten(const std::vector<Wert>& werte) {
    DatenImpl d;
    for (const Wert& w : werte) {
        const RtExternalIdentifier id(w.path, w.indexes, -2);
        d.addWert(&id, w.value);
    }
    return d;
}

// The null arguments stand for no additional data, no retrieval ids and no logger. Values are
// masked unless the caller passes another modus.
std::string write(const std::vector<Wert>& werte, const XMLWriterModus& modus = XMLWriterModus()) {
    const DatenImpl d = daten(werte);
    return writer().write(&d, nullptr, nullptr, modus, nullptr);
}

// Just the start tag, so each expected text has to supply the matching end tag.
const std::string kRoot = "<Testart xmlns=\"http://test.invalid/testart\" version=\"1\">";

TEST(EXMLWriter, SiblingsFollowTheModelOrderLeavesFirstThenIndexes) {
    // Kopf is added last but written first. Betrag comes before Art, which is not alphabetical and
    // so must stem from the model. Both leaves precede the group Konto, in which {1, 1, 1} and {1,
    // 1, 2} share one element and {1, 2, 1} opens the next.
    const std::string xml = write({{"/Person/Konto/Nummer", {1, 2, 1}, "22"},
                                   {"/Person/Konto/Nummer", {1, 1, 2}, "12"},
                                   {"/Person/Konto/Nummer", {1, 1, 1}, "11"},
                                   {"/Person/Art", {1, 1}, "A"},
                                   {"/Person/Betrag", {1, 1}, "1,00"},
                                   {"/Kopf/Name", {1, 1}, "Max"}});
    EXPECT_EQ(xml, kRoot +
                       "<Kopf><Name>Max</Name></Kopf>"
                       "<Person><Betrag>1,00</Betrag><Art>A</Art>"
                       "<Konto><Nummer>11</Nummer><Nummer>12</Nummer></Konto>"
                       "<Konto><Nummer>22</Nummer></Konto></Person></Testart>");
}

TEST(EXMLWriter, GapsAreRefused) {
    struct Case {
        const char* name;
        std::vector<Wert> werte;
        const char* message;
    };
    // Instances have to be numbered from 1 without a hole, so 1 and 3 are refused, and so is a
    // lone 2. The message names the level at which the number is missing: /Person for the groups,
    // the full field path for the rows. A path outside the model raises the same exception type
    // with another text.
    const Case cases[] = {
        {"groups 1 and 3", {{"/Person/Art", {1, 1}, "A"}, {"/Person/Art", {3, 1}, "A"}},
         "The given data contains gaps (see /Person)."},
        {"a single group 2", {{"/Person/Art", {2, 1}, "A"}}, "The given data contains gaps (see /Person)."},
        {"row 2 without row 1", {{"/Person/Konto/Nummer", {1, 1, 2}, "1"}},
         "The given data contains gaps (see /Person/Konto/Nummer)."},
        {"unmodelled path", {{"/Person/Fremd", {1, 1}, "x"}},
         "The field identifier '/Person/Fremd' is not modelled in the meta data."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            write(c.werte);
            // Not fatal, so the other cases still run after one that did not throw.
            ADD_FAILURE() << "no exception";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(EXMLWriter, ContainerValuesAndTransientFieldsAreNotWritten) {
    // The text on the group /Person and the field Notiz are dropped silently. This differs from
    // the unmodelled /Person/Fremd above, which raises an exception.
    const std::string xml = write({{"/Person", {1}, "Gruppe"}, {"/Person/Notiz", {1, 1}, "weg"},
                                   {"/Person/Art", {1, 1}, "B"}});
    EXPECT_EQ(xml, kRoot + "<Person><Art>B</Art></Person></Testart>");
}

TEST(EXMLWriter, ValuesAreMaskedOnlyWhenAsked) {
    const std::vector<Wert> werte{{"/Kopf/Name", {1, 1}, "a<b & \"c\" 'd'>"}};
    EXPECT_EQ(write(werte), kRoot + "<Kopf><Name>a&lt;b &amp; &quot;c&quot; &apos;d&apos;&gt;</Name></Kopf></Testart>");
    // Without masking the text goes out as it is, so a value has to be valid XML content already
    // if the result is to be parsed again.
    EXPECT_EQ(write(werte, XMLWriterModus("", false)), kRoot + "<Kopf><Name>a<b & \"c\" 'd'></Name></Kopf></Testart>");
}

TEST(EXMLWriter, RefusesAdditionalDataAndAPrefix) {
    const DatenImpl d = daten({{"/Kopf/Name", {1, 1}, "x"}});
    const XMLZusatzDaten zusatz{{"a", "b"}};
    const XMLZusatzDaten leer;
    // One entry of additional data is enough for a refusal, while a null pointer and an empty
    // collection are both accepted.
    EXPECT_THROW(writer().write(&d, &zusatz, nullptr, XMLWriterModus(), nullptr), std::invalid_argument);
    EXPECT_NO_THROW(writer().write(&d, &leer, nullptr, XMLWriterModus(), nullptr));
    EXPECT_THROW(writer().write(&d, nullptr, nullptr, XMLWriterModus("x", true), nullptr), std::invalid_argument);
}

TEST(EXMLWriter, AttachmentsFollowTheRootWithTheirVersion) {
    const std::string xml = write({{"/Anhaenge/Anhang/Datei", {1, 2, 1}, "Zwei"},
                                   {"/Anhaenge/Anhang/Datei", {1, 1, 1}, "Eins"},
                                   {"/Kopf/Name", {1, 1}, "Max"}});
    // The attachments are a second top-level element behind the closed root, with a namespace and
    // version of their own. Such output can be read back inside a frame but not as a document by
    // itself. The Anhang elements follow their indexes, so "Eins" comes first.
    EXPECT_EQ(xml, kRoot + "<Kopf><Name>Max</Name></Kopf></Testart>"
                           "<Anhaenge xmlns=\"http://test.invalid/testart\" version=\"1\"><Anhang><Datei>Eins</Datei>"
                           "</Anhang><Anhang><Datei>Zwei</Datei></Anhang></Anhaenge>");
    // With no attachment value the whole element is left out, not written empty.
    EXPECT_EQ(write({{"/Kopf/Name", {1, 1}, "Max"}}).find("Anhaenge"), std::string::npos);
}

// A payload read and written again comes back byte for byte.
TEST(EXMLWriter, RoundTripOfAPayloadFixture) {
    const std::string payload = readFixture("testart-payload.xml");
    DatenImpl d;
    test::Steuerung steuerung;
    std::vector<LeseMeldung> meldungen;
    LeseZiel ziel;
    // Alias and Tolk data stay unset in ziel, since this round trip compares nothing but the
    // values and the version.
    ziel.steuerung = &steuerung;
    ziel.daten = &d;
    boost::any_cast<const IXMLReader*>(meta().model.getWert("XMLReader"))->read(payload, ziel, nullptr, &meldungen);
    EXPECT_TRUE(meldungen.empty());
    // Equality to the byte needs a fixture laid out as the writer does it, in model order and
    // without blanks between elements. Reformatting the fixture makes this test fail.
    EXPECT_EQ(writer().write(&d, nullptr, nullptr, XMLWriterModus(), nullptr), payload);
}

// The document-retrieval variant: the root group is the root element and
// the retrieval ids travel as attributes, which come from the payload.
namespace tolkart {
// The pair of null pointers marks the end of the list, as the array carries no length.
const AnnotationsEintrag kAnnotationen[] = {{"TOLK_DV", "true"}, {nullptr, nullptr}};
// Filled by position, so a new member in the middle of the structure means adapting each such
// list. The last entry points to the annotations above.
const DatenartBeschreibung kDatenart = {"48_0", ',', "Tolkart", 0, 2000, "1", "Test", "1", "", false, true, "Tolkart",
                                        "", "", "", "", true, kAnnotationen};
// The root group /Tolkart is itself a container here, so every path begins with it and takes an
// extra index. The entry with a null path closes the table.
const ContainerBeschreibung kContainer[] = {{"/Tolkart", 1, "", -1, "", nullptr},
                                            {"/Tolkart/Abruf", 4, "", -1, "", nullptr},
                                            {nullptr, 0, nullptr, 0, nullptr, nullptr}};
const StringParameter kText = {1, 99, 1, 99, "", "", false, false};
// The field sits on the third level, hence the three indexes {1, 1, 1} in the tests. The second
// entry, with number 0 and null pointers, ends the table.
const FeldBeschreibung kFelder[] = {
    {1, "Abruf_Ref", "/Tolkart/Abruf/Ref", 1, 1, &kText, "", "", "", false, "", false, false, nullptr, false, 0, 0,
     nullptr, 0, nullptr, nullptr},
    {0, nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, false, nullptr, false, false, nullptr, false, 0, 0,
     nullptr, 0, nullptr, nullptr}};
// A list of tables, closed by a null pointer of its own in addition to the end entry inside each
// table.
const FeldBeschreibung* const kFeldTabellen[] = {kFelder, nullptr};
}  // namespace tolkart

TEST(EXMLWriter, RetrievalAttributesAreEscapedAndCannotInjectMarkup) {
    const MetaDatenartVZApp model(tolkart::kDatenart, tolkart::kFeldTabellen, tolkart::kContainer, nullptr);
    const EXMLWriter w(model);
    const DatenImpl d = daten({{"/Tolkart/Abruf/Ref", {1, 1, 1}, "v"}});
    test::TolkDaten tolk;
    // The ids contain a quotation mark, angle brackets and an ampersand. Written raw, the first
    // quotation mark would end the attribute and the rest would be taken for markup.
    tolk.tolkId = "T\"><evil a=\"1";
    tolk.verifikationsId = "V&<";
    // The id is attached to a value by its identifier, so path, indexes and -2 must equal those of
    // the value added above. Otherwise the Ref element gets no attribute.
    const RtExternalIdentifier ref("/Tolkart/Abruf/Ref", {1, 1, 1}, -2);
    tolk.setReferenzId(&ref, "R\" injected=\"yes");
    const std::string xml = w.write(&d, nullptr, &tolk, XMLWriterModus(), nullptr);
    EXPECT_EQ(xml,
              "<Tolkart version=\"1\" tolkId=\"T&quot;&gt;&lt;evil a=&quot;1\" verifikationsId=\"V&amp;&lt;\">"
              "<Abruf><Ref referenzId=\"R&quot; injected=&quot;yes\">v</Ref></Abruf></Tolkart>");

    // Read back, every attribute keeps its whole value and nothing else appears.
    const EXMLReader reader("Tolkart", "", true, "Tolkart", false, true);
    // The reader has to keep the root in paths as "Tolkart" and to have Tolk reading on. Otherwise
    // the paths would lose a step and the ids would not reach tolkBack.
    DatenImpl back;
    test::Steuerung steuerung;
    test::TolkDaten tolkBack;
    std::vector<LeseMeldung> meldungen;
    LeseZiel ziel;
    ziel.steuerung = &steuerung;
    ziel.daten = &back;
    ziel.tolkDaten = &tolkBack;
    reader.read(xml, ziel, nullptr, &meldungen);
    EXPECT_TRUE(meldungen.empty());
    EXPECT_EQ(tolkBack.tolkId, tolk.tolkId);
    EXPECT_EQ(tolkBack.verifikationsId, tolk.verifikationsId);
    EXPECT_EQ(tolkBack.referenzIds, tolk.referenzIds);
    // Still a single value, so the text "evil" inside the id has not turned into an element.
    EXPECT_EQ(back.getWerte().size(), 1u);
}

TEST(EXMLWriter, RetrievalAttributesAreWrittenWheneverTheAnnotationIsThere) {
    const AnnotationsEintrag eins[] = {{"TOLK_DV", "1"}, {nullptr, nullptr}};
    // The values "1", "ja" and "TRUE" all count as set, because the presence of the annotation
    // decides and not its content.
    const AnnotationsEintrag ja[] = {{"TOLK_DV", "ja"}, {nullptr, nullptr}};
    const AnnotationsEintrag gross[] = {{"TOLK_DV", "TRUE"}, {nullptr, nullptr}};
    const std::string mit = "<Tolkart version=\"1\" tolkId=\"T1\"><Abruf><Ref>v</Ref></Abruf></Tolkart>";
    const std::string ohne = "<Tolkart version=\"1\"><Abruf><Ref>v</Ref></Abruf></Tolkart>";
    // Without the annotation the data type has no retrieval attributes.
    const std::pair<const AnnotationsEintrag*, std::string> faelle[] = {{eins, mit}, {ja, mit}, {gross, mit},
                                                                        {nullptr, ohne}};
    for (const auto& fall : faelle) {
        // Works on a copy, as the shared description is constant and used by other tests. The copy
        // is shallow: it still points to the annotation arrays, which live until the end of the
        // test.
        DatenartBeschreibung datenart = tolkart::kDatenart;
        datenart.annotationen = fall.first;
        const MetaDatenartVZApp model(datenart, tolkart::kFeldTabellen, tolkart::kContainer, nullptr);
        const DatenImpl d = daten({{"/Tolkart/Abruf/Ref", {1, 1, 1}, "v"}});
        test::TolkDaten tolk;
        tolk.tolkId = "T1";
        // Without the annotation the id is dropped silently and not refused. The other two ids are
        // not set, and no empty attributes appear for them.
        EXPECT_EQ(EXMLWriter(model).write(&d, nullptr, &tolk, XMLWriterModus(), nullptr), fall.second)
            << (fall.first ? fall.first->wert : "none");
    }
}

// Later schema versions nest the attachments one level deeper in the model;
// only the inner attachments element is written, in its own namespace.
namespace anhangart {
// Root and attachments differ in version (3 and 2) and in namespace, so a mix-up of the two pairs
// shows in the output.
const DatenartBeschreibung kDatenart = {"48_0", ',', "Anhangart", 0, 2000, "3", "Test", "1", "", false, false, "Anhangart",
                                        "2.0", "http://test.invalid/daten", "2", "http://test.invalid/anhaenge", true,
                                        nullptr};
// Anhaenge occurs twice, one inside the other, as the model of the later schema versions demands.
// The inner one holds the Anhang groups.
const ContainerBeschreibung kContainer[] = {{"/Daten", 1, "", -1, "", nullptr},
                                            {"/Anhaenge", 1, "", -1, "", nullptr},
                                            {"/Anhaenge/Anhaenge", 1, "", -1, "", nullptr},
                                            {"/Anhaenge/Anhaenge/Anhang", 9, "", -1, "", nullptr},
                                            {nullptr, 0, nullptr, 0, nullptr, nullptr}};
const StringParameter kText = {1, 99, 1, 99, "", "", false, false};
const FeldBeschreibung kFelder[] = {
    {1, "X", "/Daten/X", 1, 1, &kText, "", "", "", false, "", false, false, nullptr, false, 0, 0, nullptr, 0, nullptr,
     nullptr},
    {2, "Datei", "/Anhaenge/Anhaenge/Anhang/Datei", 1, 1, &kText, "", "", "", false, "", false, false, nullptr, false, 0,
     0, nullptr, 0, nullptr, nullptr},
    {0, nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, false, nullptr, false, false, nullptr, false, 0, 0,
     nullptr, 0, nullptr, nullptr}};
const FeldBeschreibung* const kFeldTabellen[] = {kFelder, nullptr};
}  // namespace anhangart

TEST(EXMLWriter, InnerAttachmentsUnderLaterSchemaVersions) {
    const MetaDatenartVZApp model(anhangart::kDatenart, anhangart::kFeldTabellen, anhangart::kContainer, nullptr);
    const EXMLWriter w(model);
    // Four indexes for the attachment, one each for outer Anhaenge, inner Anhaenge, Anhang and
    // Datei.
    const DatenImpl d = daten({{"/Daten/X", {1, 1}, "x"}, {"/Anhaenge/Anhaenge/Anhang/Datei", {1, 1, 1, 1}, "a"}});
    const std::string xml = w.write(&d, nullptr, nullptr, XMLWriterModus(), nullptr);
    // The outer Anhaenge of the model leaves no trace in the text, so a reader can tell the deeper
    // nesting by the version attribute alone.
    EXPECT_EQ(xml,
              "<Anhangart xmlns=\"http://test.invalid/daten\" version=\"3\"><Daten><X>x</X></Daten></Anhangart>"
              "<Anhaenge xmlns=\"http://test.invalid/anhaenge\" version=\"2\"><Anhang><Datei>a</Datei></Anhang></Anhaenge>");

    // Read back with attachment version 2, the values land where they were.
    const EXMLReader reader("Anhangart", "", false, "", true, false);
    DatenImpl back;
    test::Steuerung steuerung;
    std::vector<LeseMeldung> meldungen;
    LeseZiel ziel;
    ziel.steuerung = &steuerung;
    ziel.daten = &back;
    // The output has two top-level elements, so the reader must run with the frame flag. On
    // version 2 it puts the second Anhaenge step back, and the value returns to {1, 1, 1, 1}.
    reader.read(xml, ziel, nullptr, &meldungen);
    // Compares the complete maps, so a lost, added or moved value fails as well as a changed text.
    EXPECT_EQ(back.getWerte(), d.getWerte());
}

TEST(EXMLWriter, HModelIsRefused) {
    DatenartBeschreibung h = tolkart::kDatenart;
    h.a12dv = false;
    const MetaDatenartVZApp model(h, tolkart::kFeldTabellen, tolkart::kContainer, nullptr);
    // The model is built outside the macro, so the exception has to come from the writer's
    // constructor, before any data is involved.
    EXPECT_THROW(EXMLWriter w(model), std::invalid_argument);
}

}  // namespace
}  // namespace morvelrules_48_0
