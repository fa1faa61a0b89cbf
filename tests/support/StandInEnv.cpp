#include "StandInEnv.h"

#include <shlobj.h>
#include <tlhelp32.h>

#include "SystemWords.h"
#include "TestEnv.h"
#include "Variant.h"

namespace {

// Only lines ended by a newline count, so a half-written last line is left out and WaitForReport
// goes on waiting for it. A line without an equals sign becomes its own key and value, as npos + 1
// wraps to 0.
Report ParseReport(const std::string& text)
{
    Report report;
    size_t start = 0;
    for (size_t end = text.find('\n'); end != std::string::npos; start = end + 1, end = text.find('\n', start)) {
        std::string line = text.substr(start, end - start);
        size_t equals = line.find('=');
        report[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return report;
}

// A process id with its creation time, as ids are used again.
std::set<std::pair<DWORD, unsigned long long>> StandInsOfThisProcess()
{
    std::set<std::pair<DWORD, unsigned long long>> found;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32 entry{};
    entry.dwSize = sizeof(entry);
    for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry)) {
        if (entry.th32ParentProcessID != GetCurrentProcessId() ||
            lstrcmpiA(entry.szExeFile, LUMIVAST_EXECUTABLE_NAME) != 0) {
            continue;
        }
        HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, entry.th32ProcessID);
        FILETIME created{}, exited, kernel, user;
        GetProcessTimes(process, &created, &exited, &kernel, &user);
        CloseHandle(process);
        found.insert({entry.th32ProcessID, (static_cast<unsigned long long>(created.dwHighDateTime) << 32) |
                                               created.dwLowDateTime});
    }
    CloseHandle(snapshot);
    return found;
}

} // namespace

std::string ProfileFolder()
{
    char buffer[MAX_PATH] = {};
    SHGetFolderPathA(nullptr, CSIDL_PROFILE, nullptr, 0, buffer);
    return buffer;
}

void WriteSettings(const std::string& product, const std::string& bytes)
{
    std::string folder = ProfileFolder() + "\\" + product;
    CreateDirectoryA(folder.c_str(), nullptr);
    WriteWholeFile(folder + "\\Plugin.ini", bytes);
}

std::string SettingsFor(const std::string& applicationPath)
{
    return "[General]\r\nApplicationPath=" + applicationPath + "\r\n";
}

std::string InstallStandIn(const std::string& name)
{
    std::string folder = FreshFolder(name);
    CopyFileA((BinFolder() + "\\" LUMIVAST_EXECUTABLE_NAME).c_str(), (folder + "\\" LUMIVAST_EXECUTABLE_NAME).c_str(),
              FALSE);
    return folder;
}

std::string ReportPath(const std::string& folder)
{
    return folder + "\\launch-report.txt";
}

// A read of the report just as it appears can come back empty under Wine (seen once in a long
// session), so the report counts once it holds its last line.
Report WaitForReport(const std::string& folder, DWORD timeoutMs)
{
    // Only the sleeps are counted, not the time for reading: 30000 ms means up to 300 looks. A
    // timeout of 0 gives an empty report without looking.
    for (DWORD waited = 0; waited < timeoutMs; waited += 100) {
        if (FileExists(ReportPath(folder))) {
            Report report = ParseReport(ReadWholeFile(ReportPath(folder)));
            if (report.count("result") != 0) {
                return report;
            }
        }
        Sleep(100);
    }
    return {};
}

StartWatch::StartWatch() : before_(StandInsOfThisProcess()) {}

bool StartWatch::NoneStarted(const std::vector<std::string>& folders) const
{
    for (const std::string& folder : folders) {
        if (FileExists(ReportPath(folder))) {
            return false;
        }
    }
    for (const auto& process : StandInsOfThisProcess()) {
        if (before_.count(process) == 0) {
            return false;
        }
    }
    return true;
}

bool WineFailedTheStart(const std::string& text, const std::string& folder, const StartWatch& watch)
{
    const std::string start = LUMIVAST_PRODUCT " could not be started: " + folder + "\\" LUMIVAST_EXECUTABLE_NAME ": " +
                              SystemWords(ERROR_INTERNAL_ERROR) + ". The exported image is ";
    // Only the beginning is compared, as the words after it may differ; a text shorter than start
    // does not match.
    return text.compare(0, start.size(), start) == 0 && watch.NoneStarted({folder});
}
