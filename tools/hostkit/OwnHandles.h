// The handles this process holds, found by asking each handle value in turn. Neither system
// call fits under Wine: GetProcessHandleCount gives 0, and a query of the system's handle table
// while other processes of the prefix start and end wedges the prefix's server.
#ifndef LUMIVAST_OWN_HANDLES_H
#define LUMIVAST_OWN_HANDLES_H

#include <windows.h>

#include <vector>

std::vector<HANDLE> OwnHandles();

#endif
