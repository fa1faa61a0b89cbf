// Guarded operations on fixed-size character buffers; a size counts the terminating zero.
#ifndef LUMIVAST_SAFE_BUFFER_H
#define LUMIVAST_SAFE_BUFFER_H

#include <cstdarg>
#include <cstdint>

void FillBytes(void* buffer, uint32_t size, unsigned char value);
void SafeCopy(char* buffer, uint32_t size, const char* text);
void SafeFormatV(char* buffer, uint32_t size, const char* format, va_list arguments);
void SafeFormat(char* buffer, uint32_t size, const char* format, ...);
uint32_t SafeLength(const char* text);
bool SafeEquals(const char* first, const char* second);
char* SafeFindChar(char* text, char character);

#endif
