// One reader, many payloads: what a read leaves behind must not reach the
// next one, whether it ran before, failed before or runs at the same time
// on another thread.
#include "ruleruntime/meta/EXMLReader.h"

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/util/PlatformUtils.hpp>

#include "ruleruntime/core/RtExternalIdentifier.h"
#include "ruleruntime/meta/DatenImpl.h"
#include "ruleruntime/meta/SaxParserPool.h"
#include "ruleruntime/meta/XMLException.h"
#include "TestDoubles.h"

namespace morvelrules_48_0 {
namespace {

namespace xc = XERCES_CPP_NAMESPACE;

// Everything one read fills, kept together so that each read can start with empty targets. Values,
// aliases and findings are separate, so a leak into one of them can be told from a leak into
// another.
struct Ziel {
    DatenImpl daten;
    DatenImpl alias;
    test::Steuerung steuerung;
    test::TolkDaten tolk;
    std::vector<LeseMeldung> meldungen;

    void read(const EXMLReader& reader, const std::string& text) {
        // LeseZiel holds only pointers to this object's members, so the object has to stay alive
        // until the read returns. An XMLException passes through to the caller.
        LeseZiel ziel;
        ziel.steuerung = &steuerung;
        ziel.daten = &daten;
        ziel.aliasDaten = &alias;
        ziel.tolkDaten = &tolk;
        reader.read(text, ziel, nullptr, &meldungen);
    }
    // The indexes count elements along the path: for "/G/F", {2, 1} is the first F in the second
    // G. The lookup uses the Usb number -2.
    std::string wert(const std::string& path, std::vector<int> indexes) const {
        const RtExternalIdentifier id(path, std::move(indexes), -2);
        return daten.getWert(&id);
    }
};

// A payload of its own for each number: version, group count, and values
// and an alias that name the number, so that a value of one payload in
// another's target shows.
std::string payload(int nummer) {
    // Gives one to four groups. For 6 there are three: the first holds "6.1" with alias "a6" and
    // "6.1.2", and K holds "6".
    const int gruppen = 1 + nummer % 4;
    std::string text = "<R version=\"" + std::to_string(nummer) + "\">";
    for (int g = 1; g <= gruppen; ++g) {
        text += "<G><F alias=\"a" + std::to_string(nummer) + "\">" + std::to_string(nummer) + "." +
                std::to_string(g) + "</F><F>" + std::to_string(nummer) + "." + std::to_string(g) +
                ".2</F></G>";
    }
    return text + "<K>" + std::to_string(nummer) + "</K></R>";
}

// Empty when the target holds exactly what payload(nummer) gives.
std::string pruefe(const Ziel& z, int nummer) {
    const int gruppen = 1 + nummer % 4;
    const std::string n = std::to_string(nummer);
    if (z.steuerung.getVersion() != n) return "version " + z.steuerung.getVersion();
    if (!z.meldungen.empty()) return "finding " + z.meldungen.front().schluessel;
    // Two F values for each group plus K, so 6 gives seven. Comparing the size also catches
    // surplus values that the lookups below would never ask for.
    if (z.daten.getWerte().size() != static_cast<std::size_t>(2 * gruppen + 1))
        return "value count " + std::to_string(z.daten.getWerte().size());
    // Only the first F of a group carries an alias, hence one for each group.
    if (z.alias.getWerte().size() != static_cast<std::size_t>(gruppen))
        return "alias count " + std::to_string(z.alias.getWerte().size());
    for (int g = 1; g <= gruppen; ++g) {
        const std::string gs = std::to_string(g);
        if (z.wert("/G/F", {g, 1}) != n + "." + gs) return "first F of G " + gs;
        if (z.wert("/G/F", {g, 2}) != n + "." + gs + ".2") return "second F of G " + gs;
        const RtExternalIdentifier aliasId("/G/F", {g, 1}, -2);
        if (z.alias.getWert(&aliasId) != "a" + n) return "alias of G " + gs;
    }
    if (z.wert("/K", {1}) != n) return "K";
    return std::string();
}

EXMLReader framedReader() { return EXMLReader("X", "", false, "", true, false); }

TEST(EXMLReaderReuse, AFailedOrFlaggedReadLeavesNothingForTheNext) {
    struct Case {
        const char* name;
        std::string text;
        bool throws;
    };
    std::string deep = "<R version=\"1\">";
    for (int i = 0; i < 2000; ++i) deep += "<a>";
    // More names than a kept handler keeps paths for.
    std::string names = "<R version=\"1\"><G>";
    for (std::size_t i = 0; i < EXMLNutzdatenHandler::kMaxKnoten + 10; ++i) {
        names += "<n" + std::to_string(i) + "/>";
    }
    names += "<F>x</F></G></R>";
    const Case cases[] = {
        {"doctype", "<!DOCTYPE R [<!ENTITY e \"x\">]><R version=\"1\"><G><F>&e;</F></G></R>", true},
        {"not well-formed", "<R version=\"1\"><G><F>x</G></R>", true},
        {"truncated inside a value", "<R version=\"1\"><G><F>x", true},
        {"too deep", deep, true},
        {"undeclared entity", "<R version=\"1\"><G><F>&nbsp;</F></G></R>", true},
        {"findings", "<R><G><F bogus=\"1\">x</F></G></R>", false},
        {"other paths", "<Q version=\"9\"><G><F>q</F><F>q</F><F>q</F></G><Z>z</Z></Q>", false},
        {"the same paths, more often", payload(7), false},
        {"many names", names, false},
    };
    // One reader serves the whole table, so each case also runs after all the cases before it.
    const EXMLReader reader = framedReader();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ziel vorher;
        if (c.throws) {
            EXPECT_THROW(vorher.read(reader, c.text), XMLException);
        } else {
            vorher.read(reader, c.text);
        }
        // 3 gives four groups and 6 gives three, so the second read would expose groups or counts
        // left over from the first.
        for (const int nummer : {3, 6}) {
            Ziel danach;
            danach.read(reader, payload(nummer));
            EXPECT_EQ(pruefe(danach, nummer), "") << "payload " << nummer;
        }
    }
}

// A reader assigned or copied after it has read reads with its new
// settings, not with the handlers kept for the old ones.
TEST(EXMLReaderReuse, ACopiedOrAssignedReaderReadsWithItsOwnSettings) {
    const std::string text = "<R version=\"1\"><G><F>x</F></G></R>";
    // This reader starts its paths with "/W" although the payload's root element is R. The framed
    // reader leaves the root out, so the same F is found at "/G/F" there and at "/W/G/F" here,
    // with one more index.
    const EXMLReader mitWurzel("D", "", true, "W", false, false);
    EXMLReader reader = framedReader();
    Ziel vorher;
    vorher.read(reader, text);
    EXPECT_EQ(vorher.wert("/G/F", {1, 1}), "x");

    reader = mitWurzel;
    Ziel zugewiesen;
    zugewiesen.read(reader, text);
    EXPECT_EQ(zugewiesen.wert("/W/G/F", {1, 1, 1}), "x");
    // A single value means that nothing was stored under the old reader's path as well.
    EXPECT_EQ(zugewiesen.daten.getWerte().size(), 1u);

    const EXMLReader kopie(reader);
    Ziel kopiert;
    kopiert.read(kopie, text);
    EXPECT_EQ(kopiert.wert("/W/G/F", {1, 1, 1}), "x");
}

// Each thread reads its own payloads into its own targets, some of them
// unreadable, all through one reader.
TEST(EXMLReaderReuse, ConcurrentReadsThroughOneReaderKeepTheirValuesApart) {
    constexpr int kThreads = 8;
    constexpr int kReads = 60;
    const EXMLReader reader = framedReader();
    // Sized before the threads start, and each thread appends only to its own entry, so no lock is
    // needed. The entries are read after the join.
    std::vector<std::vector<std::string>> fehler(kThreads);
    std::atomic<int> start{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            // Each thread counts itself in and waits until all eight are there, so that the reads
            // overlap.
            ++start;
            while (start.load() < kThreads) std::this_thread::yield();
            for (int i = 0; i < kReads; ++i) {
                // Unique over all threads, since i stays below 1000: thread 2 at its sixth read
                // uses 2005. A value from another thread's payload therefore never matches.
                const int nummer = t * 1000 + i;
                Ziel z;
                if (i % 7 == 3) {
                    try {
                        // Forty characters always end before the closing R tag, so the cut payload
                        // is not well-formed and has to throw.
                        z.read(reader, payload(nummer).substr(0, 40));
                        fehler[t].push_back("no exception for the cut payload " + std::to_string(nummer));
                    } catch (const XMLException&) {
                    }
                    continue;
                }
                z.read(reader, payload(nummer));
                const std::string befund = pruefe(z, nummer);
                if (!befund.empty()) fehler[t].push_back(std::to_string(nummer) + ": " + befund);
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (int t = 0; t < kThreads; ++t) {
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(fehler[t].empty()) << "thread " << t << ": " << fehler[t].front();
    }
}

class ElementZaehler : public xc::DefaultHandler {
public:
    void startElement(const XMLCh* const, const XMLCh* const, const XMLCh* const,
                      const xc::Attributes&) override {
        ++elemente;
    }
    int elemente = 0;
};

// Counts the start tags in the text. The handler lives on this stack frame while the parser goes
// back to its pool, so the handler is taken off again before returning.
int parseMit(xc::SAX2XMLReader& parser, const std::string& text) {
    ElementZaehler zaehler;
    parser.setContentHandler(&zaehler);
    xc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(text.data()), text.size(), u"");
    parser.parse(source);
    parser.setContentHandler(nullptr);
    return zaehler.elemente;
}

TEST(SaxParserPool, LendsOneParserPerLoanAndTakesBackWhatWasNotDiscarded) {
    SaxParserPool pool{EXMLLeseEinstellungen{}};
    const xc::SAX2XMLReader* erster = nullptr;
    {
        // A loan ends when its Leihgabe leaves the scope. Two loans held at once need two parsers,
        // and both are idle afterwards.
        const SaxParserPool::Leihgabe a = pool.leihen();
        const SaxParserPool::Leihgabe b = pool.leihen();
        EXPECT_NE(&a.parser(), &b.parser());
        erster = &a.parser();
    }
    EXPECT_EQ(pool.freie(), 2u);
    {
        const SaxParserPool::Leihgabe a = pool.leihen();
        const SaxParserPool::Leihgabe b = pool.leihen();
        // Only addresses are compared: one of the two loans has to be the parser remembered from
        // the first block, which shows reuse.
        EXPECT_TRUE(&a.parser() == erster || &b.parser() == erster);
        EXPECT_EQ(pool.freie(), 0u);
    }
    {
        SaxParserPool::Leihgabe a = pool.leihen();
        a.verwerfen();
    }
    // Two parsers were idle, one was lent and then discarded, so one remains.
    EXPECT_EQ(pool.freie(), 1u);

    const SaxParserPool kopie(pool);
    // A copied pool starts without idle parsers instead of sharing those of its source.
    EXPECT_EQ(kopie.freie(), 0u);
}

// The test main terminates the platform before static readers go; a
// pooled parser keeps it up until the parser itself is gone.
TEST(SaxParserPool, PooledParserOutlivesTheTerminateOfOthers) {
    SaxParserPool pool{EXMLLeseEinstellungen{}};
    {
        const SaxParserPool::Leihgabe leihgabe = pool.leihen();
        EXPECT_EQ(parseMit(leihgabe.parser(), "<a><b/></a>"), 2);
    }
    // Xerces counts Initialize and Terminate calls and shuts down at the last one. The idle parser
    // in the pool has to keep that count above zero, or the next parse would run on a platform
    // already gone.
    xc::XMLPlatformUtils::Terminate();
    {
        const SaxParserPool::Leihgabe leihgabe = pool.leihen();
        EXPECT_EQ(parseMit(leihgabe.parser(), "<a><b/><c/></a>"), 3);
    }
    // Balances the Terminate above, so that later tests and the test main find the count as it
    // was.
    xc::XMLPlatformUtils::Initialize();
}

}  // namespace
}  // namespace morvelrules_48_0
