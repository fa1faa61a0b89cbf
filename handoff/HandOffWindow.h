// How long an image stays in the import folder for the application it was handed to.
#ifndef LUMIVAST_HAND_OFF_WINDOW_H
#define LUMIVAST_HAND_OFF_WINDOW_H

#include <cstdint>

// Long enough for a slow machine to start the application and open an image of several GB.
constexpr int64_t kHandOffWindowSeconds = 10 * 60;

#endif
