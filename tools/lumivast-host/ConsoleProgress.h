// The export's progress as a bar on the error stream: redrawn in place on a console, else a line
// at each quarter and the final one, so that a log or a pipe gets whole lines.
#ifndef LUMIVAST_CONSOLE_PROGRESS_H
#define LUMIVAST_CONSOLE_PROGRESS_H

#include <cstdint>
#include <string>

// The bar for done of total in the given number of cells, with the percentage and the counts.
std::string FormatProgress(int32_t done, int32_t total, int cells);
// The bar as it stays once the selector gave result, after done of total was reported last:
// full when the file is complete, else where the export stopped and why.
std::string FinalProgress(int32_t done, int32_t total, int16_t result, bool complete, int cells);

// Draws the bar when its step moved, so that a tall image does not flood a log.
void ShowProgress(int32_t done, int32_t total);
// Draws the final bar for the selector's result and ends its line, when a bar was drawn.
void EndProgress(int16_t result, bool complete);

#endif
