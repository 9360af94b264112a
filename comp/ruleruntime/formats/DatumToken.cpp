/*
 * Holds the four date tokens as function-local statics and hands them out by reference, so every
 * caller shares the same instances. The private constructor keeps others from being made except by
 * copying.
 */
#include "ruleruntime/formats/DatumToken.h"

#include <stdexcept>

namespace morvelrules_48_0 {

const DatumToken& DatumToken::jahr() {
    static const DatumToken t('y', "0000");
    return t;
}

const DatumToken& DatumToken::monat() {
    static const DatumToken t('M', "00");
    return t;
}

const DatumToken& DatumToken::tag() {
    static const DatumToken t('d', "00");
    return t;
}

const DatumToken& DatumToken::stunde() {
    static const DatumToken t('H', "00");
    return t;
}

// Translates to the pattern's letter: 'T' yields the token whose letter is 'd'. Lower case is
// refused.
const DatumToken& DatumToken::ausDeutschemBuchstaben(char c) {
    if (c == 'J') return jahr();
    if (c == 'M') return monat();
    if (c == 'T') return tag();
    throw std::runtime_error(std::string("Unerlaubte Eingabe ") + c);
}

namespace {
// The tokens exist before the first date is read.
const DatumToken& kJahr = DatumToken::jahr();
const DatumToken& kMonat = DatumToken::monat();
const DatumToken& kTag = DatumToken::tag();
const DatumToken& kStunde = DatumToken::stunde();
}  // namespace

}  // namespace morvelrules_48_0
