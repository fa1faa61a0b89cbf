// The handlers of the export selectors; each reports only through the result latch.
#ifndef LUMIVAST_HANDLERS_H
#define LUMIVAST_HANDLERS_H

#include <cstdint>

#include "entry/HostApi.h"

struct ExportContext;

void HandlePrepare(ExportContext* context);
void HandleStart(ExportContext* context);
void HandleContinue(ExportContext* context);
void HandleFinish(ExportContext* context);

int16_t CheckHostCoordinates(const ExportRecord* record);
int16_t ClearHostRect(ExportContext* context);

#endif
