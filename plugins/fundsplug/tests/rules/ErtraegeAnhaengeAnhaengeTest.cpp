// The attachment rules and the attachment schema rules that run ahead of
// them: size limits, names unique and complete, the file type, the feedback
// settings, and the preliminary rules in a partial validation.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ErtraegeAnhaengeFall.h"

using namespace fundsplug_test;
using namespace fundsplug_test::ertraege_anhaenge;

namespace {

// Attachments with the given names ("" leaves the name out), each of type
// application/pdf with a content, and the feedback group.
std::function<void(Daten&)> anhaenge(std::vector<std::string> namen, std::vector<std::string> groessen = {})
{
    // The lists are captured by value, because the returned function runs after this call has
    // ended and its arguments are gone.
    return [namen, groessen](Daten& d) {
        d.setze("/Anhaenge/Anhaenge/Rueckmeldung/RueckmeldungGewuenscht", "true");
        // Attachment numbers start at 1 while the lists start at 0, hence k - 1. An attachment
        // without a name keeps its number: {"", "x", ""} gives attachments 1 to 3 with a name on 2
        // alone. With an empty list the loop does not run and the feedback group stands by itself.
        for (int k = 1; k <= static_cast<int>(namen.size()); ++k) {
            if (!namen[k - 1].empty()) d.anhang(k, "Dateibezeichnung", namen[k - 1]);
            d.anhang(k, "Dateityp", "application/pdf").anhang(k, "Dateiinhalt", "JVBERi0xLjQK");
            // The list of sizes may be shorter than that of names; attachments beyond its end get
            // no Dateigroesse.
            if (k <= static_cast<int>(groessen.size())) d.anhang(k, "Dateigroesse", groessen[k - 1]);
        }
    };
}

}  // namespace

// Both limits are inclusive. 10 MiB is 10 * 1024 * 1024 = 10485760 bytes, so 10485761 is the first
// size that is reported. In the cases on the total, 4 * 9675000 = 38700000 and each size stays
// below the single limit, so the sum alone decides.
TEST(FundAnhaenge, SizesAreLimitedPerAttachmentAndInTotal)
{
    // A case is a label, the rule to run, the function that fills the data and the expected hits;
    // {} expects none. A hit is the message key followed by one index for each element of the
    // field's path, so the third number here is the attachment.
    pruefe({
        {"exactly 10 MiB", "mvk_Dateigroesse_einzelner_Anhang_ueberschritten", anhaenge({"a", "b"}, {"1", "10485760"}),
         {}},
        {"one byte more", "mvk_Dateigroesse_einzelner_Anhang_ueberschritten", anhaenge({"a", "b"}, {"1", "10485761"}),
         {"Anhaenge_10 1 1 2 1"}},
        {"38,700,000 in total", "mvk_Dateigroesse_Anhaenge_Gesamt_ueberschritten_tazu",
         anhaenge({"a", "b", "c", "d"}, {"9675000", "9675000", "9675000", "9675000"}), {}},
        {"one byte more in total, reported once on attachment 1", "mvk_Dateigroesse_Anhaenge_Gesamt_ueberschritten_tazu",
         anhaenge({"a", "b", "c", "d"}, {"9675000", "9675000", "9675000", "9675001"}), {"Anhaenge_11 1 1 1 1"}},
    });
}

TEST(FundAnhaenge, NamesTypesAndFeedbackSettings)
{
    // Several cases fill the data themselves because anhaenge gives each attachment a type and
    // sets the feedback wish to true, which would hide a missing type, a missing feedback group or
    // a wish of false. The last case sets a field elsewhere, so that there is data but no
    // attachments element.
    pruefe({
        {"two equal names: one hit on attachment 1", "mvk_Bezeichnung_eindeutig", anhaenge({"x", "y", "x"}),
         {"Anhaenge_1 1 1 1 1"}},
        {"different names", "mvk_Bezeichnung_eindeutig", anhaenge({"x", "y"}), {}},
        {"type in other letter case", "mvk_Dateitypbeschraenkung_Anh_InvStG51Feststellung",
         [](Daten& d) { d.anhang(1, "Dateityp", "Application/pdf"); }, {"Anhaenge_16 1 1 1 1"}},
        {"name and content without type", "mvk_Dateieigenschaften_gemeinsam_tazu",
         [](Daten& d) { d.anhang(1, "Dateibezeichnung", "a").anhang(1, "Dateiinhalt", "JVBERi0xLjQK"); },
         {"Anhaenge_3 1 1 1 1"}},
        {"only the feedback group", "mvk_Mindestens_ein_Anhang", anhaenge({}), {"Anhaenge_2 1 1 1 1"}},
        {"only the feedback group: no notice", "mvk_Verarbeitung_Anhaenge_HW", anhaenge({}), {}},
        {"attachments: the notice once", "mvk_Verarbeitung_Anhaenge_HW", anhaenge({"a", "b"}), {"Anhaenge_9 1 1 1 1"}},
        {"attachments without feedback group", "mvk_Rueckmeldung_erforderlich",
         [](Daten& d) { d.anhang(1, "Dateibezeichnung", "a"); }, {"Anhaenge_15 1 1 1 1"}},
        {"feedback not wanted", "mvk_Rueckmeldung_ist_nicht_True",
         [](Daten& d) { d.setze("/Anhaenge/Anhaenge/Rueckmeldung/RueckmeldungGewuenscht", "false"); },
         {"Anhaenge_21 1 1 1 1"}},
        {"feedback wanted", "mvk_Rueckmeldung_ist_nicht_True", anhaenge({"a"}), {}},
        {"no attachments element", "mvk_Rueckmeldung_ist_nicht_True",
         [](Daten& d) { d.setze("/InvSt1/Allgemeines/TFG", "1"); }, {}},
    });
}

