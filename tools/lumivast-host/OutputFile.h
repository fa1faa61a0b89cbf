// Where the module left its file: the import folder under the temporary folder.
#ifndef LUMIVAST_OUTPUT_FILE_H
#define LUMIVAST_OUTPUT_FILE_H

#include <cstdint>
#include <string>

struct OutputFile {
    std::string path; // empty when there is none
    uint64_t bytes = 0;
    bool exists = false; // false too for a file the module began and deleted again
};

// The import folder in a form that the ANSI calls can open: the temporary folder as the code page
// shows it when it can, else its short name, as the module takes it.
std::string HostImportFolder();
// The file of the name in the import folder; none for an empty name.
OutputFile ImportedFile(const std::wstring& name);
// The newest image file in the folder: this export's only when no other export writes there.
OutputFile FindOutputFile(const std::string& folder);
// Points the temporary folder of this process, and so the module's, at the folder.
void UseTempFolder(const std::wstring& folder);
void UseTempFolder(const std::string& folder);

#endif
