// The controls as the window builds them: places, kinds, borders, fonts, texts, stacking order,
// and what the header strip, the separator line and the canvas show on the screen.
#include <cwctype>
#include <string>
#include <vector>

#include "screen_input.h"
#include "window_fixture.h"

namespace {

class Layout : public WindowTest {
  protected:
    // Clears what the fixture's window left behind without a window to pre-translate for.
    static void Pump0() {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) && message.message != WM_QUIT) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        DrainQuit();
    }
};

struct Place {
    ControlId id;
    const char* name;
    int left, top, width, height;
};

TEST_F(Layout, EveryWindowedControlSitsAtItsPlaceInItsParent) {
    const Place places[] = {
        {ControlId::图片框1, "图片框1", 0, 0, 1000, 90},
        {ControlId::标签10, "标签10", -1, 88, 1200, 2},
        {ControlId::图片溪篁软件, "图片溪篁软件", 264, 12, 195, 64},
        {ControlId::链接软件主页, "链接软件主页", 13, 64, 64, 24},
        {ControlId::图片软件主页, "图片软件主页", 13, 0, 64, 64},
        {ControlId::画板, "画板", 376, 136, 228, 228},
        {ControlId::编辑框卦象描述, "编辑框卦象描述", 16, 384, 584, 312},
        {ControlId::按钮推演, "按钮推演", 16, 300, 336, 64},
        {ControlId::编辑框占卜内容, "编辑框占卜内容", 16, 136, 336, 152},
        {ControlId::标签1, "标签1", 16, 104, 600, 24},
    };
    // The banner glides from the first timer tick on: look at a window no loop has run for yet.
    window.reset();
    Pump0();
    window = std::make_unique<MainWindow>(shell, clock);
    ASSERT_TRUE(window->Build());
    HWND header = Control(ControlId::图片框1);
    for (const Place& p : places) {
        SCOPED_TRACE(p.name);
        HWND control = Control(p.id);
        ASSERT_NE(control, nullptr);
        const bool inHeader = p.id == ControlId::标签10 || p.id == ControlId::图片溪篁软件 ||
                              p.id == ControlId::链接软件主页 || p.id == ControlId::图片软件主页;
        EXPECT_EQ(GetParent(control), inHeader ? header : window->Handle());
        const RECT place = PlaceOf(p.id);
        EXPECT_EQ(place.left, p.left);
        EXPECT_EQ(place.top, p.top);
        EXPECT_EQ(place.right - place.left, p.width);
        EXPECT_EQ(place.bottom - place.top, p.height);
        EXPECT_TRUE(IsWindowVisible(control));
        EXPECT_TRUE(IsWindowEnabled(control));
    }
    EXPECT_EQ(Control(ControlId::时钟官网), nullptr);  // a timer has no window
}

// Border styles become these frame bits, and nothing else gets a frame.
TEST_F(Layout, BordersAreTheRecordsEdges) {
    struct Border {
        ControlId id;
        const char* name;
        LONG exEdges;
        bool line;
    };
    const Border borders[] = {
        {ControlId::图片框1, "图片框1", 0, false},
        {ControlId::标签10, "标签10", WS_EX_STATICEDGE, false},
        {ControlId::图片溪篁软件, "图片溪篁软件", 0, false},
        {ControlId::链接软件主页, "链接软件主页", 0, false},
        {ControlId::图片软件主页, "图片软件主页", 0, false},
        {ControlId::画板, "画板", 0, true},
        {ControlId::编辑框卦象描述, "编辑框卦象描述", WS_EX_CLIENTEDGE, false},
        {ControlId::按钮推演, "按钮推演", 0, false},
        {ControlId::编辑框占卜内容, "编辑框占卜内容", WS_EX_CLIENTEDGE, false},
        {ControlId::标签1, "标签1", 0, false},
    };
    const LONG edgeBits = WS_EX_CLIENTEDGE | WS_EX_STATICEDGE | WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE;
    for (const Border& b : borders) {
        SCOPED_TRACE(b.name);
        EXPECT_EQ(GetWindowLongW(Control(b.id), GWL_EXSTYLE) & edgeBits, b.exEdges);
        EXPECT_EQ((GetWindowLongW(Control(b.id), GWL_STYLE) & WS_BORDER) != 0, b.line);
    }
    // The plain line takes one pixel on each side: the drawing area is 226 square.
    RECT client;
    GetClientRect(Control(ControlId::画板), &client);
    EXPECT_EQ(client.right, 226);
    EXPECT_EQ(client.bottom, 226);
}

