// The fund printout through the reference host, as a host prints it: the
// declaration in, the PDF out, read back with pdftotext and pdftoppm.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PdfLayoutText.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void writeFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::string quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

// The fixture's declaration with the investor's Anlage FB n times (each
// with its own name) and, when asked, a tax adviser in the closing part.
std::string declaration(int investors, bool adviser) {
    std::string text = readFile(fs::path(TAZU_FUND_PRINT_DATA) / "feststellung.xml");
    const std::size_t begin = text.find("<FB>");
    const std::size_t end = text.find("</FB>") + 5;
    const std::string fb = text.substr(begin, end - begin);
    std::string all;
    for (int i = 1; i <= investors; ++i) {
        std::string copy = fb;
        const std::string name = "Anleger 1 GmbH";
        copy.replace(copy.find(name), name.size(), "Anleger " + std::to_string(i) + " GmbH");
        all += copy;
    }
    text.replace(begin, end - begin, all);
    if (adviser) {
        text.insert(text.find("</InvSt1>"),
                    "<Schluss><Steuerberater><StB_Namenzeile1>Steuerbüro Beispiel</StB_Namenzeile1>"
                    "<Strasse>Marktplatz 1</Strasse><PLZOrt>70173 Stuttgart</PLZOrt>"
                    "<Telefon>0711 123456</Telefon></Steuerberater></Schluss>");
    }
    return text;
}

class FundPrintTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("fundsplug_print_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Prints the document; the exit status of tazu.
    int print(const std::string& document, const fs::path& pdf, const std::string& options = "") {
        const fs::path input = dir / "erklaerung.xml";
        writeFile(input, document);
        const std::string command = std::string(TAZU_PROGRAM) + " print " + quoted(input) + " --pdf " + quoted(pdf) +
                                    " " + options + " > " + quoted(dir / "report.txt") + " 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    static std::string text(const fs::path& pdf) {
        const fs::path out = pdf.string() + ".txt";
        const std::string command = "pdftotext " + quoted(pdf) + " " + quoted(out);
        EXPECT_EQ(0, std::system(command.c_str()));
        return readFile(out);
    }

    // The text as the page lays it out, every run of white space one
    // blank: a table row reads "line label value".
    static std::string rows(const fs::path& pdf) {
        const tazu::testsupport::ProgramRun run = tazu::testsupport::pdfLayoutText(pdf.string());
        EXPECT_EQ(0, run.exitStatus);
        return run.output;
    }

    std::string report() const { return readFile(dir / "report.txt"); }

    fs::path dir;
};

TEST_F(FundPrintTest, PrintoutShowsTheFormsWithTheirValues) {
    const fs::path pdf = dir / "druck.pdf";
    // Check errors of the repeated investor leave the print as it is.
    ASSERT_LE(print(declaration(3, false), pdf), 1) << report();
    ASSERT_TRUE(fs::exists(pdf)) << report();
    const std::string t = text(pdf);

    EXPECT_THAT(t, HasSubstr("Muster Spezialfonds I"));
    // Baden-Württemberg's layout of 2815081508154.
    EXPECT_THAT(t, HasSubstr("15/815/08154"));
    EXPECT_THAT(t, HasSubstr("01.01.2024 – 31.12.2024"));
    EXPECT_THAT(t, HasSubstr("(InvSt 1)"));
    for (const char* anleger : {"Anlage FB – Anleger 1", "Anlage FB – Anleger 2", "Anlage FB – Anleger 3",
                                "Anleger 1 GmbH", "Anleger 2 GmbH", "Anleger 3 GmbH"}) {
        EXPECT_THAT(t, HasSubstr(anleger));
    }
    // Amounts and shares in German format.
    EXPECT_THAT(t, HasSubstr("1.234.567,89"));
    EXPECT_THAT(t, HasSubstr("1.000,0000"));
    EXPECT_THAT(t, Not(HasSubstr("1234567.89")));
    // Form lines with the labels of the tables.
    EXPECT_THAT(t, HasSubstr("Summe der noch nicht zur Ausschüttung"));
    EXPECT_THAT(t, HasSubstr("Steuernummer (KSt-Kz. 36.500)"));
    // Each Anlage ATV and the attachment as their own parts.
    EXPECT_THAT(t, HasSubstr("Anlage ATV 1.1"));
    EXPECT_THAT(t, HasSubstr("Anlage ATV 3.1"));
    EXPECT_THAT(t, HasSubstr("Anhang 1"));
    EXPECT_THAT(t, HasSubstr("Jahresbericht"));
    // The attachment's bytes are not printed.
    EXPECT_THAT(t, Not(HasSubstr("JVBERi0xLjQK")));
    // Without an adviser the representative is the sender.
    EXPECT_THAT(t, HasSubstr("Übermittelt von:"));
    EXPECT_THAT(t, HasSubstr("Muster Kapitalverwaltungsgesellschaft mbH"));
    EXPECT_THAT(t, HasSubstr("Seite 1 von "));
    EXPECT_THAT(t, HasSubstr("fundsplug 39.2.6"));
    // A live print carries no preview mark.
    EXPECT_THAT(t, Not(HasSubstr("Vorschau")));
}

