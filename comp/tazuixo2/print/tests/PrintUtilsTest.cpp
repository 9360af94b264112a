#include "PrintTestSupport.h"

#include "tazuixo2/print/PrintUtils.h"

#include "tazuapi/HostEnvironment.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace tazu::ixo2 {
namespace {

const std::string kEmbedded = "<?xml version=\"1.0\"?><tazuprint template=\"eingebettet\"/>";

std::vector<unsigned char> compressed(const std::string& text) {
    uLongf size = compressBound(text.size());
    std::vector<unsigned char> out(size);
    compress(out.data(), &size, reinterpret_cast<const Bytef*>(text.data()), text.size());
    out.resize(size);
    return out;
}

class PageDescriptionTest : public ::testing::Test {
protected:
    void SetUp() override {
        context.reset(environment.newContext());
        logger = std::make_unique<print2::testing::CapturingLogger>();
        dir = std::filesystem::temp_directory_path() / ("tazu-vorlage-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "vorlage.xml") << "<?xml version=\"1.0\"?><tazuprint template=\"datei\"/>";
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string describe(const char* setting, bool& ok) {
        if (setting != nullptr) {
            environment.getSettings().set(PrintUtils::getTemplateSettingKey(), setting);
        }
        std::string out = "alt";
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
    for (const auto& c : cases) {
        bool ok = false;
        EXPECT_EQ(c.expected, describe(c.setting, ok)) << (c.setting ? c.setting : "none");
        EXPECT_TRUE(ok);
        if (c.logged != nullptr) {
            EXPECT_TRUE(logger->containsText(c.logged)) << c.logged;
        }
    }
}

TEST_F(PageDescriptionTest, BrokenEmbeddedStreamGivesNoTemplate) {
    data[data.size() / 2] ^= 0xFF;
    data.resize(data.size() - 3);
    bool ok = true;
    EXPECT_EQ("", describe(nullptr, ok));
    EXPECT_FALSE(ok);
}

} // namespace
} // namespace tazu::ixo2
