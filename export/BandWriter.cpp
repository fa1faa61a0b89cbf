#include "export/BandWriter.h"

#include "entry/Error.h"
#include "export/FileDescriptor.h"

CBandWriter::CBandWriter(int32_t descriptor) : descriptor(descriptor)
{
    ThrowIf(descriptor == -1);
    posted = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    idle = CreateEventW(nullptr, TRUE, TRUE, nullptr);
    if (posted != nullptr && idle != nullptr) {
        thread = CreateThread(nullptr, 0, Run, this, 0, nullptr);
    }
}

CBandWriter::~CBandWriter()
{
    if (thread != nullptr) {
        WaitForSingleObject(idle, INFINITE);
        ending = true;
        SetEvent(posted);
        WaitForSingleObject(thread, INFINITE);
        CloseHandle(thread);
    }
    for (HANDLE event : {posted, idle}) {
        if (event != nullptr) {
            CloseHandle(event);
        }
    }
}

WriteOutcome CBandWriter::Wait()
{
    if (thread != nullptr) {
        WaitForSingleObject(idle, INFINITE);
    }
    return outcome;
}

void CBandWriter::Post(const void* band, uint32_t bytes)
{
    // Checked here, on the caller's thread: nothing may throw on the writer's.
    ThrowIfNull(band);
    ThrowIf(bytes == 0);
    data = band;
    count = bytes;
    if (thread == nullptr) {
        WriteBand();
        return;
    }
    ResetEvent(idle);
    SetEvent(posted);
}

DWORD WINAPI CBandWriter::Run(void* self)
{
    CBandWriter* writer = static_cast<CBandWriter*>(self);
    for (;;) {
        WaitForSingleObject(writer->posted, INFINITE);
        if (writer->ending) {
            return 0;
        }
        writer->WriteBand();
        SetEvent(writer->idle);
    }
}

// After a failed write nothing more is written: the export ends with that failure.
void CBandWriter::WriteBand()
{
    if (outcome.failed) {
        return;
    }
    SetLastError(ERROR_SUCCESS);
    if (!FileWrite(descriptor, data, count)) {
        outcome = WriteOutcome{true, GetLastError()};
    }
}
