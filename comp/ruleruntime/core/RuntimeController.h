/*
 * Declares the abstract controller that rule code calls to turn field references into values and
 * test results; a derived class supplies ruleNotEvaluated. Value reads come in steps: getString,
 * getNumber and getDate resolve a reference at an iteration state, their At forms take an
 * identifier already resolved, and the OfDefined forms also skip the test for definedness. The
 * pointers passed in are borrowed and must outlive the controller. Const reads still write to
 * mutable caches and to the scratch identifier, so one controller must not be used by two threads
 * at once.
 */
#ifndef MORVELRULES_CORE_RUNTIMECONTROLLER_H
#define MORVELRULES_CORE_RUNTIMECONTROLLER_H

#include <chrono>
#include <list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <boost/date_time/posix_time/ptime.hpp>

#include "ruleruntime/core/ExpansionSlots.h"
#include "ruleruntime/core/FieldReference.h"
#include "ruleruntime/core/FormatBridge.h"
#include "ruleruntime/core/FormatCache.h"
#include "ruleruntime/core/IXODate.h"
#include "ruleruntime/core/IXORationalNumber.h"
#include "ruleruntime/core/IXOString.h"
#include "ruleruntime/core/IterationState.h"
#include "ruleruntime/core/LayerMask.h"
#include "ruleruntime/core/RtInternalIdentifier.h"
#include "ruleruntime/core/ValidationResultType.h"

namespace morvelrules_48_0 {

// Only pointers and references to these types appear below, so declarations are enough; a source
// that calls their members has to include their headers.
class IErgebnis;
class IFormatDefinition;
class IMetaDataValidierung;
class IXOValue;
class RepetitionNotUniqueErrorCache;
class ReferenceExpansion;
class ValidationContext;
class ValidationLogger;
class ValidierungsModus;

using ReferenceList = std::vector<FieldReference>;
// Value sets order their entries by text, as IXOString does, and find a
// plain text without an IXOString made for it.
struct IXOStringTextLess {
    using is_transparent = void;
    // Only the text is compared. Two strings with the same text count as one entry in the set,
    // even if their empty or undefined flags differ, and the one inserted first stays.
    bool operator()(const IXOString& a, const IXOString& b) const { return a.getText() < b.getText(); }
    // The mixed overloads must order exactly as the one above does. If they differed, a lookup by
    // plain text could miss an entry that is in the set.
    bool operator()(const IXOString& a, const std::string& b) const { return a.getText() < b; }
    bool operator()(const std::string& a, const IXOString& b) const { return a < b.getText(); }
};
using StringValueSet = std::set<IXOString, IXOStringTextLess>;
using NumberValueSet = std::set<IXORationalNumber>;
using TextSet = std::set<std::string>;

// The rule API: everything a generated rule or row filter reads, tests,
// aggregates and computes goes through it. Every operation returns its
// result by value; tests return a ValidationResultType. The controller
// owns no data; it reads the run's context and meta model.
class RuntimeController {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    // The logger and modus may be null: rule timing is then dropped and the validation time is not
    // a date. The context is dereferenced without a test and must be present.
    RuntimeController(IErgebnis* ergebnis, ValidationContext* context, const ValidationLogger* logger,
                      const ValidierungsModus* modus, const IMetaDataValidierung* meta);
    // A copy would work on the same run but with its own caches and scratch identifier, so
    // controllers are passed by reference or pointer only.
    RuntimeController(const RuntimeController&) = delete;
    RuntimeController& operator=(const RuntimeController&) = delete;
    // Virtual because the class is meant to be derived from, and an object may be deleted through
    // a pointer to this base.
    virtual ~RuntimeController();
    // Receives the reason why a rule is skipped. checkUsbIndexFields calls it, and because it is
    // not const, neither is that method.
    virtual void ruleNotEvaluated(const std::string& text) = 0;

