// The validator of TolkExtDatenhaltungCheck with its rule set, driven the
// way the frame drives it: a payload read by the meta object's reader into
// a plain value store, validated into a recording result sink.
#include "validator/IXValidator_tazu_tolkextdatenhaltungcheck_1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "ruleruntime/meta/IIdentifier.h"
#include "ruleruntime/core/RtExternalIdentifier.h"
#include "ruleruntime/meta/DatenImpl.h"
#include "ruleruntime/meta/IErgebnis.h"
#include "ruleruntime/meta/ILogger.h"
#include "ruleruntime/meta/IMetaDatenartVZApp.h"
#include "ruleruntime/meta/ValidierungsModus.h"
#include "LeseNutzdaten.h"

using namespace morvelrules_48_0;
using tazu_tolkextdatenhaltungcheck_1::IXValidator_tazu_tolkextdatenhaltungcheck_1;

namespace {

const std::string kRoot = "/TolkExtDatenhaltungCheck";
const std::string kTag = kRoot + "/StatusinformationAntwort/Statistiken/Tag";

struct Eintrag {
    std::string schluessel;  // message id, or the catalogue key of a formal error
    std::string pfad;
    std::vector<int> indizes;

    bool operator<(const Eintrag& o) const
    {
        return std::tie(schluessel, pfad, indizes) < std::tie(o.schluessel, o.pfad, o.indizes);
    }
    bool operator==(const Eintrag& o) const
    {
        return std::tie(schluessel, pfad, indizes) == std::tie(o.schluessel, o.pfad, o.indizes);
    }
};

std::ostream& operator<<(std::ostream& out, const Eintrag& e)
{
    out << e.schluessel << " " << e.pfad << " (";
    for (int i : e.indizes) {
        out << " " << i;
    }
    return out << " )";
}

class Sammler : public IErgebnis {
public:
    void fuegeInfoEin(const std::string&, const std::string& s, const IIdentifier* id, const std::string&) override
    {
        add(s, id);
    }
    void fuegeHinweisEin(const std::string&, const std::string& s, const IIdentifier* id,
                         const std::string&) override
    {
        add(s, id);
    }
    void fuegeFehlerEin(const std::string&, const std::string& s, const IIdentifier* id,
                        const std::string& text) override
    {
        add(s, id);
        texte.push_back(text);
    }
    int getAnzahl() const override { return static_cast<int>(eintraege.size()); }

    std::vector<Eintrag> sortiert() const
    {
        std::vector<Eintrag> e = eintraege;
        std::sort(e.begin(), e.end());
        return e;
    }

    std::vector<std::string> texte;

private:
    void add(const std::string& s, const IIdentifier* id)
    {
        eintraege.push_back({s, id ? id->getPath() : std::string(), id ? id->getIndices() : std::vector<int>()});
    }
    std::vector<Eintrag> eintraege;
};

class RuleSet : public ::testing::Test {
protected:
    void lese(const std::string& inhalt)
    {
        const std::string text = "<TolkExtDatenhaltungCheck xmlns=\"http://tazu.example/morvel/tolk/"
                                 "extdatenhaltungcheck/v1\" version=\"1\">" +
                                 inhalt + "</TolkExtDatenhaltungCheck>";
        vaultplug_test::Steuerung steuerung;
        ASSERT_TRUE(vaultplug_test::leseNutzdaten(*validator.getMetaDaten(), text, daten, steuerung).empty());
    }

    std::vector<Eintrag> pruefe(const std::string& inhalt, int regelart = 3)
    {
        lese(inhalt);
        ValidierungsModus modus;
        modus.regelart = regelart;
        validator.checkAll(&daten, {}, &sammler, &modus, nullptr);
        return sammler.sortiert();
    }

    std::vector<Eintrag> pruefeTeil(const std::string& inhalt, const std::vector<RtExternalIdentifier>& felder,
                                    int regelart = 0)
    {
        lese(inhalt);
        IdentifierSet menge;
        for (const RtExternalIdentifier& id : felder) {
            menge.insert(&id);
        }
        ValidierungsModus modus;
        modus.regelart = regelart;
        validator.check(&daten, menge, {}, &sammler, &modus, nullptr);
        return sammler.sortiert();
    }

