/*
 * Reads the system's ANSI lead-byte ranges; on failure, no byte leads.
 */
#include <windows.h>

#include "handoff/CodePage.h"

CodePage AnsiCodePage()
{
    CPINFO info;
    if (!GetCPInfo(CP_ACP, &info)) {
        return CodePage{};
    }
    return CodePageFromRanges(info.LeadByte, MAX_LEADBYTES);
}
