// The meta object of TolkExtDatenhaltungCheck: the model built from the
// static tables must answer what the frame and the runtime ask of it, and
// its payload reader must put every value under the path the rules use.
#include "meta/Meta_tazu_tolkextdatenhaltungcheck_1.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "ruleruntime/meta/DatenImpl.h"
#include "ruleruntime/meta/IMetaContainer.h"
#include "ruleruntime/meta/IMetaDataValidierung.h"
#include "ruleruntime/meta/IMetaFeld.h"
#include "ruleruntime/meta/IXMLReader.h"
#include "LeseNutzdaten.h"

using namespace morvelrules_48_0;
using tazu_tolkextdatenhaltungcheck_1::Meta_tazu_tolkextdatenhaltungcheck_1;

namespace {

const Meta_tazu_tolkextdatenhaltungcheck_1& meta()
{
    return Meta_tazu_tolkextdatenhaltungcheck_1::getInstance();
}

const IMetaFeld* feld(const std::string& pfadOderName)
{
    return boost::any_cast<const IMetaFeld*>(meta().getWertParams("MetaFeld", {boost::any(pfadOderName)}));
}

std::string text(const IMetaEntity& entity, const std::string& key)
{
    const boost::any& wert = entity.getWert(key);
    return wert.empty() ? std::string("<leer>") : boost::any_cast<std::string>(wert);
}

}  // namespace

TEST(MetaModel, DataTypeValues)
{
    EXPECT_EQ(text(meta(), "Datenart"), "TolkExtDatenhaltungCheck");
    EXPECT_EQ(text(meta(), "AppVersion"), "1");
    EXPECT_EQ(text(meta(), "Version"), "2.0");
    EXPECT_EQ(text(meta(), "BranchUrsprung"), "");
    EXPECT_EQ(text(meta(), "eXMLSchemaSpecificationVersion"), "2.0");
    EXPECT_EQ(text(meta(), "eXMLRootElementName"), "TolkExtDatenhaltungCheck");
    EXPECT_FALSE(boost::any_cast<bool>(meta().getWert("VZbasiert")));
    EXPECT_TRUE(boost::any_cast<bool>(meta().getWert("A12DV")));
    EXPECT_TRUE(meta().getWert("VZ").empty());
    EXPECT_NE(boost::any_cast<const IXMLReader*>(&meta().getWert("XMLReader")), nullptr);
    EXPECT_FALSE(meta().getWert("XMLWriter").empty());
}

TEST(MetaModel, FieldsByPathAndUniqueName)
{
    struct Case {
        int nr;
        const char* uniqueName;
        const char* pfad;
        const char* eingefuegt;
        bool pflicht;
    };
    // A sample across groups, layers and both marker values; the unique
    // name suffixes are data, not derived from document order.
    const Case cases[] = {
        {0, "Fehler_0", "/TolkExtDatenhaltungCheck/Fehler", "P", false},
        {1, "TolkId_1", "/TolkExtDatenhaltungCheck/Testabruf/TolkId", "", true},
        {3, "VerifikationsId", "/TolkExtDatenhaltungCheck/Testabruf/VerifikationsId", "", false},
        {10, "Dateityp", "/TolkExtDatenhaltungCheck/TestabrufAntwort/Belegeinheiten/Belegeinheit/Dateityp", "", true},
        {13, "TolkId_0", "/TolkExtDatenhaltungCheck/Statusinformation/TolkId", "", true},
        {18, "ApiKey", "/TolkExtDatenhaltungCheck/StatusinformationAntwort/Konfiguration/ApiKey", "", true},
        {22, "Sha256",
         "/TolkExtDatenhaltungCheck/StatusinformationAntwort/Konfiguration/Fingerprints/Fingerprint/Sha256", "P",
         true},
        {26, "Quittungen_1", "/TolkExtDatenhaltungCheck/StatusinformationAntwort/Statistiken/Tag/Quittungen", "P",
         true},
        {30, "Quittungen_0",
         "/TolkExtDatenhaltungCheck/StatusinformationAntwort/Statistiken/Tag/Fehlerzaehler/Quittungen", "P", true},
    };
    const IMetaDataValidierung& validierung = *meta().getMetaDataValidierung();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uniqueName);
        const IMetaFeld* perPfad = feld(c.pfad);
        ASSERT_NE(perPfad, nullptr);
        EXPECT_EQ(feld(c.uniqueName), perPfad);
        EXPECT_EQ(text(*perPfad, "PfadName"), c.pfad);
        EXPECT_EQ(text(*perPfad, "EingefuegtKennzeichen"), c.eingefuegt);
        EXPECT_EQ(validierung.getFeldnummer(c.uniqueName), c.nr);
        EXPECT_EQ(validierung.getPfadName(c.uniqueName), c.pfad);
        EXPECT_EQ(validierung.isExplicitlyMandatory(c.uniqueName), c.pflicht);
    }
    EXPECT_EQ(feld("/TolkExtDatenhaltungCheck/Testabruf/Unbekannt"), nullptr);
}

