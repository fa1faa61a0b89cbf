// Texts from the module's string table, in the system's ANSI code page.
#ifndef LUMIVAST_MODULE_STRINGS_H
#define LUMIVAST_MODULE_STRINGS_H

#include <windows.h>

#include <string>

// The buffer for one entry, terminating zero included.
constexpr int kModuleStringSize = 256;

// The entry cut to bufferSize - 1 characters; empty when the module has no such entry.
std::string LoadModuleString(UINT number, int bufferSize = kModuleStringSize);

#endif
