/*
 * Translates between fuzz bytes and validation cases. decodeCase reads the options, then the
 * optional parts they switch on, then commands that fill a PayloadTree until the bytes run out,
 * and takes the tree's XML as the payload. encodeValues writes the same layout from known values,
 * using value commands alone. The reader's position is the only framing, so both directions must
 * agree on which bytes are present, and a change to one needs the same change in the other.
 */
#include "tazuixo2/ruleset/fuzzing/FuzzInput.h"

#include <algorithm>

#include "tazuixo2/ruleset/fuzzing/EdgeValues.h"
#include "tazuixo2/ruleset/fuzzing/PayloadTree.h"

namespace tazu::ixo2::fuzzing {

namespace {

constexpr std::uint8_t kHinweise = 0x01;
constexpr std::uint8_t kTeilvalidierung = 0x02;
constexpr std::uint8_t kTestfall = 0x04;
constexpr std::uint8_t kTestdatum = 0x08;
constexpr std::uint8_t kLatin9 = 0x10;

constexpr std::uint8_t kWert = 0;
constexpr std::uint8_t kWiederholung = 1;
constexpr std::uint8_t kElement = 2;
constexpr int kBefehlsarten = 3;

// From here up, index bytes name a place relative to the maximum instead of a number. indexFor
// tests the highest threshold first because each range is open upwards.
constexpr std::uint8_t kIndexMaximum = 0xF8;
constexpr std::uint8_t kIndexUeberMaximum = 0xFC;
constexpr std::uint8_t kIndexDoppelt = 0xFE;
constexpr std::uint8_t kRohwert = 0xF0;
constexpr std::uint8_t kLangerRohwert = 0xFF;

// What one case may build: enough for every group to repeat up to and
// beyond its maximum, little enough that the largest data type's whole
// check of one case stays well within the fuzzer's timeout under the
// sanitizers (20,000 elements of the fund declaration take two seconds
// without them).
constexpr std::size_t kElementBudget = 4000;
// Limits the summed length of the accepted values in one case to 1 MiB, room for ten of the
// longest common value. A value that is later overwritten still counts.
constexpr std::size_t kValueBytesBudget = 1u << 20;

const std::vector<std::string>& testDaten() {
    static const std::vector<std::string> daten{
        "20240101", "20241231", "20240229", "20230229", "00010101",       "99991231",       "19000101",  "20241301",
        "20240100", "2024",     "",         "abcdefgh", "20240101235959", "20240101246060", "2024-01-01"};
    return daten;
}

class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size) : data(data), size(size) {}

    bool atEnd() const { return pos >= size; }
    std::uint8_t byte() { return pos < size ? data[pos++] : 0; }
    std::size_t word() { return (static_cast<std::size_t>(byte()) << 8) | byte(); }
    std::string bytes(std::size_t n) {
        // Takes no more than what is left, so a length that promises too much gives a shorter
        // string and pos stops at size.
        const std::size_t take = std::min(n, size - std::min(pos, size));
        std::string out(reinterpret_cast<const char*>(data) + pos, take);
        pos += take;
        return out;
    }

private:
    const std::uint8_t* const data;
    const std::size_t size;
    std::size_t pos = 0;
};

int indexFor(std::uint8_t b, int maximum) {
    if (b >= kIndexDoppelt) return 2 * maximum + 1;
    if (b >= kIndexUeberMaximum) return maximum + 1;
    if (b >= kIndexMaximum) return maximum;
    // With a maximum of 3, byte 7 gives 7 % 5 + 1 = 3, and the results run from 1 to 5, two past
    // the maximum. PayloadModel keeps maxima at 1 or more, so the divisor is positive.
    return b % (maximum + 2) + 1;
}

std::vector<int> readIndexes(ByteReader& in, const PayloadModel& model, const std::vector<std::string>& steps,
                             const std::vector<int>& maxima) {
    std::vector<int> indexes;
    for (std::size_t layer = 0; layer < steps.size(); ++layer) {
        // A fixed layer takes no byte from the input. encodeValues skips the same layers; if the
        // two differed, the bytes after them would be read out of step.
        indexes.push_back(model.isFixedLayer(steps, layer) ? 1 : indexFor(in.byte(), maxima[layer]));
    }
    return indexes;
}

std::string readValue(ByteReader& in, const std::vector<std::string>& eigene) {
    const std::uint8_t b = in.byte();
    // Has to come before the next test, which 0xFF would also pass.
    if (b == kLangerRohwert) return in.bytes(in.word());
    if (b >= kRohwert) return in.bytes(in.byte());
    const std::vector<std::string>& gemeinsam = commonEdgeValues();
    // Own values come first, then the common ones: with 10 own values, byte 12 picks the common
    // value at position 2. The common list is never empty, so the divisor is not zero.
    const std::size_t i = b % (eigene.size() + gemeinsam.size());
    return i < eigene.size() ? eigene[i] : gemeinsam[i - eigene.size()];
}

std::string xpath(const std::vector<std::string>& steps, const std::vector<int>& indexes) {
    std::string out;
    for (std::size_t i = 0; i < steps.size(); ++i) out += "/" + steps[i] + "[" + std::to_string(indexes[i]) + "]";
    return out;
}

}  // namespace

