#include "tazuixo2/print/attendants/ReligionTexts.h"

#include <map>

namespace tazu::print2 {

namespace {

const char* const kUnknown = "Schlüssel unbekannt";

struct ReligionEntry {
    const char* before2012;
    const char* from2012;
    int validFrom; // before this year the code is unknown (0: always valid)
};

const std::map<std::string, ReligionEntry>& religionTable() {
    static const std::map<std::string, ReligionEntry> table = {
        {"01", {"evangelisch-lutherisch", "Evangelisch-lutherisch", 0}},
        {"02", {"evangelisch", "Evangelisch", 0}},
        {"03", {"römisch-katholisch", "Römisch-katholisch", 0}},
        {"04", {"altkatholisch", "Altkatholisch", 0}},
        {"05", {"evangelisch-reformiert", "Evangelisch-reformiert", 0}},
        {"06", {"evangelisch-uniert", kUnknown, 0}},
        {"07", {"franz. reformiert", "Französisch-reformiert", 0}},
        {"08", {"israelitisch", kUnknown, 0}},
        {"09", {"jüdisch", kUnknown, 0}},
        {"11", {"keine Religion", "nicht kirchensteuerpflichtig", 0}},
        {"12", {"israelitisch-württembergisch", "Israelitische Religionsgemeinschaft Württemberg", 0}},
        {"13", {"freireligiös - badisch", "Freireligiöse Landesgemeinde Baden", 0}},
        {"14", {"freireligiös - Pfalz", "Freireligiöse Landesgemeinde Pfalz", 0}},
        {"15", {"freireligiös - Mainz", "Freireligiöse Gemeinde Mainz", 0}},
        {"16", {"freie Religionsgemeinschaft Alzey", "Freie Religionsgemeinschaft Alzey", 0}},
        {"17", {"freireligiöse Gemeinde Offenbach", "Freireligiöse Gemeinde Offenbach", 0}},
        {"18", {"israelitische Kultussteuer Frankfurt", "Jüdische Gemeinde Frankfurt (Hessen)", 0}},
        {"19", {"israelitische Kultussteuer Land Hessen", "Jüdische Gemeinden im Landesverband Hessen", 0}},
        {"20", {"evangelisch-reformierte Kirche Bückeburg", "Evangelisch-reformierte Kirche Bückeburg", 2000}},
        {"21", {"evangelisch-reformierte Kirche Stadthagen", "Evangelisch-reformierte Kirche Stadthagen", 2000}},
        {"22", {"evangelisch-reformierte Gemeinde Göttingen", "Evangelisch-reformierte Gemeinde Göttingen", 2000}},
        {"23", {"jüdische Gemeinde Hannover", "Jüdische Gemeinde Hannover", 2000}},
        {"24", {"jüdische Gemeinde Hamburg", "Jüdische Gemeinde Hamburg", 2006}},
        {"25", {kUnknown, "Israelitische Religionsgemeinschaft Baden", 0}},
        {"26", {kUnknown, "Landesverband der israelitischen Kultusgemeinden in Bayern", 0}},
        {"27", {kUnknown, "Jüdische Kultusgemeinden Bad Kreuznach und Koblenz", 0}},
        {"28", {kUnknown, "Israelitisch (Saarland)", 0}},
        {"29", {kUnknown, "Nordrhein-Westfalen: Israelitisch (jüdisch)", 0}},
    };
    return table;
}

} // namespace

std::string religionTextOf(const std::string& code, int year) {
    if (code == "10") {
        return {};
    }
    const auto it = religionTable().find(code);
    if (it == religionTable().end()) {
        return kUnknown;
    }
    if (year >= 2012) {
        return it->second.from2012;
    }
    if (year < it->second.validFrom) {
        return kUnknown;
    }
    return it->second.before2012;
}

std::string religionCompanionKey(const std::string& key) {
    static const char* const bases[] = {"01004", "01010"};
    for (const char* base : bases) {
        if (key.size() != 7 || key.compare(0, 5, base) != 0) {
            continue;
        }
        const int tail = (key[5] - '0') * 10 + (key[6] - '0');
        if (key[5] < '0' || key[5] > '9' || key[6] < '0' || key[6] > '9') {
            return {};
        }
        if (tail == 2 || (tail >= 10 && tail <= 21)) {
            // The companion's tail is 20 further on and keeps two digits
            // (22 to 41), so the base stays as it is.
            return std::string(base) + std::to_string(tail + 20);
        }
    }
    return {};
}

} // namespace tazu::print2
