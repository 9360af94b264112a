// The constants the host sees of TolkExtDatenhaltungCheck: the registration
// identifier, the versions, the settings and the schema tables.
#include "binding/TolkKonstanten.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <string>

using namespace tazu::tolk;

TEST(Konstanten, RegistrationIdentifierHasTheFixedFormAndTheBuildSuffix)
{
    const std::string& id = registrierungsId();
    EXPECT_EQ(id.size(), 44u);
    EXPECT_TRUE(std::regex_match(id, std::regex("!TolkExtDatenhaltungCheck_1@[A-Za-z0-9]{16}"))) << id;
}

TEST(Konstanten, VersionsStandBehindTheirMarkers)
{
    EXPECT_STREQ(kProduktVersionMarkiert, "\xC2\xA7TAZUVERSIONPROD=39, 2, 2, 0");
    EXPECT_STREQ(kDateiVersionMarkiert, "\xC2\xA7TAZUVERSIONFILE=2023, 39, 2, 2");
}

TEST(Konstanten, SettingsInOrderWithoutMultipleData)
{
    const Einstellung erwartet[] = {
        {"verfahren", "MorvelTolk"},
        {"datenArt", "TolkExtDatenhaltungCheck"},
        {"allowNonAuthenticatedTransmission", "false"},
        {"allowAuthenticatedTransmission", "true"},
        {"allowPrinting", "false"},
        {"requireOrganisationCertificate", "true"},
        {"validReceiver", "C"},
        {"validateXmlFull", "true"},
    };
    ASSERT_EQ(kEinstellungenAnzahl, std::size(erwartet));
    for (std::size_t i = 0; i < kEinstellungenAnzahl; ++i) {
        EXPECT_STREQ(kEinstellungen[i].schluessel, erwartet[i].schluessel);
        EXPECT_STREQ(kEinstellungen[i].wert, erwartet[i].wert);
    }
}

TEST(Konstanten, SchemaTablesCarryTheRealSizesOfTheEmbeddedStreams)
{
    ASSERT_EQ(kSchemaAnzahl, 3u);
    for (std::size_t n = 0; n < kSchemaAnzahl; ++n) {
        const tazu::ixo2::EmbeddedSchema& schema = kSchemas[n];
        SCOPED_TRACE(schema.name);
        std::ifstream in(std::string(TAZU_SOURCE_DIR) + "/resources/vaultplug/" + schema.name, std::ios::binary);
        const std::string quelle{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        ASSERT_FALSE(quelle.empty());
        EXPECT_EQ(schema.plainSize, quelle.size());

        std::string plain(schema.plainSize, '\0');
        uLongf laenge = static_cast<uLongf>(plain.size());
        ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(plain.data()), &laenge, schema.data, schema.compressedSize),
                  Z_OK);
        EXPECT_EQ(plain, quelle);
    }
    EXPECT_STREQ(kRootSchema, kSchemas[1].name);
}
