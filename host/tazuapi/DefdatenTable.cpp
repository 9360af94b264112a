/*
 * Reads the definition data from text of one record per line, with fields separated by '|', and
 * answers lookups on the result. The built-in table is the same text, compressed into the library
 * and inflated with zlib before parsing. A malformed record throws with its line number, so no
 * half-read table is ever returned. Lookups go through the records in file order and the first
 * match wins; the pointers they return lead into the table and are valid only as long as it is.
 */
#include "tazuapi/DefdatenTable.h"

#include "tazu_host_resources/host_defdaten.h"

#include <limits>
#include <sstream>
#include <stdexcept>
#include <zlib.h>

namespace tazu::host {

namespace {

// Keeps empty fields: "a||b" gives three, and a trailing '|' adds an empty last one. The result
// has at least one field, so parse may read f[0] unchecked.
std::vector<std::string> splitFields(const std::string& line) {
    std::vector<std::string> fields;
    std::string::size_type start = 0;
    for (;;) {
        const auto bar = line.find('|', start);
        fields.push_back(line.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos)
            break;
        start = bar + 1;
    }
    return fields;
}

// At most nine digits, so that the largest value, 999999999, fits a 32-bit int and std::stoi
// cannot overflow. A sign or a blank is refused, hence no number in the table is negative.
int toInt(const std::string& text, int lineNumber) {
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
        throw std::runtime_error("definition data, line " + std::to_string(lineNumber) + ": not a number: '" +
                                 text + "'");
    return std::stoi(text);
}

// Empty text is an empty list, but an empty item is an error: "1,2," fails in toInt on the piece
// after the last comma.
std::vector<int> toIntList(const std::string& text, int lineNumber) {
    std::vector<int> values;
    if (text.empty())
        return values;
    std::string::size_type start = 0;
    for (;;) {
        const auto comma = text.find(',', start);
        values.push_back(
            toInt(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start), lineNumber));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return values;
}

// Called before the fields are indexed; too many fields are refused as well as too few.
void expectFields(const std::vector<std::string>& f, std::size_t n, int lineNumber) {
    if (f.size() != n)
        throw std::runtime_error("definition data, line " + std::to_string(lineNumber) + ": expected " +
                                 std::to_string(n) + " fields, found " + std::to_string(f.size()));
}

std::string inflateBuiltin() {
    using namespace tazu::resources;
    std::string text(host_defdaten_plainSize, '\0');
    // zlib takes the room in the buffer from length and puts the bytes written there. Both the
    // status and an exact match with the recorded size are required, as shorter output would
    // otherwise leave zero bytes at the end.
    uLongf length = static_cast<uLongf>(text.size());
    if (uncompress(reinterpret_cast<Bytef*>(text.data()), &length, host_defdaten_data,
                   static_cast<uLong>(host_defdaten_size)) != Z_OK ||
        length != text.size())
        throw std::runtime_error("the embedded definition data cannot be inflated");
    return text;
}

} // namespace

DefdatenTable DefdatenTable::parse(const std::string& text) {
    DefdatenTable table;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counts skipped lines too, so that messages give the line's place in the text.
        ++number;
        // getline leaves the '\r' of a CRLF line ending, which would otherwise become part of the
        // last field.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        const std::vector<std::string> f = splitFields(line);
        const std::string& kind = f[0];
        if (kind == "L") {
            expectFields(f, 12, number);
            LandLayout land;
            land.kuerzel = f[1];
            land.landNummern = toIntList(f[2], number);
            land.stellenFinanzamt = toInt(f[3], number);
            land.stellenBezirk = toInt(f[4], number);
            land.stellenUnterscheidung = toInt(f[5], number);
            land.stellenReserve = toInt(f[6], number);
            land.praefix = f[7];
            land.trenner1 = f[8];
            land.trenner2 = f[9];
            land.trenner3 = f[10];
            land.name = f[11];
            // Defdaten::formatiereSteuernummer cuts its substrings by these lengths without
            // checking them again: the office out of 4 digits, district and distinguishing number
            // out of exactly 7.
            if (land.kuerzel.empty() || land.landNummern.empty() || land.stellenFinanzamt < 1 ||
                land.stellenFinanzamt > 4 ||
                land.stellenBezirk + land.stellenUnterscheidung != 7)
                throw std::runtime_error("definition data, line " + std::to_string(number) + ": bad Land layout");
            table.laender_.push_back(std::move(land));
        } else if (kind == "M") {
            expectFields(f, 7, number);
            MethodRecord m;
            m.kuerzel = f[1];
            m.bezirkVon = toInt(f[2], number);
            m.bezirkBis = toInt(f[3], number);
            m.name = f[4];
            m.faktoren = toIntList(f[5], number);
            m.summanden = toIntList(f[6], number);
            if (m.faktoren.size() != 12 || m.summanden.size() > 12)
                throw std::runtime_error("definition data, line " + std::to_string(number) +
                                         ": a method needs 12 factors and at most 12 summands");
            table.methods_.push_back(std::move(m));
        } else if (kind == "N") {
            // The pattern is the rest of the line: it may hold '|' itself.
            if (f.size() < 3 || f[1].empty())
                throw std::runtime_error("definition data, line " + std::to_string(number) +
                                         ": a negative pattern needs a Land and a pattern");
            // Skips both fields and their two bars: for N|XX|a|b the pattern starts at 1 + 2 + 2 =
            // 5 and is "a|b".
            table.negative_.push_back(NegativeMuster{f[1], line.substr(f[0].size() + f[1].size() + 2)});
        } else if (kind == "F") {
            expectFields(f, 2, number);
            // The length is checked on the text because the number loses leading zeros: "0912" is
            // stored as 912, which is also what a lookup converts it to.
            if (f[1].size() != 4)
                throw std::runtime_error("definition data, line " + std::to_string(number) +
                                         ": a tax-office number has four digits");
            table.finanzaemter_.insert(toInt(f[1], number));
        } else {
            throw std::runtime_error("definition data, line " + std::to_string(number) + ": unknown record '" +
                                     kind + "'");
        }
    }
    return table;
}

