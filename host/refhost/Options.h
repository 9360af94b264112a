#ifndef TAZU_REFHOST_OPTIONS_H
#define TAZU_REFHOST_OPTIONS_H

#include <string>
#include <utility>
#include <vector>

namespace tazu::refhost {

// The command line of the tazu program.
struct Options {
    std::string command;
    std::vector<std::string> args; // positional arguments after the command; "-" is standard input
    bool help = false;
    bool helpCommand = false; // "tazu help [COMMAND]"
    bool version = false;

    std::string pluginDir; // empty: the default directory
    std::string plugin;    // forces a plug-in (file stem, identifier or Datenart)
    bool json = false;     // --format json

    bool hints = false;
    bool partial = false;
    std::vector<std::string> partialFields;
    bool testfall = false;
    bool noSchema = false; // hand documents to the plug-in without schema validation
    std::string testDatum; // YYYYMMDD, from --test-date DD.MM.YYYY
    bool preview = false;
    bool process = false;  // transform: run the checks first
    std::string pdf;
    bool pdfNameOnly = false;  // each PDF is named after its block's ticket alone
    bool debugPrint = false;  // print mode DEBUG
    bool server = false;      // the print engine's server operating mode
    std::string output;    // schema: write here instead of stdout
    std::vector<std::string> keys; // settings: further keys to ask for

    int logLevel = 3;
    bool logLevelGiven = false;
    std::string logFile;
    std::string settingsFile;
    std::vector<std::pair<std::string, std::string>> settings; // --set KEY=VALUE
    bool runtimeDebug = false;
    std::string druckvorlage; // --template
};

// Parses argv. False with a message for a usage error: an unknown option,
// one the command does not take, a value given to a flag, a bad value or
// the wrong number of arguments.
bool parseOptions(int argc, const char* const* argv, Options& options, std::string& error);

// The usage text of a command, or of the program for an empty or unknown one.
std::string usageText(const std::string& command);

// What follows a usage error's one line: where the command's options are
// told, or the commands when no command was recognised.
std::string usageHint(const std::string& command);

} // namespace tazu::refhost

#endif
