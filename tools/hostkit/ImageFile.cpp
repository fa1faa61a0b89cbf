/*
 * Loads an image file into memory and picks a reader by its first two bytes. ReadImageFile hands
 * the whole contents to ParseImage, which passes a cursor placed after the magic to the matching
 * reader. Failures come back as an ImageRead with ok false and a fault text.
 */
#include "tools/hostkit/ImageFile.h"

#include <fstream>
#include <sstream>

#include "tools/hostkit/NetpbmRead.h"
#include "tools/hostkit/PfmRead.h"

ImageRead RefuseImage(const std::string& fault)
{
    ImageRead read;
    read.fault = fault;
    return read;
}

ImageRead ParseImage(const std::string& bytes)
{
    if (bytes.empty()) {
        return RefuseImage("the file is empty");
    }
    std::string magic = bytes.substr(0, 2);
    // The cursor refers to bytes without copying them, so it must not outlive this call. A
    // one-byte file would put position 2 past its end, but it matches no magic and reaches no
    // reader.
    HeaderCursor cursor{bytes, 2};
    if (magic == "P5") {
        return ReadPnm(cursor, 1);
    }
    if (magic == "P6") {
        return ReadPnm(cursor, 3);
    }
    if (magic == "P7") {
        return ReadPam(cursor);
    }
    if (magic == "Pf") {
        return ReadPfm(cursor, 1);
    }
    if (magic == "PF") {
        return ReadPfm(cursor, 3);
    }
    if (magic == "P1" || magic == "P2" || magic == "P3" || magic == "P4") {
        return RefuseImage("a " + magic + " file (plain or bitmap Netpbm) is not read; use binary P5, P6, P7 or PFM");
    }
    return RefuseImage("not a Netpbm or PFM image: the file does not begin with P5, P6, P7, Pf or PF");
}

ImageRead ReadImageFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return RefuseImage("cannot be opened");
    }
    // An empty file yields an empty string here, which ParseImage reports as its own fault.
    std::ostringstream bytes;
    bytes << file.rdbuf();
    if (file.bad()) {
        return RefuseImage("cannot be read");
    }
    return ParseImage(bytes.str());
}
