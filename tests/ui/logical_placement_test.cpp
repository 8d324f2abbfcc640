#include "ui/logical_placement.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "tests/ui/fake_controls.h"
#include "ui/banner_marquee.h"

namespace {

constexpr ControlId kBanner = ControlId::图片溪篁软件;
constexpr ControlId kGlobe = ControlId::图片软件主页;
constexpr std::int32_t kClientWidth = 623;  // the window's client width at 96 DPI

// The header's controls in pixels at one DPI, laid out from the records by the rule.
class ScaledScreen : public ScreenPlacement {
  public:
    explicit ScaledScreen(std::int32_t dpi) : dpi_(dpi) {
        places_[Index(kBanner)] = ScaleEdges(264, 12, 195, 64, dpi);
        places_[Index(kGlobe)] = ScaleEdges(13, 0, 64, 64, dpi);
    }
    Edges PlaceOf(ControlId control) override { return places_[Index(control)]; }
    void Place(ControlId control, const Edges& edges) override { places_[Index(control)] = edges; }
    std::int32_t ClientWidthInPixels() override { return ScaleToDpi(kClientWidth, dpi_); }

  private:
    static std::size_t Index(ControlId control) { return static_cast<std::size_t>(control); }
    std::int32_t dpi_;
    std::array<Edges, kControlCount> places_{};
};

// The window's control operations as the Win32 layer answers them at a DPI.
class ScaledControls : public FakeControls {
  public:
    ScaledControls(ScreenPlacement& screen, std::int32_t dpi) : screen_(screen), dpi_(dpi) {}
    std::int32_t Left(ControlId control) override { return LogicalLeft(screen_, control, dpi_); }
    void SetLeft(ControlId control, std::int32_t left) override {
        SetLogicalLeft(screen_, control, left, dpi_);
    }
    std::int32_t Width(ControlId control) override { return LogicalWidth(screen_, control, dpi_); }
    std::int32_t ClientWidth() override { return LogicalClientWidth(screen_, dpi_); }

  private:
    ScreenPlacement& screen_;
    std::int32_t dpi_;
};

struct ScaledMarquee : ::testing::Test {
    void SetUp() override { BannerMovingLeft = 0; }
    void TearDown() override { BannerMovingLeft = 0; }
};

// The banner moves one 96-DPI unit per tick, is placed where the rule puts that unit, and
// turns at 96 and at C − 214 = 409 at every scale: the same places relative to the header,
// after the same number of ticks.
TEST_F(ScaledMarquee, KeepsItsPathAndPaceInDesignUnitsAtEveryScale) {
    std::vector<std::int32_t> expected;
    for (std::int32_t left = 265; left <= 409; ++left) expected.push_back(left);
    for (std::int32_t left = 408; left >= 96; --left) expected.push_back(left);
    for (std::int32_t left = 97; left <= 409; ++left) expected.push_back(left);

    for (const std::int32_t dpi : {96, 120, 144, 168, 192}) {
        SCOPED_TRACE(dpi);
        BannerMovingLeft = 0;
        ScaledScreen screen(dpi);
        ScaledControls controls(screen, dpi);
        const Edges start = screen.PlaceOf(kBanner);
        for (std::size_t tick = 0; tick < expected.size(); ++tick) {
            MarqueeStep(controls);
            const Edges place = screen.PlaceOf(kBanner);
            ASSERT_EQ(controls.Left(kBanner), expected[tick]) << "tick " << tick;
            ASSERT_EQ(place.left, ScaleToDpi(expected[tick], dpi));
            ASSERT_EQ(place.right, ScaleToDpi(expected[tick] + 195, dpi));
            ASSERT_EQ(place.top, start.top);
            ASSERT_EQ(place.bottom, start.bottom);
            ASSERT_EQ(controls.Width(kBanner), 195);
        }
    }
}

TEST(LogicalPlacement, ReadsTheRecordsBackFromTheirScaledPlaces) {
    for (const std::int32_t dpi : {96, 120, 144, 192}) {
        SCOPED_TRACE(dpi);
        ScaledScreen screen(dpi);
        EXPECT_EQ(LogicalLeft(screen, kGlobe, dpi), 13);
        EXPECT_EQ(LogicalWidth(screen, kGlobe, dpi), 64);
        EXPECT_EQ(LogicalLeft(screen, kBanner, dpi), 264);
        EXPECT_EQ(LogicalWidth(screen, kBanner, dpi), 195);
        EXPECT_EQ(LogicalClientWidth(screen, dpi), kClientWidth);
    }
}

}  // namespace
