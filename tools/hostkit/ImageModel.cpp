#include "tools/hostkit/ImageModel.h"

namespace {

// Mode numbers of the host's interface: bitmap 0, gray 1, indexed 2, RGB 3, CMYK 4, multichannel 7,
// duotone 8, Lab 9, gray 16-bit 10, RGB 48-bit 11, Lab 48-bit 12, CMYK 64-bit 13, multichannel
// 16-bit 14, duotone 16-bit 15, RGB 96-bit 16, gray 32-bit 17. A multichannel image's channels
// beyond its first are extra channels here.
// The refused ones are here so that such an image reaches the module as the host would hand it.
const ImageModel kModels[] = {
    {"GRAYSCALE", "gray", 1, {kNoHostMode, 1, 10, 17}},
    {"RGB", "RGB", 3, {kNoHostMode, 3, 11, 16}},
    {"CMYK", "CMYK", 4, {kNoHostMode, 4, 13, kNoHostMode}},
    {"LAB", "Lab", 3, {kNoHostMode, 9, 12, kNoHostMode}},
    {"INDEXED", "indexed", 1, {kNoHostMode, 2, kNoHostMode, kNoHostMode}},
    {"BLACKANDWHITE", "bitmap", 1, {0, kNoHostMode, kNoHostMode, kNoHostMode}},
    {"DUOTONE", "duotone", 1, {kNoHostMode, 8, 15, kNoHostMode}},
    {"MULTICHANNEL", "multichannel", 1, {kNoHostMode, 7, 14, kNoHostMode}},
};

const std::string kAlpha = "_ALPHA";

int DepthIndex(int16_t depth)
{
    switch (depth) {
    case 1:
        return 0;
    case 8:
        return 1;
    case 16:
        return 2;
    case 32:
        return 3;
    default:
        return -1;
    }
}

} // namespace

const ImageModel* ModelOfTupleType(const std::string& tupleType, int16_t& planes)
{
    bool alpha = tupleType.size() > kAlpha.size() &&
                 tupleType.compare(tupleType.size() - kAlpha.size(), kAlpha.size(), kAlpha) == 0;
    std::string base = alpha ? tupleType.substr(0, tupleType.size() - kAlpha.size()) : tupleType;
    for (const ImageModel& model : kModels) {
        if (base == model.tupleType) {
            planes = static_cast<int16_t>(model.planes + (alpha ? 1 : 0));
            return &model;
        }
    }
    return nullptr;
}

const ImageModel* ModelOfMode(int16_t mode)
{
    for (const ImageModel& model : kModels) {
        for (int16_t known : model.modes) {
            if (known == mode) {
                return &model;
            }
        }
    }
    return nullptr;
}

int16_t ModeOf(const ImageModel& model, int16_t depth)
{
    int index = DepthIndex(depth);
    return index < 0 ? kNoHostMode : model.modes[index];
}

std::string TupleTypeList()
{
    std::string list;
    for (const ImageModel& model : kModels) {
        list += (list.empty() ? "" : ", ") + std::string(model.tupleType);
    }
    return list + ", each also with _ALPHA";
}
