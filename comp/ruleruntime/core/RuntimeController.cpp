/*
 * Reads field values for rules by resolving a reference at the current iteration state and asking
 * the validation context about the resulting identifier. Text, number and date reads share one
 * path: isDefined separates undefined from known fields, then an identifier without semantic index
 * and display variant is read from its stored value, any other through getValueText. Whether a
 * result is undefined, empty or given travels on as flags of the returned object. Reads such as
 * getString, getNumber and getDate resolve into one reused scratch identifier, which the next such
 * read overwrites. Element tests and counts work on the context's USB instances instead.
 */
#include "ruleruntime/core/RuntimeController.h"

#include "ruleruntime/core/FormatBridge.h"
#include "ruleruntime/core/IdentifierConstruction.h"
#include "ruleruntime/core/RuntimeText.h"
#include "ruleruntime/core/SemanticIndexTemplate.h"
#include "ruleruntime/core/ValidationContext.h"
#include "ruleruntime/meta/IMetaDataValidierung.h"
#include "ruleruntime/meta/ValidationLogger.h"
#include "ruleruntime/meta/ValidierungsModus.h"

namespace morvelrules_48_0 {

namespace pt = boost::posix_time;

// The validation time is copied out of modus here, so a null modus leaves it not_a_date_time, and
// a later change to modus does not reach the controller.
RuntimeController::RuntimeController(IErgebnis* ergebnis, ValidationContext* context, const ValidationLogger* logger,
                                     const ValidierungsModus* modus, const IMetaDataValidierung* meta)
    : meta(meta), ergebnis(ergebnis), logger(logger), modus(modus), context(context),
      validationTime(modus != nullptr ? modus->validierungszeit : pt::ptime(pt::not_a_date_time)), formats(meta) {}

RuntimeController::~RuntimeController() = default;

int RuntimeController::getRepetitionCount(int layer) const { return context->getRepetitionCount(layer); }
int RuntimeController::getMaxFieldRepetition() const { return context->getMaxFieldRepetition(); }
int RuntimeController::getMaxUsb() const { return context->getMaxUsb(); }

// Sizes the mask by the partial identifier that needs the most layers, with a floor of 2. An
// identifier with three indexes counts 3 where the meta model reports feldEindeutig for its path
// and 4 otherwise; if 4 is the maximum, the mask gets 5 entries. Without any partial identifiers
// it gets 3.
void RuntimeController::initLayerMask(LayerMask& mask) const {
    int bits = 2;
    for (const RtInternalIdentifier& id : context->getPartialIdentifiers()) {
        const int n = static_cast<int>(id.getIndexes().size()) + (meta->hasFeldEindeutig(id.getPath()) ? 0 : 1);
        bits = std::max(bits, n);
    }
    mask.clear();
    mask.resize(bits + 1, true);
}

const IFormatDefinition* RuntimeController::formatOf(const std::string& path) const { return formats.formatOf(path); }

bool RuntimeController::hModelOfRun() const {
    // A model that cannot answer raises at every asking, as before.
    if (!hModelRead) {
        // The flag is set only after the call has returned. An exception leaves it false, so that
        // a failed question is put again and not answered from the initial false.
        hModel = meta->isHModel();
        hModelRead = true;
    }
    return hModel;
}

long RuntimeController::vzJahrOfRun() const {
    if (!vzJahrRead) {
        // A null meta model gives the year 0, which is kept like a year that was read.
        vzJahr = meta != nullptr ? meta->getVZJahr() : 0;
        vzJahrRead = true;
    }
    return vzJahr;
}

// With strict set, parents count towards being known unless the model is an H model; a missing
// meta model is treated as not being one. The null test must stay in front of hModelOfRun, which
// dereferences meta. Without strict, the H model question is not asked at all.
bool RuntimeController::isDefined(const RtInternalIdentifier& id, bool strict) const {
    const bool countParents = strict && (meta == nullptr || !hModelOfRun());
    // A plain identifier is resolved as it stands.
    if (id.getSpec().isNone() && context->knowsEveryIdentifier()) return true;
    return context->isResolvedKnown(id, countParents);
}

// Two results of this method must not be held together: both are references to the same object, so
// after a second call both show the second identifier.
const RtInternalIdentifier& RuntimeController::scratchOf(const FieldReference& ref, const IterationState& state) const {
    scratchIdentifierInto(ref, state, scratch);
    return scratch;
}

// Definedness is tested first, so an undefined field gives 2 even before its value is looked for.
int RuntimeController::getFieldState(const RtInternalIdentifier& id, bool strict) const {
    if (!isDefined(id, strict)) return 2;
    return context->hasValue(id) ? 0 : 1;
}

bool RuntimeController::holdsAnyValue(const FieldReference& ref) const {
    return context->holdsAnyValue(ref.getPath());
}

bool RuntimeController::isNumberField(const std::string& path) const { return isNumberFormat(formatOf(path)); }

RtInternalIdentifier RuntimeController::resolveFieldReference(const IterationState& state,
                                                              const FieldReference& ref) const {
    return ref.resolve(state);
}

IXOString RuntimeController::getString(const IterationState& state, const FieldReference& ref) const {
    return getStringAt(scratchOf(ref, state));
}

IXOString RuntimeController::getStringAt(const RtInternalIdentifier& id) const {
    if (!isDefined(id, false)) return IXOString::undefinedString();
    return getStringOfDefined(id);
}

namespace {

// The text of a plain field's stored internal value.
IXOString textOfInternal(std::string_view v) {
    // An empty stored text becomes the flagged empty string. A string built from it with both
    // flags false would pass for a given value.
    return v.empty() ? IXOString::emptyString() : IXOString(std::string(v), false, false);
}

}  // namespace

// A missing value and an empty one both come back as the empty string. The method cannot report an
// undefined field, which is why the caller must have tested isDefined before.
IXOString RuntimeController::getStringOfDefined(const RtInternalIdentifier& id) const {
    if (id.getSpec().isNone() && id.getDisplayVariant().empty()) {
        const std::optional<std::string_view> v = context->findInternalValue(id);
        return v ? textOfInternal(*v) : IXOString::emptyString();
    }
    std::string t = context->getValueText(id);
    if (t.empty()) return IXOString::emptyString();
    return IXOString(std::move(t), false, false);
}

IXORationalNumber RuntimeController::getNumber(const IterationState& state, const FieldReference& ref) const {
    return getNumberAt(scratchOf(ref, state));
}

// The plain branch avoids building a text only to parse it again; the other branch leaves both the
// undefined and the empty case to the string that getStringAt returns.
IXORationalNumber RuntimeController::getNumberAt(const RtInternalIdentifier& id) const {
    if (id.getSpec().isNone() && id.getDisplayVariant().empty()) {
        if (!isDefined(id, false)) return IXORationalNumber(IXOString::undefinedString(), formatOf(id.getPath()));
        return getNumberOfDefined(id);
    }
    return IXORationalNumber(getStringAt(id), formatOf(id.getPath()));
}

RuntimeController::FieldText RuntimeController::getFieldText(const IterationState& state,
                                                             const FieldReference& ref) const {
    const RtInternalIdentifier& id = scratchOf(ref, state);
    FieldText value;
    value.plain = id.getSpec().isNone() && id.getDisplayVariant().empty();
    value.text = isDefined(id, false) ? getStringOfDefined(id) : IXOString::undefinedString();
    // A plain text is its own number; every other value's number reads the format.
    if (!value.plain || value.text.isEmptyOrUndefined()) value.format = formatOf(id.getPath());
    return value;
}

std::optional<IXOString> RuntimeController::getGivenString(const IterationState& state,
                                                           const FieldReference& ref) const {
    const RtInternalIdentifier& id = scratchOf(ref, state);
    if (!isDefined(id, false)) return std::nullopt;
    if (id.getSpec().isNone() && id.getDisplayVariant().empty()) {
        // The value found is the one getStringOfDefined reads.
        const std::optional<std::string_view> v = context->findInternalValue(id);
        // No stored value means not given, whereas a stored but empty text still returns a string,
        // the empty one.
        if (!v) return std::nullopt;
        return textOfInternal(*v);
    }
    if (!context->hasValue(id)) return std::nullopt;
    return getStringOfDefined(id);
}

IXORationalNumber RuntimeController::numberOf(const FieldText& value) const {
    // As getNumberAt and getNumberOfDefined make it of the same value.
    if (value.text.isUndefined()) return IXORationalNumber(IXOString::undefinedString(), value.format);
    if (!value.plain) return IXORationalNumber(value.text, value.format);
    // Undefined texts have returned above, so only the empty text is caught here. A plain text
    // that gets past this line needs no format, and getFieldText has left the format null for it.
    if (value.text.isEmptyOrUndefined()) return IXORationalNumber(IXOString::emptyString(), value.format);
    return IXORationalNumber(RationalNumber(std::string_view(value.text.getText())), false, false, false, false);
}

IXORationalNumber RuntimeController::getNumberOfDefined(const RtInternalIdentifier& id) const {
    if (id.getSpec().isNone() && id.getDisplayVariant().empty()) {
        // What the number of getStringAt's text is, without that copy.
        const std::optional<std::string_view> v = context->findInternalValue(id);
        if (!v || v->empty()) {
            // As IXORationalNumber makes the empty text with the field's format.
            return IXORationalNumber(RationalNumber(), false, true, emptyBound.mayBeLess(formatOf(id.getPath())), true);
        }
        // The flags after the value are undefined first and empty second. IXODate and IXOString
        // take the same two the other way round, empty before undefined.
        return IXORationalNumber(RationalNumber(*v), false, false, false, false);
    }
    return IXORationalNumber(getStringOfDefined(id), formatOf(id.getPath()));
}

IXODate RuntimeController::getDate(const IterationState& state, const FieldReference& ref) const {
    return getDateAt(scratchOf(ref, state));
}

IXODate RuntimeController::getDateAt(const RtInternalIdentifier& id) const { return dateOf(id, false); }

IXODate RuntimeController::getDateOfDefined(const RtInternalIdentifier& id) const { return dateOf(id, true); }

// The format decides first, so a field without a date format gives noDate without being tested for
// definedness. With knownDefined set, the undefined answer for the field is skipped; the caller
// vouches for it.
IXODate RuntimeController::dateOf(const RtInternalIdentifier& id, bool knownDefined) const {
    const IFormatDefinition* f = formatOf(id.getPath());
    // A field of another format holds no date, whether given or not.
    if (!isDateFormat(f)) return IXODate::noDate();
    const long vzJahr = vzJahrOfRun();
    if (id.getSpec().isNone() && id.getDisplayVariant().empty()) {
        // The text getStringAt reads, and the date parsed from it once.
        if (!knownDefined && !isDefined(id, false)) return IXODate(pt::ptime(pt::not_a_date_time), false, true);
        // The stored value is fetched rather than its text, because the context's dateOf works on
        // that object and hands back the parsed date by reference.
        const StoredValue* v = context->findStoredValue(id);
        if (v == nullptr || v->getInternal().empty()) return IXODate(pt::ptime(pt::not_a_date_time), true, false);
        const ParsedDate& parsed = context->dateOf(*v, f, vzJahr);
        if (parsed.yearUnknown) return IXODate::undefinedDate();
        return IXODate(parsed.value, false, false);
    }
    // A value behind a semantic index or display variant has no stored object to work with here,
    // so its text is fetched and parsed at each call.
    const IXOString s = knownDefined ? getStringOfDefined(id) : getStringAt(id);
    if (s.isEmpty() || s.isUndefined() || s.getText().empty()) {
        return IXODate(pt::ptime(pt::not_a_date_time), s.isEmpty(), s.isUndefined());
    }
    const ParsedDate parsed = parseFieldDate(f, s.getText(), vzJahr);
    if (parsed.yearUnknown) return IXODate::undefinedDate();
    return IXODate(parsed.value, false, false);
}

std::string RuntimeController::getRawText(const RtInternalIdentifier& id) const {
    return isDefined(id, false) ? context->getValueText(id) : std::string();
}

// Does not ask isDefined, unlike getNumberAt: a field without text is turned into a number from
// the empty string, never from the undefined one.
IXORationalNumber RuntimeController::getStoredNumber(const RtInternalIdentifier& id) const {
    const std::string t = context->getValueText(id);
    return IXORationalNumber(t.empty() ? IXOString::emptyString() : IXOString(t, false, false), formatOf(id.getPath()));
}

IXORationalNumber RuntimeController::getPositionNumber(const IterationState& state, const FieldReference& ref) const {
    // The row filters compare positions at every pair of rows: a position
    // without a semantic index is read off the reused identifier, only a
    // semantic one is looked up (on a copy, the look-up may resolve again).
    const RtInternalIdentifier& at = scratchOf(ref, state);
    // -5 stands for no position found. With indexes 2 and 7 the result is 7, the last one; with no
    // indexes k stays -5 and the number is undefined.
    int k = -5;
    if (at.getSpec().isNone()) {
        if (!at.getIndexes().empty()) k = at.getIndexes().back();
    } else {
        const RtInternalIdentifier id = context->resolveSemanticIndex(RtInternalIdentifier(at));
        if (!id.getIndexes().empty()) k = id.getIndexes().back();
    }
    if (k == -5) return IXORationalNumber::undefinedNumber();
    return IXORationalNumber(k, false, false, false, false);
}

IXORationalNumber RuntimeController::getFirstIndexNumber(const IterationState& state, const FieldReference& ref) const {
    // Works on an identifier of its own, not on the shared scratch. For indexes 2 and 7 the result
    // is 2, but only if the field holds a value.
    const RtInternalIdentifier id = resolveFieldReference(state, ref);
    if (getFieldState(id, false) != 0 || id.getIndexes().empty()) return IXORationalNumber::undefinedNumber();
    return IXORationalNumber(id.getIndexes().front(), false, false, false, false);
}

IXORationalNumber RuntimeController::getLength(const IterationState& state, const FieldReference& ref) const {
    const IXOString s = getString(state, ref);
    return IXORationalNumber(RationalNumber(static_cast<long long>(utf8Length(s.getText()))), s.isUndefined(),
                             s.isEmpty(), false, false);
}

IXOString RuntimeController::getSubstring(const RtInternalIdentifier& id, int from, int to) const {
    const IXOString s = getStringAt(id);
    std::string part;
    // The range includes from and excludes to: 1 and 3 ask for two characters. A text shorter than
    // to gives an empty part, not a shortened one, so a text of five characters yields nothing for
    // 1 and 6.
    if (from >= 0 && to >= from && !s.getText().empty() && utf8Length(s.getText()) >= static_cast<std::size_t>(to)) {
        part = utf8Substring(s.getText(), static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
    }
    // The flags describe the whole field, not the part. A given text that is too short therefore
    // returns an empty part that is not flagged as empty.
    return IXOString(std::move(part), s.isEmpty(), s.isUndefined());
}

IXORationalNumber RuntimeController::getNumberFromSubstring(const RtInternalIdentifier& id, int from, int to) const {
    const IXOString u = getSubstring(id, from, to);
    // Only the digits 0 to 9 count, so a sign, a blank or a decimal point makes the value 0. The
    // part 12A gives 0, and that zero carries the flags of the field, not an undefined mark.
    const bool digits = u.getText().find_first_not_of("0123456789") == std::string::npos;
    const RationalNumber v = digits ? RationalNumber(u.getText()) : RationalNumber(0);
    return IXORationalNumber(v, u.isUndefined(), u.isEmpty(), false, false);
}

IXODate RuntimeController::dateFromString(const std::string& text, const std::string& pattern) const {
    if (text.empty()) return IXODate::noDate();
    return IXODate(parseDateText(text, pattern, meta != nullptr ? meta->getVZJahr() : 0), false, false);
}

ValidationResultType RuntimeController::elementExists(const std::string& path, int index, int usb) const {
    return elementExistsAt(path, index, usb, IterationState(), FieldReference());
}

// An index or usb of 0 means any. The instances map leads from a usb to the set of its indexes:
// with 1 holding {1, 2} and 2 holding {3}, index 3 exists for usb 0 and usb 2 but not for usb 1.
ValidationResultType RuntimeController::elementExistsAt(const std::string& path, int index, int usb,
                                                        const IterationState& state, const FieldReference& ref) const {
    if (!context->hasUsbInstances(path)) return ResultFalse;
    if (index == 0 && usb == 0) return ResultTrue;
    const std::map<int, std::set<int>>* m = context->findUsbInstances(path);
    if (m == nullptr) return ResultFalse;
    if (index == 0) return m->count(usb) > 0 ? ResultTrue : ResultFalse;
    if (usb == 0) {
        for (const auto& entry : *m) {
            if (entry.second.count(index) > 0) return ResultTrue;
        }
        return ResultFalse;
    }
    const auto e = m->find(usb);
    if (e == m->end()) return ResultFalse;
    return e->second.count(resolveIndexMarker(path, index, state, ref)) > 0 ? ResultTrue : ResultFalse;
}

ValidationResultType RuntimeController::elementMissing(const std::string& path, int index, int usb) const {
    return elementMissingAt(path, index, usb, IterationState(), FieldReference());
}

// Answers ResultUnknown for an element that does not exist but whose identifier is defined under
// the strict test, and ResultFalse in all other cases, including whenever the layer mask is not
// empty.
ValidationResultType RuntimeController::elementMissingAt(const std::string& path, int index, int usb,
                                                         const IterationState& state, const FieldReference& ref) const {
    if (layerMask.isNotEmpty()) return ResultFalse;
    if (elementExistsAt(path, index, usb, state, ref) != ResultFalse) return ResultFalse;
    const RtInternalIdentifier id("/" + path, std::vector<int>{resolveIndexMarker(path, index, state, ref)}, usb);
    return isDefined(id, true) ? ResultUnknown : ResultFalse;
}

// Turns the markers -6 and -4 into an index and passes other numbers through. -6 looks up the key
// of the state, -4 the key text of the reference's index template resolved at the state. A marker
// with nothing to resolve it by is returned as it came.
int RuntimeController::resolveIndexMarker(const std::string& path, int index, const IterationState& state,
                                          const FieldReference& ref) const {
    if (index == -6) return state.isEmpty() ? -6 : context->lookupTopLevelIndex(path, state.getKey());
    if (index == -4) {
        if (ref.isEmpty() || ref.getIndexTemplate() == nullptr) return -4;
        const SemanticIndexSpec spec = ref.getIndexTemplate()->resolve(state);
        if (spec.isNone()) return -4;
        return context->lookupTopLevelIndex(path, context->getKeyText(spec));
    }
    return index;
}

IXORationalNumber RuntimeController::countInstances(const std::string& segment, int usb) const {
    // As long as a layer mask is set, the count is undefined and the context is not asked.
    if (layerMask.isNotEmpty()) return IXORationalNumber::undefinedNumber();
    return IXORationalNumber(context->countInstances(segment, usb), false, true, false, false);
}

IXORationalNumber RuntimeController::getUsbCount() const {
    if (layerMask.isNotEmpty()) return IXORationalNumber::undefinedNumber();
    return IXORationalNumber(context->getUsbCount(), false, true, false, false);
}

// Reports the reason through ruleNotEvaluated before returning false, so a caller only has to stop
// and need not report again.
bool RuntimeController::checkUsbIndexFields() {
    if (context->getIndexMapper().hasDuplicateUsbIndexValue()) {
        ruleNotEvaluated("Regel wird nicht ausgewertet, da nicht alle USB Index Felder korrekt angegeben sind.");
        return false;
    }
    return true;
}

IXODate RuntimeController::getValidationDate() const { return IXODate(dateAtMidnight(validationTime), false, false); }

// Cuts the time of day off: 13:45 on a day becomes 00:00 on the same day. Infinite times are
// special values too and become not_a_date_time.
pt::ptime RuntimeController::dateAtMidnight(const pt::ptime& t) {
    if (t.is_special()) return pt::ptime(pt::not_a_date_time);
    return pt::ptime(t.date());
}

// Without a logger the start point is only a placeholder; traceRuleTime makes the same null test
// and ignores it.
RuntimeController::TimePoint RuntimeController::startRuleTimer() const {
    return logger != nullptr ? logger->startTimer() : TimePoint();
}

void RuntimeController::traceRuleTime(const std::string& ruleName, long index, TimePoint start) const {
    if (logger != nullptr) logger->logRuleTiming(ruleName, index, start);
}

}  // namespace morvelrules_48_0
