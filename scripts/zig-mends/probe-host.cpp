// Loads the probe module, calls it, frees it and ends the process, as a host that unloads a
// plug-in does.
#include <windows.h>

int main(int argc, char** argv)
{
    HMODULE module = LoadLibraryA(argv[1]);
    if (argc != 2 || module == nullptr) {
        return 2;
    }
    auto probe = reinterpret_cast<int (*)(int)>(reinterpret_cast<void*>(GetProcAddress(module, "Probe")));
    int caught = probe != nullptr ? probe(1) : 0;
    FreeLibrary(module);
    return caught == 1 ? 0 : 3;
}
