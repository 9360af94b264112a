#ifndef TAZU_TESTSUPPORT_REFERENCEHOST_H
#define TAZU_TESTSUPPORT_REFERENCEHOST_H
// The reference host of this build as the end-to-end tests of a plug-in
// drive it: one program run per call, its output read whole, and the JSON
// report taken apart. Each call starts its own process and waits for it.
#include <boost/property_tree/ptree.hpp>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace tazu::testsupport {

// What a program answered: its exit status (-1 when it did not exit
// normally or could not be started) and what it wrote on the stream read.
struct ProgramRun {
    int exitStatus = -1;
    std::string output;
};

// Runs a shell command line and reads its standard output.
ProgramRun runCommand(const std::string& commandLine);

class ReferenceHost {
public:
    // The commands that take a document (check, transform, print) are
    // sent to the plug-in of that name; empty: the host picks it by the
    // document's data type.
    explicit ReferenceHost(std::string plugin = std::string());

    // Runs `tazu <arguments>` with the plug-in directory of this build;
    // reads standard output, or standard error when readStderr. The other
    // stream goes to /dev/null.
    ProgramRun run(const std::string& arguments, bool readStderr = false) const;

    // The one document result of "check --format json <options> <file>";
    // a failure of the test when the report holds another number of them.
    boost::property_tree::ptree checkOne(const std::string& file, const std::string& options = "--hints") const;

private:
    std::string plugin;
};

boost::property_tree::ptree parseJson(const std::string& text);

// The children of a JSON array, in their order.
std::vector<boost::property_tree::ptree> elements(const boost::property_tree::ptree& array);

// The last step of an entry's "fieldPath" without its index: the part of
// the path the rules decide, apart from the result adapter's text form.
std::string fieldName(const boost::property_tree::ptree& entry);

// The entries of a document result, each as the text key makes of it.
std::multiset<std::string> entryKeys(const boost::property_tree::ptree& document,
                                     const std::function<std::string(const boost::property_tree::ptree&)>& key);

}  // namespace tazu::testsupport

#endif