const DefdatenTable& DefdatenTable::builtin() {
    // Inflated and parsed on the first call only, and safely so when threads call at once. If that
    // throws, the next call tries again.
    static const DefdatenTable table = parse(inflateBuiltin());
    return table;
}

const LandLayout* DefdatenTable::findLand(int landNummer) const {
    for (const LandLayout& land : laender_)
        for (int n : land.landNummern)
            if (n == landNummer)
                return &land;
    return nullptr;
}

const LandLayout* DefdatenTable::findLand(const std::string& kuerzel) const {
    for (const LandLayout& land : laender_)
        if (land.kuerzel == kuerzel)
            return &land;
    return nullptr;
}

// Both ends of the district range belong to it. Where ranges overlap the earlier record wins, so a
// narrow range has to stand before a wider one.
const MethodRecord* DefdatenTable::findMethod(const std::string& kuerzel, int bezirk) const {
    for (const MethodRecord& m : methods_)
        if (m.kuerzel == kuerzel && bezirk >= m.bezirkVon && bezirk <= m.bezirkBis)
            return &m;
    return nullptr;
}

// Copies in file order; empty where the Land has no patterns or is unknown.
std::vector<std::string> DefdatenTable::negativeMuster(const std::string& kuerzel) const {
    std::vector<std::string> patterns;
    for (const NegativeMuster& n : negative_)
        if (n.kuerzel == kuerzel)
            patterns.push_back(n.muster);
    return patterns;
}

bool DefdatenTable::hasFinanzamt(int finanzamtsnummer) const {
    return finanzaemter_.count(finanzamtsnummer) != 0;
}

} // namespace tazu::host
