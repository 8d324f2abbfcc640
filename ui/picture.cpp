/*
 * Decodes the header's embedded GIF pictures with stb_image into 0x00BBGGRR pixels, keeps one
 * decoded copy per picture and size set, and splits a picture into opaque runs per row.
 * PictureBytes and LargePictureBytes map an id to its embedded bytes. On the first request for an
 * id, Decoded feeds those bytes to DecodeGif and then returns the same cached Picture on every
 * later call. OpaqueRuns works on any decoded picture.
 */
#include "ui/picture.h"

#include <cassert>
#include <climits>

// stb_image is a widely used single-header decoder; it is built here once, for GIF only, and its
// own code is kept out of our warning set.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_GIF
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_image.h>
#pragma GCC diagnostic pop

extern const unsigned char kPicture_banner[];
extern const std::size_t kPicture_banner_size;
extern const unsigned char kPicture_banner_hover[];
extern const std::size_t kPicture_banner_hover_size;
extern const unsigned char kPicture_globe[];
extern const std::size_t kPicture_globe_size;
extern const unsigned char kPicture_globe_hover[];
extern const std::size_t kPicture_globe_hover_size;
extern const unsigned char kPicture_banner_2x[];
extern const std::size_t kPicture_banner_2x_size;
extern const unsigned char kPicture_banner_hover_2x[];
extern const std::size_t kPicture_banner_hover_2x_size;
extern const unsigned char kPicture_globe_2x[];
extern const std::size_t kPicture_globe_2x_size;
extern const unsigned char kPicture_globe_hover_2x[];
extern const std::size_t kPicture_globe_hover_2x_size;

namespace {

// The decoder allocates for the screen size a GIF declares before it reads a single pixel, so a
// few bytes claiming 65535 by 65535 would ask for gigabytes. No picture of ours comes near this.
constexpr unsigned kMaxPictureSide = 1024;

// A GIF starts with a 6-byte signature followed by the logical screen width and height, each 16
// bits little-endian. Fewer than 10 bytes cannot hold them and are rejected.
bool DeclaredSizeFits(const unsigned char* bytes, std::size_t size) {
    if (size < 10) return false;
    const unsigned width = bytes[6] | (bytes[7] << 8);
    const unsigned height = bytes[8] | (bytes[9] << 8);
    return width <= kMaxPictureSide && height <= kMaxPictureSide;
}

}  // namespace

Picture DecodeGif(const unsigned char* bytes, std::size_t size) {
    Picture picture;
    // The decoder takes the length as an int, so a size above INT_MAX is refused instead of
    // truncated.
    if (bytes == nullptr || size == 0 || size > static_cast<std::size_t>(INT_MAX)) return picture;
    if (!DeclaredSizeFits(bytes, size)) return picture;
    int width = 0;
    int height = 0;
    int channels = 0;
    // Four channels are requested so every pixel arrives as RGBA whatever the file holds. The
    // file's own channel count written to channels is not used.
    stbi_uc* rgba = stbi_load_from_memory(bytes, static_cast<int>(size), &width, &height, &channels, 4);
    if (rgba == nullptr) return picture;
    // A decode with no area leaves the picture empty, but the buffer is still freed below.
    if (width > 0 && height > 0) {
        const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
        picture.width = width;
        picture.height = height;
        picture.pixels.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            const stbi_uc* p = rgba + i * 4;
            // Red goes to the low byte and blue to bits 16 to 23, giving 0x00BBGGRR. Alpha, the
            // fourth byte, is dropped.
            picture.pixels[i] = static_cast<Colour>(p[0]) | (static_cast<Colour>(p[1]) << 8) |
                                (static_cast<Colour>(p[2]) << 16);
        }
    }
    stbi_image_free(rgba);
    return picture;
}

const unsigned char* PictureBytes(PictureId id, std::size_t& size) {
    switch (id) {
        case PictureId::Banner:
            size = kPicture_banner_size;
            return kPicture_banner;
        case PictureId::BannerHover:
            size = kPicture_banner_hover_size;
            return kPicture_banner_hover;
        case PictureId::Globe:
            size = kPicture_globe_size;
            return kPicture_globe;
        case PictureId::GlobeHover:
            size = kPicture_globe_hover_size;
            return kPicture_globe_hover;
        case PictureId::None:
            break;
    }
    // PictureId::None has no bytes: a null pointer and size 0, which DecodeGif turns into an empty
    // picture.
    size = 0;
    return nullptr;
}

const unsigned char* LargePictureBytes(PictureId id, std::size_t& size) {
    switch (id) {
        case PictureId::Banner:
            size = kPicture_banner_2x_size;
            return kPicture_banner_2x;
        case PictureId::BannerHover:
            size = kPicture_banner_hover_2x_size;
            return kPicture_banner_hover_2x;
        case PictureId::Globe:
            size = kPicture_globe_2x_size;
            return kPicture_globe_2x;
        case PictureId::GlobeHover:
            size = kPicture_globe_hover_2x_size;
            return kPicture_globe_hover_2x;
        case PictureId::None:
            break;
    }
    size = 0;
    return nullptr;
}

namespace {

// Decoded on first use and kept until the process ends; only the UI thread asks.
template <const unsigned char* (*Bytes)(PictureId, std::size_t&)>
const Picture& Decoded(PictureId id) {
    // There are five slots, one per PictureId value, None included. Each instantiation of the
    // template, one for PictureBytes and one for LargePictureBytes, has its own arrays.
    static Picture cache[5];
    static bool decoded[5] = {};
    const auto slot = static_cast<std::size_t>(id);
    assert(slot < 5);
    if (!decoded[slot]) {
        std::size_t size = 0;
        const unsigned char* bytes = Bytes(id, size);
        cache[slot] = DecodeGif(bytes, size);
        // The flag is set even when decoding fails, so a bad picture is not decoded again and
        // stays empty.
        decoded[slot] = true;
    }
    return cache[slot];
}

}  // namespace

const Picture& LoadedPicture(PictureId id) {
    return Decoded<PictureBytes>(id);
}

const Picture& LoadedLargePicture(PictureId id) {
    return Decoded<LargePictureBytes>(id);
}

// A picture with no pixels gives no runs. A row made only of the transparent colour adds none
// either.
std::vector<PixelRun> OpaqueRuns(const Picture& picture, Colour transparent) {
    std::vector<PixelRun> runs;
    for (std::int32_t y = 0; y < picture.height; ++y) {
        std::int32_t x = 0;
        while (x < picture.width) {
            while (x < picture.width && picture.At(x, y) == transparent) ++x;
            // Stops the row when only transparent pixels were left, so no empty run is recorded.
            if (x == picture.width) break;
            const std::int32_t left = x;
            while (x < picture.width && picture.At(x, y) != transparent) ++x;
            // Right is the first transparent pixel after the run, or the width when the run
            // reaches the row's end.
            runs.push_back(PixelRun{y, left, x});
        }
    }
    return runs;
}
