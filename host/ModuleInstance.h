// The handle of this module, recorded when the system loads it.
#ifndef LUMIVAST_MODULE_INSTANCE_H
#define LUMIVAST_MODULE_INSTANCE_H

#include <windows.h>

HINSTANCE GetModuleInstance();

#endif
