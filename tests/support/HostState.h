// What every path of Start leaves in the simulated host: no open file and no buffer in the
// context, an empty rectangle, and every lock that gave a block undone.
#ifndef LUMIVAST_HOST_STATE_H
#define LUMIVAST_HOST_STATE_H

#include "SimHost.h"

void ExpectCleanState(SimHost& host);

#endif
