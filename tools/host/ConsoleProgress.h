// The export's progress as a bar on the console's error stream.
#ifndef LUMIVAST_CONSOLE_PROGRESS_H
#define LUMIVAST_CONSOLE_PROGRESS_H

#include <cstdint>
#include <string>

// The bar for done of total in the given number of cells, with the percentage and the counts.
std::string FormatProgress(int32_t done, int32_t total, int cells);

// Redraws the bar in place.
void ShowProgress(int32_t done, int32_t total);
// Ends the bar's line, when one was drawn.
void EndProgress();

#endif
