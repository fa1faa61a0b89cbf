// The host's colour models as the input files name them: PAM tuple types, each with its planes
// before any extra channel and the host's mode for each sample depth.
#ifndef LUMIVAST_HOSTKIT_IMAGE_MODEL_H
#define LUMIVAST_HOSTKIT_IMAGE_MODEL_H

#include <cstdint>
#include <string>

// A depth that the model has no host mode for.
constexpr int16_t kNoHostMode = -1;

struct ImageModel {
    const char* tupleType; // without the _ALPHA suffix
    const char* name;      // as the host program describes the image
    int16_t planes;
    int16_t modes[4];      // for 1, 8, 16 and 32 bits a sample
};

// The model of a tuple type, with one plane more for an _ALPHA suffix; null when there is none.
const ImageModel* ModelOfTupleType(const std::string& tupleType, int16_t& planes);
const ImageModel* ModelOfMode(int16_t mode);
int16_t ModeOf(const ImageModel& model, int16_t depth);
// The tuple types read, for a fault that names them.
std::string TupleTypeList();

#endif