TEST_F(FundPrintTest, AnswersPrintAsTheFieldsFormatReadsThem) {
    // The fixture answers TO "2", RueckmeldungGewuenscht "true" and
    // AnlArt "1", and has no Berichtigt.
    const struct {
        const char* fall;
        const char* suchen;
        const char* ersetzen;
        const char* zeile;  // the printed row
        bool gedruckt;
    } faelle[] = {
        // Yes only ("1").
        {"ja", "2815081508154</Steuernummer>", "2815081508154</Steuernummer><Berichtigt>1</Berichtigt>",
         " 1 Berichtigt Ja ", true},
        {"ja-fehlt", "", "", "Berichtigt", false},
        // Yes/no as 1 and 2.
        {"janein-1", "<TO>2</TO>", "<TO>1</TO>", " 10 TO Ja ", true},
        {"janein-2", "", "", " 10 TO Nein ", true},
        {"janein-fehlt", "<TO>2</TO>", "", " 10 TO ", false},
        // Yes/no as true and false.
        {"wahr", "", "", "Rueckmeldung Gewuenscht Ja ", true},
        {"falsch", ">true<", ">false<", "Rueckmeldung Gewuenscht Nein ", true},
        {"wahrfalsch-fehlt", "<RueckmeldungGewuenscht>true</RueckmeldungGewuenscht>", "", "Rueckmeldung Gewuenscht",
         false},
        // A code prints as its display text.
        {"code-1", "", "", " 13 Anl Art Körperschaft. ", true},
        {"code-3", "<AnlArt>1</AnlArt>", "<AnlArt>3</AnlArt>", " 13 Anl Art natürliche Person. ", true},
        {"code-fehlt", "<AnlArt>1</AnlArt>", "", "Anl Art", false},
    };
    const std::string fixture = declaration(1, false);
    for (const auto& f : faelle) {
        std::string document = fixture;
        if (*f.suchen != '\0') {
            const std::size_t at = document.find(f.suchen);
            ASSERT_NE(at, std::string::npos) << f.fall;
            document.replace(at, std::string(f.suchen).size(), f.ersetzen);
        }
        const fs::path pdf = dir / (std::string(f.fall) + ".pdf");
        // A missing mandatory answer is a check error; the print is made all the same.
        ASSERT_LE(print(document, pdf), 1) << f.fall << ": " << report();
        const std::string t = rows(pdf);
        ASSERT_THAT(t, HasSubstr("Allgemeine Angaben")) << f.fall;
        EXPECT_EQ(t.find(f.zeile) != std::string::npos, f.gedruckt) << f.fall << ": " << f.zeile << "\n" << t;
    }
}

