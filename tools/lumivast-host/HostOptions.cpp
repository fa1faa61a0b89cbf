/*
 * Turns the command line's arguments into HostOptions or one fault text. ParseHostOptions walks
 * the arguments with an index that TakeArgument and TakeValue share by reference, so an option
 * that takes a value also moves past it. The first fault ends the walk, and the checks on the
 * options as a whole run only after every argument was accepted.
 */
#include "tools/lumivast-host/HostOptions.h"

#include <windows.h>

const char* const kHostUsage =
    "usage: lumivast-host --module MODULE.8be [--about] [--document-name NAME] [--temp FOLDER] [IMAGE]\n"
    "  IMAGE   a binary PGM, PPM or PAM (8 or 16 bits) or a PFM file, exported through the module\n"
    "  --about           show the module's About box first\n"
    "  --document-name   the document name the host gives the module (default: the image's file name)\n"
    "  --temp            the temporary folder the module sees (default: the system's)\n";

namespace {

// In the ANSI code page, with '?' for what it cannot show, as the C run-time's argv has it.
std::string Ansi(const std::wstring& text)
{
    // WideCharToMultiByte treats a length of 0 as an error, so empty text is answered before the
    // call.
    if (text.empty()) {
        return {};
    }
    int size = static_cast<int>(text.size());
    // The first call only measures. As the length is passed explicitly, no terminator is counted
    // or written.
    int length = WideCharToMultiByte(CP_ACP, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_ACP, 0, text.data(), size, &bytes[0], length, nullptr, nullptr);
    return bytes;
}

// The option's value, the argument after it.
bool TakeValue(const std::vector<std::wstring>& arguments, size_t& i, std::wstring& value, std::string& fault)
{
    if (i + 1 >= arguments.size() || arguments[i + 1].empty()) {
        fault = Ansi(arguments[i]) + " needs a value";
        return false;
    }
    value = arguments[++i];
    return true;
}

// For options kept in the ANSI code page. On failure the wide text is still empty, and so value
// becomes empty too.
bool TakeValue(const std::vector<std::wstring>& arguments, size_t& i, std::string& value, std::string& fault)
{
    std::wstring wide;
    bool taken = TakeValue(arguments, i, wide, fault);
    value = Ansi(wide);
    return taken;
}

// Takes the argument at i, and leaves i on the last argument used, so that the caller's increment
// reaches the next one.
bool TakeArgument(const std::vector<std::wstring>& arguments, size_t& i, HostOptions& options, std::string& fault)
{
    const std::string argument = Ansi(arguments[i]);
    if (argument == "--module") {
        return TakeValue(arguments, i, options.modulePath, fault);
    }
    if (argument == "--document-name") {
        return TakeValue(arguments, i, options.documentName, fault);
    }
    if (argument == "--temp") {
        return TakeValue(arguments, i, options.tempFolder, fault);
    }
    if (argument == "--about" || argument == "--help") {
        (argument == "--about" ? options.about : options.help) = true;
        return true;
    }
    // Only two dashes mark an option; a name such as "-a.pgm" falls through and is taken as the
    // image.
    if (argument.rfind("--", 0) == 0) {
        fault = "unknown option " + argument;
        return false;
    }
    if (!options.imagePath.empty()) {
        fault = "one image at a time: " + options.imagePath + " and " + argument;
        return false;
    }
    options.imagePath = argument;
    return true;
}

} // namespace

OptionsRead ParseHostOptions(const std::vector<std::wstring>& arguments)
{
    OptionsRead read;
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (!TakeArgument(arguments, i, read.options, read.fault)) {
            return read;
        }
    }
    // Help comes first, as it needs neither a module nor an image.
    if (read.options.help) {
        read.ok = true;
    } else if (read.options.modulePath.empty()) {
        read.fault = "--module is missing";
    } else if (read.options.imagePath.empty() && !read.options.about) {
        read.fault = "nothing to do: give an image, --about, or both";
    } else {
        read.ok = true;
    }
    return read;
}

// A given name wins; otherwise the text after the last separator of either kind, so
// "pics\set/a.ppm" gives "a.ppm" and a bare "a.ppm" stays as it is.
std::string DocumentNameOf(const HostOptions& options)
{
    if (!options.documentName.empty()) {
        return options.documentName;
    }
    size_t slash = options.imagePath.find_last_of("\\/");
    return slash == std::string::npos ? options.imagePath : options.imagePath.substr(slash + 1);
}
