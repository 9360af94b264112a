/*
 * Builds dates from rule operands, takes them apart, shifts them and tests them for overlap. The
 * arithmetic and component functions only choose a unit and hand over to one shared helper per
 * group. Dates made from numbers get their time point first, then finish adds the flags, with
 * undefined taking precedence over open. The functions that read a field fetch its text through
 * getStringAt, and the year they need for parsing comes from meta, or is 0 without it. The overlap
 * checks build their ranges from getDateRangeStart and getDateRangeEnd and consider only fields
 * whose state is 0.
 */
#include "ruleruntime/core/RuntimeController.h"

#include <boost/date_time/posix_time/posix_time.hpp>

#include "ruleruntime/core/DateArithmetic.h"
#include "ruleruntime/core/FormatBridge.h"
#include "ruleruntime/core/ReferenceExpansion.h"
#include "ruleruntime/core/ValidationContext.h"
#include "ruleruntime/formats/DatumBereich.h"
#include "ruleruntime/meta/IMetaDataValidierung.h"

namespace morvelrules_48_0 {

namespace pt = boost::posix_time;

// The six add functions differ only in the unit, so rounding, flags and calendar rules are settled
// in addToDate for all of them alike.
IXODate RuntimeController::addYears(const IXODate& d, const IXORationalNumber& n) const { return addToDate(d, n, UnitYears); }
IXODate RuntimeController::addMonths(const IXODate& d, const IXORationalNumber& n) const { return addToDate(d, n, UnitMonths); }
IXODate RuntimeController::addDays(const IXODate& d, const IXORationalNumber& n) const { return addToDate(d, n, UnitDays); }
IXODate RuntimeController::addHours(const IXODate& d, const IXORationalNumber& n) const { return addToDate(d, n, UnitHours); }
IXODate RuntimeController::addMinutes(const IXODate& d, const IXORationalNumber& n) const { return addToDate(d, n, UnitMinutes); }
IXODate RuntimeController::addSeconds(const IXODate& d, const IXORationalNumber& n) const { return addToDate(d, n, UnitSeconds); }

IXORationalNumber RuntimeController::yearsBetween(const IXODate& a, const IXODate& b) const { return dateDifference(a, b, UnitYears); }
IXORationalNumber RuntimeController::monthsBetween(const IXODate& a, const IXODate& b) const { return dateDifference(a, b, UnitMonths); }
IXORationalNumber RuntimeController::daysBetween(const IXODate& a, const IXODate& b) const { return dateDifference(a, b, UnitDays); }
IXORationalNumber RuntimeController::hoursBetween(const IXODate& a, const IXODate& b) const { return dateDifference(a, b, UnitHours); }
IXORationalNumber RuntimeController::minutesBetween(const IXODate& a, const IXODate& b) const { return dateDifference(a, b, UnitMinutes); }
IXORationalNumber RuntimeController::secondsBetween(const IXODate& a, const IXODate& b) const { return dateDifference(a, b, UnitSeconds); }

IXORationalNumber RuntimeController::yearOf(const IXODate& d) const { return dateComponent(d, UnitYears); }
IXORationalNumber RuntimeController::monthOf(const IXODate& d) const { return dateComponent(d, UnitMonths); }
IXORationalNumber RuntimeController::dayOf(const IXODate& d) const { return dateComponent(d, UnitDays); }
IXORationalNumber RuntimeController::hourOf(const IXODate& d) const { return dateComponent(d, UnitHours); }
IXORationalNumber RuntimeController::minuteOf(const IXODate& d) const { return dateComponent(d, UnitMinutes); }
IXORationalNumber RuntimeController::secondOf(const IXODate& d) const { return dateComponent(d, UnitSeconds); }

// The quarter comes from the month by integer division: month 5 gives (5 - 1) / 3 + 1 = 2, month
// 12 gives 4. Month 0 stands for no month and stays quarter 0. The invalid check comes before
// toLong, which throws for such a number, and the month's undefined and open flags pass to the
// result.
IXORationalNumber RuntimeController::quarterOf(const IXODate& d) const {
    const IXORationalNumber m = monthOf(d);
    const long long month = m.isInvalid() ? 0 : m.toLong();
    const long long q = month == 0 ? 0 : (month - 1) / 3 + 1;
    return IXORationalNumber(RationalNumber(q), m.isUndefined(), m.mayBeGreater(), m.mayBeLess(), false);
}

namespace {

bool isOpen(const IXORationalNumber& v) { return v.mayBeGreater() || v.mayBeLess(); }

// One undefined part makes the whole date undefined, whatever dt holds. Otherwise a single open
// part is enough to set the empty flag of the result, while dt itself is kept as computed.
IXODate finish(const pt::ptime& dt, std::initializer_list<const IXORationalNumber*> parts) {
    bool open = false;
    for (const IXORationalNumber* p : parts) {
        if (p->isUndefined()) return IXODate::undefinedDate();
        open = open || isOpen(*p);
    }
    return IXODate(dt, open, false);
}

}  // namespace

IXODate RuntimeController::makeDate(const IXORationalNumber& day, const IXORationalNumber& month,
                                    const IXORationalNumber& year) const {
    // toLong of an invalid part throws DivisionByZero, a runtime error the
    // rule reports as an evaluation error.
    const long long d = day.toLong();
    const long long m = month.toLong();
    const long long y = year.toLong();
    // A zero day, month or year counts as missing and leaves the date without a time point. finish
    // still runs, so the flags of the parts are not lost.
    const pt::ptime dt = d != 0 && m != 0 && y != 0 ? calendar::dateAt(y, m, d) : pt::ptime(pt::not_a_date_time);
    return finish(dt, {&day, &month, &year});
}

// All four parts are converted first, so an invalid one throws even when another is undefined.
IXODate RuntimeController::makeDateFromCentury(const IXORationalNumber& day, const IXORationalNumber& month,
                                               const IXORationalNumber& century,
                                               const IXORationalNumber& yearOfCentury) const {
    const long long d = day.toLong();
    const long long m = month.toLong();
    const long long c = century.toLong();
    const long long y = yearOfCentury.toLong();
    pt::ptime dt(pt::not_a_date_time);
    // Zero is a proper year of the century (20 and 0 give 2000), so a missing one is recognised by
    // its open flags and not by its value. The limits on c keep c * 100 far from overflow; 20 and
    // 24 give 2024.
    if (d != 0 && m != 0 && c != 0 && !isOpen(yearOfCentury) && c > -100000 && c < 100000) {
        dt = calendar::dateAt(c * 100 + y, m, d);
    }
    return finish(dt, {&day, &month, &century, &yearOfCentury});
}

IXODate RuntimeController::makeTime(const IXORationalNumber& hour, const IXORationalNumber& minute,
                                    const IXORationalNumber& second) const {
    pt::ptime dt(pt::not_a_date_time);
    // Zero is a valid hour, minute or second, so it cannot mark a missing part as in makeDate.
    // isPlain decides instead, and it is asked before toLong is called on any part.
    if (hour.isPlain() && minute.isPlain() && second.isPlain()) {
        dt = calendar::timeAt(hour.toLong(), minute.toLong(), second.toLong());
    }
    return finish(dt, {&hour, &minute, &second});
}

// Undefined on either side wins. Otherwise the result is flagged empty as soon as one of the two
// is, even though a combined value is still computed.
IXODate RuntimeController::combineDateTime(const IXODate& date, const IXODate& time) const {
    if (date.isUndefined() || time.isUndefined()) return IXODate::undefinedDate();
    return IXODate(calendar::combine(date.getValue(), time.getValue()), date.isEmpty() || time.isEmpty(), false);
}

IXODate RuntimeController::getDateWithPattern(const RtInternalIdentifier& id, bool begin, const std::string& pattern) const {
    const IXOString s = getStringAt(id);
    // Without usable text there is nothing to parse; the result has no time point but keeps the
    // flags of the string, so later checks can still tell empty from undefined.
    if (s.isEmpty() || s.isUndefined() || s.getText().empty()) {
        return IXODate(pt::ptime(pt::not_a_date_time), s.isEmpty(), s.isUndefined());
    }
    const ParsedDate parsed = parseDateForBound(s.getText(), pattern, begin, meta != nullptr ? meta->getVZJahr() : 0);
    // A text whose year cannot be settled yields an undefined date, not one with a guessed year.
    if (parsed.yearUnknown) return IXODate::undefinedDate();
    return IXODate(parsed.value, false, false);
}

IXODate RuntimeController::dateOnly(const IXODate& d) const {
    if (!d.hasValue()) return d;
    return IXODate(calendar::midnightOf(d.getValue()), d.isEmpty(), d.isUndefined());
}

// Splits the microseconds since midnight: 13:45:30 is 49530000000, which gives hour 13, minute 825
// % 60 = 45 and second 49530 % 60 = 30. Fractions of a second are dropped, and a special time
// point counts as midnight.
IXODate RuntimeController::timeOnly(const IXODate& d) const {
    if (!d.hasValue()) return d;
    const long long tod = d.getValue().is_special() ? 0 : d.getValue().time_of_day().total_microseconds();
    return IXODate(calendar::timeAt(tod / 3600000000LL, (tod / 60000000LL) % 60, (tod / 1000000LL) % 60), d.isEmpty(),
                   d.isUndefined());
}

IXODate RuntimeController::getVZDatum() const {
    if (meta == nullptr) return IXODate::noDate();
    const boost::gregorian::date& d = meta->getVZDatum();
    // A special date is no calendar day, so it is treated like missing meta data. A real one
    // becomes midnight of that day.
    if (d.is_special()) return IXODate::noDate();
    return IXODate(pt::ptime(d), false, false);
}

IXODate RuntimeController::getDateRangeStart(const RtInternalIdentifier& id) const {
    const IXOString s = getStringAt(id);
    if (s.getText().empty()) return IXODate(pt::ptime(pt::not_a_date_time), s.isEmpty(), s.isUndefined());
    // The true asks for the start of the range, the false in getDateRangeEnd for its end; apart
    // from that the two functions must stay alike, since rangeOf pairs their results.
    return IXODate(dateRangeBound(formatOf(id.getPath()), s.getText(), true, meta != nullptr ? meta->getVZJahr() : 0),
                   false, false);
}

IXODate RuntimeController::getDateRangeEnd(const RtInternalIdentifier& id) const {
    const IXOString s = getStringAt(id);
    if (s.getText().empty()) return IXODate(pt::ptime(pt::not_a_date_time), s.isEmpty(), s.isUndefined());
    return IXODate(dateRangeBound(formatOf(id.getPath()), s.getText(), false, meta != nullptr ? meta->getVZJahr() : 0),
                   false, false);
}

namespace {

// A range bound that cannot be read ends the rule with the range's own
// error, which the rule reports as its evaluation error.
DatumBereich rangeOf(const RuntimeController& controller, const RtInternalIdentifier& id) {
    return DatumBereich(controller.getDateRangeStart(id).getValue(), controller.getDateRangeEnd(id).getValue(),
                        nullptr);
}

}  // namespace

// Compares each range with those collected before it, across all references, so a third range is
// tested against the first and second and no pair is tested twice. The first overlap ends the
// search.
ValidationResultType RuntimeController::rangesOverlap(const IterationState& state, const ReferenceList& refs) const {
    std::vector<DatumBereich> seen;
    bool pending = false;
    for (const FieldReference& ref : refs) {
        ReferenceExpansion e(ref, state);
        clampExpansion(e, false);
        for (ReferenceExpansionIterator it = e.begin(); it.hasNext();) {
            const RtInternalIdentifier id = it.next();
            if (getFieldState(id, false) != 0) continue;
            // Once a given field of a filtered reference has been met, pending stays set, and a
            // later overlap is reported as unknown even if both ranges come from unfiltered
            // references.
            pending = pending || ref.hasFilter();
            const DatumBereich r = rangeOf(*this, id);
            if (r.overlapsAny(seen)) return pending ? ResultUnknown : ResultTrue;
            seen.push_back(r);
        }
    }
    return ResultFalse;
}

// Only the first identifier of ref is tested, and if it is not given the answer is false before
// any other range is read. A hit is unknown when the reference it was found in has a filter; a
// filter on ref itself has no influence.
ValidationResultType RuntimeController::rangeOverlapsAny(const IterationState& state, const FieldReference& ref,
                                                         const ReferenceList& otherRefs) const {
    const ReferenceExpansion self(ref, state);
    const RtInternalIdentifier id = self.firstIdentifier();
    if (getFieldState(id, false) != 0) return ResultFalse;
    const DatumBereich r = rangeOf(*this, id);
    for (const FieldReference& other : otherRefs) {
        ReferenceExpansion e(other, state);
        clampExpansion(e, false);
        e.attachInstanceIndexIfLarge(*context);
        for (ReferenceExpansionIterator it = e.begin(); it.hasNext();) {
            const RtInternalIdentifier oid = it.next();
            if (getFieldState(oid, false) != 0) continue;
            if (r.overlaps(rangeOf(*this, oid))) return other.hasFilter() ? ResultUnknown : ResultTrue;
        }
    }
    return ResultFalse;
}

// A value that is present but flagged empty is neither given nor absent: this function and
// valueIsAbsent both return false for it.
ValidationResultType RuntimeController::valueIsGiven(const IXOValue& v) const {
    return v.hasValue() && !v.isUndefined() && !v.isEmpty() ? ResultTrue : ResultFalse;
}

ValidationResultType RuntimeController::valueIsAbsent(const IXOValue& v) const {
    if (v.hasValue() || v.isUndefined()) return ResultFalse;
    // Having no value is certain absence only without the empty flag; with it the answer stays
    // unknown.
    return v.isEmpty() ? ResultUnknown : ResultTrue;
}

}  // namespace morvelrules_48_0
