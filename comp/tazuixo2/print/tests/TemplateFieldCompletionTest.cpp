// A hand-written print template completed from the field tables: each
// field element gets what its format needs for the formatters to print
// the answer given, and nothing else in the template changes.
#include "tazuixo2/print/templates/TemplateFieldCompletion.h"

#include <gtest/gtest.h>

#include <string>

#include "ruleruntime/meta/MetaRows.h"

namespace tazu::ixo2 {
namespace {

namespace mr = morvelrules_48_0;

const mr::JaParameter kJa = {"X"};
const mr::JaNeinParameter kJaNein = {"1", "2"};
const mr::JaNeinParameter kWahrFalsch = {"true", "false"};
const char* const kWerte[] = {"0", "1", nullptr};
const char* const kTexte[] = {"erstmalig", "berichtigt", nullptr};
const mr::EnumerationParameter kMitTexten = {"", kWerte, kTexte, nullptr, nullptr, ""};
const mr::EnumerationParameter kOhneTexte = {"", kWerte, nullptr, nullptr, nullptr, ""};
const mr::StringParameter kText = {1, 10, 1, 10, "", "", false, false};

const mr::FeldBeschreibung kFelder[] = {
    mr::feldZeile(0, "Ja", "/K/Ja", kJa),
    mr::feldZeile(1, "JaNein", "/K/JaNein", kJaNein),
    mr::feldZeile(2, "Wahr", "/K/Wahr", kWahrFalsch),
    mr::feldZeile(3, "Art", "/K/Art", kMitTexten),
    mr::feldZeile(4, "Schluessel", "/K/Schluessel", kOhneTexte),
    mr::feldZeile(5, "Name", "/K/Name", kText),
    mr::feldTabellenEnde(),
};
const mr::FeldBeschreibung* const kTabellen[] = {kFelder, nullptr};

TEST(TemplateFieldCompletion, FieldsGetWhatTheirFormatNeeds) {
    const struct {
        const char* vorlage;
        const char* erwartet;
    } faelle[] = {
        // The yes value of each coding of yes/no.
        {R"(<feld id="/K/Ja" bezeichnung="a"/>)", R"(<feld id="/K/Ja" bezeichnung="a" jaWert="X"/>)"},
        {R"(<feld id="/K/JaNein"/>)", R"(<feld id="/K/JaNein" jaWert="1"/>)"},
        {R"(<feld id="/K/Wahr"/>)", R"(<feld id="/K/Wahr" jaWert="true"/>)"},
        // Display texts where the value list has them, not otherwise.
        {R"(<feld id="/K/Art"/>)", R"(<feld id="/K/Art" oberflaechenwertDrucken="ja"/>)"},
        {R"(<feld id="/K/Schluessel"/>)", R"(<feld id="/K/Schluessel"/>)"},
        {R"(<feld id="/K/Name"/>)", R"(<feld id="/K/Name"/>)"},
        // One after the other, each with its own.
        {R"(<feld id="/K/Ja"/>
<feld id="/K/Art"/>)",
         R"(<feld id="/K/Ja" jaWert="X"/>
<feld id="/K/Art" oberflaechenwertDrucken="ja"/>)"},
        // What the template says itself stands.
        {R"(<feld id="/K/JaNein" jaWert="2"/>)", R"(<feld id="/K/JaNein" jaWert="2"/>)"},
        // Quoted '>' and an element that is not closed at once.
        {R"(<feld bezeichnung="a > b" id='/K/Art'></feld>)",
         R"(<feld bezeichnung="a > b" id='/K/Art' oberflaechenwertDrucken="ja"></feld>)"},
        // Left alone: unknown paths, other elements, comments, a tag that never ends.
        {R"(<feld id="/K/Fehlt"/>)", R"(<feld id="/K/Fehlt"/>)"},
        {R"(<felder id="/K/Ja"/><feldX id="/K/Ja"/>)", R"(<felder id="/K/Ja"/><feldX id="/K/Ja"/>)"},
        {R"(<!-- <feld id="/K/Ja"/> --><feld id="/K/Ja"/>)",
         R"(<!-- <feld id="/K/Ja"/> --><feld id="/K/Ja" jaWert="X"/>)"},
        {R"(<block><feld id="/K/Ja")", R"(<block><feld id="/K/Ja")"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(completeTemplateFields(f.vorlage, kTabellen), f.erwartet) << f.vorlage;
    }
}

}  // namespace
}  // namespace tazu::ixo2
