// Texts from the module's string table.
#ifndef LUMIVAST_MODULE_STRINGS_H
#define LUMIVAST_MODULE_STRINGS_H

#include <windows.h>

#include <string>

// The entry in the language's table, else in the English one, else in the table the system's
// loader picks; empty when the module has no such entry.
std::wstring LoadModuleText(UINT number, LANGID language);

#endif
