#include "refhost/Options.h"

#include <cctype>
#include <set>

namespace tazu::refhost {

namespace {

const std::set<std::string> kCommands = {"check", "transform", "print", "schema", "selectlists", "settings",
                                         "plugins"};

bool isDigits(const std::string& s) {
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    return !s.empty();
}

// DD.MM.YYYY -> YYYYMMDD, with a real calendar date.
bool convertDate(const std::string& text, std::string& out) {
    if (text.size() != 10 || text[2] != '.' || text[5] != '.')
        return false;
    const std::string d = text.substr(0, 2), m = text.substr(3, 2), y = text.substr(6, 4);
    if (!isDigits(d) || !isDigits(m) || !isDigits(y))
        return false;
    const int day = std::stoi(d), month = std::stoi(m), year = std::stoi(y);
    static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12 || day < 1 || year < 1)
        return false;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int length = lengths[month - 1] + (month == 2 && leap ? 1 : 0);
    if (day > length)
        return false;
    out = y + m + d;
    return true;
}

} // namespace

bool parseOptions(int argc, const char* const* argv, Options& o, std::string& error) {
    int i = 1;
    auto take = [&](const std::string& name, std::string inlineValue, bool hasInline, std::string& value) {
        if (hasInline) {
            value = inlineValue;
            return true;
        }
        if (i + 1 >= argc) {
            error = "option " + name + " needs a value";
            return false;
        }
        value = argv[++i];
        return true;
    };
    bool onlyArgs = false;
    for (; i < argc; ++i) {
        std::string a = argv[i];
        if (onlyArgs || a.size() < 2 || a[0] != '-') {
            if (o.command.empty()) {
                if (!kCommands.count(a)) {
                    error = "unknown command '" + a + "'";
                    return false;
                }
                o.command = a;
            } else {
                o.args.push_back(a);
            }
            continue;
        }
        if (a == "--") {
            onlyArgs = true;
            continue;
        }
        std::string name = a, inlineValue;
        bool hasInline = false;
        if (const auto eq = a.find('='); eq != std::string::npos && a.compare(0, 2, "--") == 0) {
            name = a.substr(0, eq);
            inlineValue = a.substr(eq + 1);
            hasInline = true;
        }
        std::string v;
        if (name == "--help" || name == "-h") {
            o.help = true;
        } else if (name == "--hints") {
            o.hints = true;
        } else if (name == "--partial") {
            o.partial = true;
        } else if (name == "--testfall") {
            o.testfall = true;
        } else if (name == "--preview") {
            o.preview = true;
        } else if (name == "--process") {
            o.process = true;
        } else if (name == "--pdf-name-only") {
            o.pdfNameOnly = true;
        } else if (name == "--debug-print") {
            o.debugPrint = true;
        } else if (name == "--server") {
            o.server = true;
        } else if (name == "--runtime-debug") {
            o.runtimeDebug = true;
        } else if (name == "--partial-field") {
            if (!take(name, inlineValue, hasInline, v))
                return false;
            o.partial = true;
            o.partialFields.push_back(v);
        } else if (name == "--plugin-dir") {
            if (!take(name, inlineValue, hasInline, o.pluginDir))
                return false;
        } else if (name == "--plugin") {
            if (!take(name, inlineValue, hasInline, o.plugin))
                return false;
        } else if (name == "--format") {
            if (!take(name, inlineValue, hasInline, v))
                return false;
            if (v != "json" && v != "text") {
                error = "--format takes text or json";
                return false;
            }
            o.json = v == "json";
        } else if (name == "--test-date") {
            if (!take(name, inlineValue, hasInline, v))
                return false;
            if (!convertDate(v, o.testDatum)) {
                error = "--test-date takes a date DD.MM.YYYY, not '" + v + "'";
                return false;
            }
        } else if (name == "--log-level") {
            if (!take(name, inlineValue, hasInline, v))
                return false;
            if (v.size() != 1 || v[0] < '0' || v[0] > '5') {
                error = "--log-level takes 0 to 5 (5: nothing)";
                return false;
            }
            o.logLevel = v[0] - '0';
        } else if (name == "--log-file") {
            if (!take(name, inlineValue, hasInline, o.logFile))
                return false;
        } else if (name == "--settings") {
            if (!take(name, inlineValue, hasInline, o.settingsFile))
                return false;
        } else if (name == "--set") {
            if (!take(name, inlineValue, hasInline, v))
                return false;
            const auto eq = v.find('=');
            if (eq == std::string::npos || eq == 0) {
                error = "--set takes KEY=VALUE";
                return false;
            }
            o.settings.emplace_back(v.substr(0, eq), v.substr(eq + 1));
        } else if (name == "--template") {
            if (!take(name, inlineValue, hasInline, o.druckvorlage))
                return false;
        } else if (name == "--pdf") {
            if (!take(name, inlineValue, hasInline, o.pdf))
                return false;
        } else if (name == "--output") {
            if (!take(name, inlineValue, hasInline, o.output))
                return false;
        } else if (name == "--key") {
            if (!take(name, inlineValue, hasInline, v))
                return false;
            o.keys.push_back(v);
        } else {
            error = "unknown option '" + a + "'";
            return false;
        }
    }
    if (o.help)
        return true;
    if (o.command.empty()) {
        error = "no command given";
        return false;
    }
    const std::size_t n = o.args.size();
    const std::string& c = o.command;
    if ((c == "check" && n < 1) || ((c == "transform" || c == "print") && n != 1) ||
        (c == "schema" && (n < 1 || n > 2)) || (c == "selectlists" && (n < 1 || n > 2)) ||
        (c == "settings" && n != 1) || (c == "plugins" && n != 0)) {
        error = "wrong number of arguments for " + c;
        return false;
    }
    if (c == "print" && o.pdf.empty()) {
        error = "print needs --pdf PATH";
        return false;
    }
    return true;
}

