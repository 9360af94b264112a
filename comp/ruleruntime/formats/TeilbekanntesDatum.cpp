/*
 * Keeps a date text together with its pattern and reads or replaces single parts, where zeros
 * stand for an unknown part. Parts are found by piece number if the pattern has a separator,
 * otherwise by character position, so value and pattern must stay aligned. The completing methods
 * therefore extend both together. Defaults can be filled in for a while and taken back through the
 * list of replaced tokens.
 */
#include "ruleruntime/formats/TeilbekanntesDatum.h"

#include <stdexcept>

#include <boost/date_time/gregorian/gregorian.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "ruleruntime/formats/Bereichsgrenze.h"
#include "ruleruntime/formats/DatumMuster.h"
#include "ruleruntime/formats/DatumToken.h"
#include "ruleruntime/formats/RtStrings.h"

namespace morvelrules_48_0 {

// Pieces of the pattern and of the value share their numbering, so "MM" in "dd.MM.yyyy" gives 1,
// which selects the month in the value. Throws if no piece contains the token.
std::size_t TeilbekanntesDatum::tokenIndex(const DatumToken& token, const std::string& trenner) const {
    const std::vector<std::string> teile = RtStrings::splitByChar(muster, trenner[0]);
    for (std::size_t i = 0; i < teile.size(); ++i) {
        if (token.istIn(teile[i])) return i;
    }
    throw std::runtime_error("Illegales TeilbekanntesDatum " + muster + ", " + std::string(1, token.getBuchstabe()));
}

std::string TeilbekanntesDatum::getTeil(const DatumToken& token) const {
    if (!token.istIn(muster)) return std::string();
    const std::string trenner = getMusterTrenner(muster);
    if (!trenner.empty()) {
        const std::size_t index = tokenIndex(token, trenner);
        const std::vector<std::string> teile = RtStrings::splitByChar(wert, trenner[0]);
        // A value with fewer pieces than the pattern yields an empty part, not an error.
        return index < teile.size() ? teile[index] : std::string();
    }
    const std::size_t erste = muster.find(token.getBuchstabe());
    const std::size_t letzte = muster.rfind(token.getBuchstabe());
    if (erste >= wert.size()) return std::string();
    // The run of pattern letters gives the position: "MM" in "yyyyMMdd" covers 4 and 5, so
    // "20240229" gives "02". A shorter value gives a shortened part.
    return wert.substr(erste, letzte - erste + 1);
}

bool TeilbekanntesDatum::isTeilUnbekannt(const DatumToken& token) const { return getTeil(token) == token.getNullwert(); }

bool TeilbekanntesDatum::isJahrUnbekannt() const { return isTeilUnbekannt(DatumToken::jahr()); }

bool TeilbekanntesDatum::ersetzeTeil(const DatumToken& token, const std::string& neu) {
    const std::string vorher = wert;
    const std::string trenner = getMusterTrenner(muster);
    if (!trenner.empty()) {
        const std::size_t index = tokenIndex(token, trenner);
        std::vector<std::string> teile = RtStrings::splitByChar(wert, trenner[0]);
        // Missing pieces are added empty, so the new part lands at its own place.
        if (index >= teile.size()) teile.resize(index + 1);
        teile[index] = neu;
        wert = RtStrings::joinChars(teile, trenner[0]);
    } else {
        const std::size_t erste = muster.find(token.getBuchstabe());
        if (erste == std::string::npos) return false;
        // Overwrites in place and never lengthens the value, so neu should be as long as its run
        // of pattern letters.
        for (std::size_t i = 0; i < neu.size() && erste + i < wert.size(); ++i) wert[erste + i] = neu[i];
    }
    // True only if the text really changed; setzeStandardwerte and completeForBound build on this.
    return wert != vorher;
}

bool TeilbekanntesDatum::ersetzeUnbekanntenTeil(const DatumToken& token, const std::string& neu) {
    // The pattern is tested first because ersetzeTeil throws for a token that a separated pattern
    // lacks.
    if (!token.istIn(muster) || !isTeilUnbekannt(token)) return false;
    return ersetzeTeil(token, neu);
}

void TeilbekanntesDatum::setzeStandardwerte(std::vector<const DatumToken*>& ersetzt) {
    // 2000 is a leap year, so 29 February with an unknown year remains a real date.
    const std::pair<const DatumToken*, const char*> standard[] = {
        {&DatumToken::tag(), "01"}, {&DatumToken::monat(), "01"}, {&DatumToken::jahr(), "2000"}};
    for (const auto& s : standard) {
        if (ersetzeUnbekanntenTeil(*s.first, s.second)) ersetzt.push_back(s.first);
    }
}

void TeilbekanntesDatum::setzeTeileZurueck(const std::vector<const DatumToken*>& tokens) {
    // Meant for the list that setzeStandardwerte filled: these tokens are known to be in the
    // pattern and were unknown before.
    for (const DatumToken* t : tokens) ersetzeTeil(*t, t->getNullwert());
}

void TeilbekanntesDatum::ergaenzeJahr(int jahr) {
    if (muster.find('y') != std::string::npos || muster.find('H') != std::string::npos) return;
    const std::string trenner = getMusterTrenner(muster);
    // "dd.MM" with "24.12" becomes "dd.MM.yyyy" with "24.12." and the year. Only the pattern is
    // tested, so a closing separator must already agree in both texts.
    if (!RtStrings::endsWith(muster, trenner)) {
        muster += trenner;
        wert += trenner;
    }
    muster += "yyyy";
    wert += std::to_string(jahr);
}

void TeilbekanntesDatum::ergaenzeTagMonat(const Bereichsgrenze& grenze) {
    if (muster.find('H') != std::string::npos) return;
    const std::string trenner = getMusterTrenner(muster);
    // The month goes in before the day, because the last day depends on it.
    if (muster.find('M') == std::string::npos) {
        muster = "MM" + trenner + muster;
        wert = grenze.getDefaultMonat() + trenner + wert;
    }
    if (muster.find('d') == std::string::npos) {
        const std::string neuesMuster = "dd" + trenner + muster;
        std::string tag = "01";
        // Day 01 makes the date complete enough to parse. For an end bound, "02.2023" gives 28 and
        // becomes "28.02.2023".
        if (grenze.istEnde()) tag = letzterTagImMonat(TeilbekanntesDatum("01" + trenner + wert, neuesMuster));
        muster = neuesMuster;
        wert = tag + trenner + wert;
    }
}

void TeilbekanntesDatum::completeForBound(const Bereichsgrenze& grenze) {
    ersetzeUnbekanntenTeil(DatumToken::monat(), grenze.getDefaultMonat());
    // Day 01 is set first so that the date can be parsed; an end bound then moves it to the last
    // day, from "00.02.2024" over "01.02.2024" to "29.02.2024". A day that was given is kept.
    if (ersetzeUnbekanntenTeil(DatumToken::tag(), "01") && grenze.istEnde()) {
        ersetzeTeil(DatumToken::tag(), letzterTagImMonat(*this));
    }
}

void TeilbekanntesDatum::gleicheSchlusstrennerAn() {
    const std::string s = getMusterTrenner(muster);
    if (s.empty()) return;
    // The side without the closing separator gets one; nothing is removed.
    if (RtStrings::endsWith(wert, s) && !RtStrings::endsWith(muster, s)) {
        muster += s;
    } else if (RtStrings::endsWith(muster, s) && !RtStrings::endsWith(wert, s)) {
        wert += s;
    }
}

// Returns 0 if the unknown parts are allowed for this kind, otherwise an error number. Kind 0
// accepts everything, 1 an unknown day, 2 also an unknown month and 3 also an unknown year. Kinds
// 1 to 3 refuse a day or month written as a single "0".
int TeilbekanntesDatum::pruefeTeilbekanntheit(int art) const {
    const std::string jahr = getTeil(DatumToken::jahr());
    const std::string monat = getTeil(DatumToken::monat());
    const std::string tag = getTeil(DatumToken::tag());
    const bool y0 = jahr == "0000";
    const bool m00 = monat == "00";
    const bool m0 = monat == "0";
    const bool d00 = tag == "00";
    const bool d0 = tag == "0";
    switch (art) {
        case 0:
            return 0;
        case 1:
            if (d0) return 60;
            if (m0) return 54;
            if (m00) return 53;
            if (y0) return 55;
            return 0;
        case 2:
            if (d0) return m00 ? 61 : 60;
            if (m0) return d00 ? 59 : 57;
            // An unknown month needs an unknown day: "15.00.2020" gives 56, "00.00.2020" gives 0.
            if (m00 && !d00) return 56;
            if (y0) return 55;
            return 0;
        case 3:
            // An unknown year is accepted only with month and day unknown too: "00.05.0000" gives
            // 58, "00.00.0000" gives 0.
            if (y0 && !m00 && !m0) return 58;
            if (y0 && !d00 && !d0) return 58;
            if (d0) return (m00 || m0) ? 61 : 60;
            if (m0) return d00 ? (y0 ? 62 : 59) : 57;
            if (m00 && !d00) return 56;
            return 0;
        default:
            throw std::runtime_error("Unbekannte Art der Teilbekanntheit: '" + std::to_string(art));
    }
}

std::string TeilbekanntesDatum::letzterTagImMonat(const TeilbekanntesDatum& datum) {
    const boost::gregorian::date d = parseTeilbekanntesDatum(datum).date();
    // No padding is needed, since a month's last day has two digits.
    return std::to_string(d.end_of_month().day());
}

void TeilbekanntesDatum::ergaenzeFuerMuster(TeilbekanntesDatum& datum, const std::string& muster, bool schlusspunkt,
                                            int jahr) {
    // Must come before the year is added: "24.12" under "dd.MM." would otherwise run together with
    // it.
    if (schlusspunkt) datum.gleicheSchlusstrennerAn();
    if (hatTagMonatOhneJahr(muster)) datum.ergaenzeJahr(jahr);
}

}  // namespace morvelrules_48_0
