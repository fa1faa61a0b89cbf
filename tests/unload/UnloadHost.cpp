// A host that unloads the module, as one does when it no longer needs it or quits:
// UnloadHost TEMP RESULT [null-data] points TMP at TEMP, loads the module, exports an image
// (the host serving no pixels with null-data), frees the module and ends. It ends with 0 when
// Prepare, Start and Finish gave RESULT, with 3 when not; a fault while the process ends
// gives the fault's code instead.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "ExpectedImage.h"
#include "SimHost.h"
#include "TestEnv.h"

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4) {
        return 2;
    }
    PointTempAt(argv[1]);
    const int expected = std::atoi(argv[2]);
    int result = 0;
    {
        SimHost host;
        host.SetImage(PatternImage(kModeRGB, 16, 4, 300, 20));
        host.serveNullData = argc == 4 && std::string(argv[3]) == "null-data";
        result = host.Export();
    }
    if (result != expected) {
        std::fprintf(stderr, "UnloadHost: the export gave %d, not %d\n", result, expected);
        return 3;
    }
    return 0;
}