// For the names x, y, x this schema rule names attachments 1 and 3, whereas
// mvk_Bezeichnung_eindeutig above gives a single hit on attachment 1 for the same data.
TEST(FundAnhaenge, SchemaRulesReportEveryAttachmentSharingItsNameAndEachMissingName)
{
    // Two absent names do not count as equal, so {"", "x", ""} gives no uniqueness hit. The wish
    // is demanded once the feedback group exists, here created by its e-mail field; with an
    // attachment alone there is no group and nothing is demanded.
    pruefe({
        {"attachments 1 and 3 share a name", "mvk_vk_vkAnhang_vk_grp_Dateibezeichnung_unq", anhaenge({"x", "y", "x"}),
         {"uniqueIndex 1 1 1 1", "uniqueIndex 1 1 3 1"}},
        {"three with one name", "mvk_vk_vkAnhang_vk_grp_Dateibezeichnung_unq", anhaenge({"x", "x", "x"}),
         {"uniqueIndex 1 1 1 1", "uniqueIndex 1 1 2 1", "uniqueIndex 1 1 3 1"}},
        {"a missing name takes no part", "mvk_vk_vkAnhang_vk_grp_Dateibezeichnung_unq", anhaenge({"", "x", ""}), {}},
        {"missing name", "mvk_vk_vkDateibezeichnung_req", anhaenge({"x", ""}), {"mandatoryField 1 1 2 1"}},
        {"feedback group without wish", "mvk_vk_vkRueckmeldungGewuenscht_req",
         [](Daten& d) { d.setze("/Anhaenge/Anhaenge/Rueckmeldung/EmailRueckmeldung", "a@example.org"); },
         {"mandatoryField 1 1 1 1"}},
        {"no feedback group", "mvk_vk_vkRueckmeldungGewuenscht_req", [](Daten& d) { d.anhang(1, "Dateityp", "x"); }, {}},
    });
}

TEST(FundAnhaenge, PartialValidationOfANameRunsTheSchemaRulesForTheNamedAttachments)
{
    // Each inner list holds the four indices of one name field to check. Every call builds its
    // data in a new harness, so an earlier partial validation cannot affect a later one.
    const auto schemaBefunde = [](const std::vector<std::vector<int>>& geprueft) {
        auto h = harness();
        Daten d(h);
        // Attachments 1 and 4 share the name x, while 2 and 3 have none: the data hold one clash
        // and two missing names, and the fields passed in decide which of them may appear.
        anhaenge({"x", "", "", "x"})(d);
        std::vector<std::pair<std::string, std::vector<int>>> felder;
        for (const auto& indizes : geprueft) felder.emplace_back("/Anhaenge/Anhaenge/Anhang/Dateibezeichnung", indizes);
        std::vector<std::string> schema;
        for (const std::string& t : treffer(h.validiereTeil(felder, true))) {
            // rfind with position 0 can match at the start alone, so this is a prefix test. It
            // drops hits of other rules that the same partial run may produce and lets the caller
            // compare exact lists.
            if (t.rfind("mandatoryField", 0) == 0 || t.rfind("uniqueIndex", 0) == 0) schema.push_back(t);
        }
        return schema;
    };
    // Nothing of attachment 3's missing name when attachment 2 is checked.
    for (const std::string& t : schemaBefunde({{1, 1, 2, 1}})) EXPECT_EQ(t.find("1 1 3 1"), std::string::npos) << t;
    // The names compared are those under validation: attachments 1 and 4.
    EXPECT_EQ(schemaBefunde({{1, 1, 1, 1}, {1, 1, 4, 1}}),
              (std::vector<std::string>{"uniqueIndex 1 1 1 1", "uniqueIndex 1 1 4 1"}));
}
