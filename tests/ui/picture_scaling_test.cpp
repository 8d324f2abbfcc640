#include "ui/picture_scaling.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "ui/display_scale.h"

namespace {

constexpr Colour kWhite = 0xFFFFFF;

struct Header {
    PictureId id;
    Colour transparent;
};
const Header kPictures[] = {{PictureId::Banner, 0x0000FF},
                            {PictureId::BannerHover, 0x0000FF},
                            {PictureId::Globe, 0x000000},
                            {PictureId::GlobeHover, 0x000000}};

TEST(PictureScaling, EachScaleGetsItsOwnSizeFromADrawingAtLeastAsLarge) {
    for (const Header& header : kPictures) {
        const Picture& design = LoadedPicture(header.id);
        const Picture& large = LoadedLargePicture(header.id);
        ASSERT_GT(design.width, 0);
        EXPECT_EQ(large.width, 2 * design.width);
        EXPECT_EQ(large.height, 2 * design.height);
        // 100 % and 200 % show the drawings themselves, pixel for pixel.
        EXPECT_EQ(PictureForDpi(header.id, 96).pixels, design.pixels);
        EXPECT_EQ(PictureForDpi(header.id, 192).pixels, large.pixels);
        for (const std::int32_t dpi : {120, 144, 168, 240}) {
            SCOPED_TRACE(dpi);
            const Picture scaled = PictureForDpi(header.id, dpi);
            EXPECT_EQ(scaled.width, ScaleToDpi(design.width, dpi));
            EXPECT_EQ(scaled.height, ScaleToDpi(design.height, dpi));
            // The button's region is cut from the scaled picture: the filter must not make a
            // pixel of the transparent colour, or the button would get a hole.
            std::int64_t covered = 0;
            for (const PixelRun& run : OpaqueRuns(scaled, header.transparent))
                covered += run.right - run.left;
            EXPECT_EQ(covered, static_cast<std::int64_t>(scaled.width) * scaled.height);
            // The white ground stays exactly the header's white.
            EXPECT_EQ(scaled.At(scaled.width - 1, 0), kWhite);
        }
    }
}

TEST(PictureScaling, ReducesSmoothlyWithoutShiftingFlatColours) {
    // Black and white halves, 4 pixels reduced to 3: the middle pixel mixes both instead of
    // copying one of them, and the outer ones keep their colours exactly.
    Picture edge;
    edge.width = 4;
    edge.height = 1;
    edge.pixels = {0x000000, 0x000000, kWhite, kWhite};
    const Picture reduced = ResizedPicture(edge, 3, 1);
    ASSERT_EQ(reduced.pixels.size(), 3u);
    const Colour middle = reduced.pixels[1];
    EXPECT_NE(middle, 0x000000u);
    EXPECT_NE(middle, kWhite);
    EXPECT_EQ(middle & 0xFF, (middle >> 8) & 0xFF) << "grey, no colour cast";
    EXPECT_EQ(reduced.pixels[0] & 0xFF, 0u);

    Picture flat;
    flat.width = 10;
    flat.height = 6;
    flat.pixels.assign(60, 0x3080C0);
    const Picture smaller = ResizedPicture(flat, 7, 4);
    for (const Colour pixel : smaller.pixels) EXPECT_EQ(pixel, 0x3080C0u);

    EXPECT_EQ(ResizedPicture(Picture{}, 5, 5).width, 0);
    EXPECT_EQ(ResizedPicture(flat, 0, 4).width, 0);
}

}  // namespace
