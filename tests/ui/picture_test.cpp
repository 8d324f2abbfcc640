/*
 * Checks the header pictures at the byte level and after decoding, and checks the decoder and the
 * run builder on hand-made input. PictureBytes gives each picture's embedded GIF bytes, and
 * WalkBlocks steps through the blocks after the global colour table. LoadedPicture gives the
 * cached decoded Picture, whose pixels are compared with the colour its button cuts away.
 * DecodeGif is also fed a two-pixel image, inputs that are not GIFs, and oversized screen sizes.
 * OpaqueRuns turns a picture into row runs of pixels that are not the transparent colour.
 */
#include "ui/picture.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

// One row for each header picture, with the size its GIF header and decoded picture must have.
struct PictureCase {
    const char* name;
    PictureId id;
    std::int32_t width;
    std::int32_t height;
    Colour transparent;  // the colour its button cuts away
};

// Both banner pictures share one transparent colour, and both globe pictures share another.
const PictureCase kPictures[] = {
    {"banner", PictureId::Banner, 195, 66, 0x000000FFu},
    {"banner hover", PictureId::BannerHover, 195, 66, 0x000000FFu},
    {"globe", PictureId::Globe, 64, 64, 0x00000000u},
    {"globe hover", PictureId::GlobeHover, 64, 64, 0x00000000u},
};

// Reads a 16-bit little-endian value, the way GIF stores its sizes.
std::uint32_t Word(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0] | (p[1] << 8));
}

// Walks the blocks after the global colour table; counts image descriptors and extensions.
struct Blocks {
    int images = 0;
    int extensions = 0;
    bool localTable = false;
    bool endsWithTrailer = false;
};
// pos starts at the first block after the palette. The walk stops at the trailer, at an unknown
// introducer, or when the bytes run out, and endsWithTrailer holds only if the trailer is the very
// last byte.
Blocks WalkBlocks(const unsigned char* bytes, std::size_t size, std::size_t pos) {
    Blocks blocks;
    // Each sub-block starts with its length byte, so the walk jumps length + 1 until it reaches a
    // zero length and then steps past that terminator.
    auto skipSubBlocks = [&] {
        while (pos < size && bytes[pos] != 0) pos += 1u + bytes[pos];
        ++pos;
    };
    while (pos < size) {
        const unsigned char introducer = bytes[pos];
        if (introducer == 0x3B) {
            blocks.endsWithTrailer = pos + 1 == size;
            break;
        }
        if (introducer == 0x21) {
            ++blocks.extensions;
            // Skips the introducer and the label byte.
            pos += 2;
            skipSubBlocks();
        } else if (introducer == 0x2C) {
            ++blocks.images;
            // A descriptor cut short still counts as an image, but it stops the walk.
            if (pos + 10 > size) break;
            // The descriptor's packed byte lies 9 bytes after its introducer, and its high bit
            // marks a local colour table.
            blocks.localTable = blocks.localTable || (bytes[pos + 9] & 0x80) != 0;
            pos += 11;  // descriptor and LZW code size
            skipSubBlocks();
        } else {
            break;
        }
    }
    return blocks;
}

TEST(Picture, EveryHeaderPictureIsAOneFrameGif87aWithA256ColourPalette) {
    for (const PictureCase& c : kPictures) {
        SCOPED_TRACE(c.name);
        std::size_t size = 0;
        const unsigned char* bytes = PictureBytes(c.id, size);
        ASSERT_NE(bytes, nullptr);
        // The 13 bytes of signature and screen descriptor come first, then 256 three-byte entries:
        // 13 + 768 = 781.
        const std::size_t paletteEnd = 13 + 256 * 3;
        ASSERT_GT(size, paletteEnd);
        EXPECT_EQ(std::vector<unsigned char>(bytes, bytes + 6),
                  (std::vector<unsigned char>{'G', 'I', 'F', '8', '7', 'a'}));
        EXPECT_EQ(Word(bytes + 6), static_cast<std::uint32_t>(c.width));
        EXPECT_EQ(Word(bytes + 8), static_cast<std::uint32_t>(c.height));
        EXPECT_TRUE(bytes[10] & 0x80) << "global colour table present";
        EXPECT_EQ(bytes[10] & 0x07, 7) << "2^(7+1) = 256 entries";

        const Blocks blocks = WalkBlocks(bytes, size, paletteEnd);
        EXPECT_EQ(blocks.images, 1);
        EXPECT_EQ(blocks.extensions, 0) << "no transparency, no animation";
        EXPECT_FALSE(blocks.localTable);
        EXPECT_TRUE(blocks.endsWithTrailer);
    }
}

