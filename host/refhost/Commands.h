#pragma once

#include "refhost/HostSession.h"
#include "refhost/Options.h"

namespace tazu::refhost {

// Exit statuses of the program besides the result-derived 0, 1 and 2.
inline constexpr int kExitUsage = 64;

// The commands of the tazu program; each answers the exit status.
int runCheck(HostSession& session, const Options& options);
int runTransform(HostSession& session, const Options& options);
int runPrint(HostSession& session, const Options& options);
int runSchema(HostSession& session, const Options& options);
int runSelectLists(HostSession& session, const Options& options);
int runSettings(HostSession& session, const Options& options);
int runPlugins(HostSession& session, const Options& options);

} // namespace tazu::refhost
