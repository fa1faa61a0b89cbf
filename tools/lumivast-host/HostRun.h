// The host program's work for one command line, and its exit code: 0 when every selector
// gave 0, 1 when the module reported an error, 2 when the host could not begin.
#ifndef LUMIVAST_HOST_RUN_H
#define LUMIVAST_HOST_RUN_H

#include "tools/lumivast-host/HostOptions.h"

constexpr int kExitOk = 0;
constexpr int kExitModuleError = 1;
constexpr int kExitRefused = 2;

int RunHost(const HostOptions& options);

#endif
