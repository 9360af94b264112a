/*
 * Builds date-times from single numbers or from partly known date texts, and tests texts for
 * plausibility without building a date. Number input is range-checked before the calendar sees it;
 * text input is completed on a local copy and read by parseTeilbekanntesDatum, with exceptions
 * turned into not-a-date-time. The plausibility test reads digits at the positions the pattern
 * gives and expands two-digit years against today's date. The remaining helpers convert between
 * short and long pattern spellings.
 */
#include "ruleruntime/formats/DatumOperationen.h"

#include <boost/algorithm/string/replace.hpp>
#include <boost/date_time/gregorian/gregorian.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "ruleruntime/formats/Bereichsgrenze.h"
#include "ruleruntime/formats/DatumMuster.h"
#include "ruleruntime/formats/LocalTime.h"
#include "ruleruntime/formats/TeilbekanntesDatum.h"

namespace morvelrules_48_0 {

namespace pt = boost::posix_time;
namespace gr = boost::gregorian;

namespace {

bool schaltjahr(int jahr) { return jahr % 400 == 0 || (jahr % 4 == 0 && jahr % 100 != 0); }

// The month indexes the table directly, so callers must have confirmed 1 to 12.
int tageImMonat(int monat, int jahr, bool jahrBekannt) {
    static const int tage[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return tage[monat - 1] + (monat == 2 && jahrBekannt && schaltjahr(jahr) ? 1 : 0);
}

// The two or four characters at pos as a decimal number; -1 when absent,
// false when they are not all digits.
bool leseStueck(const std::string& wert, std::string::size_type pos, std::size_t laenge, int& out) {
    // Set first, so that a piece refused for a non-digit leaves no partial number behind.
    out = -1;
    if (pos == std::string::npos || pos + laenge > wert.size()) return true;
    int zahl = 0;
    for (std::size_t i = pos; i < pos + laenge; ++i) {
        if (wert[i] < '0' || wert[i] > '9') return false;
        zahl = zahl * 10 + (wert[i] - '0');
    }
    out = zahl;
    return true;
}

}  // namespace

pt::ptime dateFromParts(int tag, int monat, int jahr) {
    // The order matters: tageImMonat runs only once the month is known to be 1 to 12.
    if (monat < 1 || monat > 12 || jahr < 1400 || jahr > 9999 || tag < 1 || tag > tageImMonat(monat, jahr, true)) {
        return pt::ptime(pt::not_a_date_time);
    }
    return pt::ptime(gr::date(static_cast<unsigned short>(jahr), static_cast<unsigned short>(monat),
                              static_cast<unsigned short>(tag)));
}

pt::ptime timeFromParts(int stunde, int minute, int sekunde) {
    // The cast turns negative numbers into very large ones, so a single comparison refuses both -1
    // and 24 as an hour.
    if (static_cast<unsigned>(stunde) > 23 || static_cast<unsigned>(minute) > 59 || static_cast<unsigned>(sekunde) > 59) {
        return pt::ptime(pt::not_a_date_time);
    }
    return pt::ptime(gr::date(1970, 1, 1), pt::hours(stunde) + pt::minutes(minute) + pt::seconds(sekunde));
}

pt::ptime combineDateAndTime(const pt::ptime& datum, const pt::ptime& zeit) {
    // Infinities are special values too and also give not-a-date-time.
    if (datum.is_special() || zeit.is_special()) return pt::ptime(pt::not_a_date_time);
    return pt::ptime(datum.date(), zeit.time_of_day());
}

pt::ptime completeAndParseDate(const TeilbekanntesDatum& datum, int jahr) {
    try {
        // Completing changes the object, so it is done on a copy and the caller's date stays
        // partly open.
        TeilbekanntesDatum d = datum;
        d.ergaenzeJahr(jahr);
        return parseTeilbekanntesDatum(d);
    } catch (const std::exception&) {
        return pt::ptime(pt::not_a_date_time);
    }
}

pt::ptime toDateForBound(const TeilbekanntesDatum& datum, const Bereichsgrenze& grenze, int jahr) {
    try {
        TeilbekanntesDatum d = datum;
        d.ergaenzeJahr(jahr);
        d.ergaenzeTagMonat(grenze);
        return parseTeilbekanntesDatum(d);
    } catch (const std::exception&) {
        return pt::ptime(pt::not_a_date_time);
    }
}

const Bereichsgrenze& boundFor(bool beginn) { return beginn ? Bereichsgrenze::beginn() : Bereichsgrenze::ende(); }

// Compares no separators, only length, digits and calendar. Month or year alone is enough, but a
// day needs a month beside it.
bool datumTextPlausibel(const std::string& wert, const std::string& muster) {
    // Equal length makes each pattern position valid in the text, so a piece read as -1 means its
    // token is absent from the pattern.
    if (wert.size() != muster.size()) return false;
    const auto pd = muster.find("dd");
    const auto pm = muster.find("MM");
    const auto py4 = muster.find("yyyy");
    const auto py2 = py4 == std::string::npos ? muster.find("yy") : std::string::npos;
    if (pd == std::string::npos && pm == std::string::npos && py4 == std::string::npos && py2 == std::string::npos) {
        return false;
    }
    int tag = -1;
    int monat = -1;
    int jahr = -1;
    if (!leseStueck(wert, pd, 2, tag) || !leseStueck(wert, pm, 2, monat)) return false;
    if (py2 != std::string::npos) {
        int kurz = -1;
        if (!leseStueck(wert, py2, 2, kurz) || kurz == -1) return false;
        jahr = zweistelligesJahr(kurz);
    } else if (!leseStueck(wert, py4, 4, jahr)) {
        return false;
    }
    if (pm != std::string::npos && (monat < 1 || monat > 12)) return false;
    if (pd == std::string::npos) return true;
    if (pm == std::string::npos) return false;
    // With no year in the pattern, February ends at 28: "29.02." fails under "dd.MM." while
    // "29.02.2024" passes under "dd.MM.yyyy".
    return tag >= 1 && tag <= tageImMonat(monat, jahr, jahr != -1);
}

// Takes the current century and steps back one if that lies in the future. In 2025, 25 gives 2025
// and 26 gives 1926, so results shift with the calendar year.
int zweistelligesJahr(int jahr) {
    const int aktuell = localToday().year();
    int voll = jahr + (aktuell / 100) * 100;
    if (voll > aktuell) voll -= 100;
    return voll;
}

std::string monatsToken(bool kurz) { return kurz ? "M" : "MM"; }
std::string tagesToken(bool kurz) { return kurz ? "d" : "dd"; }

std::string kurzesMuster(const std::string& muster) {
    std::string out = boost::algorithm::replace_all_copy(muster, "dd", "d");
    boost::algorithm::replace_all(out, "MM", "M");
    return out;
}

std::string langesMuster(const std::string& muster) {
    std::string out = muster;
    // Doubling is skipped when the long form is present, as "dd" would otherwise grow to "dddd".
    if (out.find("dd") == std::string::npos) boost::algorithm::replace_all(out, "d", "dd");
    if (out.find("MM") == std::string::npos) boost::algorithm::replace_all(out, "M", "MM");
    return out;
}

}  // namespace morvelrules_48_0
