// A test's hold on the export, so that it can put another export in the middle of this one.
#ifndef LUMIVAST_HOLD_POINT_H
#define LUMIVAST_HOLD_POINT_H

#include <cstdint>

// With LUMIVAST_HOST_HOLD_ROW=N, the first request whose rows top to bottom - 1 hold row N (0:
// before any pixel is written) writes the file named by LUMIVAST_HOST_HELD and waits until the
// file named by LUMIVAST_HOST_RELEASE exists. False when it is never released.
bool PassHoldPoint(int32_t top, int32_t bottom);

#endif
