/*
 * Holds one request for rows by exchanging marker files named in environment variables, at most
 * once in a process.
 */
#include "tools/lumivast-host/HoldPoint.h"

#include <cstdlib>
#include <string>

#include "tools/hostkit/Marker.h"

namespace {

bool passed = false;

std::string Setting(const char* name)
{
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : value;
}

} // namespace

bool PassHoldPoint(int32_t top, int32_t bottom)
{
    std::string holdRow = Setting("LUMIVAST_HOST_HOLD_ROW");
    int32_t row = std::atoi(holdRow.c_str());
    if (passed || holdRow.empty() || row < top || row >= bottom) {
        return true;
    }
    // Set before the wait, so a hold that fails is not tried again either.
    passed = true;
    return WriteMarker(Setting("LUMIVAST_HOST_HELD")) && WaitForMarker(Setting("LUMIVAST_HOST_RELEASE"));
}
