#include "util/RandomStringGenerator.h"

#include <stdexcept>

#include "util/MD5.h"
#include "util/StringUtils.h"
#include "util/TazuDate.h"
#include "util/port/Port.h"

namespace tazu::util {

const std::string RandomStringGenerator::kAlphabet = "123456789ABCDEFGHIJKLMNPQRSTUVWXYZ";

namespace {
// A forbidden set that removes every candidate would otherwise loop for ever.
constexpr std::size_t kMaximumDraws = 1000000;

template <typename T>
void appendLittleEndian(std::uint8_t* out, T value) {
    for (std::size_t i = 0; i < sizeof(T); ++i) out[i] = static_cast<std::uint8_t>(value >> (8 * i));
}
} // namespace

RandomStringGenerator::RandomStringGenerator() : engine_(makeRandomSeed()) {}
RandomStringGenerator::RandomStringGenerator(std::uint32_t seed) : engine_(seed) {}

std::uint32_t RandomStringGenerator::makeRandomSeed() {
    std::uint8_t material[16];
    appendLittleEndian(material, static_cast<std::uint64_t>(TazuDate().millis()));
    appendLittleEndian(material + 8, port::processId());
    appendLittleEndian(material + 12, port::processorClock());
    digest::MD5 md5;
    const auto d = md5.digest(material, 0, sizeof material);
    return static_cast<std::uint32_t>(d[0]) | (static_cast<std::uint32_t>(d[1]) << 8) |
           (static_cast<std::uint32_t>(d[2]) << 16) | (static_cast<std::uint32_t>(d[3]) << 24);
}

std::string RandomStringGenerator::generate(std::size_t length) { return generate(length, {}); }

std::string RandomStringGenerator::generate(std::size_t length, const std::set<std::string>& forbidden) {
    std::string text;
    if (length == 0) return text;
    std::uniform_int_distribution<std::size_t> pick(0, kAlphabet.size() - 1);
    for (std::size_t draws = 0; draws < kMaximumDraws; ++draws) {
        text.push_back(kAlphabet[pick(engine_)]);
        if (text.size() < length) continue;
        for (const auto& f : forbidden) text = eraseAll(text, f);
        if (text.size() == length) return text;
    }
    throw std::runtime_error("Zufallstext konnte nicht erzeugt werden: alle Kandidaten sind verboten");
}

std::int32_t RandomStringGenerator::randomInt(std::int32_t min, std::int32_t max) {
    if (min >= max)
        throw std::range_error("Zufallszahl im ungueltigen Intervall angefordert: min ist nicht kleiner max");
    std::uniform_int_distribution<std::int32_t> dist(min, max - 1);
    return dist(engine_);
}

std::uint32_t RandomStringGenerator::nextPositive() { return static_cast<std::uint32_t>(engine_()) >> 1; }

} // namespace tazu::util
