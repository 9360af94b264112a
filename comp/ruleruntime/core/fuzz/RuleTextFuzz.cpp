// Texts that reach the rule runtime from data and generated code: number
// texts, UTF-8 field values, reference texts and message placeholders.
// None of them may crash, hang or leave an error other than the runtime
// error the rules catch.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "../tests/ContextFixture.h"
#include "ruleruntime/core/FieldReference.h"
#include "ruleruntime/core/FormatBridge.h"
#include "ruleruntime/core/IXORationalNumber.h"
#include "ruleruntime/core/RationalNumber.h"
#include "ruleruntime/core/RuntimeText.h"

using namespace morvelrules_48_0;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    const RationalNumber r(text);
    const RationalNumber s = r * r + RationalNumber(1, 3) - r / RationalNumber(7);
    (void)s.toString(2, 0);
    (void)s.runde(size % 20, static_cast<int>(size % 3)).toFractionString();
    (void)(r < s);
    const IXORationalNumber n(text);
    (void)n.divide(IXORationalNumber::openEmpty()).abs().round(2);

    (void)utf8Substring(text, size % 7, utf8Length(text));
    (void)parseDateText(text, "dd.MM.yyyy", 2024);

    try {
        (void)FieldReference::parse(text);
    } catch (const std::runtime_error&) {
    }

    static testing_support::ContextFixture fixture;
    (void)fixture.controller.expandPlaceholders(text, IterationState({-2, 1, 1}, ""));
    return 0;
}
