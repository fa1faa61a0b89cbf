// The host's record layout, checked where the module is built: a member of the wrong type or
// in the wrong place fails the build of that bitness instead of misreading the real host.
// Sizes and offsets are the host's published ones for the 32-bit and the 64-bit module.
#include <cstddef>

#include "entry/HostApi.h"

namespace {

static_assert(sizeof(void*) == 4 || sizeof(void*) == 8, "the host exists in 32 and 64 bits only");
// Chosen by pointer size alone, so every 64-bit module is held to the x64 numbers.
constexpr bool kHost64 = sizeof(void*) == 8;

// Picks the number for the bitness being built; constexpr, so that static_assert can use it.
constexpr size_t HostLayout(size_t x86, size_t x64)
{
    return kHost64 ? x64 : x86;
}

// The member's name is turned into text for the message, so a failed build says which member
// moved.
#define LUMIVAST_HOST_OFFSET(record, member, x86, x64)                                                          \
    static_assert(offsetof(record, member) == HostLayout(x86, x64), #record "." #member " is not where the host puts it")

// The reserved bytes end at 1410 and 1526; padding to the record's alignment of 4 and 8 gives 1412
// and 1528. A member added, dropped or resized may be hidden by such padding, which is why offsets
// are pinned as well.
static_assert(sizeof(ExportRecord) == HostLayout(1412, 1528), "ExportRecord has not the host's size");
// serialNumber takes 4 bytes; in 64 bits 4 bytes of padding follow, so that the pointer starts at
// 8.
LUMIVAST_HOST_OFFSET(ExportRecord, abortProc, 4, 8);
LUMIVAST_HOST_OFFSET(ExportRecord, progressProc, 8, 16);
LUMIVAST_HOST_OFFSET(ExportRecord, maxData, 12, 24);
LUMIVAST_HOST_OFFSET(ExportRecord, imageMode, 16, 28);
// imageSize, two 16-bit numbers, lies between imageMode and depth: 16 + 2 + 4 = 22, and 28 + 2 + 4
// = 34.
LUMIVAST_HOST_OFFSET(ExportRecord, depth, 22, 34);
LUMIVAST_HOST_OFFSET(ExportRecord, planes, 24, 36);
// The three 256-byte tables start at 36 and 48; 768 bytes of tables and the 8 bytes of theRect
// lead to 812 and 824.
LUMIVAST_HOST_OFFSET(ExportRecord, loPlane, 812, 824);
LUMIVAST_HOST_OFFSET(ExportRecord, hiPlane, 814, 826);
// hiPlane ends at 816 and 828; only the 64-bit pointer needs padding, up to 832.
LUMIVAST_HOST_OFFSET(ExportRecord, data, 816, 832);
LUMIVAST_HOST_OFFSET(ExportRecord, rowBytes, 820, 840);
LUMIVAST_HOST_OFFSET(ExportRecord, filename, 824, 844);
// Also vouches for the untouched members between filename and here, since a wrong size among them
// would normally shift this offset.
LUMIVAST_HOST_OFFSET(ExportRecord, handleProcs, 1168, 1224);
LUMIVAST_HOST_OFFSET(ExportRecord, advanceState, 1180, 1248);
LUMIVAST_HOST_OFFSET(ExportRecord, errorString, 1216, 1304);
LUMIVAST_HOST_OFFSET(ExportRecord, HostSupports32BitCoordinates, 1256, 1372);
LUMIVAST_HOST_OFFSET(ExportRecord, PluginUsing32BitCoordinates, 1260, 1376);
LUMIVAST_HOST_OFFSET(ExportRecord, imageSize32, 1264, 1380);
// Follows the two 32-bit numbers of imageSize32: 1264 + 8 = 1272, and 1380 + 8 = 1388.
LUMIVAST_HOST_OFFSET(ExportRecord, theRect32, 1272, 1388);
static_assert(sizeof(ExportRecord::filename) == 256, "the document name is a 256-byte field");
static_assert(sizeof(ExportRecord::HostSupports32BitCoordinates) == 4, "a 32-bit flag");
static_assert(sizeof(ExportRecord::PluginUsing32BitCoordinates) == 4, "a 32-bit flag");
static_assert(sizeof(ExportRecord::theRect32) == 16, "four 32-bit edges");

// Two 16-bit numbers and eight pointers: 4 + 8 × 4 = 36, and 8 + 8 × 8 = 72 with 4 bytes of
// padding before the first pointer.
static_assert(sizeof(HandleProcs) == HostLayout(36, 72), "HandleProcs has not the host's size");
LUMIVAST_HOST_OFFSET(HandleProcs, handleProcsVersion, 0, 0);
LUMIVAST_HOST_OFFSET(HandleProcs, numHandleProcs, 2, 2);
LUMIVAST_HOST_OFFSET(HandleProcs, newProc, 4, 8);
LUMIVAST_HOST_OFFSET(HandleProcs, disposeProc, 8, 16);
LUMIVAST_HOST_OFFSET(HandleProcs, getSizeProc, 12, 24);
LUMIVAST_HOST_OFFSET(HandleProcs, setSizeProc, 16, 32);
LUMIVAST_HOST_OFFSET(HandleProcs, lockProc, 20, 40);
LUMIVAST_HOST_OFFSET(HandleProcs, unlockProc, 24, 48);

// Three pointers and 244 reserved bytes: 12 + 244 = 256, and 24 + 244 = 268, padded to 272.
static_assert(sizeof(AboutRecord) == HostLayout(256, 272), "AboutRecord has not the host's size");
LUMIVAST_HOST_OFFSET(AboutRecord, platformData, 0, 0);
static_assert(sizeof(PlatformData) == sizeof(void*) && offsetof(PlatformData, hwnd) == 0, "one window handle");

#undef LUMIVAST_HOST_OFFSET

} // namespace
