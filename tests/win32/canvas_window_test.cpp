// The canvas keeps what was drawn in its own image: covering it, uncovering it and repainting it
// show the same pixels.
#include "screen_input.h"
#include "window_fixture.h"

namespace {

// Gives each test the canvas control's window, its Canvas object and the screen position of its
// client origin, so screen pixels can be checked against what was drawn.
class CanvasOnScreen : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        handle_ = Control(ControlId::画板);
        canvas_ = window->FigureCanvas();
        ASSERT_NE(canvas_, nullptr);
        origin_ = ScreenPoint(handle_, 0, 0);
    }

    // Drawing-area pixels that differ from the background, except inside the given rectangle,
    // which must be all the given colour.
    int Differing(const RECT& drawn, COLORREF colour) const {
        // Only the 226 by 226 pixels from the client origin are compared.
        const ScreenShot shot(RECT{origin_.x, origin_.y, origin_.x + 226, origin_.y + 226});
        int differing = 0;
        for (int y = 0; y < 226; ++y) {
            for (int x = 0; x < 226; ++x) {
                const bool inside = x >= drawn.left && x < drawn.right && y >= drawn.top && y < drawn.bottom;
                // Anything outside `drawn` must be the background 0x606060. COLORREF is laid out
                // as 0x00BBGGRR, so 0x0000FF is pure red.
                if (shot.At(origin_.x + x, origin_.y + y) != (inside ? colour : COLORREF(0x606060)))
                    ++differing;
            }
        }
        return differing;
    }

    HWND handle_ = nullptr;
    Canvas* canvas_ = nullptr;
    POINT origin_{};
};

TEST_F(CanvasOnScreen, ADrawnRectangleSurvivesRepaintAndBeingCovered) {
    EXPECT_EQ(canvas_->Width(), 228);
    canvas_->SetPenColour(0x0000FF);
    canvas_->SetBrushColour(0x0000FF);
    // Draws with a red pen and brush, filling the same area as `bar` below, whose right and bottom
    // edges Differing treats as exclusive.
    canvas_->DrawRectangle(17, 17, 209, 34);
    Pump();
    const RECT bar{17, 17, 209, 34};
    ASSERT_EQ(Differing(bar, 0x0000FF), 0) << "drawn";

    RedrawWindow(handle_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    Pump();
    EXPECT_EQ(Differing(bar, 0x0000FF), 0) << "repainted";

    const RECT outer = ScreenRectOf(handle_);
    // A topmost black popup, 300 pixels square and starting 10 pixels above and left of the
    // canvas, hides the whole compared area.
    HWND cover =
        CreateWindowExW(WS_EX_TOPMOST, L"STATIC", L"", WS_POPUP | WS_VISIBLE | SS_BLACKRECT, outer.left - 10,
                        outer.top - 10, 300, 300, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(cover, nullptr);
    PumpFor(50);
    // More than 25538 differing pixels (half of 226 times 226) shows the cover really reached the
    // screen, so the check after uncovering means something.
    ASSERT_GT(Differing(bar, 0x0000FF), 226 * 226 / 2) << "the cover hides the canvas";
    DestroyWindow(cover);
    PumpFor(50);
    EXPECT_EQ(Differing(bar, 0x0000FF), 0) << "uncovered";

    canvas_->Clear();
    Pump();
    // An empty rectangle means no pixel is exempt: every pixel must be background.
    EXPECT_EQ(Differing(RECT{0, 0, 0, 0}, 0), 0) << "cleared";
    RedrawWindow(handle_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(Differing(RECT{0, 0, 0, 0}, 0), 0) << "cleared and repainted";
}

}  // namespace
