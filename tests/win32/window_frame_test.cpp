// The frame of the main window: centred, fixed size, no sizing border or maximise box.
#include "window_fixture.h"

namespace {

using WindowFrame = WindowTest;

// Centring uses integer division: on a 1920×1080 screen the 629×749 frame sits at left
// (1920-629)/2 = 645 and top (1080-749)/2 = 165. The style keeps the minimise box and system menu
// but has no sizing border or maximise box.
TEST_F(WindowFrame, IsCentredAtItsFixedOuterSize) {
    RECT outer;
    GetWindowRect(window->Handle(), &outer);
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    EXPECT_EQ(outer.right - outer.left, 629);
    EXPECT_EQ(outer.bottom - outer.top, 749);
    EXPECT_EQ(outer.left, (width - 629) / 2);
    EXPECT_EQ(outer.top, (height - 749) / 2);
    EXPECT_EQ(TextOf(ControlId::按钮推演), L"开始推演 >>>");
    const LONG style = GetWindowLongW(window->Handle(), GWL_STYLE);
    EXPECT_FALSE(style & WS_THICKFRAME);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_TRUE(style & WS_SYSMENU);
}

// The title is compared whole, so any change to its text fails this test.
TEST_F(WindowFrame, TitleIsTheProgramsOwn) {
    wchar_t title[128];
    GetWindowTextW(window->Handle(), title, 128);
    EXPECT_STREQ(title, L"溪篁·筮澜 v1.0.0.0 - 诚心所至，窍自神来");
}

}  // namespace
