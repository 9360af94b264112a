/*
 * Checks where PrintUtils::getPageDescription takes the template from: the host setting, as XML
 * text or as a file path, or the compressed template embedded in the plug-in. The fixture sets up
 * a host context, a capturing logger and a directory with a template file, and describe() makes
 * the call for one setting. One test swaps the host's settings factory for a while, and that table
 * is shared with the other tests.
 */
#include "PrintTestSupport.h"

#include "tazuixo2/print/PrintUtils.h"

#include "tazuapi/HostEnvironment.h"
#include "tazuapi/HostFactoryTable.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace tazu::ixo2 {
namespace {

// The attributes "eingebettet" here and "datei" in the file tell the tests which source was used.
const std::string kEmbedded = "<?xml version=\"1.0\"?><tazuprint template=\"eingebettet\"/>";

std::vector<unsigned char> compressed(const std::string& text) {
    uLongf size = compressBound(text.size());
    std::vector<unsigned char> out(size);
    compress(out.data(), &size, reinterpret_cast<const Bytef*>(text.data()), text.size());
    // Cuts the buffer from the upper limit to the length written, because callers pass data.size()
    // as the length of the stream.
    out.resize(size);
    return out;
}

class PageDescriptionTest : public ::testing::Test {
protected:
    void SetUp() override {
        context.reset(environment.newContext());
        logger = std::make_unique<print2::testing::CapturingLogger>();
        // The process id keeps test processes running at the same time out of each other's
        // directory.
        dir = std::filesystem::temp_directory_path() / ("tazu-vorlage-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "vorlage.xml") << "<?xml version=\"1.0\"?><tazuprint template=\"datei\"/>";
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // A null setting leaves the environment as it is, which isn't the same as setting an empty
    // text.
    std::string describe(const char* setting, bool& ok) {
        if (setting != nullptr) {
            environment.getSettings().set(PrintUtils::getTemplateSettingKey(), setting);
        }
        // Filled beforehand to show that the call replaces old content, even on failure, where the
        // broken stream test expects an empty string.
        std::string out = "alt";
        // The unpacked length is passed separately from the compressed data.
        ok = PrintUtils::getPageDescription(context.get(), data.data(), data.size(), kEmbedded.size(), out);
        return out;
    }

    host::HostEnvironment environment;
    std::unique_ptr<plugin2::iface::IHostContext> context;
    std::unique_ptr<print2::testing::CapturingLogger> logger;
    std::filesystem::path dir;
    std::vector<unsigned char> data = compressed(kEmbedded);
};

TEST_F(PageDescriptionTest, TemplateBySetting) {
    const std::string file = (dir / "vorlage.xml").string();
    const std::string inline_ = "Vorspann <?xml version=\"1.0\"?><tazuprint/>";
    const struct {
        const char* setting;
        std::string expected;
        const char* logged;
    } cases[] = {
        {nullptr, kEmbedded, nullptr},
        {"", kEmbedded, nullptr},
        {inline_.c_str(), inline_, "Externe Druckvorlage verwendet"},
        {file.c_str(), "<?xml version=\"1.0\"?><tazuprint template=\"datei\"/>", "Interpretiere sie als Dateipfad."},
        // Neither XML nor a readable file: the text itself is the template,
        // which the engine then refuses, instead of another template unasked.
        {dir.c_str(), dir, "Externe Druckvorlage verwendet"},
        {"/gibt/es/nicht.xml", "/gibt/es/nicht.xml", "Externe Druckvorlage verwendet"},
        {"irgendein Text", "irgendein Text", "Externe Druckvorlage verwendet"},
    };
    // The environment keeps its setting from row to row, so the null row has to come first, while
    // nothing is set yet.
    for (const auto& c : cases) {
        bool ok = false;
        EXPECT_EQ(c.expected, describe(c.setting, ok)) << (c.setting ? c.setting : "none");
        EXPECT_TRUE(ok);
        if (c.logged != nullptr) {
            EXPECT_TRUE(logger->containsText(c.logged)) << c.logged;
        }
    }
}

// Settings that know no key at all, as a host answers that lacks one.
class UnknownSettings final : public plugin2::iface::ISettingsObject {
public:
    // A result other than 0 means that the key couldn't be read, unlike an unset key, which reads
    // as empty.
    int getString(const std::string&, std::string&) const override { return 1; }
    int getBool(const std::string&, bool&) const override { return 1; }
};

plugin2::iface::ISettingsObject* unknownSettings(plugin2::iface::IHostContext*) {
    // Static, because the caller gets a bare pointer that has to stay valid after the return.
    static UnknownSettings settings;
    return &settings;
}

TEST_F(PageDescriptionTest, UnreadableSettingIsReportedAndTheEmbeddedTemplateTaken) {
    const char* const kUnreadable = "Die in den Einstellungen uebergebene Druckvorlage konnte nicht ausgelesen werden";
    // The host's own setting, left unset, reads empty: nothing to report.
    bool ok = false;
    EXPECT_EQ(kEmbedded, describe(nullptr, ok));
    EXPECT_TRUE(ok);
    EXPECT_FALSE(logger->containsText(kUnreadable));

    // Keeps the entry that set() replaces, so that it can be put back.
    const auto hostFactory = host::HostFactoryTable::set(
        plugin2::iface::FactorySettings, reinterpret_cast<plugin2::iface::UntypedFactory>(&unknownSettings));
    ok = false;
    const std::string out = describe(nullptr, ok);
    // Put back before the results are checked; later tests would otherwise still get the settings
    // that know no key.
    host::HostFactoryTable::set(plugin2::iface::FactorySettings, hostFactory);
    EXPECT_EQ(kEmbedded, out);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(logger->contains(4, kUnreadable));
}

// A damaged stream must give failure and no text, not a half-unpacked template.
TEST_F(PageDescriptionTest, BrokenEmbeddedStreamGivesNoTemplate) {
    // Damages the stream twice: a changed byte in the middle, and an end cut into the four-byte
    // checksum that closes a zlib stream.
    data[data.size() / 2] ^= 0xFF;
    data.resize(data.size() - 3);
    // Starts as true, so the false below can just come from the call.
    bool ok = true;
    EXPECT_EQ("", describe(nullptr, ok));
    EXPECT_FALSE(ok);
}

} // namespace
} // namespace tazu::ixo2