TEST(Picture, EveryHeaderPictureDecodesToItsSizeWithoutItsButtonsTransparentColour) {
    for (const PictureCase& c : kPictures) {
        SCOPED_TRACE(c.name);
        const Picture& picture = LoadedPicture(c.id);
        ASSERT_EQ(picture.width, c.width);
        ASSERT_EQ(picture.height, c.height);
        // There is one pixel for each position, for example 195 * 66 = 12870 for the banner.
        ASSERT_EQ(picture.pixels.size(), static_cast<std::size_t>(c.width * c.height));
        std::size_t transparentPixels = 0;
        for (Colour pixel : picture.pixels) {
            // The top byte must be zero, so a pixel compares directly with the 24-bit transparent
            // colour.
            EXPECT_EQ(pixel & 0xFF000000u, 0u);
            if (pixel == c.transparent) ++transparentPixels;
        }
        EXPECT_EQ(transparentPixels, 0u);
        // Hence the button's region is its whole rectangle, one full run per row.
        const std::vector<PixelRun> runs = OpaqueRuns(picture, c.transparent);
        // One run per row, because no pixel is cut away.
        ASSERT_EQ(runs.size(), static_cast<std::size_t>(c.height));
        for (std::int32_t y = 0; y < c.height; ++y) {
            EXPECT_EQ(runs[static_cast<std::size_t>(y)].y, y);
            EXPECT_EQ(runs[static_cast<std::size_t>(y)].left, 0);
            EXPECT_EQ(runs[static_cast<std::size_t>(y)].right, c.width);
        }
        // The logo and the globe stand on white: the corners show it.
        EXPECT_EQ(picture.At(0, 0), 0x00FFFFFFu);
        EXPECT_EQ(picture.At(c.width - 1, 0), 0x00FFFFFFu);
    }
}

TEST(Picture, LoadedPictureDecodesOnceAndAgreesWithTheBytes) {
    const Picture& first = LoadedPicture(PictureId::Globe);
    const Picture& again = LoadedPicture(PictureId::Globe);
    // The same address shows the picture is decoded once and then cached.
    EXPECT_EQ(&first, &again);
    std::size_t size = 0;
    const unsigned char* bytes = PictureBytes(PictureId::Globe, size);
    // A fresh decode of the same bytes matches the cached pixels.
    EXPECT_EQ(DecodeGif(bytes, size).pixels, first.pixels);
    // The normal and hover pictures differ.
    EXPECT_NE(LoadedPicture(PictureId::GlobeHover).pixels, first.pixels);
    EXPECT_NE(LoadedPicture(PictureId::BannerHover).pixels, LoadedPicture(PictureId::Banner).pixels);
}

TEST(Picture, NoPictureHasNoBytesAndDecodesEmpty) {
    // size starts non-zero, so the check shows PictureBytes writes 0 for None.
    std::size_t size = 99;
    EXPECT_EQ(PictureBytes(PictureId::None, size), nullptr);
    EXPECT_EQ(size, 0u);
    const Picture& none = LoadedPicture(PictureId::None);
    EXPECT_EQ(none.width, 0);
    EXPECT_EQ(none.height, 0);
    EXPECT_TRUE(none.pixels.empty());
}

// A two-pixel GIF87a, red then blue, assembled by hand.
const unsigned char kRedBlue[] = {'G',  'I',  'F',  '8',  '7',  'a',  2, 0, 1, 0,
                                  0x80, 0,    0,                       // screen 2 x 1, 2-entry table
                                  0xFF, 0x00, 0x00, 0x00, 0x00, 0xFF,  // red, blue
                                  0x2C, 0,    0,    0,    0,    2,    0, 1, 0, 0,  // the one image
                                  2,    2,    0x44, 0x0A, 0,                       // LZW: clear, 0, 1, end
                                  0x3B};

