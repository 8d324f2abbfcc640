#include "ui/display_scale.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

constexpr std::int32_t kHighest = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kLowest = std::numeric_limits<std::int32_t>::min();

TEST(DisplayScale, ScalesAsMulDivRoundingHalvesAwayFromZero) {
    struct Case {
        std::int32_t value, dpi, scaled;
    };
    const Case cases[] = {
        {228, 96, 228},  {228, 144, 342},           {228, 120, 285},         {228, 192, 456},
        {13, 144, 20},                     // 19.5 goes up
        {-1, 144, -2},                     // -1.5 goes down: halves away from zero, as MulDiv
        {1, 144, 2},     {195, 120, 244},  // 243.75
        {-12, 120, -15}, {-19, 120, -24},  // font heights: -23.75
        {-21, 144, -32},                   // -31.5
        {0, 192, 0},     {kHighest, 192, kHighest}, {kLowest, 192, kLowest},  // saturates
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " at " + std::to_string(c.dpi));
        EXPECT_EQ(ScaleToDpi(c.value, c.dpi), c.scaled);
    }
}

// The handlers keep their positions on the screen: scaling back must give exactly the 96-DPI
// value again, at every scale Windows offers and beyond.
TEST(DisplayScale, ScalingBackUndoesTheScaleExactlyFrom96DpiUp) {
    for (const std::int32_t dpi : {96, 97, 120, 144, 168, 192, 216, 240, 288, 480}) {
        for (std::int32_t value = -3000; value <= 3000; ++value) {
            ASSERT_EQ(ScaleFromDpi(ScaleToDpi(value, dpi), dpi), value) << value << " at " << dpi;
        }
    }
}

TEST(DisplayScale, EveryEdgeScalesOnItsOwnSoNeighboursStillTouch) {
    // The globe (13, 0, 64 × 64) sits right on top of the link (13, 64, 64 × 24).
    for (const std::int32_t dpi : {96, 120, 144, 168, 192}) {
        SCOPED_TRACE(dpi);
        const Edges globe = ScaleEdges(13, 0, 64, 64, dpi);
        const Edges link = ScaleEdges(13, 64, 64, 24, dpi);
        EXPECT_EQ(globe.bottom, link.top);
        EXPECT_EQ(globe.left, link.left);
    }
    // A width is the difference of two scaled edges, not a scaled width: 266 + 195 at 125 %
    // runs from 332.5 → 333 to 576.25 → 576, 243 pixels, where 195 alone would give 244.
    const Edges banner = ScaleEdges(266, 12, 195, 64, 120);
    EXPECT_EQ(banner.left, 333);
    EXPECT_EQ(banner.right, 576);
    EXPECT_EQ(banner.Width(), 243);
    EXPECT_EQ(banner.top, 15);
    EXPECT_EQ(banner.bottom, 95);
}

TEST(DisplayScale, WindowIsCentredUnlessTallerThanTheWorkArea) {
    struct Case {
        const char* what;
        std::int32_t screen, window, workTop, workBottom, top;
    };
    const Case cases[] = {
        {"100 % on 1080 lines: centred", 1080, 749, 0, 1040, 165},
        {"150 % on 1080 lines: taller than the work area", 1080, 1123, 0, 1040, 0},
        {"exactly as tall as the work area: still centred", 1080, 1040, 0, 1040, 20},
        {"one line taller: at the work area's top", 1080, 1041, 0, 1040, 0},
        {"taskbar at the top", 1080, 1100, 40, 1080, 40},
        {"taller than the screen itself", 768, 1120, 0, 768, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(WindowTop(c.screen, c.window, c.workTop, c.workBottom), c.top);
    }
}

}  // namespace
