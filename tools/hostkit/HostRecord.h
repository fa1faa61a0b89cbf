// Filling the host's export record as the real host does: its own members, its image and
// its document.
#ifndef LUMIVAST_HOSTKIT_HOST_RECORD_H
#define LUMIVAST_HOSTKIT_HOST_RECORD_H

#include <string>

#include "entry/HostApi.h"
#include "tools/hostkit/HostImage.h"

constexpr uint32_t kHostSignature = 0x3842494D; // '8BIM'

// Clears the record and sets what the host sets for every export: its signature, 72 dpi,
// a dirty document, the platform data (may be null) and the 32-bit coordinates it offers.
void SetRecordHost(ExportRecord& record, PlatformData* platform);
// Mode, depth, planes and size of the image, the 16-bit size capped as the host caps it.
void SetRecordImage(ExportRecord& record, const HostImage& image);
// The document name as a length byte and at most 255 characters.
void SetRecordDocumentName(ExportRecord& record, const std::string& name);

#endif
