/*
 * Loads a module in steps that each can refuse it: the PiPL is read and checked, the library is
 * loaded, and PluginMain is looked up. A successful load must be paired with UnloadExportModule.
 */
#include "tools/lumivast-host/ModuleLoader.h"

#include "tools/hostkit/Pipl.h"

bool LoadExportModule(const std::string& path, LoadedModule& loaded, std::string& fault)
{
    Pipl pipl = ReadModulePipl(path);
    fault = pipl.ok ? CheckExportPipl(pipl) : pipl.fault;
    if (!fault.empty()) {
        return false;
    }
    loaded.displayName = PiplName(pipl);
    loaded.module = LoadLibraryA(path.c_str());
    if (loaded.module == nullptr) {
        fault = "cannot be loaded (error " + std::to_string(GetLastError()) + ")";
        return false;
    }
    loaded.pluginMain = reinterpret_cast<PluginMainProc>(
        reinterpret_cast<void*>(GetProcAddress(loaded.module, "PluginMain")));
    if (loaded.pluginMain == nullptr) {
        fault = "its PiPL names PluginMain, but the module exports no such function";
        // Frees the library and resets loaded, so the caller has nothing to release.
        UnloadExportModule(loaded);
        return false;
    }
    return true;
}

void UnloadExportModule(LoadedModule& loaded)
{
    if (loaded.module != nullptr) {
        FreeLibrary(loaded.module);
    }
    // Clearing the fields makes a second unload harmless.
    loaded = LoadedModule{};
}