    // Plain accessors.
    ValidationContext* getContext() const { return context; }
    // May return null; startRuleTimer and traceRuleTime test for that themselves.
    const ValidationLogger* getLogger() const { return logger; }
    const IMetaDataValidierung* getMeta() const { return meta; }
    const LayerMask& getLayerMask() const { return layerMask; }
    // The controller's reused expansions, for its walks over repeated references.
    ExpansionSlots& getExpansionSlots() const { return expansions; }
    // This and the next two limits are passed on from the context at each call; the controller
    // keeps no copy that could become stale.
    int getRepetitionCount(int layer) const;
    int getMaxFieldRepetition() const;
    int getMaxUsb() const;
    // Fills the mask the caller hands in and leaves the controller's own layerMask as it is.
    void initLayerMask(LayerMask& mask) const;

    // Whether the meta model is an H model, asked once per controller (a
    // model that cannot answer raises at every asking).
    bool hModelOfRun() const;
    // Field state: 0 value, 1 absent, 2 undefined.
    bool isDefined(const RtInternalIdentifier& id, bool strict) const;
    // The strict flag is handed on to isDefined and can only move a field between state 2 and the
    // other two; it has no part in telling a value from an absent one.
    int getFieldState(const RtInternalIdentifier& id, bool strict) const;
    // Whether the reference's path holds any value at all: where it holds
    // none, every identifier the reference names has state 1 or 2.
    bool holdsAnyValue(const FieldReference& ref) const;
    // Depends on the format found for the path alone, so it can be asked whether or not the field
    // holds a value.
    bool isNumberField(const std::string& path) const;
    // Returns an identifier the caller owns. Use it when the identifier must last longer than the
    // next read by reference.
    RtInternalIdentifier resolveFieldReference(const IterationState& state, const FieldReference& ref) const;

    // Values.
    IXOString getString(const IterationState& state, const FieldReference& ref) const;
    // Three outcomes are kept apart: the undefined string for an unknown field, the empty string
    // for a known field without text, and the text otherwise.
    IXOString getStringAt(const RtInternalIdentifier& id) const;
    // Resolves into the scratch identifier and hands it to getNumberAt. The result is a value, so
    // it stays good when the scratch is overwritten.
    IXORationalNumber getNumber(const IterationState& state, const FieldReference& ref) const;
    IXORationalNumber getNumberAt(const RtInternalIdentifier& id) const;
    // A field's value read once for both its text and its number: the text
    // getString gives, and what getNumber makes its number of besides.
    struct FieldText {
        // Carries the undefined and empty marks as well; numberOf reads them to choose how the
        // number is made.
        IXOString text;
        // Read as stored: no semantic index or display variant in between.
        bool plain = false;
        // Set where the number depends on it.
        const IFormatDefinition* format = nullptr;
    };
    // Pass the result to numberOf unchanged: text, plain and format belong together, and a null
    // format is right only for a plain text that is not empty.
    FieldText getFieldText(const IterationState& state, const FieldReference& ref) const;
    // The number getNumber gives where getFieldText gave the value.
    IXORationalNumber numberOf(const FieldText& value) const;
    // For a reference that names one field: the text getString gives where
    // allGiven of the reference alone holds (the field is defined and
    // holds a value), none where it does not; reading the field once.
    std::optional<IXOString> getGivenString(const IterationState& state, const FieldReference& ref) const;
    IXODate getDate(const IterationState& state, const FieldReference& ref) const;
    // Gives noDate for a field whose format is no date format, even when the field holds a text.
    IXODate getDateAt(const RtInternalIdentifier& id) const;
    // The reads above of a field the caller has found defined
    // (isDefined(id, false)): the same values without asking again.
    IXOString getStringOfDefined(const RtInternalIdentifier& id) const;
    // Calling this for a field that is not defined gives the empty number where getNumberAt would
    // give the undefined one.
    IXORationalNumber getNumberOfDefined(const RtInternalIdentifier& id) const;
    IXODate getDateOfDefined(const RtInternalIdentifier& id) const;
    // An undefined field and a field without text both give an empty std::string; ask
    // getFieldState where the difference matters.
    std::string getRawText(const RtInternalIdentifier& id) const;
    IXORationalNumber getStoredNumber(const RtInternalIdentifier& id) const;
    // Reads the last index of the identifier and does not require the field to hold a value, in
    // contrast to getFirstIndexNumber, which does.
    IXORationalNumber getPositionNumber(const IterationState& state, const FieldReference& ref) const;
    IXORationalNumber getFirstIndexNumber(const IterationState& state, const FieldReference& ref) const;
    // Counts characters of the UTF-8 text, not bytes, so an umlaut adds one. The undefined and
    // empty marks of the text pass over to the number.
    IXORationalNumber getLength(const IterationState& state, const FieldReference& ref) const;
    // Positions start at 0 and to is exclusive. A negative from, or a to below from, gives an
    // empty part and no error.
    IXOString getSubstring(const RtInternalIdentifier& id, int from, int to) const;
    IXORationalNumber getNumberFromSubstring(const RtInternalIdentifier& id, int from, int to) const;
    // An empty text gives noDate. The year passed to the parser is read from the meta model at
    // each call, or is 0 without one.
    IXODate dateFromString(const std::string& text, const std::string& pattern) const;
    // Sets neither flag, even for an empty text, so the result for "" is not the same as
    // IXOString::emptyString().
    IXOString makeString(const std::string& text) const { return IXOString(text, false, false); }

