#pragma once
// The header's pictures, decoded from their embedded GIF87a bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/text.h"

struct Picture {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<Colour> pixels;  // row by row from the top, 0x00BBGGRR

    Colour At(std::int32_t x, std::int32_t y) const {
        return pixels[static_cast<std::size_t>(y * width + x)];
    }
};

enum class PictureId { None, Banner, BannerHover, Globe, GlobeHover };

// Decodes a one-frame GIF; an empty picture when the bytes are not one.
Picture DecodeGif(const unsigned char* bytes, std::size_t size);

// The embedded GIF bytes of a picture, and the picture decoded once on first use.
const unsigned char* PictureBytes(PictureId id, std::size_t& size);
const Picture& LoadedPicture(PictureId id);

// The same pictures drawn at twice their size, for screens at a higher scale.
const unsigned char* LargePictureBytes(PictureId id, std::size_t& size);
const Picture& LoadedLargePicture(PictureId id);

// A horizontal run of pixels of one row: left <= x < right.
struct PixelRun {
    std::int32_t y;
    std::int32_t left;
    std::int32_t right;
};
// Exactly the pixels whose colour differs from the transparent colour, as runs per row.
std::vector<PixelRun> OpaqueRuns(const Picture& picture, Colour transparent);
