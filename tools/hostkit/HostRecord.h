// Filling the host's export record from what the host knows: its image and its document.
#ifndef LUMIVAST_HOSTKIT_HOST_RECORD_H
#define LUMIVAST_HOSTKIT_HOST_RECORD_H

#include <string>

#include "entry/HostApi.h"
#include "tools/hostkit/HostImage.h"

// Mode, depth, planes and size of the image.
void SetRecordImage(ExportRecord& record, const HostImage& image);
// The document name as a length byte and at most 255 characters.
void SetRecordDocumentName(ExportRecord& record, const std::string& name);

#endif
