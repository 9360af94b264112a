#ifndef TAZU_REFHOST_COMMANDS_H
#define TAZU_REFHOST_COMMANDS_H

#include "refhost/DocumentResult.h"
#include "refhost/HostSession.h"
#include "refhost/Options.h"

namespace tazu::refhost {

// The commands of the tazu program; each answers the exit status.
int runCheck(HostSession& session, const Options& options);
int runTransform(HostSession& session, const Options& options);
int runPrint(HostSession& session, const Options& options);
int runSchema(HostSession& session, const Options& options);
int runSelectLists(HostSession& session, const Options& options);
int runSettings(HostSession& session, const Options& options);
int runPlugins(HostSession& session, const Options& options);

} // namespace tazu::refhost

#endif