    // Elements and counts.
    ValidationResultType elementExists(const std::string& path, int index, int usb) const;
    // The state and reference matter only for the index markers described at resolveIndexMarker;
    // for an ordinary index they have no effect on the result.
    ValidationResultType elementExistsAt(const std::string& path, int index, int usb, const IterationState& state,
                                         const FieldReference& ref) const;
    ValidationResultType elementMissing(const std::string& path, int index, int usb) const;
    ValidationResultType elementMissingAt(const std::string& path, int index, int usb, const IterationState& state,
                                          const FieldReference& ref) const;
    // A -4 can come back unchanged, so a caller must be ready to get a negative number that is not
    // a real index.
    int resolveIndexMarker(const std::string& path, int index, const IterationState& state,
                           const FieldReference& ref) const;
    IXORationalNumber countInstances(const std::string& segment, int usb) const;
    IXORationalNumber getUsbCount() const;
    // True means the rule may go on. False means a USB index value occurs twice and
    // ruleNotEvaluated has been called.
    bool checkUsbIndexFields();

    // Time.
    IXODate getValidationTime() const { return IXODate(validationTime, false, false); }
    // The validation time with its time of day set to midnight; getValidationTime keeps the time
    // of day.
    IXODate getValidationDate() const;
    static boost::posix_time::ptime dateAtMidnight(const boost::posix_time::ptime& t);
    TimePoint startRuleTimer() const;
    // Pass the start point that startRuleTimer of the same controller returned.
    void traceRuleTime(const std::string& ruleName, long index, TimePoint start) const;

    // Comparisons; op is a Vergleichsoperator code.
    ValidationResultType compareNumbers(int op, const IXORationalNumber& a, const IXORationalNumber& b) const;
    ValidationResultType compareDates(int op, const IXODate& a, const IXODate& b) const;
    ValidationResultType compareStrings(int op, const IXOString& a, const IXOString& b) const;
    // A literal is a plain std::string and so has no undefined or empty flag; only the IXOString
    // side can bring one into the comparison.
    ValidationResultType compareStringLiteral(int op, const IXOString& a, const std::string& b) const;
    ValidationResultType compareLiteralString(int op, const std::string& a, const IXOString& b) const;
    ValidationResultType compareTexts(int op, const std::string& a, const std::string& b) const;
    ValidationResultType matchesPattern(int op, const IXOString& s, const std::string& pattern) const;
    ValidationResultType isValidPredefined(const IterationState& state, const FieldReference& ref,
                                           const std::string& typeName) const;
    ValidationResultType isInvalidPredefined(const IterationState& state, const FieldReference& ref,
                                             const std::string& typeName) const;
    ValidationResultType isNotInCategoryValues(const IterationState& state, const ReferenceList& refs,
                                               const std::vector<IXOString>& categories) const;

