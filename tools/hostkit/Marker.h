// Marker files that put the steps of a test in order: one side writes one, the other waits for it.
#ifndef LUMIVAST_MARKER_H
#define LUMIVAST_MARKER_H

#include <string>

bool WriteMarker(const std::string& path);
// True once the file exists. The limit of minutes only turns a side that never comes into a
// failure; it orders nothing.
bool WaitForMarker(const std::string& path);

#endif