FuzzCase decodeCase(const PayloadModel& model, const std::uint8_t* data, std::size_t size) {
    FuzzCase fall;
    ByteReader in(data, size);
    const std::uint8_t optionen = in.byte();
    fall.hinweise = (optionen & kHinweise) != 0;
    fall.teilvalidierung = (optionen & kTeilvalidierung) != 0;
    fall.testfall = (optionen & kTestfall) != 0;
    fall.latin9 = (optionen & kLatin9) != 0;
    if ((optionen & kTestdatum) != 0) fall.testDatum = testDaten()[in.byte() % testDaten().size()];

    const std::vector<ModelField>& felder = model.fields();
    const std::vector<ModelContainer>& container = model.containers();
    if (fall.teilvalidierung) {
        const int anzahl = in.byte() % 4;
        for (int i = 0; i < anzahl && !felder.empty(); ++i) {
            // One number range covers fields, then containers: with 100 fields, 105 means the
            // container at position 5.
            const std::size_t wahl = in.word() % (felder.size() + container.size());
            const auto& steps = wahl < felder.size() ? felder[wahl].steps : container[wahl - felder.size()].steps;
            const auto& maxima = wahl < felder.size() ? felder[wahl].maxima : container[wahl - felder.size()].maxima;
            fall.teilvalidierungsFelder.push_back(xpath(steps, readIndexes(in, model, steps, maxima)));
        }
    }

    PayloadTree baum(model, kElementBudget);
    std::size_t wertBytes = 0;
    // Each turn reads at least the kind byte, so the loop ends. Without fields the modulo below
    // would divide by zero.
    while (!in.atEnd() && !felder.empty()) {
        const int art = in.byte() % kBefehlsarten;
        if (art == kWert) {
            const ModelField& feld = felder[in.word() % felder.size()];
            const std::vector<int> indexes = readIndexes(in, model, feld.steps, feld.maxima);
            const std::string wert = readValue(in, feld.edgeValues);
            // A refused value has already been read in full, so the next command starts at the
            // right byte. The size is counted only once the tree has taken the value.
            if (wertBytes + wert.size() <= kValueBytesBudget && baum.setValue(feld.steps, indexes, wert)) {
                wertBytes += wert.size();
            }
        } else if (art == kWiederholung && !container.empty()) {
            const ModelContainer& c = container[in.word() % container.size()];
            const int maximum = c.maxima.back();
            // A maximum of 5 gives 4, 5, 6 or 11; a maximum of 1 gives 1, 1, 2 or 3. repeat copies
            // elements that are already there, so it has an effect only after a command that
            // created one.
            const int anzahl[] = {std::max(1, maximum - 1), maximum, maximum + 1, 2 * maximum + 1};
            baum.repeat(c.steps, anzahl[in.byte() % 4]);
        } else if (art == kElement && !container.empty()) {
            const ModelContainer& c = container[in.word() % container.size()];
            const std::vector<int> indexes = readIndexes(in, model, c.steps, c.maxima);
            const std::uint8_t n = in.byte();
            // An even byte gives the unknown name; an odd one takes the last step of a field, 7
            // naming field 3.
            const std::string name = n % 2 == 0 ? "Unbekannt" : felder[(n / 2) % felder.size()].steps.back();
            const std::string wert = readValue(in, {});
            if (wertBytes + wert.size() <= kValueBytesBudget && baum.addElement(c.steps, indexes, name, wert)) {
                wertBytes += wert.size();
            }
        }
    }
    fall.nutzdaten = baum.xml();
    return fall;
}

std::string encodeValues(const PayloadModel& model, const std::vector<GivenValue>& values) {
    std::string out(1, static_cast<char>(kHinweise));
    const auto put16 = [&](std::size_t n) {
        out += static_cast<char>((n >> 8) & 0xFF);
        out += static_cast<char>(n & 0xFF);
    };
    for (const GivenValue& v : values) {
        const int nummer = model.fieldNumber(v.path);
        // Values that cannot be expressed are left out without notice.
        if (nummer < 0) continue;
        const ModelField& feld = model.fields()[static_cast<std::size_t>(nummer)];
        if (v.indexes.size() != feld.steps.size()) continue;
        std::string indexes;
        bool sagbar = true;
        for (std::size_t layer = 0; layer < feld.steps.size(); ++layer) {
            if (model.isFixedLayer(feld.steps, layer)) continue;
            const int i = v.indexes[layer];
            // decodeCase reads the byte i - 1 back as (i - 1) % (maximum + 2) + 1, which returns i
            // as long as i is at most maximum + 1. Staying at or below 0xF8 keeps the byte under
            // the special values.
            sagbar = sagbar && i >= 1 && i <= feld.maxima[layer] + 1 && i <= kIndexMaximum;
            indexes += static_cast<char>(i - 1);
        }
        // The indexes are collected apart from the output so that a skipped value leaves no
        // half-written command behind.
        if (!sagbar) continue;
        out += static_cast<char>(kWert);
        put16(static_cast<std::size_t>(nummer));
        out += indexes;
        // Two length bytes can state at most 65,535, so longer values are cut there.
        const std::string wert = v.value.substr(0, 0xFFFF);
        if (wert.size() < kRohwert) {
            out += static_cast<char>(kRohwert);
            out += static_cast<char>(wert.size());
        } else {
            out += static_cast<char>(kLangerRohwert);
            put16(wert.size());
        }
        out += wert;
    }
    return out;
}

}  // namespace tazu::ixo2::fuzzing