    // Value lists.
    ValidationResultType isInList(const IterationState& state, const FieldReference& ref, const StringValueSet& set) const;
    // Takes the identifier as it stands, for a caller that has resolved the reference already.
    ValidationResultType isInListAt(const RtInternalIdentifier& id, const StringValueSet& set) const;
    ValidationResultType isNotInList(const IterationState& state, const FieldReference& ref,
                                     const StringValueSet& set) const;
    ValidationResultType isNotInListAt(const RtInternalIdentifier& id, const StringValueSet& set) const;
    ValidationResultType isNumberInList(const IterationState& state, const FieldReference& ref,
                                        const NumberValueSet& set) const;
    ValidationResultType isNumberNotInList(const IterationState& state, const FieldReference& ref,
                                           const NumberValueSet& set) const;
    ValidationResultType anyInList(const IterationState& state, const ReferenceList& refs, const TextSet& texts) const;
    ValidationResultType anyInListOf(const IterationState& state, const ReferenceList& refs,
                                     const ReferenceList& valueRefs) const;
    ValidationResultType noneInList(const IterationState& state, const ReferenceList& refs, const TextSet& texts) const;
    // Differs from the overload above only in the kind of set: TextSet holds plain texts,
    // StringValueSet holds IXOString entries ordered by IXOStringTextLess.
    ValidationResultType noneInList(const IterationState& state, const ReferenceList& refs,
                                    const StringValueSet& values) const;
    ValidationResultType noneInListOf(const IterationState& state, const ReferenceList& refs,
                                      const ReferenceList& valueRefs) const;
    ValidationResultType anyNotInList(const IterationState& state, const ReferenceList& refs, const TextSet& texts) const;
    ValidationResultType anyNotInListOf(const IterationState& state, const ReferenceList& refs,
                                        const ReferenceList& valueRefs) const;
    ValidationResultType hasDuplicateValues(const IterationState& state, const ReferenceList& refs) const;
    // The cache belongs to the caller and is taken by non-const reference, so the method can
    // change it although it is const itself.
    ValidationResultType isRepetitionNotUnique(const IterationState& state, const ReferenceList& keyRefs,
                                               const std::vector<long>& layers, RepetitionNotUniqueErrorCache& cache,
                                               int wildcardLayer) const;

    // Presence tests.
    ValidationResultType allGiven(const IterationState& state, const ReferenceList& refs) const;
    // The forms ending in 2 forward their arguments unchanged, so a change to the first form
    // applies to both.
    ValidationResultType allGiven2(const IterationState& state, const ReferenceList& refs) const { return allGiven(state, refs); }
    ValidationResultType allAbsent(const IterationState& state, const ReferenceList& refs) const;
    ValidationResultType allAbsent2(const IterationState& state, const ReferenceList& refs) const { return allAbsent(state, refs); }
    ValidationResultType anyGiven(const IterationState& state, const ReferenceList& refs) const;
    ValidationResultType anyGiven2(const IterationState& state, const ReferenceList& refs) const { return anyGiven(state, refs); }
    ValidationResultType anyAbsent(const IterationState& state, const ReferenceList& refs) const;
    ValidationResultType anyAbsent2(const IterationState& state, const ReferenceList& refs) const { return anyAbsent(state, refs); }
    ValidationResultType partlyGiven(const IterationState& state, const ReferenceList& refs) const;
    ValidationResultType partlyGiven2(const IterationState& state, const ReferenceList& refs) const { return partlyGiven(state, refs); }
    ValidationResultType notExactlyOneGiven(const IterationState& state, const ReferenceList& refs) const;
    ValidationResultType rowsNotAscending(const IterationState& state, const ReferenceList& refs) const;
    ValidationResultType rowsContiguous(const IterationState& state, const ReferenceList& refs) const;
    // Takes bare indexes in place of a state and returns a bool, so it has no way to answer
    // unknown.
    bool allAbsentAt(const std::vector<int>& indexes, const ReferenceList& refs) const;
    ValidationResultType externalUsbGaps(const std::string& segment) const;
    ValidationResultType usbIndexGaps(const std::string& segment, int usb) const;
    // The expansion is passed by non-const reference; do not rely on its earlier content after the
    // call.
    bool clampExpansion(ReferenceExpansion& e, bool full) const;
    bool clampUsbLayerBySegment(ReferenceExpansion& e) const;

