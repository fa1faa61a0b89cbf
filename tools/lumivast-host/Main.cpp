// lumivast-host: loads an export module and drives it as the host would, for one image.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/lumivast-host/HostOptions.h"
#include "tools/lumivast-host/HostRun.h"

int main(int argc, char** argv)
{
    OptionsRead read = ParseHostOptions(std::vector<std::string>(argv + 1, argv + argc));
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
