// Ctrl+C on the console asks for a cancel instead of ending the program, so that the module
// hears of it through abortProc and stops its export itself.
#ifndef LUMIVAST_CANCEL_KEY_H
#define LUMIVAST_CANCEL_KEY_H

void CatchCancelKey();
bool CancelRequested();

#endif
