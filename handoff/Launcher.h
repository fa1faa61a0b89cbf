// Finds the Lumivast installation through its settings file and starts it with the image.
#ifndef LUMIVAST_LAUNCHER_H
#define LUMIVAST_LAUNCHER_H

#include <cstdint>

#include "handoff/PathString.h"

bool GetProfileFolder(PathString& folder);
bool LocateApplication(PathString& folder);
int16_t LaunchApplication(const PathString& imagePath);

#endif