std::string usageText(const std::string& command) {
    const std::string common =
        "Options of every command:\n"
        "  --plugin-dir DIR     where the plug-ins are (default: the build's or the installed directory)\n"
        "  --plugin NAME        use this plug-in (file stem, data-type identifier or Datenart)\n"
        "  --format text|json   output form (default text)\n"
        "  --log-level N        plug-in messages from level N on (0 to 4; 5 none; default 3)\n"
        "  --log-file FILE      plug-in messages to FILE instead of stderr\n"
        "  --settings FILE      host settings, key=value lines\n"
        "  --set KEY=VALUE      one host setting\n"
        "  --runtime-debug      switch on the rule runtime's debug messages\n"
        "  --help               this text\n";
    const std::string caseOptions =
        "  --hints              ask for hints besides errors\n"
        "  --partial            partial validation\n"
        "  --partial-field XP   partial validation of this field (repeatable)\n"
        "  --testfall           the case is a test case (so is one with a Testmerker)\n"
        "  --test-date D.M.Y    validate as of this date (DD.MM.YYYY; test cases only)\n";
    if (command == "check")
        return "usage: tazu check [options] FILE...\n"
               "Loads and checks each transfer document and reports the findings.\n"
               "Exit status: 0 no findings, 1 errors or hints, 2 any other result, 64 usage error.\n" +
               caseOptions + common;
    if (command == "transform")
        return "usage: tazu transform [options] FILE\n"
               "Loads the transfer document and writes the transformed data blocks to stdout.\n"
               "  --process            run the checks before transforming\n" +
               caseOptions + common;
    if (command == "print")
        return "usage: tazu print [options] FILE --pdf PATH\n"
               "Loads, checks and prints the transfer document into PDF files.\n"
               "  --pdf PATH           PDF name (\"%t\" stands for the block's ticket)\n"
               "  --preview            print as a preview\n"
               "  --debug-print        print in debug mode\n"
               "  --server             print in the engine's server mode (client otherwise)\n"
               "  --pdf-name-only      use the PDF name exactly as given\n"
               "  --template T         print template: its text or a file path\n" +
               caseOptions + common;
    if (command == "schema")
        return "usage: tazu schema [options] DATATYPE [NAME]\n"
               "Lists the schemas of the data type, or writes schema NAME inflated.\n"
               "  --output FILE        write the schema into FILE\n" +
               common;
    if (command == "selectlists")
        return "usage: tazu selectlists [options] DATATYPE [FIELD]\n"
               "Writes the select lists of the data type (or of one field) as XML.\n" +
               common;
    if (command == "settings")
        return "usage: tazu settings [options] DATATYPE\n"
               "Lists the processing settings of the data type.\n"
               "  --key KEY            ask for this key as well (repeatable)\n" +
               common;
    if (command == "plugins")
        return "usage: tazu plugins [options]\n"
               "Lists the plug-ins found, their versions and registrations.\n" +
               common;
    return "usage: tazu COMMAND [options] ...\n"
           "Commands:\n"
           "  check FILE...             load and check transfer documents\n"
           "  transform FILE            load and write the transformed data blocks\n"
           "  print FILE --pdf PATH     load, check and print\n"
           "  schema DATATYPE [NAME]    list the schemas or write one\n"
           "  selectlists DATATYPE      the select lists of a data type\n"
           "  settings DATATYPE         the processing settings of a data type\n"
           "  plugins                   the plug-ins found\n"
           "Run tazu COMMAND --help for the options of a command.\n";
}

} // namespace tazu::refhost
