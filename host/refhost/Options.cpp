/*
 * Turns the command line into an Options value and holds the help texts. parseOptions walks the
 * words once, looks each option up in a table and applies it at once, noting name and value as it
 * goes. As options may stand before the command, whatever depends on the command is checked after
 * the walk, in an order that decides which of several mistakes is named. The help is put together
 * from blocks the commands share, and a wrong number of arguments quotes the first line of that
 * same help.
 */
#include "refhost/Options.h"

#include "pathwalk/ShownName.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <vector>

namespace tazu::refhost {

namespace {

// The word help is not among them: parseOptions handles it before it looks here.
const std::set<std::string> kCommands = {"check", "transform", "print", "schema", "selectlists", "settings",
                                         "plugins"};

// An empty text is not a number, so a caller that gets true may hand the text to std::stoi, as
// long as it is short enough for an int.
bool isDigits(const std::string& s) {
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    return !s.empty();
}

// DD.MM.YYYY -> YYYYMMDD, with a real calendar date.
bool convertDate(const std::string& text, std::string& out) {
    // The length is tested first: it makes the two index reads and the three substr calls below
    // stay within the text. A short form such as 1.2.2024 is refused here.
    if (text.size() != 10 || text[2] != '.' || text[5] != '.')
        return false;
    const std::string d = text.substr(0, 2), m = text.substr(3, 2), y = text.substr(6, 4);
    // Must come before std::stoi, which would throw on letters and would take a sign or a leading
    // blank as part of a number.
    if (!isDigits(d) || !isDigits(m) || !isDigits(y))
        return false;
    const int day = std::stoi(d), month = std::stoi(m), year = std::stoi(y);
    static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is tested before it picks an entry of lengths. Year 0000 is refused as well.
    if (month < 1 || month > 12 || day < 1 || year < 1)
        return false;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // February gets its extra day only in a leap year: 29.02.2024 has length 28 + 1 and passes,
    // 29.02.2023 does not. 1900 is no leap year, 2000 is one.
    const int length = lengths[month - 1] + (month == 2 && leap ? 1 : 0);
    if (day > length)
        return false;
    // Put together from the text and not from the numbers, which keeps the leading zeros:
    // 05.03.2021 gives 20210305. out is written only when the date is good.
    out = y + m + d;
    return true;
}

} // namespace

namespace {

// The first line of a command's help, which says what it takes.
std::string usageLine(const std::string& command) {
    // Relies on the help of each command starting with its usage line; a line put above it would
    // turn up in the error message instead.
    const std::string text = usageText(command);
    return text.substr(0, text.find('\n'));
}

// Which commands take an option; every command takes the common ones.
struct OptionSpec {
    // The full spelling with its dashes, as findSpec compares it.
    const char* name;
    bool takesValue;
    std::set<std::string> commands; // empty: every command
    // What the value names where an empty one is refused; null where it may
    // be empty.
    const char* names = nullptr;
};

// The commands that read a transfer document. Besides filling the table below, the set decides
// where '-' may be named only once.
const std::set<std::string> kDocumentCommands = {"check", "transform", "print"};

// The one place that says which options exist. A new option needs a row here and a branch in
// apply: without the row it is unknown, without the branch it is accepted and changes nothing. The
// table lives until the program ends, so the pointers findSpec gives out stay good.
const std::vector<OptionSpec>& optionSpecs() {
    static const std::vector<OptionSpec> specs = {
        {"--help", false, {}},
        // An empty DIR would stand for the default directory, and an empty
        // log FILE for none.
        {"--plugin-dir", true, {}, "a directory name"},
        {"--log-level", true, {}},
        {"--log-file", true, {}, "a file name"},
        {"--settings", true, {}},
        {"--set", true, {}},
        {"--runtime-debug", false, {}},
        {"--format", true, {"check", "transform", "print", "schema", "settings", "plugins"}},
        {"--plugin", true, kDocumentCommands},
        {"--hints", false, kDocumentCommands},
        {"--partial", false, kDocumentCommands},
        {"--partial-field", true, kDocumentCommands},
        {"--testfall", false, kDocumentCommands},
        {"--test-date", true, kDocumentCommands},
        {"--no-schema", false, kDocumentCommands},
        {"--process", false, {"transform"}},
        {"--pdf", true, {"print"}},
        {"--preview", false, {"print"}},
        {"--pdf-name-only", false, {"print"}},
        {"--debug-print", false, {"print"}},
        {"--server", false, {"print"}},
        {"--template", true, {"print"}},
        // An empty name would leave the schema on standard output.
        {"--output", true, {"schema"}, "a file name"},
        {"--key", true, {"settings"}},
    };
    return specs;
}

// Compares whole names, so a shortened option such as --plug is not found. Null means there is no
// such option.
const OptionSpec* findSpec(const std::string& name) {
    for (const OptionSpec& spec : optionSpecs())
        if (name == spec.name)
            return &spec;
    return nullptr;
}

// Sets what an option means; false with a message for a bad value.
bool apply(Options& o, const std::string& name, const std::string& v, std::string& error) {
    // parseOptions has found the name in the table before it calls this. When an option is
    // repeated, the last single value stands, while --partial-field, --set and --key collect
    // theirs in order.
    if (name == "--help") {
        o.help = true;
    } else if (name == "--hints") {
        o.hints = true;
    } else if (name == "--partial") {
        o.partial = true;
    } else if (name == "--testfall") {
        o.testfall = true;
    } else if (name == "--no-schema") {
        o.noSchema = true;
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
        // Naming a field implies partial validation, so --partial need not be given beside it.
        o.partial = true;
        o.partialFields.push_back(v);
    } else if (name == "--plugin-dir") {
        o.pluginDir = v;
    } else if (name == "--plugin") {
        o.plugin = v;
    } else if (name == "--format") {
        if (v != "json" && v != "text") {
            error = "--format takes text or json";
            return false;
        }
        // Set both ways, so that a later --format text undoes an earlier --format json.
        o.json = v == "json";
    } else if (name == "--test-date") {
        // Writes the converted date straight into the options; a refused text leaves testDatum as
        // it was.
        if (!convertDate(v, o.testDatum)) {
            error = "--test-date takes a date DD.MM.YYYY, not " + pathwalk::quotedName(v);
            return false;
        }
    } else if (name == "--log-level") {
        // Exactly one character: 3 passes, while 03, 10 and an empty value are refused. That makes
        // the subtraction below enough to get the number.
        if (v.size() != 1 || v[0] < '0' || v[0] > '5') {
            error = "--log-level takes 0 to 5 (5: nothing)";
            return false;
        }
        o.logLevel = v[0] - '0';
        // Lets the end of parseOptions tell a chosen level from the default, which --runtime-debug
        // may change.
        o.logLevelGiven = true;
    } else if (name == "--log-file") {
        o.logFile = v;
    } else if (name == "--settings") {
        o.settingsFile = v;
    } else if (name == "--set") {
        // The first equals sign divides: a=b=c sets a to b=c, and a= sets a to an empty value. A
        // text without the sign, or with nothing before it, is refused.
        const auto eq = v.find('=');
        if (eq == std::string::npos || eq == 0) {
            error = "--set takes KEY=VALUE";
            return false;
        }
        o.settings.emplace_back(v.substr(0, eq), v.substr(eq + 1));
    } else if (name == "--template") {
        o.druckvorlage = v;
    } else if (name == "--pdf") {
        o.pdf = v;
    } else if (name == "--output") {
        o.output = v;
    } else if (name == "--key") {
        o.keys.push_back(v);
    }
    return true;
}

} // namespace

// Returns true when the options can be used, which includes a mere request for help or the
// version; the caller has to look at o.version and o.help before it runs a command. On false,
// error holds the message and o keeps what was applied up to then.
bool parseOptions(int argc, const char* const* argv, Options& o, std::string& error) {
    // Options may stand before the command; whether the command takes them
    // is checked once it is known.
    std::vector<std::pair<std::string, std::string>> given;  // name and value, in order
    bool onlyArgs = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // A lone '-' is too short to be an option and counts as an argument, the name for standard
        // input. An empty word is an argument too. After "--" every word is one.
        if (onlyArgs || a.size() < 2 || a[0] != '-') {
            if (o.command.empty()) {
                // The first help is only noted and the command stays empty, so in "tazu help
                // print" the next word becomes the command whose help is wanted.
                if (a == "help" && !o.helpCommand) {
                    o.helpCommand = true;
                    o.help = true;
                    continue;
                }
                // "tazu help help" asks for the help of help: the program's text.
                if (a == "help") {
                    o.command = a;
                    continue;
                }
                // Only the first word that is no option is held against the list of commands; the
                // later ones are arguments and are taken as they come.
                if (!kCommands.count(a)) {
                    error = "unknown command " + pathwalk::quotedName(a);
                    return false;
                }
                o.command = a;
            } else {
                o.args.push_back(a);
            }
            continue;
        }
        // Only the first "--" is swallowed; a second one reaches the branch above and becomes an
        // argument.
        if (a == "--") {
            onlyArgs = true;
            continue;
        }
        // Not in the table, hence caught before the lookup. The walk goes on, so an unknown option
        // later on the line is still an error.
        if (a == "--version") {
            o.version = true;
            continue;
        }
        std::string name = a == "-h" ? "--help" : a, value;
        bool hasInline = false;
        // Divides at the first equals sign: --set=a=b gives the name --set and the value a=b,
        // which apply divides again. With a single dash the word stays whole and is looked up as
        // it is.
        if (const auto eq = a.find('='); eq != std::string::npos && a.compare(0, 2, "--") == 0) {
            name = a.substr(0, eq);
            value = a.substr(eq + 1);
            hasInline = true;
        }
        const OptionSpec* spec = findSpec(name);
        if (!spec) {
            error = "unknown option " + pathwalk::quotedName(a);
            return false;
        }
        // A flag with a value is refused even when the value is empty, as in --hints=.
        if (!spec->takesValue && hasInline) {
            error = "option " + name + " takes no value";
            return false;
        }
        // The next word is taken as the value whatever it looks like, so a value may start with a
        // dash. An inline value, even an empty one, counts as given and takes no further word.
        if (spec->takesValue && !hasInline) {
            if (i + 1 >= argc) {
                error = "option " + name + " needs a value";
                return false;
            }
            // Moves the loop past the value, which would otherwise be read again as a command or
            // an argument.
            value = argv[++i];
        }
        if (!apply(o, name, value, error))
            return false;
        // Kept for the checks after the loop, when the command is known.
        given.emplace_back(name, value);
    }
    // With --version, or with help for no particular command, there is nothing more to check:
    // neither a command nor its arguments are asked for.
    if (o.version || (o.help && o.command.empty()))
        return true;
    if (o.command.empty()) {
        error = "no command given";
        return false;
    }
    for (const auto& [name, value] : given) {
        // Not null, since the loop above let only names found in the table into the list. An empty
        // command set means that the option goes with every command.
        const OptionSpec* spec = findSpec(name);
        if (!spec->commands.empty() && !spec->commands.count(o.command)) {
            error = o.command + " takes no option " + name;
            return false;
        }
    }
    // An option the command does not take is named before its value.
    for (const auto& [name, value] : given) {
        const OptionSpec* spec = findSpec(name);
        // Only options with a description in names refuse an empty value here: --output= stops
        // with "takes a file name, not ''", while --settings= passes.
        if (spec->names && value.empty()) {
            error = name + " takes " + spec->names + ", not ''";
            return false;
        }
    }
    // "tazu help COMMAND" names one command; a word after it would be
    // left unread.
    if (o.helpCommand && !o.args.empty()) {
        // The words are gathered before the command is overwritten below: "tazu help print x" is
        // answered with the words print x.
        std::string words = o.command;
        for (const std::string& a : o.args) words += " " + a;
        error = "help takes one COMMAND, not " + pathwalk::quotedName(words);
        // The hint names the commands, since that is what help takes.
        o.command = "help";
        return false;
    }
    // Leaves before the arguments are counted, so "tazu print --help" works without a file. The
    // command help ends here at the latest, since it is set only along with o.help; the rules
    // below need no case for it.
    if (o.help)
        return true;
    const std::size_t n = o.args.size();
    const std::string& c = o.command;
    // check takes one file or more, transform and print exactly one, schema and selectlists one or
    // two words, settings one and plugins none. A new command without a term here would accept any
    // number.
    if ((c == "check" && n < 1) || ((c == "transform" || c == "print") && n != 1) ||
        (c == "schema" && (n < 1 || n > 2)) || (c == "selectlists" && (n < 1 || n > 2)) ||
        (c == "settings" && n != 1) || (c == "plugins" && n != 0)) {
        // The message has two lines, the second being the command's usage line.
        error = "wrong number of arguments for " + c + "\n" + usageLine(c);
        return false;
    }
    // Without NAME schema lists the schemas on standard output: --output
    // would be left unused.
    if (c == "schema" && n == 1 && !o.output.empty()) {
        error = "schema --output FILE writes the schema NAME: give NAME, or leave out --output for the list";
        return false;
    }
    // In practice this concerns check, the one document command that takes several files; a second
    // read of standard input would find it already at its end.
    if (kDocumentCommands.count(c) && std::count(o.args.begin(), o.args.end(), "-") > 1) {
        error = "standard input ('-') can be read once";
        return false;
    }
    // Asked for even with --pdf-name-only. An empty --pdf= counts as not given, because only the
    // text itself is kept.
    if (c == "print" && o.pdf.empty()) {
        error = "print needs --pdf PATH";
        return false;
    }
    // The runtime's debug messages come at levels 0 and 1: asking for them
    // asks for those levels, unless a level was given.
    if (o.runtimeDebug && !o.logLevelGiven)
        o.logLevel = 0;
    return true;
}

