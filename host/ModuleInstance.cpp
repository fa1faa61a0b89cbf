/*
 * Keeps the handle DllMain receives; where DllMain never runs, it stays null.
 */
#include "host/ModuleInstance.h"

namespace {

HINSTANCE moduleInstance = nullptr;

} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved)
{
    moduleInstance = instance;
    return TRUE;
}

HINSTANCE GetModuleInstance()
{
    return moduleInstance;
}
