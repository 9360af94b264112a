#ifndef TAZU_HOST_TESTS_PROGRAMRUNNER_H
#define TAZU_HOST_TESTS_PROGRAMRUNNER_H

#include <string>
#include <vector>

// Runs the tazu program with arguments and captures what it writes.
struct ProgramRun {
    int status = -1; // exit status; -1 when it did not exit normally
    std::string out;
    std::string err;
};

// Standard input is the file at input.
ProgramRun runTazu(const std::vector<std::string>& args, const std::string& input = "/dev/null");

#endif
