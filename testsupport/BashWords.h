#ifndef TAZU_TESTSUPPORT_BASHWORDS_H
#define TAZU_TESTSUPPORT_BASHWORDS_H

// What bash itself makes of names, for the tests of how a message shows
// one: how its printf %q quotes them, and what it reads back from a quoted
// form. Bash runs as /bin/bash with LC_ALL=C.UTF-8, since its quoting
// follows the character type of its locale. A call blocks until bash has
// ended; any thread may make one.
#include <string>
#include <vector>

namespace testsupport {

// Whether /bin/bash is here to ask.
bool hasBash();

// printf %q of each name, in order; false where bash could not answer.
bool bashQuoted(const std::vector<std::string>& names, std::vector<std::string>& quoted);

// The name bash reads back from each quoted form (eval "x=FORM"), in
// order; false where bash could not answer, a form it cannot read among
// them.
bool bashReadBack(const std::vector<std::string>& forms, std::vector<std::string>& names);

}  // namespace testsupport

#endif
