/*
 * Maps a result code to a fixed English text through one switch. The texts are string literals, so
 * the pointer stays valid for the whole run and must not be freed.
 */
#include "tools/hostkit/ResultText.h"

#include "entry/HostApi.h"

const char* DescribeResult(int16_t code)
{
    switch (code) {
    case kResultOk:
        return "success";
    case kResultGuard:
        return "internal guard: the plug-in found a required value missing";
    case kResultParam:
        return "parameter error";
    case kResultMemory:
        return "out of memory";
    case kResultCancel:
        return "cancelled by the user";
    case kResultWrite:
        return "write error: the output file could not be written completely";
    case kResultOpen:
        return "the output file cannot be opened";
    case kResultBadMode:
        return "unsupported image: mode, depth or channel count";
    case kResultLaunch:
        return "Lumivast not found or not started";
    case kResultReportString:
        return "the module's own message, in the host's text buffer";
    // A code without a case still gets a text, so callers can print the result without testing for
    // null.
    default:
        return "not a code of the plug-in: an error of the host's advanceState, passed on";
    }
}
