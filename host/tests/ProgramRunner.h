#ifndef TAZU_HOST_TESTS_PROGRAMRUNNER_H
#define TAZU_HOST_TESTS_PROGRAMRUNNER_H

#include <string>
#include <vector>

// Runs the tazu program with arguments and captures what it writes.
struct ProgramRun {
    int status = -1;  // exit status; -1 when it did not exit normally
    std::string out;
    std::string err;
};

// How the program meets file permissions: as the test does, or bound by
// them even where the test runs as root, which writes in a read-only
// folder all the same.
enum class Permissions { AsTheTest, Binding };

// The status of a run with Permissions::Binding that could not be bound:
// the program did not start.
constexpr int kPermissionsNotBound = 125;

// Standard input is the file at input.
ProgramRun runTazu(const std::vector<std::string>& args, const std::string& input = "/dev/null",
                   Permissions permissions = Permissions::AsTheTest);

#endif
