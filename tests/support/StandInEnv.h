// The stand-in Lumivast application and its settings, for the tests that start it: they
// write into this prefix's profile folder and are named Launch*Test.
#ifndef LUMIVAST_STAND_IN_ENV_H
#define LUMIVAST_STAND_IN_ENV_H

#include <windows.h>

#include <map>
#include <set>
#include <string>
#include <vector>

using Report = std::map<std::string, std::string>;

// Only turns a stand-in that never reports into a failure.
constexpr DWORD kReportTimeoutMs = 30000;

// The profile folder of this Wine prefix, never a real user's.
std::string ProfileFolder();
void WriteSettings(const std::string& product, const std::string& bytes);
std::string SettingsFor(const std::string& applicationPath);
// A fresh folder holding the stand-in under this module's executable name.
std::string InstallStandIn(const std::string& name);
std::string ReportPath(const std::string& folder);
// The stand-in's report from that folder, or an empty one when none came in time.
Report WaitForReport(const std::string& folder, DWORD timeoutMs = kReportTimeoutMs);

// The stand-ins this process has started so far. The module's CreateProcess returns only once
// the new process exists, so a stand-in that an export started is, when the export is back,
// either still running or done with its report: none can come later.
class StartWatch {
public:
    StartWatch();
    // No stand-in started since, none running and none that reported into the folders.
    bool NoneStarted(const std::vector<std::string>& folders) const;

private:
    std::set<std::pair<DWORD, unsigned long long>> before_;
};

// On a busy machine Wine 8.0's CreateProcess fails now and then with ERROR_INTERNAL_ERROR and
// starts nothing, for any program that starts one as the module does. True when the module's
// text is its own for a start of the stand-in in the folder that failed with that error, and no
// stand-in started since the watch began: Wine's fault, after which the export may run again.
bool WineFailedTheStart(const std::string& text, const std::string& folder, const StartWatch& watch);

#endif
