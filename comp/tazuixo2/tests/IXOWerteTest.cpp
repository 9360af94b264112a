// The values of a data block, stored in any order and read at any time,
// must always look like an ordered map of identifier to text in which a
// later value replaces an earlier one and emplace keeps the first.
#include "tazuixo2/model/IXOWerte.h"
#include "tazuixo2/model/IdentifierParts.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

using namespace tazu::ixo2;

namespace {

using Modell = std::map<IXOIdentifier, std::string>;

std::string beschreibe(const IXOIdentifier& id) {
    std::string out = id.getPath() + " @" + std::to_string(id.getUsb()) + " (";
    for (const int i : id.getIndices())
        out += std::to_string(i) + ",";
    return out + ")";
}

void erwarteGleich(const IXOWerte& werte, const Modell& modell, const std::string& wo) {
    ASSERT_EQ(werte.size(), modell.size()) << wo;
    auto m = modell.begin();
    for (const auto& [id, wert] : werte) {
        ASSERT_EQ(id, m->first) << wo << ": " << beschreibe(id) << " statt " << beschreibe(m->first);
        ASSERT_EQ(wert, m->second) << wo << ": " << beschreibe(id);
        ++m;
    }
}

// Draws identifiers from a few paths (sharing their texts, as a block's
// keys do, or each with its own, as copies do) with Usb variants and
// indexes of several depths, so that equal identifiers meet often.
class Ziehung {
public:
    // Indexes up to hoechsterIndex: the larger, the fewer equal identifiers.
    explicit Ziehung(unsigned seed, int hoechsterIndex = 4) : zufall(seed), hoechsterIndex(hoechsterIndex) {}

    IXOIdentifier naechste() {
        static const char* const pfade[] = {"/A/B", "/A/C", "/A", "/A/B/C", "/Z", "/A/Ba"};
        const std::string pfad = pfade[zahl(0, 5)];
        std::vector<int> indexes(static_cast<std::size_t>(zahl(1, 3)));
        for (int& i : indexes)
            i = zahl(1, hoechsterIndex);
        static const int usbs[] = {IXOIdentifier::kKeinUsb, 1, 2};
        const int usb = usbs[zahl(0, 2)];
        if (zahl(0, 3) == 0)
            return IXOIdentifier(pfad, indexes, usb);
        const IXOIdentifier::Position& at = teile.position(indexes, usb);
        return IXOIdentifier::borrowing(teile.path(pfad), at);
    }
    int zahl(int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); }

private:
    std::mt19937 zufall;
    const int hoechsterIndex;
    IdentifierParts teile;
};

// Stores and reads the drawn identifiers as the steps say, and compares
// the values with the model's at every read and at the end; a copy and a
// moved set stay equal to them.
void spiele(unsigned seed, Ziehung& ziehung, int schritte, int leseAlle) {
    IXOWerte werte;
    Modell modell;
    for (int schritt = 0; schritt < schritte; ++schritt) {
        const std::string wo = "seed " + std::to_string(seed) + " step " + std::to_string(schritt);
        IXOIdentifier id = ziehung.naechste();
        const std::string wert = "w" + std::to_string(schritt);
        if (ziehung.zahl(0, 4) == 0) {
            const bool neu = modell.emplace(id, wert).second;
            const auto stored = werte.emplace(id, wert);
            ASSERT_EQ(stored.second, neu) << wo << ": " << beschreibe(id);
            EXPECT_EQ(stored.first->first, id) << wo;
            EXPECT_EQ(stored.first->second, modell[id]) << wo;
        } else {
            modell[id] = wert;
            werte.setzen(id, wert);
        }
        if (schritt % leseAlle == leseAlle - 1) {
            const IXOIdentifier gesucht = ziehung.naechste();
            const auto it = werte.find(gesucht);
            const auto m = modell.find(gesucht);
            ASSERT_EQ(it == werte.end(), m == modell.end()) << wo << ": " << beschreibe(gesucht);
            if (m != modell.end()) {
                EXPECT_EQ(it->second, m->second) << wo;
            }
        }
    }
    erwarteGleich(werte, modell, "seed " + std::to_string(seed));
    // Once in order, a copy and a moved block stay so.
    const IXOWerte kopie = werte;
    erwarteGleich(kopie, modell, "copy of seed " + std::to_string(seed));
    IXOWerte verschoben = std::move(werte);
    EXPECT_EQ(verschoben, kopie);
}

} // namespace

TEST(IXOWerte, AnyMixOfStoresAndReadsLooksLikeAnOrderedMap) {
    for (unsigned seed = 1; seed <= 60; ++seed) {
        Ziehung ziehung(seed);
        // Long runs without a read, as a payload gives, and short ones.
        const int schritte = ziehung.zahl(1, 400);
        const int leseAlle = ziehung.zahl(1, 3) == 1 ? 7 : 1000;
        spiele(seed, ziehung, schritte, leseAlle);
    }
}

// Thousands of values stored between two reads, as a payload's are: the
// values appended out of order fill several of the chunks they are kept in.
TEST(IXOWerte, ThousandsOfValuesBetweenTwoReadsLookLikeAnOrderedMap) {
    for (unsigned seed = 61; seed <= 64; ++seed) {
        Ziehung ziehung(seed, 40);
        spiele(seed, ziehung, 8000 + 1500 * static_cast<int>(seed - 61), seed % 2 ? 9000 : 1000000);
    }
}

