// High contrast switched on and off while the window runs: the texts and backgrounds the program
// colours itself take the system colours, the figure and the pictures keep theirs, and switching
// back restores every pixel. Wine cannot switch high contrast (SPI_SETHIGHCONTRAST fails), so the
// tests put their own reading of the setting in its one place and send the window the message
// the system would.
#include <array>
#include <vector>

#include "screen_input.h"
#include "ui/win32/contrast_colours.h"
#include "window_fixture.h"

namespace {

bool highContrastForTest = false;
bool ReadTestHighContrast() {
    return highContrastForTest;
}

// A scheme whose every colour tells where it was used.
constexpr std::array<int, 7> kElements = {COLOR_WINDOW,   COLOR_WINDOWTEXT, COLOR_BTNFACE,      COLOR_BTNTEXT,
                                          COLOR_HOTLIGHT, COLOR_HIGHLIGHT,  COLOR_HIGHLIGHTTEXT};
constexpr std::array<COLORREF, 7> kScheme = {0x000000, 0x00FFFF, 0x400000, 0x00FF00,
                                             0xFFFF00, 0x800080, 0xFFFFFF};

COLORREF Scheme(int element) {
    for (std::size_t i = 0; i < kElements.size(); ++i) {
        if (kElements[i] == element) return kScheme[i];
    }
    return CLR_INVALID;
}

class HighContrast : public WindowTest {
  protected:
    void SetUp() override {
        ParkPointer();
        for (std::size_t i = 0; i < kElements.size(); ++i) saved_[i] = GetSysColor(kElements[i]);
        ReadHighContrastFrom(ReadTestHighContrast);
        WindowTest::SetUp();
        window->SetTimerPeriod(ControlId::时钟官网, 0);  // a still banner, so the pixels compare
        PumpFor(50);
    }
    void TearDown() override {
        Switch(false, saved_.data());
        ReadHighContrastFrom(nullptr);
        ParkPointer();
        WindowTest::TearDown();
    }

    // What the system does when the scheme changes: new system colours, then the setting.
    void Switch(bool on, const COLORREF* colours) {
        highContrastForTest = on;
        SetSysColors(static_cast<int>(kElements.size()), kElements.data(), colours);
        SendMessageW(window->Handle(), WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0);
        PumpFor(80);
    }

    ScreenShot ShotOf(ControlId id) const { return ScreenShot(ScreenRectOf(Control(id))); }
    // A pixel of a control's client area as the screen shows it.
    COLORREF PixelOf(ControlId id, int x, int y) const {
        const POINT at = ScreenPoint(Control(id), x, y);
        return ScreenShot(RECT{at.x, at.y, at.x + 1, at.y + 1}).At(at.x, at.y);
    }
    // A point low in an edit box's client area, below its text and left of its scroll bar.
    COLORREF EditGround(ControlId id) const {
        RECT client;
        GetClientRect(Control(id), &client);
        return PixelOf(id, 3, client.bottom - 3);
    }

