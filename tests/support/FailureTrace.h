// On every failed expectation, what the module left after its last call: its text in the host's
// buffer and the thread's system error, so that a failure seen once says which step failed.
#ifndef LUMIVAST_FAILURE_TRACE_H
#define LUMIVAST_FAILURE_TRACE_H

#include <string>

// Registers the printing once per process; describe gives the text, empty without a host.
void TraceFailures(std::string (*describe)());

#endif
