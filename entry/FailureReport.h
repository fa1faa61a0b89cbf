// A failure told to the host in words: the result latch with a message, which the host shows
// in place of its own text for the code when it gives the record a text buffer.
#ifndef LUMIVAST_FAILURE_REPORT_H
#define LUMIVAST_FAILURE_REPORT_H

#include <cstdint>
#include <string>
#include <vector>

#include "handoff/MessageText.h"
#include "handoff/PathString.h"

struct ExportContext;

enum EFailureValue {
    FailureValuePath,
    FailureValueNumber,
    FailureValueTable,
    FailureValueSystemError,
};

// A value of a message, kept until the message's language is known.
struct FailureValue {
    EFailureValue kind;
    std::string text; // the path, the number, or what fills the table text's ^1
    uint32_t number;  // the table text or the system's error code
};

// A string table text and the values for its placeholders.
struct FailureMessage {
    uint32_t text; // 0: no message, the code alone
    std::vector<FailureValue> values;
};

FailureValue PathValue(const PathString& path);
FailureValue NumberValue(int32_t number);
// A string table text, such as the name of an image mode, with its ^1 filled in.
FailureValue TableValue(uint32_t text, const std::string& fill = std::string());
// The system's own words for one of its error codes.
FailureValue SystemErrorValue(uint32_t error);

// The system's error code of the call that just failed; cleared before a call that may fail
// without setting one.
uint32_t LastSystemError();
void ClearSystemError();

// The message in the language, in the ANSI code page and at most kMessageLimit bytes; false
// when a word of the language or of the system has no exact form in the code page. With
// inEnglish, the English words, the system's English ones or else the error's number.
bool ComposeMessage(const FailureMessage& message, uint16_t language, bool inEnglish, std::string& text);

// Latches the code as ResultLatch does. When this call latched it, the message has a text and
// the host's record has a text buffer, the message goes into the buffer and the result becomes
// -30904, so that the message belongs to the first failure of the call only. True when the
// code is 0.
bool ReportFailure(ExportContext* context, int16_t code, const FailureMessage& message);

#endif
