#ifndef TAZU_HOST_TESTS_TESTPLUG_TESTTRANSFERREADER_H
#define TAZU_HOST_TESTS_TESTPLUG_TESTTRANSFERREADER_H

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace testplug {

// One instruction of a test payload: what the test plug-in is to report.
struct Directive {
    std::string kind; // element name: Fehler, Hinweis, Formal, Coded, Block, Ergebnis, Einstellung, Finanzamt
    std::map<std::string, std::string> attributes;
    std::vector<std::pair<std::string, std::string>> indexfelder; // <Index name= value=/>
};

struct TestBlock {
    std::string ticket;
    std::string empfaenger;
    std::string empfaengerId;
    std::vector<Directive> directives;
};

// Reads a transfer document: blocks with their header and the directives
// inside their Nutzdaten. False for XML that is not readable (a DOCTYPE
// included).
bool readTestTransfer(const std::string& xml, std::vector<TestBlock>& blocks, std::string& error);

} // namespace testplug

#endif
