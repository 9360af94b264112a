#ifndef TAZU_UTIL_RANDOMSTRINGGENERATOR_H
#define TAZU_UTIL_RANDOMSTRINGGENERATOR_H

#include <cstdint>
#include <random>
#include <set>
#include <string>

namespace tazu::util {

// Short random texts over "123456789ABCDEFGHIJKLMNPQRSTUVWXYZ" (no zero, no
// letter O). Not secret.
class RandomStringGenerator {
public:
    static const std::string kAlphabet;

    RandomStringGenerator();
    explicit RandomStringGenerator(std::uint32_t seed);

    std::string generate(std::size_t length);
    std::string generate(std::size_t length, const std::set<std::string>& forbidden);
    // Uniform in [min, max); throws std::range_error when min >= max.
    std::int32_t randomInt(std::int32_t min, std::int32_t max);
    std::uint32_t nextPositive();

    static std::uint32_t makeRandomSeed();

private:
    std::mt19937 engine_;
};

} // namespace tazu::util

#endif
