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

void CBandWriter::Post(BandPieces* posted)
{
    // Checked here, on the caller's thread: nothing may throw on the writer's.
    ThrowIfNull(posted);
    ThrowIf(posted->count == 0);
    band = posted;
    if (worker.HasThread()) {
        worker.Post();
    }
}

// Without a thread of its own the writer writes the band here, once it is all converted.
void CBandWriter::Converted()
{
    if (!worker.HasThread()) {
        worker.Post();
    }
}

// After a failed write nothing more is written: the export ends with that failure.
void CBandWriter::WriteBand(void* self)
{
    CBandWriter* writer = static_cast<CBandWriter*>(self);
    for (uint32_t i = 0; i < writer->band->count && !writer->outcome.failed; ++i) {
        WaitForPiece(writer->band, i);
        uint32_t bytes = 0;
        const unsigned char* piece = PieceOutput(writer->band, i, &bytes);
        SetLastError(ERROR_SUCCESS);
        if (!FileWrite(writer->descriptor, piece, bytes)) {
            writer->outcome = WriteOutcome{true, GetLastError()};
        }
    }
}
