/*
 * Writes a code only while the cell is 0: after -20, a later -50 returns false but is dropped.
 */
#include "entry/ResultLatch.h"

#include "entry/Error.h"
#include "entry/ExportContext.h"

bool ResultLatch(ExportContext* context, int16_t code)
{
    ThrowIfNull(context);
    if (code == kResultOk) {
        return true;
    }
    if (*context->result == kResultOk) {
        *context->result = code;
    }
    return false;
}
