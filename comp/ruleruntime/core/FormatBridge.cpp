/*
 * Answers questions about a field's format by casting the interface pointer to the concrete format
 * class and falling back to a neutral answer when the cast fails. The date functions turn a text
 * into a ptime by way of TeilbekanntesDatum and report failure as not-a-date-time, so their
 * callers test the value instead of catching. convertForDisplay likewise swallows std::exception,
 * while the parameter, default value, regex and predefined value functions let exceptions through.
 * No state is kept here apart from one constant fallback object.
 */
#include "ruleruntime/core/FormatBridge.h"

#include <stdexcept>

#include <boost/any.hpp>

#include "ruleruntime/formats/Bereichsgrenze.h"
#include "ruleruntime/formats/DatumBereichTeilung.h"
#include "ruleruntime/formats/DatumMuster.h"
#include "ruleruntime/formats/DatumOperationen.h"
#include "ruleruntime/formats/FormatDefinitionDatum.h"
#include "ruleruntime/formats/FormatDefinitionDatumBereich.h"
#include "ruleruntime/formats/FormatDefinitionString.h"
#include "ruleruntime/formats/FormatDefinitionVordefiniert.h"
#include "ruleruntime/formats/FormatDefinitionZahl.h"
#include "ruleruntime/formats/IFormatDefinition.h"
#include "ruleruntime/formats/RtRegex.h"
#include "ruleruntime/formats/RtRegexCache.h"
#include "ruleruntime/formats/TeilbekanntesDatum.h"
#include "ruleruntime/meta/DarstellungsEinstellungen.h"
#include "ruleruntime/meta/IMetaDataValidierung.h"
#include "ruleruntime/meta/ValidierungsModus.h"