    IXValidator_tazu_tolkextdatenhaltungcheck_1 validator;
    DatenImpl daten;
    Sammler sammler;
};

const std::string kTestabruf = "<Testabruf><TolkId>rc123k7m2q9x4b8n3r5t1hw6fj0dpser</TolkId>"
                               "<ReferenzId>3f2b8c1e-7d4a-4b9e-a1c2-5e6f7a8b9c0d</ReferenzId></Testabruf>";
const std::string kStatusinformation = "<Statusinformation><TolkId>rc045a8c3e6g9h2j5k7m4n1p0q8r3sz0</TolkId>"
                                       "</Statusinformation>";

std::string tag(const std::string& datum, bool mitQuittungen, const std::string& fehlerzaehler)
{
    return "<Tag>" + datum + "<Anfragen>1</Anfragen><Abholungen>1</Abholungen>" +
           (mitQuittungen ? "<Quittungen>1</Quittungen>" : "") + "<Ausgesteuert>0</Ausgesteuert>" + fehlerzaehler +
           "</Tag>";
}

std::string statistik(const std::string& tage)
{
    return "<StatusinformationAntwort><Status>OK</Status><Statistiken>" + tage +
           "</Statistiken></StatusinformationAntwort>";
}

const Eintrag kNichtZulaessig{"AngabenNichtZulaessig", kRoot + "/Fehler", {1, 1}};

}  // namespace

TEST_F(RuleSet, ValidTestRetrievalAndStatusQueryFindNothing)
{
    EXPECT_TRUE(pruefe(kTestabruf).empty());
    sammler = Sammler();
    daten = DatenImpl();
    EXPECT_TRUE(pruefe(kStatusinformation).empty());
}

TEST_F(RuleSet, EmptyPayloadYieldsOnlyKeineAngabenVorhanden)
{
    const std::vector<Eintrag> erwartet{{"KeineAngabenVorhanden", kRoot + "/Fehler", {1, 1}}};
    EXPECT_EQ(pruefe(""), erwartet);
    ASSERT_EQ(sammler.texte.size(), 1u);
    EXPECT_EQ(sammler.texte[0], "Es wurden keine Werte eingetragen.");
}

TEST_F(RuleSet, TwoRequestKindsAreReportedOnce)
{
    const std::vector<Eintrag> erwartet{{"TypDerAngabenNichtEindeutig", kRoot + "/Fehler", {1, 1}}};
    EXPECT_EQ(pruefe(kTestabruf + kStatusinformation), erwartet);
}

TEST_F(RuleSet, RootFieldBesideAGroupIsAmbiguousAndNotAllowed)
{
    const std::vector<Eintrag> erwartet{kNichtZulaessig, {"TypDerAngabenNichtEindeutig", kRoot + "/Fehler", {1, 1}}};
    EXPECT_EQ(pruefe("<Fehler>x</Fehler>" + kTestabruf), erwartet);
}

TEST_F(RuleSet, AnswerFromTheClientIsRefusedWithItsMissingMandatoryFields)
{
    const std::vector<Eintrag> erwartet{
        kNichtZulaessig,
        {"mandatoryField", kRoot + "/TestabrufAntwort/AnfrageId", {1, 1, 1}},
        {"mandatoryField", kRoot + "/TestabrufAntwort/Status", {1, 1, 1}},
    };
    EXPECT_EQ(pruefe("<TestabrufAntwort><Details>d</Details></TestabrufAntwort>"), erwartet);
}

TEST_F(RuleSet, MissingTolkIdIsMandatoryMissingVerifikationsIdIsNot)
{
    const std::vector<Eintrag> erwartet{{"mandatoryField", kRoot + "/Testabruf/TolkId", {1, 1, 1}}};
    EXPECT_EQ(pruefe("<Testabruf><ReferenzId>3f2b8c1e-7d4a-4b9e-a1c2-5e6f7a8b9c0d</ReferenzId></Testabruf>"),
              erwartet);
}