// The keys a walk hands out are found at their own place; a foreign
// identifier, or the key of another set of the same values, by its value.
TEST(IXOWerte, EveryIdentifierFindsItsValueWhereverItLives) {
    IdentifierParts teile;
    IXOWerte werte;
    for (int zeile = 30; zeile >= 1; --zeile)
        for (const char* pfad : {"/A/Zeile/B", "/A/Zeile/A"})
            werte.setzen(IXOIdentifier::borrowing(teile.path(pfad), teile.position({1, zeile}, IXOIdentifier::kKeinUsb)),
                         std::string(pfad) + std::to_string(zeile));
    const IXOWerte andere = werte;
    ASSERT_EQ(werte.size(), 60u);
    auto anderer = andere.begin();
    for (auto it = werte.begin(); it != werte.end(); ++it, ++anderer) {
        EXPECT_EQ(werte.find(it->first), it);
        EXPECT_EQ(werte.find(anderer->first), it);
        EXPECT_EQ(andere.find(it->first), anderer);
        const IXOIdentifier fremd(it->first.getPath(), it->first.getIndices(), it->first.getUsb());
        EXPECT_EQ(werte.find(fremd), it);
    }
    EXPECT_EQ(werte.begin()->first, IXOIdentifier("/A/Zeile/A", {1, 1}));
    EXPECT_EQ(werte.find(IXOIdentifier("/A/Zeile/A", {1, 31})), werte.end());
    EXPECT_EQ(werte.find(IXOIdentifier("/A/Zeile/A", {1, 1}, 1)), werte.end());
    EXPECT_EQ(werte.count(IXOIdentifier("/A/Zeile/B", {1, 30})), 1u);
}

// The parts hand out one object for each path and each position however
// often and in whatever order they are asked, and never mix up two, also
// once they have let go of the parts asked for lately.
TEST(IdentifierParts, EqualPartsAreHeldOnceAndDifferentOnesApart) {
    IdentifierParts teile;
    std::map<std::pair<std::vector<int>, int>, const IXOIdentifier::Position*> gesehen;
    std::map<std::string, const std::string*> pfade;
    std::mt19937 zufall(7);
    for (int runde = 0; runde < 3; ++runde) {
        if (runde > 0)
            teile.forgetRecent();
        for (int n = 0; n < 3000; ++n) {
            const int zeile = static_cast<int>(zufall() % 700) + 1;
            std::vector<int> indexes{1, zeile};
            if (zufall() % 2)
                indexes.push_back(static_cast<int>(zufall() % 3) + 1);
            const int usb = zufall() % 5 == 0 ? 2 : IXOIdentifier::kKeinUsb;
            const IXOIdentifier::Position& at = teile.position(indexes, usb);
            EXPECT_EQ(at.indexes, indexes);
            EXPECT_EQ(at.usb, usb);
            const auto [it, neu] = gesehen.emplace(std::make_pair(indexes, usb), &at);
            if (!neu) {
                ASSERT_EQ(it->second, &at);
            }
            const std::string pfad = "/A/" + std::to_string(zufall() % 90) + "/B";
            const std::string& text = teile.path(pfad);
            EXPECT_EQ(text, pfad);
            const auto [p, neuerPfad] = pfade.emplace(pfad, &text);
            if (!neuerPfad) {
                ASSERT_EQ(p->second, &text) << pfad;
            }
        }
    }
    EXPECT_GT(gesehen.size(), 1000u);
}

namespace {

// An identifier of a path text that lies elsewhere, as a reader hands one.
struct AmOrt : morvelrules_48_0::IIdentifier {
    explicit AmOrt(const std::string& text) : text(text) {}
    const std::string& getPath() const override { return text; }
    const std::vector<int>& getIndices() const override { return indexes; }
    int getUsb() const override { return IXOIdentifier::kKeinUsb; }
    IIdentifier* clone() const override { return new IXOIdentifier(*this); }

    const std::string& text;
    const std::vector<int> indexes{1, 1};
};

}  // namespace

// A stable text is known again by its address, and its key holds the path
// its text gives by any other way; once the parts let go of the recent
// ones, another text at the same address is read as what it now says.
TEST(IdentifierParts, AStableTextIsKnownByItsAddressUntilTheRecentPartsGo) {
    IdentifierParts teile;
    std::vector<std::string> texte;
    for (int i = 0; i < 200; ++i) texte.push_back("/A/" + std::to_string(i) + "/" + std::string(300, 'L'));
    for (int runde = 0; runde < 3; ++runde) {
        for (std::size_t i = 0; i < texte.size(); ++i) {
            const std::string& text = texte[(i * 7 + static_cast<std::size_t>(runde)) % texte.size()];
            const IXOIdentifier key = teile.keyOfStablePath(AmOrt(text));
            EXPECT_EQ(key.getPath(), text);
            ASSERT_EQ(&key.getPath(), &teile.path(text));
        }
    }
    std::string ort = "/A/vorher";
    EXPECT_EQ(teile.keyOfStablePath(AmOrt(ort)).getPath(), "/A/vorher");
    teile.forgetRecent();
    ort = "/A/nachher";
    EXPECT_EQ(teile.keyOfStablePath(AmOrt(ort)).getPath(), "/A/nachher");
    EXPECT_EQ(teile.path("/A/vorher"), "/A/vorher");
}