// An empty command and help get the same answer. For a surplus word after "tazu help print"
// parseOptions sets the command to help, which leads here to the list of commands and not to the
// options of print.
std::string usageHint(const std::string& command) {
    if (command.empty() || command == "help") return "Run 'tazu help' for the commands";
    return "Run 'tazu help " + command + "' for the options";
}

// Picks the text by command from the blocks below, which are made anew on each call. Each text
// starts with its usage line, which usageLine cuts out.
std::string usageText(const std::string& command) {
    const std::string common =
        "Options of every command:\n"
        "  --plugin-dir DIR     where the plug-ins are (default: lib/tazu/plugins beside the installed bin,\n"
        "                       or the build's plug-in directory for the program in the build tree)\n"
        "  --log-level N        plug-in messages from level N on (0 to 4; 5 none; default 3)\n"
        "  --log-file FILE      plug-in messages also to FILE, appended where it stands (links followed\n"
        "                       as for an output file; a new one gets 0666 less the umask); a write\n"
        "                       that fails is named once on stderr, and the result stands\n"
        "  --settings FILE      host settings, key=value lines\n"
        "  --set KEY=VALUE      one host setting\n"
        "  --runtime-debug      the rule runtime's debug messages; they come at levels 0 and 1, so\n"
        "                       without --log-level this also sets the log level to 0\n"
        "  --help               this text\n";
    // Stands apart from the common options because selectlists does not take --format; its help
    // leaves this line out, in keeping with the table of options.
    const std::string format = "  --format text|json   output form (default text)\n";
    const std::string documentOptions =
        "Document options:\n"
        "  --plugin NAME        use this plug-in (file stem, data-type identifier or Datenart)\n"
        "  --no-schema          hand the document to the plug-in without validating it against the\n"
        "                       schemas its schema resolver serves\n"
        "  --hints              ask for hints besides errors\n"
        "  --partial            partial validation\n"
        "  --partial-field XP   partial validation of this field (repeatable). XP is the field's path\n"
        "                       in the payload as the plug-in's findings give it, each step with an\n"
        "                       optional position counting from 1: below the payload's root element\n"
        "                       for fundsplug (/FB[2]/Allgemein/Steuernummer, the tax number of the\n"
        "                       second FB), from it for yieldsplug and vaultplug (/KapEStInvStG/StNr).\n"
        "                       A path from Morvel names no field (error feldUnbekannt); one without\n"
        "                       the leading '/' is left out with a log warning\n"
        "  --testfall           the case is a test case (so is one with a Testmerker)\n"
        "  --test-date D.M.Y    validate as of this date (DD.MM.YYYY; test cases only)\n";
    // Says in words what exitStatusOf and the kExit constants settle in numbers; a change there
    // has to be carried over by hand.
    const std::string exitStatus =
        "Exit status: 0 valid (hints allowed), 1 check errors, 2 document refused (a fatal result code\n"
        "of the plug-in; a document that is empty, not well-formed or not a transfer document; not valid\n"
        "against the schemas), 3 the tool could not run (unreadable file, no plug-in, plug-in directory\n"
        "missing, schemas that do not load, a schema NAME or settings --key the data type does not have,\n"
        "a schema --output file that cannot be written, standard output not writable), 64 usage error;\n"
        "with several documents the highest.\n";
    // The print engine and the schema command write their files alike; only
    // what a refusal answers differs.
    const auto outputPaths = [](const std::string& path, const std::string& refusal) {
        // path is the word the command's usage has for the output file, refusal what a refused
        // path leads to: print passes PATH and "610501004, exit 2", schema passes FILE and "exit
        // 3". Adding path to the first literal makes a std::string, which the other pieces can
        // then be joined to.
        return "At " + path +
               ", a regular file or none is replaced whole by a new file, so other hard links to it keep\n"
               "the old content (a temporary file in the same folder, then a rename; nothing is left behind on\n"
               "failure or on any signal that ends tazu but SIGKILL; the old file's owner and group are kept\n"
               "where tazu may set them, and its permissions, set-user-ID and set-group-ID only with both); a\n"
               "file tazu may not write is refused. A symbolic link, or a chain of them, is followed, and the\n"
               "file it names is replaced the same way in its own folder; the link stays, and a target that does\n"
               "not exist yet is created where its folder exists; a link in a sticky, world-writable folder\n"
               "(/tmp) that belongs to neither the user nor the folder's owner is not followed. /dev/stdout,\n"
               "/dev/stderr, /dev/fd/N and /proc/self/fd/N are written into the descriptor as it was opened\n"
               "(after \">>\" the file keeps what it held). Anything else that is not a directory (a FIFO, a\n"
               "character device) is opened and written into directly; a socket cannot be opened, and a FIFO\n"
               "whose reader stops early is a failed write. A directory, a socket, a folder that cannot be\n"
               "written, or such a link is refused with the reason (" +
               refusal + ").\n";
    };
    // What the walk of an output path adds to the rules above, the same for
    // both.
    const std::string outputPathRules =
        "The path is resolved once, part by part, and written through what was found: nothing another\n"
        "user puts there meanwhile is followed. A link that stands for a folder on the way is under the\n"
        "same rule for sticky, world-writable folders as the last one, and another user's FIFO or file in\n"
        "such a folder is refused as such a link is. /dev/fd/N reaches only the descriptors tazu was\n"
        "started with. A FIFO waits for its reader. A replaced file keeps its extended attributes and ACL\n"
        "and never gets wider permissions than it had; a file whose folder takes no temporary file is\n"
        "written in place. The log file is appended to where it stands, under the same rules.\n";
    // The options of the command itself stand in its own text; those it shares follow as blocks,
    // in the order document options, format, exit status, common.
    if (command == "check")
        return "usage: tazu check [options] FILE...\n"
               "Validates each transfer document against its data type's schemas, has the plug-in check it\n"
               "and reports the findings, the result's meaning and the plug-in's log lines. FILE - reads\n"
               "standard input; a FIFO or a pipe (/dev/fd/N, as <(zcat doc.xml.gz) names one) is read as\n"
               "standard input is, once a writer has opened it. A folder or a device is refused.\n" +
               documentOptions + format + exitStatus + common;
    if (command == "transform")
        return "usage: tazu transform [options] FILE\n"
               "Loads the transfer document and writes the transformed data blocks to stdout; the report\n"
               "goes to stderr. A data type that offers no transformation answers 610001863.\n"
               "  --process            run the checks before transforming\n" +
               documentOptions + format + exitStatus + common;
    // The longest text, since print alone joins the document options with an output file. What it
    // says of the report moving to standard error describes behaviour that lies outside this
    // function, so the two have to be changed together.
    if (command == "print")
        return "usage: tazu print [options] FILE --pdf PATH\n"
               "Loads, checks and prints the transfer document into PDF files. A data type that offers no\n"
               "print answers 610001863. A PDF that cannot be created or written (--pdf names a folder\n"
               "that does not exist) is the plug-in's result 610501004: the document is refused, exit 2.\n" +
               outputPaths("PATH", "610501004, exit 2") + outputPathRules +
               "No output is written over a document being read, whatever name it was made with: a --pdf PATH\n"
               "or --log-file FILE that is the document itself (after links) is refused before anything is\n"
               "written, exit 3, and a PDF named after its ticket that would be is refused when it is written\n"
               "(610501004, exit 2). A --pdf PATH and --log-file FILE that are one file are refused before\n"
               "anything is written, exit 3. Where --pdf is standard output (/dev/stdout, or the file standard\n"
               "output goes to), the report goes to standard error, so that standard output holds the PDF alone.\n" +
               "  --pdf PATH           the PDF's path, taken as given. Only a request of several data\n"
               "                       blocks puts each block's ticket in place of \"%t\" (or after the\n"
               "                       stem, out_T1.pdf); neither data type that prints takes several,\n"
               "                       so \"%t\" stays in the name as it is\n"
               "  --preview            print as a preview\n"
               "  --debug-print        print in debug mode\n"
               "  --server             print in the engine's server mode (client otherwise)\n"
               "  --pdf-name-only      name each PDF after its block's ticket alone, without an extension,\n"
               "                       in the current folder (\"Uebertragungsprotokoll\" when the ticket is\n"
               "                       empty); --pdf is still required, but its path is not used\n"
               "  --template T         print template: its text or a file path\n" +
               documentOptions + format + exitStatus + common;
    // Leaves out the exit status block, whose first entries speak of checked documents; the one
    // status that matters here, 3, is named in the text.
    if (command == "schema")
        return "usage: tazu schema [options] DATATYPE [NAME]\n"
               "Lists the schemas of the data type, or writes schema NAME inflated. A NAME the data type\n"
               "does not have, or an --output FILE that cannot be written, is exit 3.\n" +
               outputPaths("FILE", "exit 3") + outputPathRules +
               "An --output FILE and a --log-file FILE that are one file are refused before anything is\n"
               "written, exit 3.\n" +
               "  --output FILE        write schema NAME into FILE; without NAME a usage error\n" + format + common;
    // The one command help without the format line.
    if (command == "selectlists")
        return "usage: tazu selectlists [options] DATATYPE [FIELD]\n"
               "Writes the select lists of the data type (or of one field) as XML; a data type without\n"
               "select lists answers 610001008.\n" +
               common;
    if (command == "settings")
        return "usage: tazu settings [options] DATATYPE\n"
               "Lists the processing settings of the data type.\n"
               "  --key KEY            ask for this key as well (repeatable); a key the data type does not\n"
               "                       have is named on stderr and makes the exit status 3\n" +
               format + common;
    if (command == "plugins")
        return "usage: tazu plugins [options]\n"
               "Lists the plug-ins found, their versions and registrations.\n" +
               format + common;
    // Reached by an empty command, by help and by a name that has no branch above, which is why
    // "tazu help help" shows the program's text. The list repeats the names in kCommands and does
    // not follow a change there by itself.
    return "usage: tazu COMMAND [options] ...\n"
           "Commands:\n"
           "  check FILE...             validate and check transfer documents\n"
           "  transform FILE            load and write the transformed data blocks\n"
           "  print FILE --pdf PATH     load, check and print\n"
           "  schema DATATYPE [NAME]    list the schemas or write one\n"
           "  selectlists DATATYPE      the select lists of a data type\n"
           "  settings DATATYPE         the processing settings of a data type\n"
           "  plugins                   the plug-ins found\n"
           "  help [COMMAND]            this text, or the options of a command\n"
           "tazu --version prints the program's version.\n"
           "Run tazu help COMMAND or tazu COMMAND --help for the options of a command.\n" +
           exitStatus;
}

} // namespace tazu::refhost