    // Aggregates.
    IXORationalNumber summe(const IterationState& state, const ReferenceList& refs) const;
    IXORationalNumber maxWertOf(const IterationState& state, const ReferenceList& refs) const;
    IXORationalNumber minWertOf(const IterationState& state, const ReferenceList& refs) const;
    IXORationalNumber firstNumber(const IterationState& state, const ReferenceList& refs) const;
    IXODate maxDatum(const IterationState& state, const ReferenceList& refs) const;
    IXODate minDatum(const IterationState& state, const ReferenceList& refs) const;
    IXODate firstDate(const IterationState& state, const ReferenceList& refs) const;
    IXOString firstString(const IterationState& state, const ReferenceList& refs) const;
    IXORationalNumber numberOfDifferentNumbers(const IterationState& state, const ReferenceList& refs) const;
    IXORationalNumber numberOfDifferentStrings(const IterationState& state, const ReferenceList& refs) const;
    IXORationalNumber numberOfDifferentDates(const IterationState& state, const ReferenceList& refs) const;
    // Works on values already collected. NumberValueSet keeps equal numbers once, which cannot
    // change a maximum or minimum.
    IXORationalNumber maxWert(const NumberValueSet& values) const;
    IXORationalNumber minWert(const NumberValueSet& values) const;
    // The dates arrive in a list, which, unlike the number sets, keeps repeated values and their
    // order.
    IXODate maxDatumOfValues(const std::list<IXODate>& values) const;
    IXODate minDatumOfValues(const std::list<IXODate>& values) const;
    IXORationalNumber countGiven(const IterationState& state, const ReferenceList& refs) const;
    IXORationalNumber countGiven2(const IterationState& state, const ReferenceList& refs) const { return countGiven(state, refs); }
    IXORationalNumber countEqualString(const std::string& text, const IterationState& state, const ReferenceList& refs) const;
    IXORationalNumber countEqualNumber(const IXORationalNumber& v, const IterationState& state, const ReferenceList& refs) const;
    // The references serve as map keys and therefore need an ordering of their own.
    IXORationalNumber countGivenGroups(const IterationState& state,
                                       const std::map<FieldReference, ReferenceList>& groups) const;
    IXORationalNumber maxGivenIndex(const IterationState& state, const ReferenceList& refs) const;
    IXORationalNumber sumOfProducts(const IterationState& state, const ReferenceList& refs) const;

    // Arithmetic and rounding.
    IXORationalNumber roundFloor(const IXORationalNumber& v, int n) const { return v.roundFloor(n); }
    // The At forms here read the number through getNumberAt first, so an undefined or empty field
    // reaches the rounding as an undefined or empty number, not as a failure.
    IXORationalNumber roundFloorAt(const RtInternalIdentifier& id, int n) const { return getNumberAt(id).roundFloor(n); }
    IXORationalNumber roundCeiling(const IXORationalNumber& v, int n) const { return v.roundCeiling(n); }
    IXORationalNumber roundCeilingAt(const RtInternalIdentifier& id, int n) const { return getNumberAt(id).roundCeiling(n); }
    IXORationalNumber round(const IXORationalNumber& v, int n) const { return v.round(n); }
    IXORationalNumber roundAt(const RtInternalIdentifier& id, int n) const { return getNumberAt(id).round(n); }
    IXORationalNumber absolute(const IXORationalNumber& v) const { return v.abs(); }
    IXORationalNumber absoluteAt(const RtInternalIdentifier& id) const { return getNumberAt(id).abs(); }
    // Goes through getNumber and therefore overwrites the scratch identifier; a reference held
    // from scratchOf then names another field.
    IXORationalNumber absoluteOf(const IterationState& state, const FieldReference& ref) const {
        return getNumber(state, ref).abs();
    }

