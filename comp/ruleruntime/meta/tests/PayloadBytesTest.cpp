// A payload read while its bytes arrive, piece by piece from another
// thread, gives what a read of all its bytes gives.
#include "ruleruntime/meta/EXMLReader.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "TestDoubles.h"
#include "ruleruntime/meta/DatenImpl.h"
#include "ruleruntime/meta/IPayloadBytes.h"
#include "ruleruntime/meta/XMLException.h"

namespace morvelrules_48_0 {
namespace {

// Bytes made known by a feeding thread in pieces of 1 to 7 bytes; abortAt
// ends the feed early, as a pass that fails inside the payload does.
class FedBytes : public IPayloadBytes {
public:
    // The thread starts as soon as feeder is built and reveals text in growing prefixes: with
    // steps 1, 2, 3 and so on up to 7, then 1 again, known becomes 1, 3, 6, 10, 15, 21, 28, 29. An
    // abortAt of 0 skips the loop, so only done gets set.
    FedBytes(const std::string& source, std::size_t abortAt) : text(source), feeder([this, abortAt] {
        std::size_t n = 0;
        for (std::size_t step = 1; n < text.size() && n < abortAt; step = step % 7 + 1) {
            n = std::min(std::min(n + step, text.size()), abortAt);
            {
                const std::lock_guard<std::mutex> lock(mutex);
                known = n;
            }
            changed.notify_all();
            std::this_thread::yield();
        }
        {
            const std::lock_guard<std::mutex> lock(mutex);
            done = true;
        }
        changed.notify_all();
    }) {}
    // The thread works on the members, so it must have ended before they are destroyed. It never
    // waits for a reader, so the join returns even if reading stopped early.
    ~FedBytes() override { feeder.join(); }

    const char* data() const override { return text.data(); }
    // Blocks until more than k bytes are known or the feed has ended. A result not above k
    // therefore means that nothing more will come.
    std::size_t waitBeyond(std::size_t k) const override {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [&] { return known > k || done; });
        return known;
    }

private:
    const std::string text;
    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    std::size_t known = 0;
    bool done = false;
    // Declared last because members are built in this order: the thread may use the text, the lock
    // and both state fields at once.
    std::thread feeder;
};

struct Gelesen {
    DatenImpl daten;
    DatenImpl alias;
    test::Steuerung steuerung;
    test::TolkDaten tolk;
    std::vector<LeseMeldung> meldungen;
    // The target points into this object, which must stay in place for as long as the target is
    // used.
    LeseZiel ziel() {
        LeseZiel z;
        z.steuerung = &steuerung;
        z.daten = &daten;
        z.aliasDaten = &alias;
        z.tolkDaten = &tolk;
        return z;
    }
};

std::string payload() {
    // The second F texts grow from 13 to 520 characters; the entity and the two-byte character can
    // be split between two pieces.
    std::string text = "<R version=\"3\">";
    for (int g = 1; g <= 40; ++g)
        text += "<G><F alias=\"a\">" + std::to_string(g) + " &amp; \xC3\xA4</F><F>" + std::string(g * 13, 'x') +
                "</F></G>\n";
    return text + "<K><![CDATA[<k>]]></K></R>";
}

TEST(PayloadBytes, ReadWhileArrivingEqualsReadWhole) {
    for (const bool framed : {false, true}) {
        SCOPED_TRACE(framed);
        const EXMLReader reader("X", "", false, "", framed, false);
        const std::string text = payload();
        Gelesen whole;
        LeseZiel wholeZiel = whole.ziel();
        reader.read(text, wholeZiel, nullptr, &whole.meldungen);
        Gelesen arriving;
        LeseZiel arrivingZiel = arriving.ziel();
        const FedBytes bytes(text, text.size());
        reader.read(bytes, arrivingZiel, nullptr, &arriving.meldungen);
        EXPECT_EQ(arriving.daten.getWerte(), whole.daten.getWerte());
        EXPECT_EQ(arriving.alias.getWerte(), whole.alias.getWerte());
        EXPECT_EQ(arriving.steuerung.getVersion(), "3");
        EXPECT_EQ(arriving.meldungen.size(), whole.meldungen.size());
        // 40 groups with two F values each, and one K value, make 81.
        EXPECT_EQ(whole.daten.getWerte().size(), 81u);
    }
}

TEST(PayloadBytes, AFeedThatEndsEarlyOrBringsNothingIsRefused) {
    const EXMLReader reader(false);
    const std::string text = payload();
    Gelesen cut;
    LeseZiel cutZiel = cut.ziel();
    const FedBytes half(text, text.size() / 2);
    EXPECT_THROW(reader.read(half, cutZiel, nullptr, &cut.meldungen), XMLException);
    Gelesen none;
    LeseZiel noneZiel = none.ziel();
    // No byte ever becomes known, so waitBeyond(0) returns 0 once done is set.
    const FedBytes nothing(text, 0);
    EXPECT_THROW(reader.read(nothing, noneZiel, nullptr, &none.meldungen), std::runtime_error);
}

} // namespace
} // namespace morvelrules_48_0
