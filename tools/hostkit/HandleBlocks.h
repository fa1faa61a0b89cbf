// The host's handle suite: each handle is a block on the heap that stays where it is.
#ifndef LUMIVAST_HOSTKIT_HANDLE_BLOCKS_H
#define LUMIVAST_HOSTKIT_HANDLE_BLOCKS_H

#include "entry/HostApi.h"

HandleProcs MakeHandleProcs();

#endif
