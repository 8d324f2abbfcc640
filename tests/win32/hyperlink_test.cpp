// The hyperlink box under the real pointer: blue text that turns red while hovered, and a page
// opened as soon as the left button goes down on it.
#include "screen_input.h"
#include "ui/maker.h"
#include "ui/win32/self_drawn.h"
#include "window_fixture.h"

namespace {

// Drives the real pointer and mouse buttons over the link control and judges its text colour from
// screen pixels, with the shell stubbed so openings are only recorded.
class Hyperlink : public WindowTest {
  protected:
    void SetUp() override {
        ParkPointer();
        WindowTest::SetUp();
        link_ = Control(ControlId::链接软件主页);
        PumpFor(30);
    }
    void TearDown() override {
        // The left button is released first, so a test stopped between press and release leaves no
        // button held for the next.
        SendMouse(MOUSEEVENTF_LEFTUP);
        ParkPointer();
        WindowTest::TearDown();
    }

    void PointAtLink() {
        // Each pointer step is followed by a short pump so the link sees the move and repaints
        // before the screen is read.
        MovePointer(ScreenPoint(link_, 32, 12), [this] { PumpFor(10); });
    }
    void PointAway() {
        // A point on the header strip, away from the link.
        MovePointer(ScreenPoint(Control(ControlId::图片框1), 600, 5), [this] { PumpFor(10); });
    }
    void PressAndRelease() {
        SendMouse(MOUSEEVENTF_LEFTDOWN);
        PumpFor(40);
        SendMouse(MOUSEEVENTF_LEFTUP);
        PumpFor(40);
    }

    // The text's colour, told by the pixels where one channel clearly leads (the face is smoothed).
    struct Ink {
        int blue = 0;
        int red = 0;
    };
    Ink InkOnScreen() const {
        const RECT outer = ScreenRectOf(link_);
        const ScreenShot shot(outer);
        Ink ink;
        for (int y = outer.top; y < outer.bottom; ++y) {
            for (int x = outer.left; x < outer.right; ++x) {
                const COLORREF c = shot.At(x, y);
                const int r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
                // A pixel counts as blue only if blue leads both other channels by more than 64:
                // (60, 60, 200) counts, a blended edge (150, 150, 200) does not, and grey or white
                // never do.
                if (b - r > 64 && b - g > 64) ++ink.blue;
                if (r - b > 64 && r - g > 64) ++ink.red;
            }
        }
        return ink;
    }

    HWND link_ = nullptr;
};

TEST_F(Hyperlink, BlueTextTurnsRedUnderThePointerAndBack) {
    Ink ink = InkOnScreen();
    EXPECT_GT(ink.blue, 30);
    EXPECT_EQ(ink.red, 0);

    PointAtLink();
    ink = InkOnScreen();
    EXPECT_GT(ink.red, 30);
    EXPECT_EQ(ink.blue, 0);
    // While hovered the link holds the mouse capture, which is released once the pointer leaves.
    EXPECT_EQ(GetCapture(), link_);

    PointAway();
    ink = InkOnScreen();
    EXPECT_GT(ink.blue, 30);
    EXPECT_EQ(ink.red, 0);
    EXPECT_NE(GetCapture(), link_);
    EXPECT_TRUE(shell.requests.empty());
}

TEST_F(Hyperlink, OpensOnThePressWithShowAndNothingElse) {
    PointAtLink();
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    PumpFor(40);
    // The request must already exist after the press alone, before any release is sent.
    ASSERT_EQ(shell.requests.size(), 1u) << "opened before the button comes up";
    const FakeShell::Request& request = shell.requests[0];
    EXPECT_EQ(request.file, LinkAddress());
    EXPECT_EQ(window->WebAddress(ControlId::链接软件主页), LinkAddress());
    EXPECT_FALSE(request.hasParameters);
    EXPECT_FALSE(request.hasDirectory);
    EXPECT_EQ(request.showCommand, 5);  // SW_SHOW
    SendMouse(MOUSEEVENTF_LEFTUP);
    PumpFor(40);
    EXPECT_EQ(shell.requests.size(), 1u) << "the release opens nothing more";
}

TEST_F(Hyperlink, AFailedOpeningWithNoRegisteredBrowserChangesNothing) {
    shell.executeResult = 2;  // the file cannot be found; no ".htm" class either
    PointAtLink();
    PressAndRelease();
    EXPECT_EQ(shell.requests.size(), 1u);
    // A failed opening starts no program in its place.
    EXPECT_TRUE(shell.runs.empty());
    EXPECT_FALSE(HyperlinkVisited(link_));
    PointAway();
    const Ink ink = InkOnScreen();
    EXPECT_GT(ink.blue, 30);
    EXPECT_EQ(ink.red, 0);
}

TEST_F(Hyperlink, ASuccessfulOpeningMarksItVisitedAndItStaysBlue) {
    // Any result above 32 counts as success for ShellExecute.
    shell.executeResult = 42;
    EXPECT_FALSE(HyperlinkVisited(link_));
    PointAtLink();
    PressAndRelease();
    EXPECT_TRUE(HyperlinkVisited(link_));
    EXPECT_TRUE(shell.runs.empty());
    // Being visited does not stop the hover colour while the pointer is still on the link.
    EXPECT_GT(InkOnScreen().red, 30) << "still under the pointer";
    PointAway();
    const Ink ink = InkOnScreen();
    EXPECT_GT(ink.blue, 30);
    EXPECT_EQ(ink.red, 0);
    // A visited link opens again.
    PointAtLink();
    PressAndRelease();
    // The second press makes a second request, so being visited does not block reopening.
    EXPECT_EQ(shell.requests.size(), 2u);
    EXPECT_TRUE(HyperlinkVisited(link_));
}

}  // namespace
