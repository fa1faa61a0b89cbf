// The stand-in Lumivast application and its settings, for the tests that start it: they
// write into this prefix's profile folder and are named Launch*Test.
#ifndef LUMIVAST_STAND_IN_ENV_H
#define LUMIVAST_STAND_IN_ENV_H

#include <windows.h>

#include <map>
#include <string>
#include <vector>

using Report = std::map<std::string, std::string>;

// The stand-in needs a moment to start; a start that did not happen shows as no report.
constexpr DWORD kReportTimeoutMs = 30000;
constexpr DWORD kNoStartWaitMs = 3000;

// The profile folder of this Wine prefix, never a real user's.
std::string ProfileFolder();
void WriteSettings(const std::string& product, const std::string& bytes);
std::string SettingsFor(const std::string& applicationPath);
// A fresh folder holding the stand-in under this module's executable name.
std::string InstallStandIn(const std::string& name);
std::string ReportPath(const std::string& folder);
// The stand-in's report from that folder, or an empty one when none came in time.
Report WaitForReport(const std::string& folder, DWORD timeoutMs = kReportTimeoutMs);
bool NoReportAppears(const std::vector<std::string>& folders);

#endif