TEST(Picture, DecodedPixelsAreRedInTheLowByteThenGreenThenBlue) {
    // Red decodes with its value in the low byte, and blue in the third byte.
    const Picture picture = DecodeGif(kRedBlue, sizeof kRedBlue);
    ASSERT_EQ(picture.width, 2);
    ASSERT_EQ(picture.height, 1);
    EXPECT_EQ(picture.At(0, 0), 0x000000FFu);
    EXPECT_EQ(picture.At(1, 0), 0x00FF0000u);
}

TEST(Picture, BytesThatAreNotAGifDecodeToAnEmptyPicture) {
    // sizeof counts the string's terminating zero as one more byte of input.
    const unsigned char garbage[] = "this is not a picture at all, only some words";
    const unsigned char png[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13};
    const unsigned char headerOnly[] = {'G', 'I', 'F', '8', '7', 'a', 2, 0, 1, 0, 0x80, 0};
    struct Case {
        const char* what;
        const unsigned char* bytes;
        std::size_t size;
    };
    const Case cases[] = {
        {"words", garbage, sizeof garbage},
        {"a PNG signature", png, sizeof png},
        {"a GIF header cut short", headerOnly, sizeof headerOnly},
        {"a GIF cut before its colour table", kRedBlue, 13},
        {"no bytes", kRedBlue, 0},
        {"a null pointer", nullptr, 0},
    };
    // Every case, including a null pointer with size 0, decodes to zero width, zero height and no
    // pixels.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Picture picture = DecodeGif(c.bytes, c.size);
        EXPECT_EQ(picture.width, 0);
        EXPECT_EQ(picture.height, 0);
        EXPECT_TRUE(picture.pixels.empty());
    }
}

// The decoder sizes its buffers from the screen size in the header, before any pixel: a few
// bytes claiming a huge screen must not make it ask for gigabytes.
TEST(Picture, AScreenSizeBeyondTheLimitIsRefusedBeforeDecoding) {
    struct Case {
        unsigned width;
        unsigned height;
        std::int32_t decodedWidth;  // 0: refused
    };
    // 1024 on a side is accepted and 1025 on either side is refused; when accepted, the decoded
    // width follows the screen and not the two-pixel image.
    const Case cases[] = {{65535, 65535, 0}, {1025, 1, 0}, {2, 1025, 0}, {1024, 1, 1024}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        std::vector<unsigned char> bytes(kRedBlue, kRedBlue + sizeof kRedBlue);
        // Patches the screen width and height, little-endian, into bytes 6 to 9 of a copy.
        bytes[6] = static_cast<unsigned char>(c.width & 0xFF);
        bytes[7] = static_cast<unsigned char>(c.width >> 8);
        bytes[8] = static_cast<unsigned char>(c.height & 0xFF);
        bytes[9] = static_cast<unsigned char>(c.height >> 8);
        const Picture picture = DecodeGif(bytes.data(), bytes.size());
        EXPECT_EQ(picture.width, c.decodedWidth);
        // The image's second pixel keeps its colour inside the wider screen.
        if (c.decodedWidth != 0) EXPECT_EQ(picture.At(1, 0), 0x00FF0000u);
    }
}

TEST(Picture, OpaqueRunsAreExactlyThePixelsNotInTheTransparentColour) {
    constexpr Colour T = 0x000000FFu;  // transparent
    constexpr Colour W = 0x00FFFFFFu;
    constexpr Colour B = 0x00FF0000u;
    Picture picture;
    picture.width = 5;
    picture.height = 4;
    picture.pixels = {
        W, W, W, W, W,  // a full row
        T, W, T, B, T,  // two single pixels between transparent ones
        T, T, T, T, T,  // nothing
        B, B, T, T, W,  // runs touching both edges
    };
    const std::vector<PixelRun> runs = OpaqueRuns(picture, T);
    // Each run is {y, left, right} with right exclusive, so the lone white pixel at x 1 in row 1
    // gives {1, 1, 2}. Runs come row by row, left to right, and the fully transparent row gives
    // none.
    const std::vector<PixelRun> expected = {{0, 0, 5}, {1, 1, 2}, {1, 3, 4}, {3, 0, 2}, {3, 4, 5}};
    ASSERT_EQ(runs.size(), expected.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(runs[i].y, expected[i].y);
        EXPECT_EQ(runs[i].left, expected[i].left);
        EXPECT_EQ(runs[i].right, expected[i].right);
    }
    // An empty picture gives no runs.
    EXPECT_TRUE(OpaqueRuns(Picture{}, T).empty());
}

}  // namespace
