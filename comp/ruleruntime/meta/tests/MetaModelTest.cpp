/*
 * Asks one shared model of a test data type for its metadata and compares the answers, mostly
 * through string keys that return a boost::any. The helpers look up a field or container and cast
 * the answer to the expected type, so a wrong type fails a test just as a wrong value does. Error
 * cases compare the exact message text. The last test reads the same model through the typed
 * queries of its validation interface.
 */
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ruleruntime/meta/DarstellungsInformation.h"
#include "ruleruntime/meta/FormalUngueltigException.h"
#include "ruleruntime/meta/IMetaContainer.h"
#include "ruleruntime/meta/IMetaDataValidierung.h"
#include "ruleruntime/meta/IMetaFeld.h"
#include "ruleruntime/meta/MetaFeld.h"
#include "ruleruntime/meta/SchluesselNichtDefiniertException.h"
#include "ruleruntime/meta/ValidType.h"
#include "TestDatenart.h"

namespace morvelrules_48_0 {
namespace {

using test::TestartMeta;

// The model is built on the first call and then shared by the tests. Because it stays the same
// object, field and container pointers from separate calls can be compared with each other.
const TestartMeta& meta() {
    static const TestartMeta m;
    return m;
}

// Takes a path such as "/Person/Konto/Nummer" or a unique name such as "Konto_Nummer". For an
// unknown name the boost::any still holds a pointer, a null one, so the cast succeeds and the
// caller gets nullptr.
const IMetaFeld* feld(const std::string& name) {
    return boost::any_cast<const IMetaFeld*>(meta().model.getWertParams("MetaFeld", {name}));
}

// Containers are looked up by path; an unknown path gives a null pointer, as with fields.
const IMetaContainer* container(const std::string& pfad) {
    return boost::any_cast<const IMetaContainer*>(meta().model.getWertParams("MetaContainer", {pfad}));
}

// any_cast wants the exact type: reading a long as an int throws boost::bad_any_cast, and so does
// an empty answer. Tests for a missing value therefore call getWert directly and check empty().
template <typename T>
T wert(const IMetaEntity& e, const std::string& key) {
    return boost::any_cast<T>(e.getWert(key));
}

// Returns the message of whatever std::exception f throws, so it checks the text but not the
// exception's type. The fixed text at the end makes the comparison fail when f throws nothing.
std::string runtimeErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no exception";
}

TEST(MetaDatenartVZApp, DataTypeKeysAndName) {
    const MetaDatenartVZApp& m = meta().model;
    EXPECT_EQ(m.getName(), "Test_Testart_1_48_0");  // not year-based: the version stands in the name
    EXPECT_EQ(wert<std::string>(m, "VZ"), "2024");
    EXPECT_EQ(wert<std::string>(m, "AppVersion"), "1");
    EXPECT_EQ(wert<char>(m, "Dezimaltrenner"), ',');
    EXPECT_TRUE(wert<bool>(m, "A12DV"));
    EXPECT_FALSE(wert<bool>(m, "IndexFields"));
    EXPECT_NE(wert<const IXMLWriter*>(m, "XMLWriter"), nullptr);
    EXPECT_TRUE(m.getWert("ALL_AnnotatedEntities").empty());
    // The model's list is read in a fixed order, with Kopf first and Usbgruppe last; the nested
    // Konto is reached through its parent's own ContainerListe.
    const auto top = wert<std::vector<const IMetaContainer*>>(m, "ContainerListe");
    ASSERT_EQ(top.size(), 4u);
    EXPECT_EQ(top[0]->getName(), "Kopf");
    EXPECT_EQ(top[3]->getName(), "Usbgruppe");
    EXPECT_EQ(m.getMetaDataValidierung()->getVZJahr(), 2000);  // year 2024, but not year-based
}

TEST(MetaDatenartVZApp, LookupsByPathUniqueNameAndTheirErrors) {
    const MetaDatenartVZApp& m = meta().model;
    EXPECT_EQ(feld("/Person/Konto/Nummer"), feld("Konto_Nummer"));
    EXPECT_NE(feld("Konto_Nummer"), nullptr);
    // The bare field name is no lookup key; it takes the path or the unique name, here
    // Konto_Nummer.
    EXPECT_EQ(feld("Nummer"), nullptr);
    EXPECT_EQ(feld("/Person/Nix"), nullptr);
    EXPECT_EQ(boost::any_cast<const IMetaFeld*>(m.getWertParams("MetaFeldEindeutig", {std::string("Kopf_Name")})),
              feld("/Kopf/Name"));
    EXPECT_EQ(container("/Person/Konto")->getName(), "Konto");
    EXPECT_EQ(container("/Nix"), nullptr);

    EXPECT_EQ(runtimeErrorOf([&] { m.getWertParams("MetaFeld", {}); }), "Anzahl der Parameter muss 1 sein");
    // One int passes the check on the number of parameters and is then refused for its type, with
    // a message that differs between fields and containers.
    EXPECT_EQ(runtimeErrorOf([&] { m.getWertParams("MetaFeld", {1}); }),
              "Falscher Datentyp fuer Parameter (erwartet: std::string als Feldpfad).");
    EXPECT_EQ(runtimeErrorOf([&] { m.getWertParams("MetaContainer", {1}); }),
              "Falscher Datentyp fuer Parameter (erwartet: std::string als Pfadname).");
    // The message names the constant, KEY_MetaFeldUnique, and not the key string that was passed
    // in.
    EXPECT_EQ(runtimeErrorOf([&] { m.getWert("MetaFeldEindeutig"); }),
              "Fuer den Schluessel 'KEY_MetaFeldUnique' muss ein Parameter angegeben werden. Dies erfolgt mit "
              "getWertParams().");
    EXPECT_EQ(runtimeErrorOf([&] { m.getWert("MetaFeld"); }),
              "Fuer den Schluessel 'KEY_MetaFeld' muss ein Parameter angegeben werden. Dies erfolgt mit "
              "getWertParams().");
    // Which keys are known depends on the entity: the model answers this one, a field refuses it.
    EXPECT_THROW(feld("Kopf_Name")->getWert("MetaFeldEindeutig"), SchluesselNichtDefiniertException);
    try {
        container("/Kopf")->getWert("Unbekannt");
        FAIL();
    } catch (const SchluesselNichtDefiniertException& e) {
        EXPECT_STREQ(e.what(), "Unbekannter Schluessel 'Unbekannt' beim Zugriff auf die Metadatenschnittstelle.");
        // The exception carries the very entity that was asked, so comparing pointers is enough.
        EXPECT_EQ(e.getEntity(), container("/Kopf"));
        EXPECT_EQ(e.getSchluessel(), "Unbekannt");
    }
    // A key without parameters answers the same with any parameters.
    EXPECT_EQ(boost::any_cast<std::string>(m.getWertParams("Datenart", {1, 2})), "Testart");
    EXPECT_EQ(boost::any_cast<std::string>(container("/Kopf")->getWertParams("PfadName", {1})), "/Kopf");
}

TEST(MetaDatenartVZApp, ContainersKnowTheirLayersChildrenAndFields) {
    // One maximum for each layer, from the outside in: 3 for /Person, then 2 for Konto itself.
    // MaxIndex gives just the container's own number.
    EXPECT_EQ(wert<std::vector<long>>(*container("/Person/Konto"), "MaxIndices"), (std::vector<long>{3, 2}));
    EXPECT_EQ(wert<long>(*container("/Person"), "MaxIndex"), 3);
    // Absence has two forms here. A missing MaxUSB is an empty boost::any, while a missing
    // USBIndexFeld is a boost::any holding a null pointer, so a reader must test each key in its
    // own way.
    EXPECT_TRUE(container("/Person")->getWert("MaxUSB").empty());
    EXPECT_EQ(wert<long>(*container("/Usbgruppe"), "MaxUSB"), 3);
    EXPECT_EQ(wert<const IMetaFeld*>(*container("/Person/Konto"), "USBIndexFeld"), nullptr);
    const auto kinder = wert<std::vector<const IMetaContainer*>>(*container("/Person"), "ContainerListe");
    ASSERT_EQ(kinder.size(), 1u);
    EXPECT_EQ(kinder[0], container("/Person/Konto"));
    const auto felder = wert<std::vector<const IMetaFeld*>>(*container("/Person"), "FelderListe");
    std::vector<std::string> namen;
    for (const IMetaFeld* f : felder) namen.push_back(f->getName());
    // Nummer is absent because it belongs to the nested Konto. The comparison also fixes the
    // order, which is not alphabetical.
    EXPECT_EQ(namen, (std::vector<std::string>{"Betrag", "Art", "IdNr", "Notiz"}));
}

TEST(MetaFeld, KeysOfTheDescription) {
    const IMetaFeld& nummer = *feld("Konto_Nummer");
    EXPECT_EQ(nummer.getName(), "Nummer");
    EXPECT_EQ(wert<std::string>(nummer, "Name"), "Nummer");
    // The container's layers 3 and 2 are followed by the field's own number of lines, 2.
    EXPECT_EQ(wert<std::vector<long>>(nummer, "MaxIndices"), (std::vector<long>{3, 2, 2}));
    // Without a parameter this key gives the field's number; with a string parameter the same key
    // checks that string as a value, as the next test does.
    EXPECT_EQ(wert<int>(nummer, MetaFeld::KEY_Validierung), 6);
    EXPECT_EQ(wert<char>(nummer, "DezimalTrenner"), ',');
    EXPECT_EQ(wert<std::string>(nummer, "Feldtyp"), "String");
    EXPECT_EQ(wert<int>(nummer, "MaxLaenge"), 8);
    EXPECT_TRUE(nummer.getWert("InterneNr").empty());
    EXPECT_TRUE(nummer.getWert("EnumerationFreitextBezeichnung").empty());
    EXPECT_TRUE(wert<bool>(*feld("Person_Notiz"), "TransientField"));
    EXPECT_EQ(wert<const IMetaFeld*>(nummer, "IndexFieldRequired4SbKzQuery"), nullptr);
    // An enumeration's lengths are those of its shortest and longest value.
    EXPECT_EQ(wert<int>(*feld("Person_Art"), "MinLaenge"), 1);
    EXPECT_EQ(wert<int>(*feld("Person_Art"), "MaxLaenge"), 1);
    // A string field ignores a display information for its lengths.
    EXPECT_EQ(boost::any_cast<int>(nummer.getWertParams("MaxLaenge", {DarstellungsInformation()})), 8);
    // Two parameters are refused by their number before the type of either matters.
    EXPECT_EQ(runtimeErrorOf([&] { nummer.getWertParams("MaxLaenge", {1, 2}); }),
              "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter darf hoechstens 1 sein");
}

TEST(MetaFeld, ValueCheckThroughValidierung) {
    const IMetaFeld& art = *feld("Person_Art");
    EXPECT_TRUE(boost::any_cast<bool>(art.getWertParams(MetaFeld::KEY_Validierung, {std::string("A")})));
    // An invalid value is reported by an exception, not by a returned false, so a caller has to be
    // ready to catch.
    EXPECT_EQ(runtimeErrorOf([&] { art.getWertParams(MetaFeld::KEY_Validierung, {std::string("C")}); }),
              "Der Wert 'C' ist fuer das Feld '/Person/Art' nicht gueltig.");
    // An empty parameter list is not treated like a call of getWert, which would give the field
    // number; it ends in an error.
    EXPECT_EQ(runtimeErrorOf([&] { art.getWertParams(MetaFeld::KEY_Validierung, {}); }),
              "Unerwarteter Fehler beim Aufruf des internen Schluessels MetaFeld::KEY_Validierung.");
    // A test identification number is valid in form.
    EXPECT_TRUE(boost::any_cast<bool>(
        feld("Person_IdNr")->getWertParams(MetaFeld::KEY_Validierung, {std::string("01234567888")})));
    EXPECT_EQ(art.konvertiereWert("A", nullptr, true, nullptr), "A");
    EXPECT_THROW(art.konvertiereWert("C", nullptr, false, nullptr), FormalUngueltigException);
}

TEST(MetaEntity, Annotations) {
    const MetaDatenartVZApp& m = meta().model;
    const auto alle = boost::any_cast<std::map<std::string, std::string>>(
        m.getWertParams("ALL_AnnotatedEntities", {std::string("Quelle")}));
    // The map leads from an entity's path to its annotation value. The model itself has no path
    // and stands under the empty key.
    EXPECT_EQ(alle, (std::map<std::string, std::string>{
                        {"", "Test"}, {"/Person", "Person"}, {"/Person/Betrag", "Betrag"}}));
    // When no entity carries the annotation the answer is an empty boost::any, not an empty map,
    // so a caller must check before casting.
    EXPECT_TRUE(m.getWertParams("ALL_AnnotatedEntities", {std::string("Nix")}).empty());
    // Kennung is present with an empty text: the cast succeeds, unlike for the missing annotations
    // below, whose answer is empty.
    EXPECT_EQ(boost::any_cast<std::string>(m.getWertParams("Annotation", {std::string("Kennung")})), "");
    EXPECT_EQ(boost::any_cast<std::string>(feld("Person_Betrag")->getWertParams("Annotation", {std::string("Einheit")})),
              "EUR");
    EXPECT_TRUE(feld("Person_Betrag")->getWertParams("Annotation", {std::string("Nix")}).empty());
    EXPECT_TRUE(feld("Kopf_Name")->getWertParams("Annotation", {std::string("Quelle")}).empty());
    EXPECT_EQ(runtimeErrorOf([&] { container("/Person")->getWertParams("Annotation", {}); }),
              "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 1 sein");
    EXPECT_EQ(runtimeErrorOf([&] { container("/Person")->getWertParams("Annotation", {1}); }),
              "Falscher Datentyp fuer Parameter (erwartet: std::string als Annotation key).");
}

TEST(MetaDataValidierungIntern, FlatQueries) {
    const IMetaDataValidierung& v = *meta().model.getMetaDataValidierung();
    // A container's path serves as its unique name, so both directions return it unchanged. A
    // field is translated between path and unique name.
    EXPECT_EQ(v.getUniqueName("/Person/Konto"), "/Person/Konto");
    EXPECT_EQ(v.getUniqueName("/Person/Konto/Nummer"), "Konto_Nummer");
    EXPECT_EQ(v.getPfadName("Konto_Nummer"), "/Person/Konto/Nummer");
    EXPECT_EQ(v.getPfadName("/Person"), "/Person");
    // An unknown name is reported as a container when a path is wanted and as a field when a
    // unique name is wanted.
    EXPECT_EQ(runtimeErrorOf([&] { v.getPfadName("Nix"); }), "Container <Nix> in Regelmenge nicht definiert");
    EXPECT_EQ(runtimeErrorOf([&] { v.getUniqueName("/Nix"); }), "Feld </Nix> in Regelmenge nicht definiert");
    EXPECT_EQ(runtimeErrorOf([&] { v.getFeld("Nix"); }), "The set of fields does not contain <Nix>.");
    // The maximum is found under a container's path or a field's unique name. The result -2 comes
    // back both for a group without Usb and for a key that is not known, so it cannot tell the two
    // apart.
    EXPECT_EQ(v.getMaxUsb("/Usbgruppe"), 3);
    EXPECT_EQ(v.getMaxUsb("Usb_Wert"), 3);
    EXPECT_EQ(v.getMaxUsb("/Usbgruppe/Wert"), -2);  // a field's path is not in the map
    EXPECT_EQ(v.getMaxUsb("/Kopf"), -2);
    EXPECT_EQ(v.getMaxZeile("Konto_Nummer"), 2);
    // Lines are looked up by unique name; a path gives 0 and no error.
    EXPECT_EQ(v.getMaxZeile("/Person/Konto/Nummer"), 0);
    EXPECT_EQ(v.getFeldnummer("Person_Art"), 4);
    // Direct children alone: the nested container appears by its path and the fields by their
    // unique names, while Konto_Nummer is left out.
    EXPECT_EQ(v.getFeldUndContainerNamen("/Person"),
              (std::set<std::string>{"/Person/Konto", "Person_Art", "Person_Betrag", "Person_IdNr", "Person_Notiz"}));
    EXPECT_TRUE(v.getFeldUndContainerNamen("/Nix").empty());
    EXPECT_EQ(v.getContainerMaxIndices("/Person/Konto"), (std::vector<long>{3, 2}));
    EXPECT_FALSE(v.isHModel());
    EXPECT_NE(v.getFormatDefinition("Kopf_Name"), nullptr);
    // Here too the unique name is the key, and a path finds nothing.
    EXPECT_EQ(v.getFormatDefinition("/Kopf/Name"), nullptr);
    EXPECT_EQ(v.getVZ(), "2024");
}

}  // namespace
}  // namespace morvelrules_48_0
