// Hot paths of a large validation: fraction addition and comparison, value
// look-up by identifier, a walk over 150 x 366 positions and a filtered sum
// over 180 rows.
#include <benchmark/benchmark.h>

#include <boost/date_time/posix_time/posix_time.hpp>

#include "../tests/ContextFixture.h"
#include "ruleruntime/core/FilterPredicate.h"
#include "ruleruntime/core/InstanceIndex.h"
#include "ruleruntime/core/IterationSpace.h"
#include "ruleruntime/core/RationalNumber.h"
#include "ruleruntime/core/RuleFrame.h"

namespace morvelrules_48_0 {
namespace {

void BM_RationalAddSameDenominator(benchmark::State& state) {
    RationalNumber sum(std::string("0,00"));
    const RationalNumber step(std::string("12,34"));
    for (auto _ : state) {
        sum += step;
        benchmark::DoNotOptimize(sum);
        // Keeps the sum bounded however many passes the library runs: the 81,038th addition
        // reaches 1000008,92 and the sum goes back to 0. This comparison is timed together with
        // the addition.
        if (sum > RationalNumber(1000000)) sum = RationalNumber(0);
    }
}
BENCHMARK(BM_RationalAddSameDenominator);

void BM_RationalAddMixed(benchmark::State& state) {
    const RationalNumber a(1, 3);
    const RationalNumber b(std::string("0,125"));
    for (auto _ : state) {
        RationalNumber r = a + b;
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_RationalAddMixed);

void BM_RationalCompare(benchmark::State& state) {
    const RationalNumber a(std::string("1234,56"));
    const RationalNumber b(7, 3);
    for (auto _ : state) {
        benchmark::DoNotOptimize(a < b);
        benchmark::DoNotOptimize(a == b);
    }
}
BENCHMARK(BM_RationalCompare);

// Data of 150 investors: Betrag in rows 1, 4, 7 up to 178, so 60 values each, such as 91,50 in row
// 91, and Art with the text X in row 2, which has no Betrag.
class Fixture {
public:
    Fixture() {
        for (int investor = 1; investor <= 150; ++investor) {
            for (int row = 1; row <= 180; row += 3) data.store("Betrag", {investor, row, 1}, std::to_string(row) + ",50");
            data.store("Art", {investor, 2, 1}, "X");
        }
        data.finish();
    }
    testing_support::ContextFixture data;
};

// Built on the first call and shared from then on. The benchmarks call it ahead of their timed
// loop, so filling the data is not measured.
Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_ValueLookup(benchmark::State& state) {
    MainValidatorController& c = fixture().data.controller;
    // Row 91 is one of those filled (1 + 30 * 3), so this times a look-up of a stored value.
    const RtInternalIdentifier id("Betrag", {75, 91, 1}, -2);
    for (auto _ : state) {
        IXORationalNumber n = c.getNumberAt(id);
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_ValueLookup);

void BM_Iterate150x366(benchmark::State& state) {
    for (auto _ : state) {
        const IterationSpace space({-2, 1, 1}, {-2, 150, 366});
        IterationState s;
        long long n = 0;
        for (IterationSpaceIterator it = space.begin(); it.hasNext();) {
            it.next(s);
            ++n;
        }
        benchmark::DoNotOptimize(n);
    }
    state.SetItemsProcessed(state.iterations() * 150 * 366);
}
BENCHMARK(BM_Iterate150x366)->Unit(benchmark::kMillisecond);

InstanceIndex& rowsIndex() {
    static InstanceIndex index;
    // Initialising this static runs the lambda once, on the first call; later calls return the
    // index already filled with its 150 * 3 * 60 = 27,000 identifiers.
    static const bool filled = [] {
        for (int investor = 1; investor <= 150; ++investor) {
            for (int anlage = 1; anlage <= 3; ++anlage) {
                for (int row = 1; row <= 60; ++row) {
                    index.addInstance(RtInternalIdentifier("F", {investor, anlage, 1, row, 1, 1}, -2));
                }
            }
        }
        return true;
    }();
    (void)filled;
    return index;
}

// The walk of a rule over the rows of every investor's Anlagen, each layer
// tested against the instance index: 150 investors, 3 Anlagen, 60 rows, a
// single row layer below (about 27,000 positions).
void BM_IterateInstances150x3x60(benchmark::State& state) {
    long long n = 0;
    for (auto _ : state) {
        // The bounds are much wider than the data: 150 * 366 * 180 = 9,882,000 positions, of which
        // the index holds 27,000.
        const IterationSpace space({-2, 1, 1, 1, 1, 1, 1}, {-2, 150, 366, 1, 180, 1, 1}, &rowsIndex(), -1);
        IterationState s;
        // Reset in each pass so that n ends as the count of one walk, which the item total below
        // multiplies by the number of passes.
        n = 0;
        for (IterationSpaceIterator it = space.begin(); it.hasNext();) {
            it.next(s);
            ++n;
        }
        benchmark::DoNotOptimize(n);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_IterateInstances150x3x60)->Unit(benchmark::kMillisecond);

// Lets a row through unless its Art is found equal to X. It keeps bare pointers to the controller
// and the reference, so both must outlive it.
class NotOfKindX : public FilterPredicate {
public:
    NotOfKindX(MainValidatorController* c, const FieldReference* art) : c(c), art(art) {}
    bool evaluate(const IterationState& s) const override {
        return !holds(c->compareStringLiteral(Equal, c->getString(s, *art), "X"));
    }

private:
    MainValidatorController* c;
    const FieldReference* art;
};

void BM_SummeFiltered180Rows(benchmark::State& state) {
    MainValidatorController& c = fixture().data.controller;
    const FieldReference art = relativeRef("Art", {-1, -1, 1});
    const NotOfKindX filter(&c, &art);
    // The -1 takes the investor, 75, from the state, and {1, 180} spans the rows. The reference is
    // given the address of filter, which is therefore declared first.
    const ReferenceList rows{relativeRef("Betrag", {-1, {1, 180}, 1}, &filter)};
    const IterationState at({-2, 75}, "");
    for (auto _ : state) {
        IXORationalNumber sum = c.summe(at, rows);
        benchmark::DoNotOptimize(sum);
    }
    // Counts the 180 rows of the range, not the 60 that hold a Betrag.
    state.SetItemsProcessed(state.iterations() * 180);
}
BENCHMARK(BM_SummeFiltered180Rows)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace morvelrules_48_0

BENCHMARK_MAIN();
