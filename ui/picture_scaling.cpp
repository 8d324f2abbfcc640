/*
 * Resamples decoded pictures with stb_image_resize and picks, for a display DPI, the picture at
 * its scaled size. PictureForDpi takes the cached design or twice-size decode from picture.h,
 * sizes it with ScaleToDpi, and hands it to ResizedPicture.
 */
#include "ui/picture_scaling.h"

#include <vector>

#include "ui/display_scale.h"

// stb_image_resize is the well-kept resampler of the same family as the decoder; it is built
// here once, and its own code is kept out of our warning set.
#define STB_IMAGE_RESIZE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wdouble-promotion"
#include <stb_image_resize.h>
#pragma GCC diagnostic pop

Picture ResizedPicture(const Picture& source, std::int32_t width, std::int32_t height) {
    Picture result;
    if (source.width <= 0 || source.height <= 0 || width <= 0 || height <= 0) return result;
    // Same size returns a copy of the source without resampling.
    if (width == source.width && height == source.height) return source;
    // Each 0x00BBGGRR pixel is unpacked into three bytes in red, green, blue order, the packed
    // layout the resampler reads with stride 0.
    std::vector<unsigned char> in(source.pixels.size() * 3);
    for (std::size_t i = 0; i < source.pixels.size(); ++i) {
        in[i * 3] = static_cast<unsigned char>(source.pixels[i] & 0xFF);
        in[i * 3 + 1] = static_cast<unsigned char>((source.pixels[i] >> 8) & 0xFF);
        in[i * 3 + 2] = static_cast<unsigned char>((source.pixels[i] >> 16) & 0xFF);
    }
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::vector<unsigned char> out(count * 3);
    // The sRGB variant resamples in linear light, and 3 channels with no alpha matches the
    // unpacked layout. A failure returns an empty picture.
    if (!stbir_resize_uint8_srgb(in.data(), source.width, source.height, 0, out.data(), width, height, 0, 3,
                                 STBIR_ALPHA_CHANNEL_NONE, 0)) {
        return result;
    }
    result.width = width;
    result.height = height;
    result.pixels.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        result.pixels[i] = static_cast<Colour>(out[i * 3]) | (static_cast<Colour>(out[i * 3 + 1]) << 8) |
                           (static_cast<Colour>(out[i * 3 + 2]) << 16);
    }
    return result;
}

Picture PictureForDpi(PictureId id, std::int32_t dpi) {
    const Picture& design = LoadedPicture(id);
    // At 96 DPI, or when the design picture failed to decode, the cached design picture is
    // returned as it is.
    if (dpi == kDesignDpi || design.width == 0) return design;
    // Below 96 DPI the design picture is the larger one; above, the twice-size drawing.
    const Picture& source = dpi < kDesignDpi ? design : LoadedLargePicture(id);
    // The target size always follows the design picture. At 144 DPI a 100 by 40 design becomes 150
    // by 60, resampled down from the twice-size drawing.
    return ResizedPicture(source, ScaleToDpi(design.width, dpi), ScaleToDpi(design.height, dpi));
}
