// A band cut into pieces of a size that stays in the cache: the converting threads take them
// in order, and the writer writes each as soon as it is converted, from the cache.
#ifndef LUMIVAST_BAND_PIECES_H
#define LUMIVAST_BAND_PIECES_H

#include <windows.h>

#include <cstddef>
#include <cstdint>

// The output of one piece, about; a piece is at least one row, or one pixel of a single row.
constexpr uint32_t kPieceBytes = 1u << 20;
constexpr uint32_t kMaxPieces = 64;

class IConvertBuffer;

struct BandPieces {
    const unsigned char* data;
    uint32_t rowBytes;
    uint32_t rows;
    uint32_t pixels;
    unsigned char* target;
    // Pieces are runs of units: rows, or the pixels of a band of one row.
    bool byRows;
    uint32_t units;
    uint32_t unitsPerPiece;
    uint32_t count;
    uint32_t unitBytes;          // output bytes of a unit
    volatile LONG next;          // the next piece to convert
    volatile LONG converted[kMaxPieces];
    volatile LONG refused;       // a piece whose rows were refused
    HANDLE pieceDone;            // set after each piece is converted
};

// Sets out the pieces of a band; pieceDone is the caller's.
void CutBand(BandPieces* band, const unsigned char* data, uint32_t rowBytes, uint32_t rows, uint32_t pixels,
             unsigned char* target, uint32_t outputPixelBytes);
// Converts pieces through buffer until none is left. Never throws: the caller has checked
// every argument.
void ConvertPieces(BandPieces* band, IConvertBuffer* buffer);
// Where piece i's output lies and how long it is.
const unsigned char* PieceOutput(const BandPieces* band, uint32_t i, uint32_t* bytes);
// Waits until piece i is converted.
void WaitForPiece(BandPieces* band, uint32_t i);

#endif