TEST_F(RuleSet, CountersBelowFehlerzaehlerAreMandatoryOnlyWhereItExists)
{
    const std::string fz = "<Fehlerzaehler><Anfragen>0</Anfragen><Abholungen>0</Abholungen></Fehlerzaehler>";
    const std::string fzVoll =
        "<Fehlerzaehler><Anfragen>0</Anfragen><Abholungen>0</Abholungen><Quittungen>0</Quittungen></Fehlerzaehler>";
    const std::string d1 = "<Datum>2024-03-01</Datum>", d2 = "<Datum>2024-03-02</Datum>",
                      d3 = "<Datum>2024-03-03</Datum>";
    const std::vector<Eintrag> erwartet{
        {"AngabenNichtZulaessig", kRoot + "/Fehler", {1, 1}},
        {"mandatoryField", kTag + "/Fehlerzaehler/Quittungen", {1, 1, 1, 2, 1, 1}},
    };
    EXPECT_EQ(pruefe(statistik(tag(d1, true, fzVoll) + tag(d2, true, fz) + tag(d3, true, ""))), erwartet);
}

TEST_F(RuleSet, OnlyTheFirstSevenTagElementsAreExamined)
{
    std::string tage;
    for (int i = 0; i < 8; ++i) {
        tage += tag("", true, "");
    }
    const std::vector<Eintrag> gefunden = pruefe(statistik(tage));
    std::vector<int> tagIndizes;
    for (const Eintrag& e : gefunden) {
        if (e.schluessel == "mandatoryField") {
            EXPECT_EQ(e.pfad, kTag + "/Datum");
            tagIndizes.push_back(e.indizes.at(3));
        }
    }
    std::sort(tagIndizes.begin(), tagIndizes.end());
    EXPECT_EQ(tagIndizes, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(RuleSet, HintAndInfoRunsReportNothing)
{
    // The named rules are error rules, and the mandatory-field findings are
    // formal errors, which a run without error rules does not report.
    for (int regelart : {1, 2}) {
        SCOPED_TRACE(regelart);
        sammler = Sammler();
        daten = DatenImpl();
        EXPECT_TRUE(pruefe("<Testabruf><ReferenzId>3f2b8c1e-7d4a-4b9e-a1c2-5e6f7a8b9c0d</ReferenzId></Testabruf>" +
                               kStatusinformation,
                           regelart)
                        .empty());
    }
}

TEST_F(RuleSet, UnsupportedRuleKindEndsTheValidation)
{
    try {
        pruefe(kTestabruf, 4);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Regelart 4 wird nicht unterstuetzt.");
    }
}

// A partial validation sees only the named fields (a named group stands for
// its fields): the mandatory-field rules of a group run where the group is
// named, at the instance named.
TEST_F(RuleSet, PartialValidationRunsOnlyTheRulesOfTheGivenFields)
{
    const std::string fzOhneQuittungen =
        "<Fehlerzaehler><Anfragen>0</Anfragen><Abholungen>0</Abholungen></Fehlerzaehler>";
    const std::string payload =
        statistik(tag("<Datum>2024-03-01</Datum>", true, fzOhneQuittungen) +
                  tag("<Datum>2024-03-02</Datum>", true, fzOhneQuittungen) + tag("", true, ""));
    // The Fehlerzaehler of the second Tag: not the first Tag, which lacks
    // Quittungen as well, and not the missing Datum of the third.
    const std::vector<Eintrag> erwartet{{"mandatoryField", kTag + "/Fehlerzaehler/Quittungen", {1, 1, 1, 2, 1, 1}}};
    EXPECT_EQ(pruefeTeil(payload, {RtExternalIdentifier(kTag + "/Fehlerzaehler", {1, 1, 1, 2, 1}, -2)}), erwartet);
}

TEST_F(RuleSet, PartialValidationOfAGroupSkipsTheRulesOnOtherGroups)
{
    const std::vector<Eintrag> erwartet{{"mandatoryField", kRoot + "/Testabruf/TolkId", {1, 1, 1}}};
    EXPECT_EQ(pruefeTeil("<Testabruf><ReferenzId>3f2b8c1e-7d4a-4b9e-a1c2-5e6f7a8b9c0d</ReferenzId></Testabruf>" +
                             kStatusinformation,
                         {RtExternalIdentifier(kRoot + "/Testabruf", {1, 1}, -2)}),
              erwartet);
}

TEST_F(RuleSet, PartialValidationOfTheRootFieldRunsTheNamedRules)
{
    // Only the root field is visible, so the client is refused, but no
    // second request kind is seen.
    const std::vector<Eintrag> erwartet{kNichtZulaessig};
    EXPECT_EQ(pruefeTeil("<Fehler>x</Fehler>" + kTestabruf, {RtExternalIdentifier(kRoot + "/Fehler", {1, 1}, -2)}),
              erwartet);
}

TEST_F(RuleSet, PartialValidationOfAnOptionalFieldRunsNothing)
{
    EXPECT_TRUE(pruefeTeil("<Testabruf><VerifikationsId>v</VerifikationsId></Testabruf>",
                           {RtExternalIdentifier(kRoot + "/Testabruf/VerifikationsId", {1, 1, 1}, -2)})
                    .empty());
}

namespace {

struct WerfenderSammler : Sammler {
    void fuegeFehlerEin(const std::string&, const std::string&, const IIdentifier*, const std::string&) override
    {
        throw std::runtime_error("Ergebnisliste voll");
    }
};

struct Protokoll : ILogger {
    mutable std::vector<std::string> fehler;
    void debug(const std::string&) const override {}
    void info(const std::string&) const override {}
    void trace(const std::string&) const override {}
    void warn(const std::string&) const override {}
    void error(const std::string& t) const override { fehler.push_back(t); }
    void fatal(const std::string&) const override {}
    bool isDebugEnabled() const override { return false; }
    bool isInfoEnabled() const override { return false; }
    bool isTraceEnabled() const override { return false; }
    bool isWarnEnabled() const override { return true; }
    bool isErrorEnabled() const override { return true; }
    bool isFatalEnabled() const override { return true; }
};

}  // namespace

TEST_F(RuleSet, FailureOfTheSinkIsLoggedAndPassedOn)
{
    lese("");
    WerfenderSammler werfend;
    Protokoll protokoll;
    ValidierungsModus modus;
    try {
        validator.checkAll(&daten, {}, &werfend, &modus, &protokoll);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Ergebnisliste voll");
    }
    ASSERT_FALSE(protokoll.fehler.empty());
    EXPECT_EQ(protokoll.fehler.back(),
              "Unerwarteter Fehler in Validator_tazu_tolkextdatenhaltungcheck_1::checkAll(): Ergebnisliste voll");
    // The instance stays usable.
    sammler = Sammler();
    validator.checkAll(&daten, {}, &sammler, &modus, nullptr);
    EXPECT_EQ(sammler.getAnzahl(), 1);
}

TEST(FormalCheck, EveryFormatOfTheDataType)
{
    struct Fall {
        const char* gruppe;  // the elements around the field, opening tags
        const char* feld;
        std::string wert;
        bool gueltig;
    };
    const char* const testabruf = "Testabruf";
    const char* const beleg = "TestabrufAntwort/Belegeinheiten/Belegeinheit";
    const char* const konfig = "StatusinformationAntwort/Konfiguration";
    const char* const partner = "StatusinformationAntwort/Konfiguration/Ansprechpartner";
    const char* const tag = "StatusinformationAntwort/Statistiken/Tag";
    const Fall faelle[] = {
        {testabruf, "TolkId", "rc123k7m2q9x4b8n3r5t1hw6fj0dpser", true},
        {testabruf, "TolkId", "rc123k7m2q9x4b8n3r5t1hw6fj0dpsel", false},
        {testabruf, "TolkId", "RC123K7M2Q9X4B8N3R5T1HW6FJ0DPSER", false},
        {testabruf, "ReferenzId", "3F2B8C1E-7D4A-4B9E-A1C2-5E6F7A8B9C0D", true},
        {testabruf, "ReferenzId", "3f2b8c1e7d4a4b9ea1c25e6f7a8b9c0d", false},
        {testabruf, "VerifikationsId", std::string(250, '!'), true},
        {testabruf, "VerifikationsId", std::string(251, '!'), false},
        {testabruf, "VerifikationsId", "mit Blank", false},
        {"TestabrufAntwort", "Status", "FEHLER", true},
        {"TestabrufAntwort", "Status", "ok", false},
        {beleg, "Dateityp", "application/pdf", true},
        {beleg, "Dateityp", "image/png", false},
        {beleg, "Groesse", "0", true},
        {beleg, "Groesse", "999999999999999", true},
        {beleg, "Groesse", "1000000000000000", false},
        {beleg, "Groesse", "12.5", false},
        {beleg, "Groesse", "zwölf", false},
        {beleg, "Hash", std::string(64, 'a'), true},
        {beleg, "Hash", std::string(63, 'a'), false},
        {beleg, "Dateibezeichnung", "Rechnung M\xc3\xbcller \xe2\x82\xac", true},
        {beleg, "Dateibezeichnung", "zwei\nZeilen", false},
        {beleg, "Dateibezeichnung", "Mu\xc4\x85ller", false},
        {"TestabrufAntwort", "Details", "zwei\nZeilen", true},
        {konfig, "LetzteAenderung", "2024-03-01T12:30:00", true},
        {konfig, "LetzteAenderung", "2024-03-01", false},
        {konfig, "BaseUrl", "https://archiv.example.de/api", true},
        {konfig, "BaseUrl", "http://archiv.example.de/api", false},
        {konfig, "ApiKey", std::string(64, 'k'), true},
        {konfig, "ApiKey", std::string(65, 'k'), false},
        {partner, "EMail", "erika@archiv.example.de", true},
        {partner, "EMail", "erika@archiv", false},
        {partner, "Telefon", "+4930123456", true},
        {partner, "Telefon", "030-123456", false},
        {"StatusinformationAntwort/Konfiguration/Fingerprints/Fingerprint", "Sha256",
         "AB:CD:EF:01:23:45:67:89:AB:CD:EF:01:23:45:67:89:AB:CD:EF:01:23:45:67:89:AB:CD:EF:01:23:45:67:89", true},
        {"StatusinformationAntwort/Konfiguration/Fingerprints/Fingerprint", "Sha256", std::string(64, 'A'), false},
        {tag, "Datum", "2024-02-29", true},
        {tag, "Datum", "2023-02-29", false},
        {tag, "Datum", "1899-12-31", false},
        {tag, "Datum", "01.03.2024", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.feld) + " = " + f.wert);
        std::string auf, zu, pfad = kRoot;
        std::string rest = f.gruppe;
        for (std::size_t pos; !rest.empty(); rest = pos == std::string::npos ? "" : rest.substr(pos + 1)) {
            pos = rest.find('/');
            const std::string name = rest.substr(0, pos);
            auf += "<" + name + ">";
            zu = "</" + name + ">" + zu;
            pfad += "/" + name;
        }
        pfad += std::string("/") + f.feld;

        IXValidator_tazu_tolkextdatenhaltungcheck_1 validator;
        DatenImpl daten;
        vaultplug_test::Steuerung steuerung;
        vaultplug_test::leseNutzdaten(*validator.getMetaDaten(),
                                      "<TolkExtDatenhaltungCheck version=\"1\">" + auf + "<" + f.feld + ">" + f.wert +
                                          "</" + f.feld + ">" + zu + "</TolkExtDatenhaltungCheck>",
                                      daten, steuerung);
        Sammler sammler;
        ValidierungsModus modus;
        validator.checkAll(&daten, {}, &sammler, &modus, nullptr);
        bool befund = false;
        for (const Eintrag& e : sammler.sortiert()) {
            befund = befund || (e.pfad == pfad && e.schluessel != "mandatoryField");
        }
        EXPECT_EQ(!befund, f.gueltig);
    }
}

TEST(Validator, FixedPropertiesWithoutInitialisation)
{
    IXValidator_tazu_tolkextdatenhaltungcheck_1 validator;
    EXPECT_EQ(boost::any_cast<std::string>(validator.getWert("Datenart")), "TolkExtDatenhaltungCheck");
    EXPECT_EQ(boost::any_cast<std::string>(validator.getWert("AppVersion")), "1");
    EXPECT_EQ(boost::any_cast<std::string>(validator.getWert("Version")), "2.0");
    EXPECT_EQ(boost::any_cast<std::string>(validator.getWert("BranchUrsprung")), "");
    EXPECT_EQ(boost::any_cast<char>(validator.getWert("Dezimaltrenner")), '.');
    EXPECT_FALSE(boost::any_cast<bool>(validator.getWert("VZbasiert")));
    EXPECT_TRUE(boost::any_cast<bool>(validator.getWert("A12DV")));
    EXPECT_TRUE(validator.getWert("VZ").empty());
    EXPECT_THROW(validator.getWert("XMLReader"), std::runtime_error);
    EXPECT_FALSE(validator.hatRegelwerk());

    const IMetaDatenartVZApp* meta = validator.getMetaDaten();
    ASSERT_NE(meta, nullptr);
    EXPECT_TRUE(validator.hatRegelwerk());
    IXValidator_tazu_tolkextdatenhaltungcheck_1 zweiter;
    EXPECT_EQ(zweiter.getMetaDaten(), meta);
}
