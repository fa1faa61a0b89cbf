// What a result code in the host's result cell means to the user.
#ifndef LUMIVAST_HOSTKIT_RESULT_TEXT_H
#define LUMIVAST_HOSTKIT_RESULT_TEXT_H

#include <cstdint>

const char* DescribeResult(int16_t code);

#endif