TEST(MetaModel, ContainersAndRepetitionLimits)
{
    const IMetaDataValidierung& validierung = *meta().getMetaDataValidierung();
    struct Case {
        const char* pfad;
        std::vector<long> maxima;
    };
    const Case cases[] = {
        {"/TolkExtDatenhaltungCheck", {1}},
        {"/TolkExtDatenhaltungCheck/TestabrufAntwort/Belegeinheiten/Belegeinheit", {1, 1, 1, 20}},
        {"/TolkExtDatenhaltungCheck/StatusinformationAntwort/Konfiguration/Fingerprints/Fingerprint", {1, 1, 1, 1, 3}},
        {"/TolkExtDatenhaltungCheck/StatusinformationAntwort/Statistiken/Tag/Fehlerzaehler", {1, 1, 1, 7, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pfad);
        EXPECT_TRUE(validierung.hasContainer(c.pfad));
        EXPECT_EQ(validierung.getContainerMaxIndices(c.pfad), c.maxima);
        EXPECT_NE(boost::any_cast<const IMetaContainer*>(meta().getWertParams("MetaContainer", {boost::any(std::string(c.pfad))})),
                  nullptr);
    }
    EXPECT_FALSE(validierung.hasContainer("/TolkExtDatenhaltungCheck/Belegeinheiten"));
}

TEST(MetaModel, LegalCharacters)
{
    const LegalCharSet& zeichen = meta().getMetaDataValidierung()->getLegalChars();
    EXPECT_EQ(zeichen.size(), 188u);
    for (char16_t c : {u'\n', u'\r', u' ', u'~', u'\u00e4', u'\u00df', u'\u20ac', u'\u0152', u'\u017e'}) {
        EXPECT_EQ(zeichen.count(c), 1u) << static_cast<int>(c);
    }
    for (char16_t c : {u'\t', u'\u007f', u'\u00a4', u'\u00a6', u'\u00b4', u'\u0105', u'\u2013'}) {
        EXPECT_EQ(zeichen.count(c), 0u) << static_cast<int>(c);
    }
}

TEST(MetaModel, ReaderTakesTheNutzdatenTextWithTheRootInEveryPath)
{
    const std::string nutzdaten =
        "<TolkExtDatenhaltungCheck xmlns=\"http://tazu.example/morvel/tolk/extdatenhaltungcheck/v1\" version=\"1\">"
        "<StatusinformationAntwort><Status>OK</Status><Statistiken>"
        "<Tag><Datum>2024-03-01</Datum><Fehlerzaehler><Quittungen>2</Quittungen></Fehlerzaehler></Tag>"
        "<Tag><Datum>2024-03-02</Datum><Quittungen>5</Quittungen></Tag>"
        "</Statistiken></StatusinformationAntwort></TolkExtDatenhaltungCheck>";
    vaultplug_test::Steuerung steuerung;
    DatenImpl daten;
    EXPECT_TRUE(vaultplug_test::leseNutzdaten(meta(), nutzdaten, daten, steuerung).empty());
    EXPECT_EQ(steuerung.getVersion(), "1");

    std::map<std::string, std::string> gelesen;
    for (const auto& [id, wert] : daten.getWerte()) {
        std::string key = id.getPath();
        for (int i : id.getIndices()) {
            key += "," + std::to_string(i);
        }
        gelesen[key] = wert;
    }
    const std::string tag = "/TolkExtDatenhaltungCheck/StatusinformationAntwort/Statistiken/Tag";
    EXPECT_EQ(gelesen["/TolkExtDatenhaltungCheck/StatusinformationAntwort/Status,1,1,1"], "OK");
    EXPECT_EQ(gelesen[tag + "/Datum,1,1,1,2,1"], "2024-03-02");
    EXPECT_EQ(gelesen[tag + "/Fehlerzaehler/Quittungen,1,1,1,1,1,1"], "2");
    EXPECT_EQ(gelesen[tag + "/Quittungen,1,1,1,2,1"], "5");
}
