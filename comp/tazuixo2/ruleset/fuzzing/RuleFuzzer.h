#ifndef TAZU_IXO2_RULESET_FUZZING_RULEFUZZER_H
#define TAZU_IXO2_RULESET_FUZZING_RULEFUZZER_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <xercesc/util/PlatformUtils.hpp>

#include "tazuixo2/ruleset/fuzzing/RuleFuzzRun.h"

// libFuzzer's own mutation, which a custom mutator hands on to.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace tazu::ixo2::fuzzing {

// The fuzzer's verdict on one input: every problem the run shows is
// printed, and the first ends the process as a crash, so that libFuzzer
// keeps the input.
inline int fuzzOneInput(const RuleFuzzRun& run, const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> probleme = run.run(data, size);
    for (const std::string& p : probleme) std::fprintf(stderr, "Regel-Fuzzer: %s\n", p.c_str());
    if (!probleme.empty()) std::abort();
    return 0;
}

// A transfer document in the corpus (a sample seed) is mutated in its
// structured form, so that what grows from it chooses fields and values.
inline std::size_t mutateStructured(const RuleFuzzRun& run, std::uint8_t* data, std::size_t size, std::size_t maxSize) {
    if (RuleFuzzRun::isDocument(data, size)) {
        const std::string eingabe = run.structured(data, size);
        size = std::min(eingabe.size(), maxSize);
        std::memcpy(data, eingabe.data(), size);
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}

}  // namespace tazu::ixo2::fuzzing

// The libFuzzer entry points of a data type's rule fuzzer; makeTarget
// answers its RuleFuzzTarget. Used once, at global scope of the target.
#define TAZU_RULE_FUZZER(makeTarget)                                                                          \
    namespace {                                                                                               \
    const ::tazu::ixo2::fuzzing::RuleFuzzRun& tazuRuleFuzzRun() {                                             \
        static const ::tazu::ixo2::fuzzing::RuleFuzzRun run(makeTarget());                                    \
        return run;                                                                                           \
    }                                                                                                         \
    }                                                                                                         \
    extern "C" int LLVMFuzzerInitialize(int*, char***) {                                                      \
        /* The host initialises the XML platform before it loads a plug-in. */                                \
        ::xercesc::XMLPlatformUtils::Initialize();                                                            \
        return 0;                                                                                             \
    }                                                                                                         \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {                       \
        return ::tazu::ixo2::fuzzing::fuzzOneInput(tazuRuleFuzzRun(), data, size);                            \
    }                                                                                                         \
    extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, \
                                                   unsigned int) {                                            \
        return ::tazu::ixo2::fuzzing::mutateStructured(tazuRuleFuzzRun(), data, size, maxSize);               \
    }

#endif
