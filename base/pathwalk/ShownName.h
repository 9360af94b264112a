#ifndef TAZU_PATHWALK_SHOWNNAME_H
#define TAZU_PATHWALK_SHOWNNAME_H

#include "pathwalk/PathWalkApi.h"

#include <string>

namespace tazu::pathwalk {

// How a message shows a name the user gave: a path, a data type, an option
// or a command as typed. A name is shown as it is unless it holds a
// character a terminal or a line splitter does not take as text, or could
// be read as the quoted form of another name; then it is shown quoted as
// bash's `printf %q` quotes such a name, in $'...', so that bash reads the
// quoted form back as the name, byte for byte.
//
// Quoted are the names that hold
// - a control character: below 0x20, 0x7f, and U+0080 to U+009F (the C1
//   controls, among them the terminal's control-sequence introducer U+009B
//   and the next-line U+0085);
// - the line and paragraph separators U+2028 and U+2029;
// - a noncharacter (U+FDD0 to U+FDEF, and the last two code points of
//   every plane);
// - a byte that is no part of valid UTF-8 (an overlong form, a surrogate,
//   a code point above U+10FFFF, a cut sequence, a stray byte);
// - "$'", the opening of the quoted form itself.
// Every other character stands as it is: spaces, quotes, glob and shell
// characters, letters of any script, format characters such as U+200B or
// U+202E, private-use and unassigned code points alike (bash leaves the
// last ones to the C library's table of its Unicode version; here a name
// is shown alike with every C library).
//
// Within $'...', as bash writes it: \a \b \t \n \v \f \r and \E by their
// letter, \\ and \' for the quoting's own characters, every byte of the
// characters above as three octal digits (\302\233), and every other
// character as it is. A message shows a name on one line, then, and no
// name can end a line of a report or of a log and make up the next one.
TAZU_PATHWALK_API std::string shownName(const std::string& name);

// The name as a message shows it between quotes: 'name' for a name shown
// as it is, and the quoted form alone for any other, $'...' being quotes
// of its own.
TAZU_PATHWALK_API std::string quotedName(const std::string& name);

// A line of text that may hold names, such as a plug-in's log message:
// quoted as shownName quotes a name where it holds a character above, and
// as it is otherwise, "$'" included, since it is text rather than a name
// that could be taken for another. It stays one line either way.
TAZU_PATHWALK_API std::string shownLine(const std::string& text);

}  // namespace tazu::pathwalk

#endif
