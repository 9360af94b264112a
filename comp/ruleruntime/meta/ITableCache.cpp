#include "ruleruntime/meta/ITableCache.h"

#include <locale>
#include <sstream>
#include <stdexcept>

#include <zlib.h>

namespace morvelrules_48_0 {

namespace {

std::string trimmed(const std::string& text) {
    static const char* const blanks = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string::npos) {
        return std::string();
    }
    const auto last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

// Empty fields are kept: "a;" gives two fields, "" one.
std::vector<std::string> splitFields(const std::string& line) {
    std::vector<std::string> fields;
    std::string::size_type start = 0;
    for (;;) {
        const auto pos = line.find(';', start);
        if (pos == std::string::npos) {
            fields.push_back(line.substr(start));
            return fields;
        }
        fields.push_back(line.substr(start, pos - start));
        start = pos + 1;
    }
}

std::string inflate(const TabellenQuelle& quelle) {
    std::string text(quelle.laenge, '\0');
    uLongf length = quelle.laenge;
    // uncompress wants a non-null target even for an empty table.
    Bytef dummy = 0;
    Bytef* target = text.empty() ? &dummy : reinterpret_cast<Bytef*>(&text[0]);
    const int rc = uncompress(target, &length, quelle.daten, quelle.komprimierteLaenge);
    if (rc != Z_OK || length != static_cast<uLongf>(quelle.laenge)) {
        std::ostringstream out;
        out.imbue(std::locale::classic());
        out << rc << " != Z_OK || " << length << " != static_cast<uLongf>(" << quelle.laenge
            << ")";
        throw std::runtime_error(out.str());
    }
    return text;
}

ITableCache::Table parse(const std::string& name, const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    std::getline(lines, line);
    std::vector<std::string> header = splitFields(line);
    ITableCache::Table table;
    for (auto& column : header) {
        column = trimmed(column);
        table[column];
    }
    while (std::getline(lines, line)) {
        if (line.empty()) {
            continue;
        }
        const std::vector<std::string> fields = splitFields(line);
        if (fields.size() != header.size()) {
            std::ostringstream out;
            out.imbue(std::locale::classic());
            out << "Erroneous csv-file " << name << " values " << line
                << " do not correspond to header size " << header.size();
            throw std::runtime_error(out.str());
        }
        for (std::size_t i = 0; i < fields.size(); ++i) {
            table[header[i]].push_back(trimmed(fields[i]));
        }
    }
    return table;
}

}  // namespace

ITableCache::ITableCache(const TabellenQuelle* quellen) {
    for (const TabellenQuelle* q = quellen; q != nullptr && q->daten != nullptr; ++q) {
        Table table = parse(q->name, inflate(*q));
        tables.emplace(q->name, std::move(table));  // the first table of a name stays
    }
}

const ITableCache::Table& ITableCache::getTable(const std::string& name) const {
    const auto it = tables.find(name);
    if (it == tables.end()) {
        throw std::out_of_range("invalid map<K, T> key");
    }
    return it->second;
}

}  // namespace morvelrules_48_0
