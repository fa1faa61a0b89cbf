// The output file: open, write, close, and the PPM and PFM headers.
#ifndef LUMIVAST_NETPBM_WRITER_H
#define LUMIVAST_NETPBM_WRITER_H

#include <cstdint>

struct ExportContext;

int16_t OpenOutputFile(ExportContext* context);
int16_t CloseOutputFile(ExportContext* context);
// An image that was not written whole is deleted and closed, so that nothing of it is left.
void DiscardOutputFile(ExportContext* context);
int16_t WriteOutputBytes(ExportContext* context, const void* data, uint32_t count);
// Discards the incomplete file, then -20 with the text of a failed write, the system's error
// then, and whether the file is gone.
int16_t ReportWriteFailure(ExportContext* context, uint32_t error);
int16_t WriteText(ExportContext* context, const char* text);
int16_t WriteHeaderText(ExportContext* context, const char* format, const char* text);
int16_t WriteHeaderNumber(ExportContext* context, const char* format, int32_t number);
int16_t WritePPMHeader(ExportContext* context);
int16_t WritePFMHeader(ExportContext* context);
int16_t WriteHeader(ExportContext* context);

#endif
