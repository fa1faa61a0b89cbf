#include "export/BandWriter.h"

#include "entry/Error.h"
#include "export/FileDescriptor.h"

CBandWriter::CBandWriter(int32_t descriptor) : descriptor(descriptor), worker(WriteBand, this)
{
    ThrowIf(descriptor == -1);
}

WriteOutcome CBandWriter::Wait()
{
    worker.Wait();
    return outcome;
}

void CBandWriter::Post(const void* band, uint32_t bytes)
{
    // Checked here, on the caller's thread: nothing may throw on the writer's.
    ThrowIfNull(band);
    ThrowIf(bytes == 0);
    data = band;
    count = bytes;
    worker.Post();
}

// After a failed write nothing more is written: the export ends with that failure.
void CBandWriter::WriteBand(void* self)
{
    CBandWriter* writer = static_cast<CBandWriter*>(self);
    if (writer->outcome.failed) {
        return;
    }
    SetLastError(ERROR_SUCCESS);
    if (!FileWrite(writer->descriptor, writer->data, writer->count)) {
        writer->outcome = WriteOutcome{true, GetLastError()};
    }
}
