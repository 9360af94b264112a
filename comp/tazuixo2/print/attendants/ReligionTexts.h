#pragma once

#include <string>

namespace tazu::print2 {

// The printed text of a two-character religion code for an assessment
// year; code "10" (other) has no fixed text and answers empty.
std::string religionTextOf(const std::string& code, int year);

// The key of the free-text companion field of a religion field key, empty
// when the key has none.
std::string religionCompanionKey(const std::string& key);

} // namespace tazu::print2