TEST_F(FundPrintTest, AdviserIsTheSenderWhenTheDeclarationNamesOne) {
    const fs::path pdf = dir / "druck.pdf";
    ASSERT_LE(print(declaration(1, true), pdf), 1) << report();
    const std::string t = text(pdf);
    EXPECT_THAT(t, HasSubstr("Berater:"));
    EXPECT_THAT(t, HasSubstr("Steuerbüro Beispiel"));
    EXPECT_THAT(t, HasSubstr("Marktplatz 1"));
    EXPECT_THAT(t, HasSubstr("70173 Stuttgart"));
    EXPECT_THAT(t, HasSubstr("Tel.: 0711 123456"));
    EXPECT_THAT(t, Not(HasSubstr("Übermittelt von:")));
}

TEST_F(FundPrintTest, PreviewCarriesItsMarksOnEverySheet) {
    const fs::path pdf = dir / "vorschau.pdf";
    ASSERT_LE(print(declaration(2, false), pdf, "--preview"), 1) << report();
    const std::string t = text(pdf);
    EXPECT_THAT(t, HasSubstr("Vorschau – diese Erklärung ist noch nicht übermittelt"));
    // The mark of the print mode on each sheet's footer line (the mark
    // across the sheet is drawn at an angle, which pdftotext leaves out).
    std::size_t sheets = 0;
    for (std::size_t at = t.find('\f'); at != std::string::npos; at = t.find('\f', at + 1)) {
        ++sheets;
    }
    std::size_t marks = 0;
    for (std::size_t at = t.find("*** Vorschau ***"); at != std::string::npos;
         at = t.find("*** Vorschau ***", at + 1)) {
        ++marks;
    }
    EXPECT_GT(sheets, 1u);
    EXPECT_EQ(sheets, marks);
    EXPECT_THAT(t, HasSubstr("Seite " + std::to_string(sheets) + " von " + std::to_string(sheets)));
}

TEST_F(FundPrintTest, FirstSheetRendersAsAPage) {
    const fs::path pdf = dir / "druck.pdf";
    ASSERT_LE(print(declaration(1, false), pdf), 1) << report();
    const fs::path png = dir / "seite";
    const std::string command =
        "pdftoppm -gray -r 40 -f 1 -l 1 -singlefile " + quoted(pdf) + " " + quoted(png) + " 2>/dev/null";
    ASSERT_EQ(0, std::system(command.c_str()));
    // pdftoppm -gray writes a PGM: a header, then one byte per pixel.
    const std::string image = readFile(png.string() + ".pgm");
    ASSERT_GT(image.size(), 1000u);
    std::istringstream header(image);
    std::string magic;
    int width = 0;
    int height = 0;
    int maxValue = 0;
    header >> magic >> width >> height >> maxValue;
    ASSERT_EQ("P5", magic);
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    ASSERT_GE(image.size(), pixels);
    const std::string body = image.substr(image.size() - pixels);
    std::size_t dark = 0;
    for (const char c : body) {
        if (static_cast<unsigned char>(c) < 128) {
            ++dark;
        }
    }
    // Text covers a part of the sheet, neither none of it nor all.
    EXPECT_GT(dark, pixels / 200);
    EXPECT_LT(dark, pixels / 3);
}

TEST_F(FundPrintTest, PdfIsWrittenWhereTheRequestSays) {
    // A directory that does not exist yet is no place to write: the run
    // fails with a clear code and leaves no file behind.
    const fs::path missing = dir / "fehlt" / "druck.pdf";
    EXPECT_NE(0, print(declaration(1, false), missing));
    EXPECT_FALSE(fs::exists(missing));

    const fs::path pdf = dir / "ablage" / "fonds.pdf";
    fs::create_directories(pdf.parent_path());
    ASSERT_LE(print(declaration(1, false), pdf), 1) << report();
    EXPECT_TRUE(fs::exists(pdf));
    EXPECT_EQ("%PDF", readFile(pdf).substr(0, 4));
}

}  // namespace
