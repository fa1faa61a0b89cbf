// A failure told to the host in words: the result latch with a message, which the host shows
// in place of its own text for the code when it gives the record a text buffer.
#ifndef LUMIVAST_FAILURE_REPORT_H
#define LUMIVAST_FAILURE_REPORT_H

#include <cstdint>
#include <vector>

#include "handoff/MessageText.h"
#include "handoff/PathString.h"

struct ExportContext;

// A string table text and the values for its placeholders.
struct FailureMessage {
    uint32_t text; // 0: no message, the code alone
    std::vector<MessageValue> values;
};

MessageValue PathValue(const PathString& path);
MessageValue NumberValue(int32_t number);
// A string table text, such as the name of an image mode.
MessageValue TableValue(uint32_t text);
// The system's own words for one of its error codes.
MessageValue SystemErrorValue(uint32_t error);

// The system's error code of the call that just failed; cleared before a call that may fail
// without setting one.
uint32_t LastSystemError();
void ClearSystemError();

// Latches the code as ResultLatch does. When this call latched it, the message has a text and
// the host's record has a text buffer, the message goes into the buffer and the result becomes
// -30904, so that the message belongs to the first failure of the call only. True when the
// code is 0.
bool ReportFailure(ExportContext* context, int16_t code, const FailureMessage& message);

#endif
