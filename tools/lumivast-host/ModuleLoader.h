// Loading a module as the host does: its PiPL first, its code only when the PiPL fits.
#ifndef LUMIVAST_MODULE_LOADER_H
#define LUMIVAST_MODULE_LOADER_H

#include <windows.h>

#include <string>

#include "entry/HostApi.h"

struct LoadedModule {
    HMODULE module = nullptr;
    PluginMainProc pluginMain = nullptr;
    std::string displayName;
};

// Fills loaded and gives true, or gives false with what is wrong in fault.
bool LoadExportModule(const std::string& path, LoadedModule& loaded, std::string& fault);
void UnloadExportModule(LoadedModule& loaded);

#endif
