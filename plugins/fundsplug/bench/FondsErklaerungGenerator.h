#pragma once
// Writes large, valid fund declarations for the benchmark: form InvSt 1,
// N corporate investors with their Anlage FB, and per investor one or
// more Anlagen ATV (interim distributions, then the retention at the
// year's end), each with whole triples of income rows (one row per
// investor kind) over the category and sub-category pairs in their sort
// order. Amounts sit in categories 1/1 (current income) and 8/1 (retained
// sale gains); every total the rules derive from the rows is written as
// the rows give it, so the document passes every rule bound today.
#include <cstddef>
#include <string>
#include <vector>

namespace tazu::invstg51feststellung::bench {

struct FondsGroesse {
    int anleger = 1;
    // Anlagen ATV of investor i: atvMuster[i % size]; the last one is the
    // retention, the others interim distributions.
    std::vector<int> atvMuster{1};
    // Income rows of every Anlage ATV: 3 to 180, rounded down to a
    // multiple of 3.
    int zeilen = 60;
};

class FondsErklaerungGenerator {
public:
    // The whole transfer document with one data block.
    static std::string dokument(const FondsGroesse& groesse);
    // The payload element alone, as the schema step sees it.
    static std::string nutzdaten(const FondsGroesse& groesse);
    // The declaration with its fund's designation replaced by `length`
    // letters, without a blank or with one after every four; empty when
    // it has none. A long designation stands in the head of every form.
    static std::string mitBezeichnung(std::string dokument, std::size_t length, bool blanks);
};

} // namespace tazu::invstg51feststellung::bench
