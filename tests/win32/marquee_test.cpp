// The banner marquee in the real window: one pixel per tick of the window's own timer, turning
// at 20 pixels from the home-page picture and from the window's real client edge.
#include <vector>

#include "screen_input.h"
#include "window_fixture.h"

namespace {

constexpr ControlId kBanner = ControlId::图片溪篁软件;

struct Tick {
    int left;
    bool movingLeft;
};

class Marquee : public WindowTest {
  protected:
    // Dispatches messages as the main loop does until `count` ticks of the banner timer have
    // run, and notes where each tick left the banner.
    std::vector<Tick> RunTicks(std::size_t count) {
        std::vector<Tick> ticks;
        const DWORD start = GetTickCount();
        MSG message;
        while (ticks.size() < count && GetTickCount() - start < 5000) {
            if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
                Sleep(1);
                continue;
            }
            if (window->PreTranslate(message)) continue;
            TranslateMessage(&message);
            DispatchMessageW(&message);
            if (message.message == WM_TIMER && message.hwnd == window->Handle()) {
                ticks.push_back({window->Left(kBanner), BannerMovingLeft != 0});
            }
        }
        return ticks;
    }
};

TEST_F(Marquee, TheFirstTicksMoveTheBannerRightOnePixelEachFromItsRecordedPlace) {
    // A window of its own that no pending pass has touched yet, so no tick has run.
    window.reset();
    DrainQuit();
    BannerMovingLeft = 0;
    window = std::make_unique<MainWindow>(shell, clock);
    ASSERT_TRUE(window->Build());
    ASSERT_EQ(window->Left(kBanner), 264);

    const std::vector<Tick> ticks = RunTicks(5);
    ASSERT_EQ(ticks.size(), 5u);
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ticks[i].left, 265 + static_cast<int>(i));
        EXPECT_FALSE(ticks[i].movingLeft);
    }
    EXPECT_EQ(PlaceOf(kBanner).top, 12) << "only the left edge moves";
}

TEST_F(Marquee, TurnsAtTheHomePictureAndAtTheWindowsRightEdge) {
    // The home picture ends at 77, so the left bound is 97; the banner is 195 wide and the right
    // bound is C - 20, so its left edge turns at C - 214.
    const int c = window->ClientWidth();
    RECT client;
    GetClientRect(window->Handle(), &client);
    ASSERT_EQ(c, client.right);
    struct Case {
        const char* name;
        int startLeft;
        bool movingLeft;
        std::vector<Tick> expected;
    };
    const Case cases[] = {
        // 97 is exactly at the bound and does not turn; 96 does, and the next tick is back at 97.
        {"left end", 99, true, {{98, true}, {97, true}, {96, false}, {97, false}, {98, false}}},
        // C - 215 puts the right edge exactly at C - 20; one more pixel turns it.
        {"right end",
         c - 217,
         false,
         {{c - 216, false}, {c - 215, false}, {c - 214, true}, {c - 215, true}, {c - 216, true}}},
        // Already past a bound: the first step turns it.
        {"beyond the left bound", 50, true, {{49, false}, {50, false}}},
        {"beyond the right bound", c - 100, false, {{c - 99, true}, {c - 100, true}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        window->SetLeft(kBanner, k.startLeft);
        BannerMovingLeft = k.movingLeft ? 1 : 0;
        const std::vector<Tick> ticks = RunTicks(k.expected.size());
        ASSERT_EQ(ticks.size(), k.expected.size());
        for (std::size_t i = 0; i < ticks.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(ticks[i].left, k.expected[i].left);
            EXPECT_EQ(ticks[i].movingLeft, k.expected[i].movingLeft);
        }
    }
}

TEST_F(Marquee, ARightButtonPressOnTheBannerStopsItWhereItIs) {
    PumpFor(100);
    HWND banner = Control(kBanner);
    SendMessageW(banner, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(90, 30));
    SendMessageW(banner, WM_RBUTTONUP, 0, MAKELPARAM(90, 30));
    const int stoppedAt = window->Left(kBanner);
    const std::int32_t direction = BannerMovingLeft;
    PumpFor(200);
    EXPECT_EQ(window->Left(kBanner), stoppedAt);
    EXPECT_EQ(BannerMovingLeft, direction);

    // A second press changes nothing.
    SendMessageW(banner, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(90, 30));
    PumpFor(100);
    EXPECT_EQ(window->Left(kBanner), stoppedAt);
    EXPECT_TRUE(shell.requests.empty()) << "the right button opens no page";
}

TEST_F(Marquee, AMinimisedWindowsBannerWaitsAndCarriesOnWhereItWas) {
    PumpFor(60);
    ShowWindow(window->Handle(), SW_SHOWMINNOACTIVE);
    ASSERT_TRUE(IsIconic(window->Handle()));
    const int restedAt = window->Left(kBanner);
    const std::int32_t direction = BannerMovingLeft;
    EXPECT_TRUE(RunTicks(1).empty()) << "no tick while minimised";
    EXPECT_EQ(window->Left(kBanner), restedAt);

    ShowWindow(window->Handle(), SW_SHOWNOACTIVATE);
    const std::vector<Tick> ticks = RunTicks(3);
    ASSERT_EQ(ticks.size(), 3u);
    const int step = direction ? -1 : 1;
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ticks[i].left, restedAt + step * static_cast<int>(i + 1));
    }

    // A marquee stopped by the right button stays stopped through a minimise and a restore.
    SendMessageW(Control(kBanner), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(90, 30));
    ShowWindow(window->Handle(), SW_SHOWMINNOACTIVE);
    ShowWindow(window->Handle(), SW_SHOWNOACTIVATE);
    EXPECT_TRUE(RunTicks(1).empty());
}

TEST_F(Marquee, TheHeaderShowsWhatAFullRepaintShowsAfterEveryKindOfGlide) {
    // The banner and the strip it uncovers are drawn at each step; what stays on the screen must
    // be exactly what the header shows when it is painted afresh.
    SetCursorPos(0, 0);  // no hover picture
    HWND header = Control(ControlId::图片框1);
    const int c = window->ClientWidth();
    struct Case {
        const char* name;
        int startLeft;
        bool movingLeft;
        std::size_t ticks;
    };
    const Case cases[] = {
        {"gliding right", 200, false, 6},
        {"gliding left", 300, true, 6},
        {"turning at the home picture", 99, true, 6},
        {"turning at the right edge", c - 217, false, 6},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        window->SetTimerPeriod(ControlId::时钟官网, 20);
        window->SetLeft(kBanner, k.startLeft);
        BannerMovingLeft = k.movingLeft ? 1 : 0;
        ASSERT_EQ(RunTicks(k.ticks).size(), k.ticks);
        window->SetTimerPeriod(ControlId::时钟官网, 0);
        PumpFor(100);
        // The strip is wider than the window: only its shown part is on the screen.
        RECT client;
        GetClientRect(window->Handle(), &client);
        MapWindowPoints(window->Handle(), nullptr, reinterpret_cast<POINT*>(&client), 2);
        const RECT whole = ScreenRectOf(header);
        RECT strip;
        ASSERT_TRUE(IntersectRect(&strip, &whole, &client));
        const ScreenShot glided(strip);

        RedrawWindow(header, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        PumpFor(100);
        const ScreenShot repainted(strip);
        int differing = 0;
        for (int y = strip.top; y < strip.bottom; ++y) {
            for (int x = strip.left; x < strip.right; ++x) differing += glided.At(x, y) != repainted.At(x, y);
        }
        EXPECT_EQ(differing, 0);
    }
}

}  // namespace
