#ifndef LUMIVAST_RESULT_LATCH_H
#define LUMIVAST_RESULT_LATCH_H

#include <cstdint>

struct ExportContext;

// Keeps the first failure of a call in the host's result cell; true when the code is 0.
bool ResultLatch(ExportContext* context, int16_t code);

#endif
