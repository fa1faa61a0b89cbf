// lumivast-host: loads an export module and drives it as the host would, for one image.
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tools/lumivast-host/HostOptions.h"
#include "tools/lumivast-host/HostRun.h"

namespace {

// Read from Windows as UTF-16 rather than from main's argv, which would lose characters outside
// the ANSI code page. The first entry, the program itself, is skipped, and the strings are copied
// before their block is freed.
std::vector<std::wstring> ArgumentsAfterTheProgram()
{
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::wstring> taken(arguments + (count > 0 ? 1 : 0), arguments + count);
    LocalFree(arguments);
    return taken;
}

} // namespace

// Usage after a fault goes to standard error with exit code 2; when asked for, it goes to standard
// output with 0.
int main()
{
    OptionsRead read = ParseHostOptions(ArgumentsAfterTheProgram());
    if (!read.ok) {
        std::fprintf(stderr, "lumivast-host: %s\n%s", read.fault.c_str(), kHostUsage);
        return kExitRefused;
    }
    if (read.options.help) {
        std::printf("%s", kHostUsage);
        return kExitOk;
    }
    return RunHost(read.options);
}
