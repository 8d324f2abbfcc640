// The picture decoder and the region cutting over any bytes. A picture that decodes has as many
// pixels as its size says, and its opaque runs lie inside it, in order, never touching, and
// cover exactly the pixels that differ from the colour cut away (the top left one here).
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "ui/picture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Picture picture = DecodeGif(data, size);
    if (picture.pixels.empty()) {
        if (picture.width != 0 || picture.height != 0) std::abort();
        return 0;
    }
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.pixels.size() !=
            static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height))
        std::abort();

    const Colour transparent = picture.At(0, 0);
    std::size_t covered = 0;
    const PixelRun* previous = nullptr;
    for (const PixelRun& run : OpaqueRuns(picture, transparent)) {
        if (run.y < 0 || run.y >= picture.height || run.left < 0 || run.left >= run.right ||
            run.right > picture.width)
            std::abort();
        if (previous && (run.y < previous->y || (run.y == previous->y && run.left <= previous->right)))
            std::abort();
        for (std::int32_t x = run.left; x < run.right; ++x)
            if (picture.At(x, run.y) == transparent) std::abort();
        covered += static_cast<std::size_t>(run.right - run.left);
        previous = &run;
    }
    std::size_t opaque = 0;
    for (Colour c : picture.pixels) opaque += c != transparent;
    if (covered != opaque) std::abort();
    return 0;
}
