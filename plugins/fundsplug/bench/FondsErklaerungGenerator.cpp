/*
 * Generates fund declarations of a chosen size as XML text, without randomness, so the same size
 * gives the same document. The payload is written front to back into one string: the fund's own
 * part first, then one FB element per investor with that investor's Anlagen ATV. Share counts are
 * fixed before anything is written, because the fund's part already states totals over all
 * investors. Amounts are whole cents derived from those shares, and the same figure recurs in
 * rows, tax bases and investor totals, so a change to one place must be carried to the others. The
 * transfer document is this payload inside a fixed envelope.
 */
#include "FondsErklaerungGenerator.h"

#include "ruleruntime/formats/SteuernummerVerifier.h"
#include "tazuapi/Defdaten.h"
#include "tazuixo2/validator/DefdatenSteuernummerImpl.h"

#include <algorithm>
#include <cstdio>
#include <set>

namespace tazu::invstg51feststellung::bench {

namespace {

// The pointers refer to string literals, so copies of a Kombination are cheap and own nothing.
struct Kombination {
    const char* kategorie;
    const char* alsZahl;
    const char* unter;
};

// Sub-categories the rules allow per category: 5 and 15 take 4 and 5, 6
// and 7 only 6, all others 1 to 3. 60 pairs, 180 rows.
std::vector<Kombination> alleKombinationen()
{
    // The order matters: a smaller size keeps only the front of the resulting list. Seven pairs,
    // for example, are category 1 with 1 to 3, category 2 with 1 to 3, and category 3 with 1.
    const char* const kategorien[][2] = {{"1", "10"},   {"2", "20"},   {"3", "30"},   {"4", "40"},  {"5", "50"},
                                         {"6", "60"},   {"7", "70"},   {"8", "80"},   {"8a", "85"}, {"9", "90"},
                                         {"9a", "95"},  {"10", "100"}, {"10a", "105"}, {"11", "110"}, {"12", "120"},
                                         {"13", "130"}, {"14", "140"}, {"15", "150"}, {"16", "160"}, {"17", "170"},
                                         {"18", "180"}, {"19", "190"}};
    std::vector<Kombination> k;
    for (const auto& kat : kategorien) {
        const std::string c = kat[0];
        if (c == "5" || c == "15") {
            k.push_back({kat[0], kat[1], "4"});
            k.push_back({kat[0], kat[1], "5"});
        } else if (c == "6" || c == "7") {
            k.push_back({kat[0], kat[1], "6"});
        } else {
            for (const char* u : {"1", "2", "3"}) k.push_back({kat[0], kat[1], u});
        }
    }
    return k;
}

bool inListe(const std::string& wert, std::initializer_list<const char*> liste)
{
    // The comparison goes through std::string and so compares the text, not the pointers.
    return std::any_of(liste.begin(), liste.end(), [&](const char* l) { return wert == l; });
}

// Rows of these categories stay out of the sum of an Anlage ATV and show no distributed amount.
// When income is retained they get Fest and Aufteilung in place of Verwendung.
bool bestand(const std::string& k) { return inListe(k, {"8", "9", "10", "11", "12", "13", "14"}); }
// Holds the same categories as kAusl: this list steers the fields of a row, kAusl those of the tax
// bases. Change both together, or rows and bases no longer match.
bool ausland(const std::string& k)
{
    return inListe(k, {"1", "2", "3", "4", "8", "8a", "9", "9a", "10", "10a", "11", "12", "13", "14", "16", "17",
                       "18", "19"});
}

// A field of the tax bases and the categories whose rows call for it; an
// empty list: every Anlage ATV has it.
struct Grundlage {
    const char* name;
    // One match is enough for the field to be written. Besides plain categories an entry may be
    // "ausgeschuettet-" and a category, which matches only in a distribution.
    std::vector<const char*> kategorien;
    bool summe = false;  // the sum of the retained or distributed rows, else 0.00
};

// Exactly the categories that bestand() does not name, which are also the ones that enter the sum.
const std::vector<const char*> kAgl{"1", "2", "3", "4", "5", "6", "7", "8a", "9a", "10a", "15", "16", "17", "18", "19"};
const std::vector<const char*> kAusl{"1",  "2",  "3",  "4",  "8",  "8a", "9",  "9a", "10",
                                     "10a", "11", "12", "13", "14", "16", "17", "18", "19"};
const std::vector<const char*> kGewSt452{"9", "9a", "16", "17", "18", "19"};

// Formats cents with two decimals: 12000 gives "120.00" and 5 gives "0.05". It is meant for
// amounts of zero or more, since quotient and remainder are printed separately.
std::string betrag(long cent)
{
    char b[32];
    std::snprintf(b, sizeof b, "%ld.%02ld", cent / 100, cent % 100);
    return b;
}

// Appends markup to a string owned by the caller, which must outlive the writer. It keeps no stack
// of open elements, so each auf needs its zu in the right order. Nothing is escaped: names and
// values must already be fit for XML.
class Schreiber {
public:
    explicit Schreiber(std::string& out) : out(out) {}
    void auf(const char* n) { out += '<'; out += n; out += '>'; }
    void zu(const char* n) { out += "</"; out += n; out += ">\n"; }
    void feld(const char* n, const std::string& v)
    {
        auf(n);
        out += v;
        out += "</";
        out += n;
        out += '>';
    }

private:
    std::string& out;
};

// Derives a 13-digit number from n: for n = 1 the basis is 281501508001, and the digits 0 to 9 are
// tried behind it until the verifier returns 0. Different n give different numbers.
std::string steuernummer(int n)
{
    // Offices 2815 and 2816 (Baden-Wuerttemberg), district and distinguishing
    // numbers counted up, the check digit found by the runtime's own verifier.
    static const tazu::host::Defdaten defdaten;
    // Built from the address of defdaten, which therefore comes first and is static as well. All
    // three objects are set up once, on the first call, and not per investor.
    static const tazu::ixo2::DefdatenSteuernummerImpl impl(&defdaten);
    static const morvelrules_48_0::SteuernummerVerifier verifier;
    char basis[24];
    std::snprintf(basis, sizeof basis, "28150%07d", 1508000 + n);
    for (char ziffer = '0'; ziffer <= '9'; ++ziffer) {
        const std::string kandidat = std::string(basis) + ziffer;
        if (verifier.verify(kandidat, &impl) == 0) return kandidat;
    }
    // Reached only when the verifier accepts none of the ten digits.
    return std::string(basis) + "0";
}

struct Anleger {
    int nummer;
    long anteile;  // whole shares
};

// Writes one Anlage ATV. With thesaurierung it is the retained income at the year's end and
// zwischen plays no part in the output; otherwise it is interim distribution number zwischen,
// which also serves as the day in June and so has to be a valid day. The tax bases come before the
// rows but depend on them, so the categories present and their sum are worked out first.
void anlageATV(Schreiber& s, const std::vector<Kombination>& zeilen, const Anleger& a, bool thesaurierung,
               int zwischen)
{
    std::set<std::string> vorhanden;
    for (const Kombination& k : zeilen) vorhanden.insert(k.kategorie);
    // In a distribution these categories are entered a second time under a prefixed key.
    // KSt_IF_Ertraege_Aktienfonds thus appears for category 16 in either case, but for category 11
    // only in a distribution.
    if (!thesaurierung)
        for (const Kombination& k : zeilen)
            if (bestand(k.kategorie)) vorhanden.insert(std::string("ausgeschuettet-") + k.kategorie);
    const auto hat = [&](const std::vector<const char*>& ks) {
        if (ks.empty()) return true;
        return std::any_of(ks.begin(), ks.end(), [&](const char* k) { return vorhanden.count(k) > 0; });
    };
    // Only two pairs carry money: 1.20 per share for 1/1 and 0.45 per share for 8/1. An investor
    // with 100 shares gets 120.00 and 45.00; every other row is zero.
    const auto rowCent = [&](const Kombination& k) -> long {
        const std::string c = k.kategorie, u = k.unter;
        if (c == "1" && u == "1") return a.anteile * 120;
        if (c == "8" && u == "1") return a.anteile * 45;
        return 0;
    };
    // Each pair counts once, although its row is later written for three values of Anlegerart. The
    // 8/1 amount is left out, so 100 shares give 120.00 and not 165.00.
    long summe = 0;
    for (const Kombination& k : zeilen)
        if (!bestand(k.kategorie)) summe += rowCent(k);
    const std::string T = betrag(summe);
    const std::string anteile = std::to_string(a.anteile) + ".0000";
    char datum[24];
    std::snprintf(datum, sizeof datum, "%02d.06.2024", zwischen);
    const std::string zeitpunkt = thesaurierung ? "31.12.2024" : datum;

    s.auf("AT");
    s.auf("Allgemeines");
    s.feld("Ertragsverwendung", thesaurierung ? "4" : "1");
    s.feld("Zurechnungszeitpunkt", zeitpunkt);
    s.feld("AnteileAnlegerErtragsverwendung_Zurechnungszeitpunkt", anteile);
    s.feld("Zuflusszeitpunkt", zeitpunkt);
    s.feld("AnteileAnlegerErtragsverwendung_Zuflusszeitpunkt", anteile);
    if (!thesaurierung) s.feld("ZWA_Datum", zeitpunkt);
    s.zu("Allgemeines");

    // Writes the fields in the order of the list and leaves out those without a matching row, so
    // the order in the tables below is the order in the document.
    const auto gruppe = [&](const char* name, const std::vector<Grundlage>& felder) {
        s.auf(name);
        for (const Grundlage& g : felder)
            if (hat(g.kategorien)) s.feld(g.name, g.summe ? T : "0.00");
        s.zu(name);
    };
    s.auf("Feststellungen");
    gruppe("KjP", {{"KSt_SPIF_Ertraege", {}, true}, {"KSt_AuslEK", kAusl}, {"KSt_AuslStAnrechnung", kAusl},
                   {"KSt_AuslStAbzug", kAusl}, {"KSt_GewSt451", {"3", "5"}}, {"KSt_GewSt4512Ausnahme", {"3", "5"}},
                   {"KSt_GewSt452", kGewSt452}});
    gruppe("KnPBV", {{"NPBV_SPIF_Ertraege", {}, true}, {"NPBV_AuslEK", kAusl}, {"NPBV_AuslStAnrechnung", kAusl},
                     {"NPBV_AuslStAbzug", kAusl}, {"NPBV_GewSt451", {"2", "3", "5"}}, {"NPBV_GewSt452", kGewSt452}});
    gruppe("KnPPV", {{"NPPV_SPIF_Ertraege", {}, true}, {"NPPV_AuslEK", kAusl}, {"NPPV_AuslStAnrechnung", kAusl},
                     {"NPPV_AuslStAbzug", kAusl}, {"NPPV_GewSt451", {"5"}}, {"NPPV_GewSt452", kGewSt452}});
    gruppe("KG", {{"Bank_SPIF_Ertraege", {}, true}, {"Bank_AuslEK", {}}, {"Bank_AuslStAnrechnung", {}},
                  {"Bank_AuslStAbzug", {}}, {"Bank_GewSt451", {"5"}}, {"Bank_GewSt452", kGewSt452}});
    gruppe("KbP", {{"BeschrStpflEK1", kAgl}, {"BeschrStpflEK2", kAgl}, {"BeschrStpflEK3", kAgl}});
    gruppe("KIFoDSPIF", {{"IF_StpflEK", kAgl}});
    s.zu("Feststellungen");
    s.auf("NachrichtlicheAngaben");
    s.feld("AE_SteuernEingangsseite", "0.00");
    s.feld("AE_SteuernAusgangsseite", "0.00");
    s.zu("NachrichtlicheAngaben");

    // Retained and distributed income use different element names for the same amount, so the name
    // is chosen here and put first in its group.
    const char* agE = thesaurierung ? "KSt_agE" : "KSt_ausgeschuetteteE";
    const char* bvAgE = thesaurierung ? "EStLfdBV_agE" : "EStLfdBV_ausgeschuetteteE";
    const char* pvAgE = thesaurierung ? "EStLfdPV_agE" : "EStLfdPV_ausgeschuetteteE";
    s.auf("BGrl");
    gruppe("KStLfd",
           {{agE, kAgl, true}, {"KSt_SPIF_ErtraegeVorKorr", {}, true}, {"KSt_P8bAbs1KStG", {"3"}},
            {"KSt_P8bAbs2KStG", {"10a"}}, {"KSt_InlBetEinMitAnspruch", {"5"}}, {"KSt_InlBetEinOhneAnspruch", {"5"}},
            {"KSt_InlImmoErtMitAnspruch", {"6"}}, {"KSt_InlImmoErtOhneAnspruch", {"6"}}, {"KSt_DBAsteuerfrei", {"15"}},
            {"KSt_DBAsteuerfreiKapErtaege", {"15"}}, {"KSt_IF_Ertraege_Aktienfonds", {"16", "ausgeschuettet-11"}},
            {"KSt_IF_Ertraege_Mischfonds", {"17", "ausgeschuettet-12"}}, {"KSt_IF_Ertraege_Immofonds", {"18", "ausgeschuettet-13"}},
            {"KSt_IF_Ertraege_AuslImmofonds", {"19", "ausgeschuettet-14"}}, {"KSt_AbkG_TFG", {"9a"}}, {"KSt_AbzFaehigeAuslSt", kAusl},
            {"KSt_SPIF_Ertraege", {}, true}});
    gruppe("EStLfdBV",
           {{bvAgE, kAgl, true}, {"EStLfdBV_SPIF_ErtraegeVorKorr", {}, true},
            {"EStLfdBV_P3Nr40EStG_lfdErtraeVorge", {"2", "3"}}, {"EStLfdBV_P3Nr40EStG_VG", {"10a"}},
            {"EStLfdBV_inlBetEin", {"5"}}, {"EStLfdBV_inlImmoErt", {"6"}}, {"EStLfdBV_DBAsteuerfrei", {"15"}},
            {"EStLfdBV_IF_Ertraege_Aktienfonds", {"16", "ausgeschuettet-11"}}, {"EStLfdBV_IF_Ertraege_Mischfonds", {"17", "ausgeschuettet-12"}},
            {"EStLfdBV_IF_Ertraege_Immofonds", {"18", "ausgeschuettet-13"}}, {"EStLfdBV_IF_Ertraege_AuslImmofonds", {"19", "ausgeschuettet-14"}},
            {"EStLfdBV_AbkG_TFG", {"9a"}}, {"EStLfdBV_AbzFaehigeAuslSt", kAusl}, {"EStLfdBV_SPIF_Ertraege", {}, true}});
    gruppe("EStLfdPV",
           {{pvAgE, kAgl, true}, {"EStLfdPV_SPIF_ErtraegeVorKorr", {}, true}, {"EStLfdPV_inlBetEin", {"5"}},
            {"EStLfdPV_inlImmoErt", {"6"}}, {"EStLfdPV_DBAsteuerfrei", {"15"}},
            {"EStLfdPV_IF_Ertraege_Aktienfonds", {"16", "ausgeschuettet-11"}}, {"EStLfdPV_IF_Ertraege_Mischfonds", {"17", "ausgeschuettet-12"}},
            {"EStLfdPV_IF_Ertraege_Immofonds", {"18", "ausgeschuettet-13"}}, {"EStLfdPV_IF_Ertraege_AuslImmofonds", {"19", "ausgeschuettet-14"}},
            {"EStLfdPV_AbkG_TFG", {"9a"}}, {"EStLfdPV_AbzFaehigeAuslSt", kAusl}, {"EStLfdPV_SPIF_Ertraege", {}, true}});
    gruppe("Bank", {{"Bank_SPIF_ErtraegePV", {}, true}, {"Bank_InlBetEinOhneAnspruch_Dazu", {"5"}},
                    {"Bank_InlBetEinOhneAnspruch_Ab", {"6"}}, {"Bank_DBA", {"15"}}, {"Bank_SPIF_Ertr", {}, true}});
    s.zu("BGrl");

    s.auf("EK");
    // The pairs repeat for each Anlegerart, first all rows for 1, then for 2, then for 3. Seven
    // pairs therefore become 21 rows, each with the same amount in all three passes.
    for (const char* art : {"1", "2", "3"}) {
        for (const Kombination& k : zeilen) {
            const std::string kat = k.kategorie, unter = k.unter;
            const long cent = rowCent(k);
            const std::string b = betrag(cent);
            const bool best = bestand(kat);
            s.auf("Eintragung");
            s.feld("Ertragskategorie", kat);
            s.feld("Ertragskategorie_alsZahl", k.alsZahl);
            s.feld("Unterkategorie", unter);
            s.feld("Anlegerart", art);
            s.auf("Lfd");
            s.feld("LfdEK", b);
            if (!best) s.feld("Vortrag", "0.00");
            s.feld("SaldoEKVorEreignis", b);
            s.zu("Lfd");
            s.auf("Vorangehend");
            s.feld("Verfuegbar", b);
            s.zu("Vorangehend");
            // A distribution always has Verwendung, with 0.00 for the categories of bestand().
            // Retained income has it only for the other categories, one level deeper as AglE.
            if (!thesaurierung) {
                s.auf("Verwendung");
                s.feld("AusgeschuettetErtrag", best ? "0.00" : b);
                s.zu("Verwendung");
            } else if (!best) {
                s.auf("Verwendung");
                s.auf("EK");
                s.feld("AglE", b);
                s.zu("EK");
                s.zu("Verwendung");
            }
            if (best && thesaurierung) {
                s.auf("Fest");
                s.feld("STK_Schluss", b);
                s.zu("Fest");
            }
            const bool fuenfSechs = kat == "5" || kat == "6";
            const bool neun = kat == "9" || kat == "9a";
            const bool auslZwei = ausland(kat) && unter == "2";
            const bool auslZweiDrei = ausland(kat) && (unter == "2" || unter == "3");
            // The condition is the union of the conditions inside, so Erg_Ang is never written
            // empty. A new field with a condition of its own must be added here too, or it is lost
            // for rows that meet no other part.
            if (fuenfSechs || (kat == "3" && std::string(art) == "1") || auslZweiDrei || neun) {
                s.auf("Erg_Ang");
                if (kat == "3" && std::string(art) == "1") s.feld("GewSt8b", "0.00");
                if (fuenfSechs) s.feld("InlBetEinImmoErtMitAnspruch", b);
                // GewStmit and GewStohne belong to pair 5/4 and Anlegerart 1 alone. The two tests
                // are separate because each field follows its InlBetEinImmoErt counterpart.
                if (kat == "5" && unter == "4" && std::string(art) == "1") s.feld("GewStmit", "0.00");
                if (fuenfSechs) s.feld("InlBetEinImmoErtOhneAnspruch", "0.00");
                if (kat == "5" && unter == "4" && std::string(art) == "1") s.feld("GewStohne", "0.00");
                if (neun) {
                    s.feld("AnlegerAbkommensgewinne", "0.00");
                    s.feld("AnlegerTeilfreistellungsgewinne", "0.00");
                }
                if (auslZweiDrei) s.feld("AuslEK", "0.00");
                if (auslZwei) s.feld("AuslSt", "0.00");
                if (auslZweiDrei) s.feld("QST_FIKTIV", "0.00");
                if (auslZwei) s.feld("AbzFaehigeAuslSt", "0.00");
                s.zu("Erg_Ang");
            }
            // Applies to 9 and 9a with sub-category 2 or 3. Pair 9/2 gets AuslEK_AbkG, AuslSt_AbkG
            // and AbzFaehige_AuslSt_AbkG, while 9/3 gets only AuslEK_AbkG; the TFG group repeats
            // the pattern.
            if (neun && auslZweiDrei) {
                for (const char* suffix : {"AbkG", "TFG"}) {
                    // Within this loop the name hides the lambda gruppe from above.
                    const std::string gruppe = std::string("Erg_Ang_ohne_") + suffix;
                    s.auf(gruppe.c_str());
                    s.feld(("AuslEK_" + std::string(suffix)).c_str(), "0.00");
                    if (auslZwei) {
                        s.feld(("AuslSt_" + std::string(suffix)).c_str(), "0.00");
                        s.feld(("AbzFaehige_AuslSt_" + std::string(suffix)).c_str(), "0.00");
                    }
                    s.zu(gruppe.c_str());
                }
            }
            // The counterpart to Fest above: the closing amount appears again as the total and as
            // its current part, so all of them take the same b.
            if (best && thesaurierung) {
                s.auf("Aufteilung");
                s.feld("SummeTh", b);
                s.auf("Laufend");
                s.feld("ZusEKLfd", b);
                s.feld("ZusEKEB", b);
                s.zu("Laufend");
                s.zu("Aufteilung");
            }
            s.zu("Eintragung");
        }
    }
    s.zu("EK");
    s.zu("AT");
}

} // namespace

std::string FondsErklaerungGenerator::nutzdaten(const FondsGroesse& g)
{
    std::vector<Kombination> zeilen = alleKombinationen();
    // Turns rows into pairs, three rows each, rounding down: 21 gives 7, 20 gives 6. The lower
    // bound keeps pair 1/1, the source of the sums, in every document. The upper bound equals the
    // length of the full list, so resize only ever shortens it and adds no entries with null
    // pointers.
    zeilen.resize(static_cast<std::size_t>(std::clamp(g.zeilen / 3, 1, 60)));
    std::vector<Anleger> anleger;
    long gesamt = 0;
    int maxAtv = 1;
    for (int i = 0; i < g.anleger; ++i) {
        // Shares run from 100 to 184 in steps of 7 and start again after 13 investors. Three
        // investors hold 100, 107 and 114, together 321.
        anleger.push_back({i + 1, 100 + 7 * (i % 13)});
        gesamt += anleger.back().anteile;
        // The pattern is dealt out in turn: {1, 3} gives the first investor one Anlage, the second
        // three, the third one again. It needs at least one entry, as its size is the divisor.
        maxAtv = std::max(maxAtv, g.atvMuster[static_cast<std::size_t>(i) % g.atvMuster.size()]);
    }
    std::string out;
    // Only a starting capacity, to save reallocations. It does not count the Anlagen per investor,
    // so the string may still grow.
    out.reserve(static_cast<std::size_t>(g.anleger) * static_cast<std::size_t>(g.zeilen) * 600u);
    Schreiber s(out);
    out += "<InvStG51Feststellung xmlns=\"http://tazu.example/morvel/morvelerklaerung/invstg51feststellung/v4\" "
           "version=\"4\">";
    s.auf("InvSt1");
    s.feld("Steuernummer", "2815081508154");
    s.feld("BeginnGJ", "01.01.2024");
    s.feld("EndeGJ", "31.12.2024");
    s.auf("Allgemeines");
    s.feld("Bezeichnung", "Muster Spezialfonds I");
    s.feld("ISIN", "DE0005140008");
    s.feld("Bezeichnung_Vertreter", "Muster Kapitalverwaltungsgesellschaft mbH");
    for (const char* f : {"TO", "WR_P33Abs1"}) s.feld(f, "2");
    s.feld("ErmittlungAbsetzungsbetraege", "3");
    for (const char* f : {"KStErklaerung", "GewStErklaerung", "AktiengewinnErmittelt", "AbkommensgewinnErmittelt", "TFG"})
        s.feld(f, "2");
    s.zu("Allgemeines");
    s.auf("Ertragsverw");
    s.feld("Schlussausschuettung", "2");
    s.feld("AAntGJE", std::to_string(gesamt) + ".0000");
    s.feld("Rueckgabe", "2");
    // An investor with n Anlagen takes part in the interim distributions 1 to n - 1, as the last
    // one is the retained income. If the largest n is 1, there is no Zwischen element at all.
    for (int z = 1; z < maxAtv; ++z) {
        // Interim distribution z: the shares of the investors who have it.
        long beteiligt = 0;
        // The test must agree with the loop that writes the distributions of each investor below.
        // With the pattern {1, 3} and two investors, only the second counts, so AAnt is 107.0000
        // for both distributions.
        for (std::size_t i = 0; i < anleger.size(); ++i)
            if (g.atvMuster[i % g.atvMuster.size()] > z) beteiligt += anleger[i].anteile;
        char datum[24];
        // The same date format as in anlageATV, so that each Anlage of a distribution carries the
        // date announced here.
        std::snprintf(datum, sizeof datum, "%02d.06.2024", z);
        s.auf("Zwischen");
        s.feld("Beschluss", datum);
        s.feld("Auszahlung", datum);
        s.feld("AAnt", std::to_string(beteiligt) + ".0000");
        s.zu("Zwischen");
    }
    s.zu("Ertragsverw");
    s.zu("InvSt1");
    for (std::size_t i = 0; i < anleger.size(); ++i) {
        const Anleger& a = anleger[i];
        // Repeats the 1/1 amount of rowCent in anlageATV, including its 120 cents per share. Both
        // have to change together, or the investor's totals no longer equal the sum in the
        // Anlagen.
        long agE = 0;
        for (const Kombination& k : zeilen)
            if (std::string(k.kategorie) == "1" && std::string(k.unter) == "1") agE = a.anteile * 120;
        const std::string AGE = betrag(agE);
        s.auf("FB");
        s.auf("Allgemein");
        s.feld("Steuernummer", steuernummer(a.nummer));
        s.feld("Namenszeile1", "Anleger " + std::to_string(a.nummer) + " Versorgungswerk");
        s.feld("Strasse", "Hauptstrasse");
        s.feld("Hausnummer", std::to_string(a.nummer));
        s.feld("PLZ", "70173");
        s.feld("Ort", "Stuttgart");
        s.feld("AnlArt", "1");
        s.auf("Fonds_Gewinne_Anlegerindividuell");
        for (const char* f : {"Fonds_Aktiengewinn_Anlegerindividuell", "Fonds_Abkommensgewinn_Anlegerindividuell",
                              "Fonds_Teilfreistellungsgewinn_Anlegerindividuell"})
            s.feld(f, "2");
        s.zu("Fonds_Gewinne_Anlegerindividuell");
        s.zu("Allgemein");
        s.auf("GJF");
        s.auf("Festst_Zinsertrag");
        s.feld("Zinsertraege", "0.00");
        s.auf("Ermittlung_Zinsertrag");
        s.feld("Zwischensumme", "0.00");
        s.feld("Zinsertrag_P46Abs1S1", "0.00");
        s.zu("Ermittlung_Zinsertrag");
        s.zu("Festst_Zinsertrag");
        s.auf("Festst_NichtAusgAgE");
        // Outer element, field prefix and inner element of three groups that are otherwise alike.
        const char* gruppen[][3] = {{"KSt", "", "Ermittlg"}, {"NatPBV", "NPBV_", "Ermittlung"}, {"NatPPV", "NPPV_", "Ermittlung"}};
        for (const auto& gr : gruppen) {
            const std::string p = gr[1];
            // The first group has no prefix on its outer field but KSt_ on the inner ones:
            // BestandAgE stands beside KSt_VJ, whereas the second group has NPBV_BestandAgE and
            // NPBV_VJ.
            const std::string e = p.empty() ? "KSt_" : p;
            s.auf(gr[0]);
            s.feld((p + "BestandAgE").c_str(), AGE);
            s.auf(gr[2]);
            s.feld((e + "VJ").c_str(), "0.00");
            s.feld((e + "AGEGJ").c_str(), AGE);
            s.feld((e + "TH_EB").c_str(), AGE);
            s.zu(gr[2]);
            s.zu(gr[0]);
        }
        s.zu("Festst_NichtAusgAgE");
        s.zu("GJF");
        const int atv = g.atvMuster[i % g.atvMuster.size()];
        // Distributions come first, in order of date, and the retained income closes the list.
        // Three Anlagen are dated 01.06., 02.06. and 31.12.; a single one is just the retained
        // income.
        for (int z = 1; z < atv; ++z) anlageATV(s, zeilen, a, false, z);
        anlageATV(s, zeilen, a, true, 0);
        s.zu("FB");
    }
    out += "</InvStG51Feststellung>";
    return out;
}

std::string FondsErklaerungGenerator::dokument(const FondsGroesse& g)
{
    // The payload brings its own default namespace and no XML declaration, so it can be placed
    // inside Nutzdaten unchanged.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<Morvel xmlns=\"http://tazu.example/morvel/schema/v11\" version=\"11\">\n"
           "<TransferHeader version=\"11\"><Verfahren>MorvelErklaerung</Verfahren>"
           "<DatenArt>InvStG51Feststellung</DatenArt><Vorgang>send-Auth</Vorgang><Testmerker>700000004</Testmerker>"
           "<HerstellerID>74931</HerstellerID><DatenLieferant>Fondsverwaltung Muster GmbH</DatenLieferant>"
           "</TransferHeader>\n<DatenTeil>\n<Nutzdatenblock><NutzdatenHeader version=\"11\">"
           "<NutzdatenTicket>F0900</NutzdatenTicket><Empfaenger id=\"F\">2815</Empfaenger><Hersteller>"
           "<ProduktName>Fondsmelder</ProduktName><ProduktVersion>1.0</ProduktVersion></Hersteller>"
           "</NutzdatenHeader>\n<Nutzdaten>" +
           nutzdaten(g) + "</Nutzdaten></Nutzdatenblock>\n</DatenTeil>\n</Morvel>\n";
}

// Returns the document with the fund's name replaced by one of exactly length characters, or an
// empty string when there is no such element. The document is taken by value, so the caller's
// string stays as it is.
std::string FondsErklaerungGenerator::mitBezeichnung(std::string dokument, std::size_t length, bool blanks) {
    // The closing bracket is part of the search text, so Bezeichnung_Vertreter does not match. The
    // first hit is the one that is replaced.
    const std::string open = "<Bezeichnung>";
    const std::size_t begin = dokument.find(open);
    const std::size_t end = dokument.find("</Bezeichnung>", begin);
    if (begin == std::string::npos || end == std::string::npos) return std::string();
    std::string name;
    // With blanks every fifth character is a space: length 7 gives "AAAA AA", and length 10 ends
    // in a space.
    for (std::size_t i = 0; i < length; ++i)
        name += blanks && i % 5 == 4 ? ' ' : 'A';
    dokument.replace(begin + open.size(), end - begin - open.size(), name);
    return dokument;
}

} // namespace tazu::invstg51feststellung::bench
