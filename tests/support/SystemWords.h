// The system's own words for its errors, as the module puts them into its messages.
#ifndef LUMIVAST_SYSTEM_WORDS_H
#define LUMIVAST_SYSTEM_WORDS_H

#include <windows.h>

#include <string>

// The system's words for the error in a sentence, as FormatMessage gives them in this machine's
// language: without the line end and the full stop, "the file" for the insert.
std::string SystemWords(DWORD error);

#endif