    // Dates.
    IXODate addYears(const IXODate& d, const IXORationalNumber& n) const;
    IXODate addMonths(const IXODate& d, const IXORationalNumber& n) const;
    IXODate addDays(const IXODate& d, const IXORationalNumber& n) const;
    IXODate addHours(const IXODate& d, const IXORationalNumber& n) const;
    IXODate addMinutes(const IXODate& d, const IXORationalNumber& n) const;
    IXODate addSeconds(const IXODate& d, const IXORationalNumber& n) const;
    IXORationalNumber yearsBetween(const IXODate& a, const IXODate& b) const;
    IXORationalNumber monthsBetween(const IXODate& a, const IXODate& b) const;
    IXORationalNumber daysBetween(const IXODate& a, const IXODate& b) const;
    IXORationalNumber hoursBetween(const IXODate& a, const IXODate& b) const;
    IXORationalNumber minutesBetween(const IXODate& a, const IXODate& b) const;
    IXORationalNumber secondsBetween(const IXODate& a, const IXODate& b) const;
    IXORationalNumber yearOf(const IXODate& d) const;
    IXORationalNumber monthOf(const IXODate& d) const;
    IXORationalNumber dayOf(const IXODate& d) const;
    IXORationalNumber hourOf(const IXODate& d) const;
    IXORationalNumber minuteOf(const IXODate& d) const;
    IXORationalNumber secondOf(const IXODate& d) const;
    IXORationalNumber quarterOf(const IXODate& d) const;
    IXODate makeDate(const IXORationalNumber& day, const IXORationalNumber& month, const IXORationalNumber& year) const;
    IXODate makeDateFromCentury(const IXORationalNumber& day, const IXORationalNumber& month,
                                const IXORationalNumber& century, const IXORationalNumber& yearOfCentury) const;
    IXODate makeTime(const IXORationalNumber& hour, const IXORationalNumber& minute,
                     const IXORationalNumber& second) const;
    IXODate combineDateTime(const IXODate& date, const IXODate& time) const;
    IXODate getDateWithPattern(const RtInternalIdentifier& id, bool begin, const std::string& pattern) const;
    IXODate dateOnly(const IXODate& d) const;
    IXODate timeOnly(const IXODate& d) const;
    IXODate getVZDatum() const;
    IXODate getDateRangeStart(const RtInternalIdentifier& id) const;
    IXODate getDateRangeEnd(const RtInternalIdentifier& id) const;
    ValidationResultType rangesOverlap(const IterationState& state, const ReferenceList& refs) const;
    ValidationResultType rangeOverlapsAny(const IterationState& state, const FieldReference& ref,
                                          const ReferenceList& otherRefs) const;
    ValidationResultType valueIsGiven(const IXOValue& v) const;
    ValidationResultType valueIsAbsent(const IXOValue& v) const;

protected:
    // Goes through the format cache built on the meta model. Derived classes should ask here
    // rather than at the meta model, to share that cache.
    const IFormatDefinition* formatOf(const std::string& path) const;
    // The data type's year, read from the meta model at the first date
    // read of the run.
    long vzJahrOfRun() const;

    // May be null for isDefined, vzJahrOfRun and dateFromString, which test it before use.
    const IMetaDataValidierung* meta;
    IErgebnis* ergebnis;
    const ValidationLogger* logger;
    const ValidierungsModus* modus;
    ValidationContext* context;
    // While it is not empty, elementMissingAt gives ResultFalse and countInstances and getUsbCount
    // give the undefined number. It is protected, so derived classes can set it.
    LayerMask layerMask;
    // Fixed at construction, so all rules run by this controller see the same moment, however long
    // the run takes.
    boost::posix_time::ptime validationTime;

    // The identifier the reference names at the state (scratchIdentifierInto),
    // in storage the controller reuses for its own reads: valid until the
    // controller resolves the next reference this way.
    const RtInternalIdentifier& scratchOf(const FieldReference& ref, const IterationState& state) const;

private:
    // Common body of getDateAt and getDateOfDefined; knownDefined is the only difference between
    // them.
    IXODate dateOf(const RtInternalIdentifier& id, bool knownDefined) const;

    FormatCache formats;
    // Asked when a plain field without text is turned into a number. It is mutable because
    // getNumberOfDefined is const.
    mutable EmptyNumberBound emptyBound;
    // Valid only once vzJahrRead is true. The value alone cannot tell, since 0 is also the answer
    // kept for a missing meta model.
    mutable long vzJahr = 0;
    mutable bool vzJahrRead = false;
    // Read only through hModelOfRun; before hModelRead is true, false here means not asked yet.
    mutable bool hModel = false;
    mutable bool hModelRead = false;
    // Mutable because getExpansionSlots is const but hands out a reference the caller may change.
    mutable ExpansionSlots expansions;
    // Written by scratchOf alone. Reusing its storage saves building a new identifier for every
    // read, at the price of the short lifetime described there.
    mutable RtInternalIdentifier scratch;
};

}  // namespace morvelrules_48_0

#endif