std::wstring ClassOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    std::wstring lower(name);
    for (wchar_t& c : lower) c = static_cast<wchar_t>(std::towlower(c));
    return lower;
}

TEST_F(Layout, EditBoxesWrapScrollVerticallyAndTakeEnter) {
    for (ControlId id : {ControlId::编辑框卦象描述, ControlId::编辑框占卜内容}) {
        HWND edit = Control(id);
        SCOPED_TRACE(id == ControlId::编辑框卦象描述 ? "description box" : "question box");
        EXPECT_EQ(ClassOf(edit), L"edit");
        const LONG style = GetWindowLongW(edit, GWL_STYLE);
        EXPECT_TRUE(style & ES_MULTILINE);
        EXPECT_TRUE(style & ES_WANTRETURN);
        EXPECT_TRUE(style & WS_VSCROLL);
        // Lines wrap at the box's width instead of scrolling sideways.
        EXPECT_FALSE(style & ES_AUTOHSCROLL);
        EXPECT_FALSE(style & WS_HSCROLL);
        EXPECT_FALSE(style & ES_READONLY);
        EXPECT_FALSE(style & ES_NOHIDESEL);
        EXPECT_EQ(style & (ES_CENTER | ES_RIGHT), 0);
        // No limit on the length: far beyond the 30000 characters an edit box starts with.
        EXPECT_GE(static_cast<DWORD>(SendMessageW(edit, EM_GETLIMITTEXT, 0, 0)), 0x7FFFFFFEu);
    }
}

TEST_F(Layout, CastingButtonIsAPlainCentredMultiLinePushButton) {
    HWND button = Control(ControlId::按钮推演);
    EXPECT_EQ(ClassOf(button), L"button");
    const LONG style = GetWindowLongW(button, GWL_STYLE);
    EXPECT_EQ(style & BS_TYPEMASK, BS_PUSHBUTTON);  // not the window's default button
    EXPECT_TRUE(style & BS_MULTILINE);
    EXPECT_EQ(style & BS_CENTER, BS_CENTER);
    EXPECT_EQ(style & BS_VCENTER, BS_VCENTER);
    EXPECT_EQ(TextOf(ControlId::按钮推演), L"开始推演 >>>");
}

TEST_F(Layout, FontsAreSimSunAtTheRecordsHeightsAndWeights) {
    struct Expected {
        ControlId id;
        const char* name;
        LONG height, weight;
        bool italic;
    };
    const Expected fonts[] = {
        {ControlId::编辑框卦象描述, "编辑框卦象描述", -16, 400, false},
        {ControlId::按钮推演, "按钮推演", -21, 700, false},
        // The question box shows its prompt in italics from the start.
        {ControlId::编辑框占卜内容, "编辑框占卜内容", -19, 700, true},
    };
    for (const Expected& e : fonts) {
        SCOPED_TRACE(e.name);
        auto font = reinterpret_cast<HFONT>(SendMessageW(Control(e.id), WM_GETFONT, 0, 0));
        ASSERT_NE(font, nullptr);
        LOGFONTW logFont{};
        ASSERT_EQ(GetObjectW(font, sizeof logFont, &logFont), static_cast<int>(sizeof logFont));
        EXPECT_STREQ(logFont.lfFaceName, L"宋体");
        EXPECT_EQ(logFont.lfHeight, e.height);
        EXPECT_EQ(logFont.lfWeight, e.weight);
        EXPECT_EQ(logFont.lfItalic != 0, e.italic);
        EXPECT_FALSE(logFont.lfUnderline);
        EXPECT_FALSE(logFont.lfStrikeOut);
        EXPECT_EQ(logFont.lfCharSet, DEFAULT_CHARSET);
        EXPECT_EQ(logFont.lfQuality, PROOF_QUALITY);
        EXPECT_EQ(logFont.lfPitchAndFamily, DEFAULT_PITCH);
    }
}

