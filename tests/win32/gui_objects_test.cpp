// Every GDI and USER object the window makes is freed: building and closing the window, repainting
// it and moving the pointer over its header leave the process's counts where they were.
#include "screen_input.h"
#include "window_fixture.h"

namespace {

struct Counts {
    long gdi, user;
    DWORD systemGdi, systemUser;  // always 0 under Wine, real on Windows
    bool operator==(const Counts& o) const {
        return gdi == o.gdi && user == o.user && systemGdi == o.systemGdi && systemUser == o.systemUser;
    }
};

Counts Now() {
    GdiFlush();
    return {LiveObjects().gdi, LiveObjects().user, GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS),
            GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS)};
}

std::ostream& operator<<(std::ostream& out, const Counts& c) {
    return out << "gdi " << c.gdi << " user " << c.user << " system gdi " << c.systemGdi << " system user "
               << c.systemUser;
}

class GuiObjects : public WindowTest {
  protected:
    void SetUp() override {
        ParkPointer();
        WindowTest::SetUp();
        // Lazily made system objects (caret, scroll bars, the cursor's) exist before counting.
        PumpFor(50);
    }
    void TearDown() override {
        ParkPointer();
        WindowTest::TearDown();
    }
    void PointAt(HWND control, int x, int y) {
        MovePointer(ScreenPoint(control, x, y), [this] { PumpFor(5); });
    }
};

TEST_F(GuiObjects, BuildingAndClosingTheWindowFreesEverythingItMade) {
    window.reset();
    Pump();
    DrainQuit();
    const Counts start = Now();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        window = std::make_unique<MainWindow>(shell, clock);
        ASSERT_TRUE(window->Build());
        PumpFor(50);
        const Counts built = Now();
        EXPECT_GE(built.user, start.user + 11);  // the window and its ten windowed controls
        EXPECT_GT(built.gdi, start.gdi);         // fonts, brushes, the canvas's image
        SendMessageW(window->Handle(), WM_CLOSE, 0, 0);
        Pump();
        DrainQuit();
        EXPECT_FALSE(window->Exists());
        EXPECT_EQ(Now(), start);
    }
}

TEST_F(GuiObjects, RepaintingAndTheGlidingBannerMakeNothingThatStays) {
    const Counts start = Now();
    for (int i = 0; i < 200; ++i) {
        RedrawWindow(window->Handle(), nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
    }
    PumpFor(300);  // fifteen banner steps, each a move and a repaint
    EXPECT_EQ(Now(), start);
}

TEST_F(GuiObjects, HoveringTheHeaderAndTheQuestionBoxsFocusMakeNothingThatStays) {
    window->SetTimerPeriod(ControlId::时钟官网, 0);
    HWND header = Control(ControlId::图片框1);
    const Counts start = Now();
    for (int i = 0; i < 15; ++i) {
        // Each picture change builds a new window region from the picture.
        PointAt(Control(ControlId::图片溪篁软件), 60, 30);
        PointAt(Control(ControlId::链接软件主页), 32, 12);
        PointAt(Control(ControlId::图片软件主页), 30, 30);
        PointAt(header, 600, 5);
        // The question box changes its font's italic flag on the way in and out.
        window->Focus(ControlId::编辑框占卜内容);
        window->Focus(ControlId::按钮推演);
    }
    Pump();
    EXPECT_EQ(Now(), start);
    EXPECT_EQ(TextOf(ControlId::编辑框占卜内容), L"请输入要占卦的内容");
}

}  // namespace