    std::array<COLORREF, kElements.size()> saved_{};
};

TEST_F(HighContrast, ProgramColoursFollowTheSchemeWhileItIsOnAndComeBackExactlyAfter) {
    const RECT client = [this] {
        RECT area;
        GetClientRect(window->Handle(), &area);
        MapWindowPoints(window->Handle(), nullptr, reinterpret_cast<POINT*>(&area), 2);
        return area;
    }();
    const ScreenShot normal(client);
    const ScreenShot globe = ShotOf(ControlId::图片软件主页);
    const LiveObjectCounts before = LiveObjects();

    // The scheme's colours alone change nothing the program colours itself.
    Switch(false, kScheme.data());
    EXPECT_EQ(PixelOf(ControlId::图片框1, 600, 5), 0xFFFFFFu);
    EXPECT_EQ(EditGround(ControlId::编辑框占卜内容), 0xFFFFFFu);
    EXPECT_GT(ShotOf(ControlId::编辑框卦象描述).Count(0xFF0090), 0);

    Switch(true, kScheme.data());
    struct Case {
        const char* what;
        COLORREF shown;
        COLORREF expected;
    };
    const Case grounds[] = {
        {"header strip", PixelOf(ControlId::图片框1, 600, 5), Scheme(COLOR_WINDOW)},
        {"link", PixelOf(ControlId::链接软件主页, 1, 1), Scheme(COLOR_WINDOW)},
        {"question box", EditGround(ControlId::编辑框占卜内容), Scheme(COLOR_WINDOW)},
        {"description box", EditGround(ControlId::编辑框卦象描述), Scheme(COLOR_WINDOW)},
        {"instruction label", PixelOf(ControlId::标签1, 598, 22), Scheme(COLOR_BTNFACE)},
        {"canvas, which is content", PixelOf(ControlId::画板, 2, 2), 0x606060},
    };
    for (const Case& c : grounds) EXPECT_EQ(c.shown, c.expected) << c.what;

    struct Ink {
        ControlId id;
        COLORREF scheme;  // painted under high contrast
        COLORREF own;     // the program's own, painted no more
    };
    const Ink inks[] = {
        {ControlId::编辑框卦象描述, Scheme(COLOR_WINDOWTEXT), 0xFF0090},
        {ControlId::编辑框占卜内容, Scheme(COLOR_WINDOWTEXT), 0x808080},
        {ControlId::标签1, Scheme(COLOR_BTNTEXT), 0x000000},
        {ControlId::链接软件主页, Scheme(COLOR_HOTLIGHT), 0xFF0000},
    };
    for (const Ink& ink : inks) {
        const ScreenShot shot = ShotOf(ink.id);
        EXPECT_GT(shot.Count(ink.scheme), 0) << RecordOf(ink.id).name;
        EXPECT_EQ(shot.Count(ink.own), 0) << RecordOf(ink.id).name;
    }
    EXPECT_EQ(ShotOf(ControlId::图片软件主页).Count(Scheme(COLOR_WINDOW)), globe.Count(Scheme(COLOR_WINDOW)))
        << "the pictures keep their colours";

    // While it is on, a colour changed in the scheme shows as soon as the system says so.
    const int background = COLOR_WINDOW;
    const COLORREF darker = 0x202020;
    SetSysColors(1, &background, &darker);
    SendMessageW(window->Handle(), WM_SYSCOLORCHANGE, 0, 0);
    PumpFor(80);
    EXPECT_EQ(PixelOf(ControlId::图片框1, 600, 5), darker);
    EXPECT_EQ(EditGround(ControlId::编辑框占卜内容), darker);
    const COLORREF scheme = Scheme(COLOR_WINDOW);
    SetSysColors(1, &background, &scheme);

    // The link's hover shows in the selection's colours; once visited it keeps the link colour.
    MovePointer(ScreenPoint(Control(ControlId::链接软件主页), 32, 12), [this] { PumpFor(10); });
    EXPECT_EQ(PixelOf(ControlId::链接软件主页, 1, 1), Scheme(COLOR_HIGHLIGHT));
    EXPECT_GT(ShotOf(ControlId::链接软件主页).Count(Scheme(COLOR_HIGHLIGHTTEXT)), 0);
    shell.executeResult = 42;
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    SendMouse(MOUSEEVENTF_LEFTUP);
    PumpFor(40);
    ASSERT_TRUE(HyperlinkVisited(Control(ControlId::链接软件主页)));
    MovePointer(ScreenPoint(Control(ControlId::图片框1), 600, 5), [this] { PumpFor(10); });
    EXPECT_GT(ShotOf(ControlId::链接软件主页).Count(Scheme(COLOR_HOTLIGHT)), 0);
    EXPECT_EQ(PixelOf(ControlId::链接软件主页, 1, 1), Scheme(COLOR_WINDOW));

    // Off again with the old colours: the same pixels as before, and no brush left behind.
    Switch(false, saved_.data());
    const ScreenShot after(client);
    int differing = 0;
    for (int y = client.top; y < client.bottom; ++y) {
        for (int x = client.left; x < client.right; ++x)
            differing += after.At(x, y) != normal.At(x, y) ? 1 : 0;
    }
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(LiveObjects().gdi, before.gdi);
}

}  // namespace
