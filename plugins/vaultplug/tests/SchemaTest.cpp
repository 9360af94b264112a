// The embedded schemas of TolkExtDatenhaltungCheck: the build must embed
// exactly the files under resources/vaultplug, and those schemas must accept
// what the data type accepts and refuse the rest. xmllint checks the
// sample transfer documents and mutations of a document holding every
// element, against the inflated embedded copies plus the host's two base
// schemas (resources/host), laid out as the relative includes expect.
#include "vaultplug_resources/tolkSchemaNutzdaten.h"
#include "vaultplug_resources/tolkSchemaNutzdatenart.h"
#include "vaultplug_resources/tolkSchemaTransfer.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;
namespace res = tazu::tolk::resources;

namespace {

// One schema as the build embeds it: data points at size compressed bytes, and plainSize is the
// length after inflating. The pointers refer to the resource arrays, so nothing here is owned. The
// name serves both as file name in the resource directory and as file name in the test's schema
// tree.
struct EmbeddedSchema {
    const char* name;
    const unsigned char* data;
    std::size_t size;
    std::size_t plainSize;
};

// The names must stay in step with the files under resources/vaultplug, which the first test reads
// by name, and with the transfer schema's name that SetUpTestSuite repeats for the root schema.
const EmbeddedSchema kSchemas[] = {
    {"TolkExtDatenhaltungCheck-1.xsd", res::tolkSchemaNutzdatenart_data, res::tolkSchemaNutzdatenart_size,
     res::tolkSchemaNutzdatenart_plainSize},
    {"morvel11_TolkExtDatenhaltungCheck_1_extern.xsd", res::tolkSchemaTransfer_data, res::tolkSchemaTransfer_size,
     res::tolkSchemaTransfer_plainSize},
    {"TolkExtDatenhaltungCheck-1-Nutzdaten.xsd", res::tolkSchemaNutzdaten_data, res::tolkSchemaNutzdaten_size,
     res::tolkSchemaNutzdaten_plainSize},
};

std::string readFile(const fs::path& path)
{
    // Binary mode keeps every byte, line ends included, so that lengths and contents can be
    // compared exactly. A file that can't be opened yields an empty string, not an error, which is
    // why the callers assert that the text is not empty.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& path, const std::string& text)
{
    // Truncating replaces an earlier file of the same name. The stream closes on return, so the
    // text is on its way to the file before xmllint is started on it.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

std::string inflate(const EmbeddedSchema& schema)
{
    // The buffer gets the recorded length up front, because uncompress does not grow its target.
    // If plainSize were too small for the data, the call would fail.
    std::string plain(schema.plainSize, '\0');
    // Goes in as the capacity of the buffer and comes back as the number of bytes written, hence
    // the resize below.
    uLongf length = static_cast<uLongf>(plain.size());
    const int rc = uncompress(reinterpret_cast<Bytef*>(plain.data()), &length, schema.data,
                              static_cast<uLong>(schema.size));
    if (rc != Z_OK) {
        // A failed inflate is reported as an empty string; the comparison with the non-empty
        // resource file then fails.
        return {};
    }
    plain.resize(length);
    return plain;
}

const fs::path kSourceDir = TAZU_SOURCE_DIR;
const fs::path kDataDir = TAZU_TEST_DATA_DIR;

// xmllint's exit codes that the tests tell apart.
enum XmlLint { Valid = 0, Malformed = 1, Invalid = 3 };

// Lays out the schema tree once for the whole suite and runs xmllint on documents against it. The
// tests share the tree and leave the schemas unchanged; they only add documents directly under
// root_.
class SchemaTree : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // ctest runs every test as its own process, several at once: each
        // process lays out its own schema tree.
        root_ = fs::path(TAZU_BINARY_DIR) / "plugins" / "vaultplug" /
                ("schema-test-" + std::to_string(::getpid()));
        // A process id can come round again, so a tree left by a run that ended before its
        // teardown may still be here. copy_file below refuses to overwrite an existing file and
        // would throw.
        fs::remove_all(root_);
        // An include's relative location is resolved against the file that holds it, so the depth
        // of both directories below root_ matters: from this one, three levels up lead back to
        // root_.
        const fs::path schemaDir = root_ / "Schemas" / "TolkExtDatenhaltungCheck" / "1";
        const fs::path baseDir = root_ / "MorvelBasisSchema" / "Schema";
        fs::create_directories(schemaDir);
        fs::create_directories(baseDir);
        for (const EmbeddedSchema& schema : kSchemas) {
            writeFile(schemaDir / schema.name, inflate(schema));
        }
        for (const char* base : {"th000011_extern.xsd", "ndh000011.xsd"}) {
            fs::copy_file(kSourceDir / "resources" / "host" / base, baseDir / base);
        }
        // Only this schema is named on the command line; xmllint has to reach the other files
        // through the includes.
        rootSchema_ = schemaDir / "morvel11_TolkExtDatenhaltungCheck_1_extern.xsd";
    }

    static void TearDownTestSuite() { fs::remove_all(root_); }

    static int xmllint(const fs::path& document)
    {
        // The quotes keep a path with blanks in one argument. All output is discarded, so the exit
        // code is the only thing a test sees.
        const std::string command = "xmllint --noout --schema '" + rootSchema_.string() + "' '" +
                                    document.string() + "' >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        // system() answers a wait status, not the exit code itself, so the code has to be taken
        // out of it. A shell that can't find xmllint exits with 127, and a run ended by a signal
        // gives -1; neither equals a value of XmlLint, so such a run can't pass for a result.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Writes the text below root_, so that the teardown removes it with the tree. A name used
    // twice overwrites the earlier document.
    static int xmllintText(const std::string& name, const std::string& text)
    {
        const fs::path path = root_ / name;
        writeFile(path, text);
        return xmllint(path);
    }

    // Static, because SetUpTestSuite runs before the first fixture object exists and each test
    // gets an object of its own.
    static fs::path root_;
    static fs::path rootSchema_;
};

fs::path SchemaTree::root_;
fs::path SchemaTree::rootSchema_;

} // namespace

TEST(EmbeddedSchemas, InflateToTheResourceFilesWithTheirRecordedSizes)
{
    for (const EmbeddedSchema& schema : kSchemas) {
        SCOPED_TRACE(schema.name);
        const std::string source = readFile(kSourceDir / "resources" / "vaultplug" / schema.name);
        // Both readFile and inflate answer an empty string on failure. Without this check a
        // missing file and a failed inflate would compare as equal.
        ASSERT_FALSE(source.empty());
        EXPECT_EQ(schema.plainSize, source.size());
        // Holds only if the embedded bytes are really compressed; a plain copy would have equal
        // sizes.
        EXPECT_LT(schema.size, schema.plainSize);
        EXPECT_EQ(inflate(schema), source);
    }
}

TEST_F(SchemaTree, SampleTransferDocuments)
{
    struct Case {
        const char* file;
        int expected;
    };
    // The samples that show rule findings lack mandatory elements, so the
    // schema refuses them too; the others differ from a valid document only
    // in what the schema leaves to the plug-in (receiver, group count, ...).
    const Case cases[] = {
        {"testabruf-gueltig.xml", Valid},
        {"statusinformation-gueltig.xml", Valid},
        {"keine-angaben.xml", Valid},
        {"zwei-anfragearten.xml", Valid},
        {"zwei-nutzdatenbloecke.xml", Valid},
        {"falscher-empfaenger.xml", Valid},
        {"eingefuegt-kennzeichen.xml", Valid},
        {"pflichtfelder-fehlen.xml", Invalid},
        {"antwort-vom-client.xml", Invalid},
        {"ungueltige-werte.xml", Invalid},
        {"fehlerhaft-nicht-wohlgeformt.xml", Malformed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const fs::path path = kSourceDir / "examples" / "vaultplug" / c.file;
        // Tells a missing sample apart from one that xmllint refuses, since the exit code alone
        // need not show the difference.
        ASSERT_TRUE(fs::exists(path));
        EXPECT_EQ(xmllint(path), c.expected);
    }
}

TEST_F(SchemaTree, EveryElementOnceIsValid)
{
    // The mutation test below builds on this result: an Invalid there points to the mutation only
    // as long as the unchanged document is valid.
    EXPECT_EQ(xmllint(kDataDir / "alle-gruppen.xml"), Valid);
}

TEST_F(SchemaTree, FieldFormatsAndRepetitionLimits)
{
    const std::string base = readFile(kDataDir / "alle-gruppen.xml");
    ASSERT_FALSE(base.empty());

    // Also used as a search pattern, so indentation and line breaks must match alle-gruppen.xml
    // byte for byte.
    const std::string tag = "              <Tag>\n                <Datum>2024-03-02</Datum>\n"
                            "                <Anfragen>7</Anfragen>\n                <Abholungen>7</Abholungen>\n"
                            "                <Quittungen>6</Quittungen>\n                <Ausgesteuert>1</Ausgesteuert>\n"
                            "              </Tag>\n";
    std::string sevenTags, eightTags;
    // Six copies, not seven: they replace one Tag of the base, and the other Tag that stays makes
    // seven. With the extra copy in eightTags it is seven copies plus one, so eight.
    for (int i = 0; i < 6; ++i) {
        sevenTags += tag;
    }
    eightTags = sevenTags + tag;
    // Put in before the closing Fingerprints tag, next to the one the base already has: two copies
    // make three, three make four.
    const std::string fingerprint = "<Fingerprint><Sha256>AB:CD:EF:01:23:45:67:89:AB:CD:EF:01:23:45:67:89:AB:CD:EF:"
                                    "01:23:45:67:89:AB:CD:EF:01:23:45:67:89</Sha256></Fingerprint>";

    // One mutation: the first occurrence of from is replaced by to, and expected is the exit code
    // of xmllint for the result.
    struct Case {
        const char* what;
        std::string from;
        std::string to;
        int expected;
    };
    // Limits are tested from both sides where possible: 255 characters pass and 256 fail,
    // 999999999999999 passes and 1000000000000000 fails. Most patterns are values of the base
    // document, so a change there has to be repeated here.
    const Case cases[] = {
        {"payload version other than 1", "version=\"1\">", "version=\"2\">", Invalid},
        {"payload version missing", " version=\"1\">", ">", Invalid},
        {"retrieval id with the excluded letter l", "rc123k7m2q9x4b8n3r5t1hw6fj0dpser",
         "rc123k7m2q9x4b8n3r5t1hw6fj0dpsel", Invalid},
        {"retrieval id of 31 characters", "rc123k7m2q9x4b8n3r5t1hw6fj0dpser", "rc123k7m2q9x4b8n3r5t1hw6fj0dpse",
         Invalid},
        {"ReferenzId upper-case hex", "3f2b8c1e-7d4a-4b9e-a1c2-5e6f7a8b9c0d", "3F2B8C1E-7D4A-4B9E-A1C2-5E6F7A8B9C0D",
         Valid},
        {"ReferenzId without hyphens", "3f2b8c1e-7d4a-4b9e-a1c2-5e6f7a8b9c0d", "3f2b8c1e7d4a4b9ea1c25e6f7a8b9c0d",
         Invalid},
        {"VerifikationsId with a blank", "Pruefnummer-2024-0815", "Pruefnummer 2024", Invalid},
        {"status in lower case", "<Status>OK</Status>", "<Status>ok</Status>", Invalid},
        {"file type other than PDF", "application/pdf", "image/png", Invalid},
        {"count with a leading zero", "<Groesse>48213</Groesse>", "<Groesse>048213</Groesse>", Invalid},
        {"count zero", "<Groesse>48213</Groesse>", "<Groesse>0</Groesse>", Valid},
        {"count of 15 digits", "<Groesse>48213</Groesse>", "<Groesse>999999999999999</Groesse>", Valid},
        {"count of 16 digits", "<Groesse>48213</Groesse>", "<Groesse>1000000000000000</Groesse>", Invalid},
        {"negative count", "<Ausgesteuert>0</Ausgesteuert>", "<Ausgesteuert>-1</Ausgesteuert>", Invalid},
        {"hash of 63 digits", "a3bf4f1b2b0b822cd15d6c15b0f00a08", "a3bf4f1b2b0b822cd15d6c15b0f00a0", Invalid},
        {"date before 1900", "<Datum>2024-03-01</Datum>", "<Datum>1899-12-31</Datum>", Invalid},
        {"date in 1900", "<Datum>2024-03-01</Datum>", "<Datum>1900-01-01</Datum>", Valid},
        {"impossible date", "<Datum>2024-03-01</Datum>", "<Datum>2023-02-29</Datum>", Invalid},
        {"date and time with a zone", "2024-03-01T12:30:00<", "2024-03-01T12:30:00Z<", Invalid},
        {"date and time with fractions", "2024-03-01T12:30:00<", "2024-03-01T12:30:00.5<", Invalid},
        {"web address without TLS", "https://archiv.example.de/api", "http://archiv.example.de/api", Invalid},
        {"web address with a blank", "https://archiv.example.de/api", "https://archiv example.de", Invalid},
        {"e-mail without domain part", "erika.mustermann@archiv.example.de", "erika.mustermann@archiv", Invalid},
        {"telephone with a national prefix", "+4930123456", "030123456", Valid},
        {"telephone with a separator", "+4930123456", "030-123456", Invalid},
        {"telephone of 19 characters", "+4930123456", "+493012345678901234", Invalid},
        {"fingerprint without separators", "AB:CD:EF:01:23:45:67:89:AB:CD:EF:01:23:45:67:89:AB:CD:EF:01:23:45:67:89:"
                                           "AB:CD:EF:01:23:45:67:89",
         "ABCDEF0123456789ABCDEF0123456789ABCDEF0123456789ABCDEF0123456789", Invalid},
        {"text with the euro sign and umlauts", "Erika Mustermann", "Erika Müller €", Valid},
        {"text with a character outside the set", "Erika Mustermann", "Erika Mu\xc4\x85stermann", Invalid},
        {"single-line text with a line break", "Erika Mustermann", "Erika\nMustermann", Invalid},
        {"empty text", "<Details>Seite 2 fehlt.</Details>", "<Details></Details>", Invalid},
        {"text of 256 characters", "Beleg nicht lesbar", std::string(256, 'x'), Invalid},
        {"text of 255 characters", "Beleg nicht lesbar", std::string(255, 'x'), Valid},
        {"a group twice", "</Testabruf>",
         "</Testabruf><Testabruf><TolkId>rc123k7m2q9x4b8n3r5t1hw6fj0dpser</TolkId>"
         "<ReferenzId>3f2b8c1e-7d4a-4b9e-a1c2-5e6f7a8b9c0d</ReferenzId></Testabruf>",
         Invalid},
        {"unknown element in a group", "<VerifikationsId>", "<Unbekannt>x</Unbekannt><VerifikationsId>", Invalid},
        {"seven Tag elements", tag, sevenTags, Valid},
        {"eight Tag elements", tag, eightTags, Invalid},
        {"three Fingerprint elements", "</Fingerprints>", fingerprint + fingerprint + "</Fingerprints>", Valid},
        {"four Fingerprint elements", "</Fingerprints>", fingerprint + fingerprint + fingerprint + "</Fingerprints>",
         Invalid},
        {"empty Belegeinheiten", "<Belegeinheiten>", "<Belegeinheiten></Belegeinheiten><Belegeinheiten>", Invalid},
        {"Tag without Ausgesteuert", "<Ausgesteuert>1</Ausgesteuert>", "", Invalid},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t at = base.find(c.from);
        // A pattern no longer in the base must stop the test, as replace() would throw for a
        // position of npos.
        ASSERT_NE(at, std::string::npos);
        std::string text = base;
        // Changes a fresh copy, so mutations never add up. An empty replacement deletes the
        // element, as in the case of the Tag without Ausgesteuert.
        text.replace(at, c.from.size(), c.to);
        // The running number gives each case its own file.
        EXPECT_EQ(xmllintText("mutation-" + std::to_string(n++) + ".xml", text), c.expected);
    }
}
