/*
 * Runs programs through the shell for tests and takes their JSON reports apart. ReferenceHost::run
 * builds the command line that runCommand starts, and checkOne parses what run returns. The
 * remaining functions work on the parsed tree.
 */
#include "ReferenceHost.h"

#include <gtest/gtest.h>

#include <boost/property_tree/json_parser.hpp>

#include <sys/wait.h>

#include <cstdio>
#include <sstream>

namespace tazu::testsupport {

namespace pt = boost::property_tree;

ProgramRun runCommand(const std::string& commandLine)
{
    ProgramRun run;
    FILE* pipe = popen(commandLine.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    char buffer[4096];
    std::size_t n;
    // Read to the end before pclose: closing the pipe early could stop a program that is still
    // writing.
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        run.output.append(buffer, n);
    }
    const int status = pclose(pipe);
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

ReferenceHost::ReferenceHost(std::string plugin) : plugin(std::move(plugin)) {}

ProgramRun ReferenceHost::run(const std::string& arguments, bool readStderr) const
{
    const std::string binary = TAZU_BINARY_DIR;
    // The order matters: standard error is first sent to the pipe, and only then does standard
    // output go to /dev/null. Turned round, both would be lost.
    const std::string redirection = readStderr ? " 2>&1 1>/dev/null" : " 2>/dev/null";
    // The blank after each command keeps longer words that merely begin alike from matching.
    const bool document = arguments.rfind("check ", 0) == 0 || arguments.rfind("transform ", 0) == 0 ||
                          arguments.rfind("print ", 0) == 0;
    const std::string choice = document && !plugin.empty() ? " --plugin " + plugin : std::string();
    return runCommand("'" + binary + "/host/tazu' " + arguments + " --plugin-dir '" + binary + "/plugins'" + choice +
                      redirection);
}

pt::ptree ReferenceHost::checkOne(const std::string& file, const std::string& options) const
{
    const ProgramRun check = run("check --format json " + options + " '" + file + "'");
    const std::vector<pt::ptree> documents = elements(parseJson(check.output));
    // EXPECT_EQ does not leave the function, so the next line has to handle an empty list itself.
    EXPECT_EQ(documents.size(), 1u) << check.output;
    return documents.empty() ? pt::ptree() : documents.front();
}

pt::ptree parseJson(const std::string& text)
{
    pt::ptree tree;
    std::istringstream in(text);
    pt::read_json(in, tree);
    return tree;
}

std::vector<pt::ptree> elements(const pt::ptree& array)
{
    std::vector<pt::ptree> children;
    for (const auto& child : array) {
        // Array elements have empty keys in a property tree, so only the value is kept.
        children.push_back(child.second);
    }
    return children;
}

std::string fieldName(const pt::ptree& entry)
{
    std::string path = entry.get<std::string>("fieldPath", "");
    // The last step is cut out before its index: "/Doc/Item[2]/Name[1]" gives "Name[1]", then
    // "Name". Without a slash the whole path is the step.
    const std::size_t slash = path.rfind('/');
    if (slash != std::string::npos) {
        path = path.substr(slash + 1);
    }
    const std::size_t bracket = path.find('[');
    if (bracket != std::string::npos) {
        path = path.substr(0, bracket);
    }
    return path;
}

std::multiset<std::string> entryKeys(const pt::ptree& document, const std::function<std::string(const pt::ptree&)>& key)
{
    // A multiset, so that entries with equal keys keep their number.
    std::multiset<std::string> keys;
    if (const auto entries = document.get_child_optional("entries")) {
        for (const pt::ptree& entry : elements(*entries)) {
            keys.insert(key(entry));
        }
    }
    return keys;
}

}  // namespace tazu::testsupport
