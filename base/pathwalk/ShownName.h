#ifndef TAZU_PATHWALK_SHOWNNAME_H
#define TAZU_PATHWALK_SHOWNNAME_H

#include "pathwalk/PathWalkApi.h"

#include <string>

namespace tazu::pathwalk {

// A name the user gave (a path above all), or a plug-in's text that holds
// one, as a message shows it: as it is where it holds no control character
// (below 0x20, and 0x7f), and otherwise quoted as the shell's $'...'
// quotes it: \n, \t, \r and the like, \xHH for the others, and \\ and \'
// for the quoting's own characters. A message is one line, then, whatever
// the name: no name can end a line of a report or of a log and make up the
// next one.
TAZU_PATHWALK_API std::string shownName(const std::string& name);

}  // namespace tazu::pathwalk

#endif
