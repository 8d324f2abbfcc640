/*
 * Tests the banner marquee and the header links against FakeControls and FakeShell. Each
 * MarqueeStep moves the banner one pixel in the direction held in the global BannerMovingLeft (1
 * left, 0 right). It turns once the new place is past a margin: 20 pixels after the home picture's
 * right edge, or 20 pixels before the client's right edge. Because that direction is global state,
 * fixtures and standalone tests set it before stepping. The link tests check which address reaches
 * the shell and that a failed opening leads to nothing else.
 */
#include "ui/banner_marquee.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "tests/ui/fake_controls.h"
#include "ui/maker.h"

namespace {

constexpr ControlId kBanner = ControlId::图片溪篁软件;
constexpr std::int32_t kLowest = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kHighest = std::numeric_limits<std::int32_t>::max();

struct Marquee : ::testing::Test {
    // Resetting before and after keeps one test's turn from leaking into the next.
    void SetUp() override { BannerMovingLeft = 0; }
    void TearDown() override { BannerMovingLeft = 0; }
    FakeControls controls;  // the recorded geometry, client width 623
};

TEST_F(Marquee, FirstTickMovesTheBannerRightFromItsRecordedPlace) {
    // The fake records the banner at 264 and the direction starts at 0, so the step goes right, to
    // 265.
    MarqueeStep(controls);
    EXPECT_EQ(controls.Left(kBanner), 265);
    EXPECT_EQ(BannerMovingLeft, 0);
}

TEST_F(Marquee, OneTickMovesOnePixelAndTurnsOnlyOnceThePlaceAfterTheMoveIsPastTheMargin) {
    struct Case {
        const char* what;
        std::int32_t movingLeft, bannerLeft, globeLeft, globeWidth, clientWidth;
        std::int32_t leftAfter, movingLeftAfter;
    };
    // Worked: the left bound is 13 + 64 + 20 = 97. From 98 the step lands on 97, not past it, so
    // the direction stays 1; from 97 it lands on 96 and turns. On the right, 408 + 195 = 603 = 623
    // - 20 stays, while 409 + 195 = 604 turns. At the int32 ends the left stays put instead of
    // wrapping, yet the direction still turns.
    const Case cases[] = {
        {"left, reaches the bound 97 exactly", 1, 98, 13, 64, 623, 97, 1},
        {"left, passes the bound", 1, 97, 13, 64, 623, 96, 0},
        {"left, already far beyond the bound", 1, 40, 13, 64, 623, 39, 0},
        {"left, bound follows the home picture's left", 1, 100, 100, 64, 623, 99, 0},
        {"left, bound follows the home picture's width", 1, 100, 13, 120, 623, 99, 0},
        {"left, still clear of the recorded bound", 1, 100, 13, 64, 623, 99, 1},
        {"right, right edge reaches C-20 exactly", 0, 407, 13, 64, 623, 408, 0},
        {"right, right edge passes C-20", 0, 408, 13, 64, 623, 409, 1},
        {"right, in a wider window", 0, 408, 13, 64, 1000, 409, 0},
        {"right, in a narrow window, already beyond", 0, 264, 13, 64, 400, 265, 1},
        {"left, at the end of the range", 1, kLowest, 13, 64, 623, kLowest, 0},
        {"right, at the end of the range", 0, kHighest, 13, 64, 623, kHighest, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BannerMovingLeft = c.movingLeft;
        // The third argument is the width, 195, which the right-edge test adds to the left.
        controls.Place(kBanner, c.bannerLeft, 195);
        controls.Place(ControlId::图片软件主页, c.globeLeft, c.globeWidth);
        controls.clientWidth = c.clientWidth;
        MarqueeStep(controls);
        EXPECT_EQ(controls.Left(kBanner), c.leftAfter);
        EXPECT_EQ(BannerMovingLeft, c.movingLeftAfter);
    }
}

// The banner shuttles between 96 and C-214, showing each end for one tick.
TEST_F(Marquee, ShuttlesBetweenTheHomePictureAndTheRightEdgeForAnyClientWidth) {
    for (const std::int32_t clientWidth : {623, 500, 479, 800, 1280}) {
        SCOPED_TRACE("client width " + std::to_string(clientWidth));
        BannerMovingLeft = 0;
        controls.Place(kBanner, 264, 195);
        controls.clientWidth = clientWidth;
        // 96 is the first left past the bound 97; C - 214 is the left whose edge passes C - 20,
        // e.g. 409 at 623.
        const std::int32_t low = 96;
        const std::int32_t high = clientWidth - 214;

        std::vector<std::int32_t> expected;
        // At 479 the high end is already 265, so the first leg holds one place and the banner
        // turns at once.
        for (std::int32_t left = 265; left <= high; ++left) expected.push_back(left);
        for (int trip = 0; trip < 3; ++trip) {
            for (std::int32_t left = high - 1; left >= low; --left) expected.push_back(left);
            for (std::int32_t left = low + 1; left <= high; ++left) expected.push_back(left);
        }

        std::vector<std::int32_t> seen;
        for (std::size_t tick = 0; tick < expected.size(); ++tick) {
            MarqueeStep(controls);
            seen.push_back(controls.Left(kBanner));
        }
        EXPECT_EQ(seen, expected);
    }
}

TEST_F(Marquee, RightButtonStopsTheTimerAndLeavesBannerAndDirectionAlone) {
    BannerMovingLeft = 1;
    controls.Place(kBanner, 300, 195);
    StopMarquee(controls);
    StopMarquee(controls);  // a second press changes nothing
    EXPECT_EQ(controls.timerPeriod, 0);
    // Each press writes the period again, even when it is already 0.
    EXPECT_EQ(controls.log, (std::vector<std::string>{"period 0", "period 0"}));
    EXPECT_EQ(controls.Left(kBanner), 300);
    EXPECT_EQ(BannerMovingLeft, 1);
}

TEST(MakerAddresses, HomePageNamesOnlyTheHostAndTheLinkAddsThePage) {
    EXPECT_EQ(HomePageAddress(), "http://www.xihuang.example");
    EXPECT_EQ(LinkAddress(), "http://www.xihuang.example/info.asp?id=205");
}

TEST(HeaderLinks, BannerOpensTheHomePageAndTheGlobeTheLinkAddressHeldAtThatMoment) {
    FakeControls controls;
    FakeShell shell;
    controls.webAddress = LinkAddress();
    OpenHomePage(shell);
    // The link address is read from the controls at each call, so the later change reaches the
    // third call.
    OpenLinkAddress(controls, shell);
    controls.webAddress = "http://www.xihuang.example/other.asp";
    OpenLinkAddress(controls, shell);

    ASSERT_EQ(shell.executed.size(), 3u);
    EXPECT_EQ(shell.executed[0].file, HomePageAddress());
    EXPECT_EQ(shell.executed[1].file, LinkAddress());
    EXPECT_EQ(shell.executed[2].file, "http://www.xihuang.example/other.asp");
    for (const FakeShell::ExecuteCall& call : shell.executed) {
        EXPECT_EQ(call.parameters, nullptr);
        EXPECT_TRUE(call.hasDirectory);
        EXPECT_EQ(call.directory, "");
        EXPECT_EQ(call.show, kShowNormal);
    }
}

TEST(HeaderLinks, AFailedOpeningIsIgnoredAndTheMarqueeKeepsMoving) {
    BannerMovingLeft = 0;
    FakeControls controls;
    FakeShell shell;
    shell.executeResult = 2;  // file not found
    controls.webAddress = LinkAddress();
    OpenHomePage(shell);
    OpenLinkAddress(controls, shell);
    EXPECT_EQ(shell.executed.size(), 2u);
    // A failed opening reads no registry key, starts no program and changes no control.
    EXPECT_TRUE(shell.keysRead.empty());
    EXPECT_TRUE(shell.started.empty());
    EXPECT_TRUE(controls.log.empty());

    // The direction was set to 0 above, so the banner still steps right from 264.
    MarqueeStep(controls);
    EXPECT_EQ(controls.Left(kBanner), 265);
}

}  // namespace