TEST_F(Layout, DescriptionBoxStartsWithTheIntroductionText) {
    const std::wstring intro =
        L"伏羲先天八卦，文王后天八卦，八八推演为六十四卦。\r\n\r\n"
        L"每挂均有卦象以及具体描述，视乎你的问题而有意义差别，自行领会。\r\n\r\n"
        L"易经卦象，包罗万象，小至精微量子，大至宏观宇宙。心诚则至。\r\n\r\n"
        L"高深的易经修为可推演阴阳体系，一窥造物创化玄奥。";
    EXPECT_EQ(TextOf(ControlId::编辑框卦象描述), intro);
    EXPECT_EQ(window->ReadText(ControlId::编辑框卦象描述).size(), 228u);
}

std::vector<HWND> ChildrenTopFirst(HWND parent) {
    std::vector<HWND> children;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    return children;
}

TEST_F(Layout, SiblingsAreStackedInRecordOrderEarlierOnTop) {
    const std::vector<HWND> windowChildren = {
        Control(ControlId::图片框1),  Control(ControlId::画板),           Control(ControlId::编辑框卦象描述),
        Control(ControlId::按钮推演), Control(ControlId::编辑框占卜内容), Control(ControlId::标签1)};
    EXPECT_EQ(ChildrenTopFirst(window->Handle()), windowChildren);
    const std::vector<HWND> headerChildren = {Control(ControlId::标签10), Control(ControlId::图片溪篁软件),
                                              Control(ControlId::链接软件主页),
                                              Control(ControlId::图片软件主页)};
    EXPECT_EQ(ChildrenTopFirst(Control(ControlId::图片框1)), headerChildren);
    // The marquee moves the banner without changing its place in the stack.
    PumpFor(100);
    EXPECT_EQ(ChildrenTopFirst(Control(ControlId::图片框1)), headerChildren);
}

TEST_F(Layout, PointerShowsEachControlsCursor) {
    struct Expected {
        ControlId id;
        const char* name;
        LPCWSTR cursor;
    };
    const Expected cursors[] = {
        {ControlId::图片框1, "图片框1", IDC_ARROW},
        {ControlId::图片溪篁软件, "图片溪篁软件", IDC_HAND},
        {ControlId::链接软件主页, "链接软件主页", IDC_HAND},
        {ControlId::图片软件主页, "图片软件主页", IDC_HAND},
        {ControlId::画板, "画板", IDC_ARROW},
        {ControlId::编辑框卦象描述, "编辑框卦象描述", IDC_IBEAM},
        {ControlId::按钮推演, "按钮推演", IDC_ARROW},
        {ControlId::编辑框占卜内容, "编辑框占卜内容", IDC_IBEAM},
        {ControlId::标签1, "标签1", IDC_ARROW},
    };
    window->SetTimerPeriod(ControlId::时钟官网, 0);
    for (const Expected& e : cursors) {
        SCOPED_TRACE(e.name);
        // A point of the control's own that no sibling covers: the header's is right of the banner.
        const POINT point = e.id == ControlId::图片框1 ? ScreenPoint(Control(e.id), 600, 5)
                                                       : ScreenPoint(Control(e.id), 10, 10);
        MovePointer(point, [this] { PumpFor(10); });
        EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, e.cursor));
        // Leave the picture buttons and the link before the next one, so none holds the capture.
        ParkPointer();
    }
}