namespace morvelrules_48_0 {

namespace pt = boost::posix_time;

namespace {

int yearOf(long vzJahr) { return static_cast<int>(vzJahr); }

}  // namespace

// A null format gives false, because dynamic_cast of a null pointer yields null; the other casts
// in this file rely on the same rule.
bool isNumberFormat(const IFormatDefinition* format) {
    return dynamic_cast<const FormatDefinitionZahl*>(format) != nullptr;
}

bool emptyNumberMayBeLess(const IFormatDefinition* format) {
    const auto* zahl = dynamic_cast<const FormatDefinitionZahl*>(format);
    // Without a number format nothing rules out a negative value, so null and foreign formats
    // answer true. IXORationalNumber takes its may-be-less mark for empty fields from here.
    return zahl == nullptr || zahl->isNurMinusVorzeichen();
}

bool isDateFormat(const IFormatDefinition* format) {
    return dynamic_cast<const FormatDefinitionDatum*>(format) != nullptr;
}

// A non-date format and an unknown year both leave the value at not-a-date-time; yearUnknown tells
// the two apart.
ParsedDate parseFieldDate(const IFormatDefinition* format, const std::string& text, long vzJahr) {
    ParsedDate result;
    const auto* datum = dynamic_cast<const FormatDefinitionDatum*>(format);
    if (datum == nullptr) return result;
    try {
        // Construction stays inside the try, so a text that makes it throw also ends as no date.
        TeilbekanntesDatum td(text, datum->getDatumFormat());
        // Asked before any completion, so that an unknown year is reported through the flag and is
        // not parsed as a date.
        if (td.isJahrUnbekannt()) {
            result.yearUnknown = true;
            return result;
        }
        // Completion changes td in place and must come before parsing. A format that does not
        // allow partial dates skips it, and the unknown parts then go to completeAndParseDate as
        // they are.
        if (datum->allowsPartialDate()) td.completeForBound(boundFor(true));
        result.value = completeAndParseDate(td, yearOf(vzJahr));
    } catch (const std::exception&) {
        // An impossible date (31 February, month 13, year 0) is no date.
        result.value = pt::ptime(pt::not_a_date_time);
    }
    return result;
}

pt::ptime parseDateText(const std::string& text, const std::string& pattern, long vzJahr) {
    try {
        return completeAndParseDate(TeilbekanntesDatum(text, pattern), yearOf(vzJahr));
    } catch (const std::exception&) {
        return pt::ptime(pt::not_a_date_time);
    }
}

// Unlike parseFieldDate this has no format to ask, so unknown parts are completed in every case,
// towards the bound the caller names.
ParsedDate parseDateForBound(const std::string& text, const std::string& pattern, bool begin, long vzJahr) {
    ParsedDate result;
    try {
        TeilbekanntesDatum td(text, pattern);
        if (td.isJahrUnbekannt()) {
            result.yearUnknown = true;
            return result;
        }
        td.completeForBound(boundFor(begin));
        result.value = parseTeilbekanntesDatum(td);
    } catch (const std::exception&) {
        result.value = pt::ptime(pt::not_a_date_time);
    }
    // is_special also covers the two infinities. Folding them into not-a-date-time matters because
    // IXODate::hasValue tests for that one value and would take an infinity for a date.
    if (result.value.is_special()) result.value = pt::ptime(pt::not_a_date_time);
    (void)vzJahr;
    return result;
}

pt::ptime dateRangeBound(const IFormatDefinition* format, const std::string& text, bool begin, long vzJahr) {
    const auto* bereich = dynamic_cast<const FormatDefinitionDatumBereich*>(format);
    if (bereich == nullptr) return pt::ptime(pt::not_a_date_time);
    try {
        // Both halves are split off before one is chosen, so a text whose splitting throws yields
        // no date for either bound, even if the wanted half alone is readable.
        const std::pair<TeilbekanntesDatum, TeilbekanntesDatum> parts =
            splitDatumBereich(text, bereich->getBereichsTrenner(), bereich->getDatumFormat(), false, yearOf(vzJahr),
                              bereich->getBereichsVariante());
        return toDateForBound(begin ? parts.first : parts.second, boundFor(begin), yearOf(vzJahr));
    } catch (const std::exception&) {
        return pt::ptime(pt::not_a_date_time);
    }
}

std::string formatParameter(const IFormatDefinition* format, const std::string& name) {
    if (format == nullptr) return std::string();
    const boost::any& v = format->getParameter(name);
    // The pointer form of any_cast returns null on a type mismatch instead of throwing. The match
    // is exact: a parameter held as an int or a const char* gives the empty string.
    const std::string* s = boost::any_cast<std::string>(&v);
    return s != nullptr ? *s : std::string();
}

std::string displayValueOf(const IFormatDefinition* format, const std::string& value, const std::string& variant) {
    const auto* string = dynamic_cast<const FormatDefinitionString*>(format);
    return string != nullptr ? string->getDisplayValue(value, variant) : std::string();
}

std::string defaultValueOf(const IFormatDefinition* format, const IMetaDataValidierung& meta,
                           const ValidierungsModus* mode) {
    if (format == nullptr) return std::string();
    // A static object gives the reference something lasting to bind to when no mode is passed, and
    // it is built once.
    static const DarstellungsInformation none;
    return format->getDefaultValue(meta, mode != nullptr ? mode->darstellungsInformation : none);
}

std::string convertForDisplay(const IFormatDefinition* format, const std::string& raw,
                              const DarstellungsEinstellungen* settings, const ValidierungsModus* mode) {
    // Without settings there is nothing to convert by, so the raw value is returned, as it is
    // after a failed conversion.
    if (format == nullptr || settings == nullptr) return raw;
    try {
        return format->convert(raw, *settings, true, mode != nullptr ? mode->defdaten : nullptr);
    } catch (const std::exception&) {
        return raw;
    }
}

bool matchesWhole(const std::string& pattern, const std::string& text) {
    return getCachedRegex(pattern).matches(text);
}

int checkPredefinedValue(const std::string& typeName, const std::string& value, const ValidierungsModus* mode) {
    // The format is built afresh for the call and dropped afterwards; nothing is caught, so an
    // exception for the type name reaches the caller.
    const FormatDefinitionVordefiniert format(-1, -1, typeName);
    return format.checkValue(value, mode != nullptr ? mode->defdaten : nullptr);
}

std::set<std::string> categoryValuesOf(const IFormatDefinition* format, const std::vector<std::string>& categories) {
    const auto* string = dynamic_cast<const FormatDefinitionString*>(format);
    return string != nullptr ? string->getCategoryValues(categories) : std::set<std::string>();
}

}  // namespace morvelrules_48_0
