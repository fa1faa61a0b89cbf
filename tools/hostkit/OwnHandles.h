// The handles this process holds, from the system's handle table (the extended handle
// information of NtQuerySystemInformation), which Wine's server fills from its own tables;
// GetProcessHandleCount gives 0 under Wine.
#ifndef LUMIVAST_OWN_HANDLES_H
#define LUMIVAST_OWN_HANDLES_H

#include <windows.h>

#include <vector>

std::vector<HANDLE> OwnHandles();

#endif