class LayoutOnScreen : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        ParkPointer();  // no hover on the header's controls
        window->SetTimerPeriod(ControlId::时钟官网, 0);
        PumpFor(50);
        GetClientRect(window->Handle(), &client_);
        origin_ = ScreenPoint(window->Handle(), 0, 0);
    }
    // A screenshot of the window's client area, read by client coordinates.
    COLORREF ClientPixel(const ScreenShot& shot, int x, int y) const {
        return shot.At(origin_.x + x, origin_.y + y);
    }
    ScreenShot ClientShot() const {
        return ScreenShot(RECT{origin_.x, origin_.y, origin_.x + client_.right, origin_.y + client_.bottom});
    }

    RECT client_{};
    POINT origin_{};
};

TEST_F(LayoutOnScreen, HeaderIsWhiteToTheRightEdgeOverAnEtchedLine) {
    ASSERT_LT(client_.right, 1000);  // the strip is wider than the window
    const ScreenShot shot = ClientShot();
    const COLORREF white = 0xFFFFFF;
    // Spots the banner never reaches, on both sides of its path and above and below it.
    for (POINT p : {POINT{85, 40}, POINT{300, 5}, POINT{300, 80}, POINT{client_.right - 1, 5},
                    POINT{client_.right - 1, 87}}) {
        EXPECT_EQ(ClientPixel(shot, p.x, p.y), white) << p.x << "," << p.y;
    }
    // The line runs the whole width, past both edges: shadow row over highlight row.
    for (int x : {0, 1, 300, static_cast<int>(client_.right) - 1}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(ClientPixel(shot, x, 88), GetSysColor(COLOR_BTNSHADOW));
        EXPECT_EQ(ClientPixel(shot, x, 89), GetSysColor(COLOR_BTNHIGHLIGHT));
        EXPECT_EQ(ClientPixel(shot, x, 90), GetSysColor(COLOR_BTNFACE));  // the strip ends here
    }
    // What the strip shows is cut off at the client area.
    HDC dc = GetDC(Control(ControlId::图片框1));
    RECT visible;
    GetClipBox(dc, &visible);
    ReleaseDC(Control(ControlId::图片框1), dc);
    EXPECT_EQ(visible.right, client_.right);
}

TEST_F(LayoutOnScreen, CanvasIsDarkGreyInsideItsLine) {
    HWND canvas = Control(ControlId::画板);
    const RECT outer = ScreenRectOf(canvas);
    const ScreenShot shot(outer);
    int inside = 0;
    int border = 0;
    for (int y = outer.top; y < outer.bottom; ++y) {
        for (int x = outer.left; x < outer.right; ++x) {
            const bool edge =
                x == outer.left || y == outer.top || x == outer.right - 1 || y == outer.bottom - 1;
            if (shot.At(x, y) == 0x606060) (edge ? border : inside) += 1;
        }
    }
    EXPECT_EQ(inside, 226 * 226);
    EXPECT_EQ(border, 0);  // the one-pixel line shows round it
}

TEST_F(LayoutOnScreen, InstructionLineIsDarkTextOnButtonFace) {
    HWND label = Control(ControlId::标签1);
    const RECT outer = ScreenRectOf(label);
    const ScreenShot shot(outer);
    int dark = 0;
    int face = 0;
    int darkBelowFirstLine = 0;
    for (int y = outer.top; y < outer.bottom; ++y) {
        for (int x = outer.left; x < outer.right; ++x) {
            const COLORREF c = shot.At(x, y);
            const bool isDark = GetRValue(c) < 0x60 && GetGValue(c) < 0x60 && GetBValue(c) < 0x60;
            dark += isDark ? 1 : 0;
            face += c == GetSysColor(COLOR_BTNFACE) ? 1 : 0;
            // Drawn from the top: a 15-pixel line leaves the bottom rows empty.
            if (isDark && y >= outer.top + 20) ++darkBelowFirstLine;
        }
    }
    EXPECT_GT(dark, 200);
    EXPECT_GT(face, 600 * 24 / 2);
    EXPECT_EQ(darkBelowFirstLine, 0);
}

}  // namespace
