// The window at the screen's scale. These tests run at 96 DPI with the other window tests, and
// ctest runs them again on screens of 120, 144 and 192 DPI (XS_DPI, see tools/wine-run): every
// place, the client area, the fonts, a whole figure, the pictures and their regions, and the
// marquee's turns must follow the one rule there, also after a move to a screen of another
// scale, which the test announces itself with WM_DPICHANGED (Wine never sends it).
#include <cstdlib>
#include <string>
#include <vector>

#include "core/casting.h"
#include "core/random_source.h"
#include "figure/figure.h"
#include "screen_input.h"
#include "ui/display_scale.h"
#include "ui/picture_scaling.h"
#include "ui/window_records.h"
#include "window_fixture.h"

namespace {

constexpr COLORREF kGrey = 0x606060;
constexpr ControlId kBanner = ControlId::图片溪篁软件;
constexpr ControlId kGlobe = ControlId::图片软件主页;
constexpr ControlId kCanvas = ControlId::画板;

// The DPI the screen was given for this run.
std::int32_t ScreenDpiOfThisRun() {
    const char* dpi = std::getenv("XS_DPI");
    return dpi && std::atoi(dpi) > 0 ? std::atoi(dpi) : kDesignDpi;
}

// The frame the system draws around a client area at a DPI, asked of the system directly.
RECT FrameAt(HWND window, std::int32_t dpi) {
    using Adjust = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
    auto adjust = reinterpret_cast<Adjust>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi")));
    RECT frame{0, 0, 0, 0};
    if (adjust) {
        adjust(&frame, static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)), FALSE,
               static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE)), static_cast<UINT>(dpi));
    }
    return frame;
}

// An icon size the system wants at a DPI, asked of the system directly.
int IconMetricAt(int index, std::int32_t dpi) {
    using ForDpi = int(WINAPI*)(int, UINT);
    auto forDpi = reinterpret_cast<ForDpi>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetSystemMetricsForDpi")));
    return forDpi ? forDpi(index, static_cast<UINT>(dpi)) : GetSystemMetrics(index);
}

// The width of the window's large or small icon.
int IconWidth(HWND window, WPARAM which) {
    auto icon = reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, which, 0));
    ICONINFO info{};
    if (!icon || !GetIconInfo(icon, &info)) return 0;
    BITMAP bitmap{};
    GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);
    if (info.hbmColor) DeleteObject(info.hbmColor);
    if (info.hbmMask) DeleteObject(info.hbmMask);
    return bitmap.bmWidth;
}

// A canvas of pixels, to draw the figure the formulas give for a width.
class PixelCanvas : public Canvas {
  public:
    explicit PixelCanvas(std::int32_t width)
        : width_(width), pixels_(static_cast<std::size_t>((width - 2) * (width - 2)), kGrey) {}
    COLORREF At(int x, int y) const { return pixels_[static_cast<std::size_t>(y * (width_ - 2) + x)]; }
    std::int32_t Width() override { return width_; }
    void Clear() override { pixels_.assign(pixels_.size(), kGrey); }
    void SetPenColour(Colour colour) override { pen_ = colour; }
    Colour PenColour() override { return pen_; }
    void SetBrushColour(Colour colour) override { brush_ = colour; }
    void DrawRectangle(std::int32_t left, std::int32_t top, std::int32_t right,
                       std::int32_t bottom) override {
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                pixels_[static_cast<std::size_t>(y * (width_ - 2) + x)] = brush_;
    }

  private:
    std::int32_t width_;
    std::vector<COLORREF> pixels_;
    Colour pen_ = 0;
    Colour brush_ = 0;
};

// Compares the canvas's drawing area on screen with the whole figure of a pattern at the
// canvas's scaled width.
::testing::AssertionResult ShowsWholeFigure(HWND canvas, const Text& pattern, std::int32_t dpi) {
    const std::int32_t width = ScaleToDpi(228, dpi);
    RECT client;
    GetClientRect(canvas, &client);
    if (client.right != width - 2 || client.bottom != width - 2)
        return ::testing::AssertionFailure() << "drawing area " << client.right << "x" << client.bottom;
    PixelCanvas expected(width);
    DrawCompleteFigure(pattern, expected);
    HDC dc = GetDC(canvas);
    const std::vector<COLORREF> shown = CopyPixels(dc, 0, 0, client.right, client.bottom);
    ReleaseDC(canvas, dc);
    int wrong = 0;
    ::testing::AssertionResult result = ::testing::AssertionFailure();
    for (int y = 0; y < client.bottom; ++y) {
        for (int x = 0; x < client.right; ++x) {
            if (shown[static_cast<std::size_t>(y * client.right + x)] == expected.At(x, y)) continue;
            if (++wrong <= 5) result << "(" << x << "," << y << ") differs; ";
        }
    }
    if (wrong == 0) return ::testing::AssertionSuccess();
    return result << wrong << " pixels differ at " << width << " pixels wide";
}

std::uint32_t TicksForFirstDraw(std::int32_t firstDraw) {
    for (std::uint32_t ticks = 1000;; ++ticks) {
        SeedRandom(ticks + ClockSeedCounter);
        if (RandomInRange(0, 63) == firstDraw) return ticks;
    }
}

class ScaledWindow : public WindowTest {
  protected:
    const std::int32_t dpi = ScreenDpiOfThisRun();

    // A window of its own that no timer tick has moved yet.
    void FreshWindow() {
        window.reset();
        DrainQuit();
        BannerMovingLeft = 0;
        window = std::make_unique<MainWindow>(shell, clock);
        ASSERT_TRUE(window->Build());
    }

    // What the window asks of the system when it moves to a screen of another scale.
    void MoveToScale(std::int32_t newDpi, const RECT& suggested) {
        SendMessageW(window->Handle(), WM_DPICHANGED, MAKEWPARAM(newDpi, newDpi),
                     reinterpret_cast<LPARAM>(&suggested));
    }

    // The client area at 96 DPI: the record's outer size less the 96-DPI frame.
    SIZE DesignClient() {
        const RECT frame = FrameAt(window->Handle(), kDesignDpi);
        const WindowRecord& record = MainWindowRecord();
        return SIZE{record.width - (frame.right - frame.left), record.height - (frame.bottom - frame.top)};
    }

    // questionItalic: the question box shows its prompt, in italics, until something is typed.
    void ExpectLaidOutAt(std::int32_t at, bool questionItalic) {
        EXPECT_EQ(window->Dpi(), at);
        // The client area is the 96-DPI one scaled, with the frame of that DPI around it. After a
        // move that only the test announced, Wine still draws the frame of the screen's DPI: the
        // client area is then checked through the outer size the window took.
        const SIZE design = DesignClient();
        const Edges client = ScaleEdges(0, 0, design.cx, design.cy, at);
        const RECT frame = FrameAt(window->Handle(), at);
        RECT outer;
        GetWindowRect(window->Handle(), &outer);
        EXPECT_EQ(outer.right - outer.left, client.Width() + frame.right - frame.left);
        EXPECT_EQ(outer.bottom - outer.top, client.Height() + frame.bottom - frame.top);
        if (at == dpi) {
            RECT inside;
            GetClientRect(window->Handle(), &inside);
            EXPECT_EQ(inside.right, client.Width());
            EXPECT_EQ(inside.bottom, client.Height());
        }
        for (const ControlRecord& record : ControlRecords()) {
            if (record.kind == ControlKind::Timer) continue;
            SCOPED_TRACE(record.name);
            const Edges expected = ScaleEdges(record.id == kBanner ? window->Left(kBanner) : record.left,
                                              record.top, record.width, record.height, at);
            const RECT place = PlaceOf(record.id);
            EXPECT_EQ(place.left, expected.left);
            EXPECT_EQ(place.top, expected.top);
            EXPECT_EQ(place.right, expected.right);
            EXPECT_EQ(place.bottom, expected.bottom);
        }
        // The fonts of the controls that draw text, italic or not as they were.
        const struct {
            ControlId id;
            std::int32_t height;
            bool italic;
        } fonts[] = {{ControlId::编辑框卦象描述, -16, false},
                     {ControlId::按钮推演, -21, false},
                     {ControlId::编辑框占卜内容, -19, questionItalic},
                     {ControlId::标签1, -15, false},
                     {ControlId::链接软件主页, -12, false}};
        for (const auto& f : fonts) {
            LOGFONTW font{};
            GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Control(f.id), WM_GETFONT, 0, 0)), sizeof font,
                       &font);
            EXPECT_EQ(font.lfHeight, ScaleToDpi(f.height, at));
            EXPECT_EQ(font.lfItalic != 0, f.italic);
            EXPECT_STREQ(font.lfFaceName, L"宋体");
        }
        // The icons at the sizes the title bar and the taskbar want at this scale.
        EXPECT_EQ(IconWidth(window->Handle(), ICON_BIG), IconMetricAt(SM_CXICON, at));
        EXPECT_EQ(IconWidth(window->Handle(), ICON_SMALL), IconMetricAt(SM_CXSMICON, at));
        // Each picture button is cut from the opaque pixels of its picture at this scale: the
        // whole picture, since neither holds its transparent colour.
        for (const auto& [id, picture] :
             {std::pair{kBanner, PictureId::Banner}, std::pair{kGlobe, PictureId::Globe}}) {
            const Picture scaled = PictureForDpi(picture, at);
            HRGN region = CreateRectRgn(0, 0, 0, 0);
            ASSERT_NE(GetWindowRgn(Control(id), region), ERROR);
            RECT box;
            GetRgnBox(region, &box);
            EXPECT_EQ(box.right, scaled.width);
            EXPECT_EQ(box.bottom, scaled.height);
            EXPECT_EQ(scaled.width, ScaleToDpi(LoadedPicture(picture).width, at));
            EXPECT_TRUE(PtInRegion(region, scaled.width - 1, scaled.height - 1));
            DeleteObject(region);
        }
    }

    // A casting of "abc" that draws hexagram 42 (110001), run to its end.
    void CastHexagram42() {
        clock.ticks = TicksForFirstDraw(40);
        HWND question = Control(ControlId::编辑框占卜内容);
        SetFocus(question);
        for (const wchar_t key : std::wstring(L"abc")) SendMessageW(question, WM_CHAR, key, 1);
        SendMessageW(Control(ControlId::按钮推演), BM_CLICK, 0, 0);  // returns when the casting ends
        Pump();
    }
};

TEST_F(ScaledWindow, LaysEveryControlFontAndPictureOutForTheScreensDpi) {
    FreshWindow();
    ExpectLaidOutAt(dpi, true);
    // Centred on the screen, but never with its title bar above the work area.
    RECT outer;
    GetWindowRect(window->Handle(), &outer);
    RECT work;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const int height = outer.bottom - outer.top;
    EXPECT_EQ(outer.left, (GetSystemMetrics(SM_CXSCREEN) - (outer.right - outer.left)) / 2);
    EXPECT_EQ(outer.top,
              height > work.bottom - work.top ? work.top : (GetSystemMetrics(SM_CYSCREEN) - height) / 2);
    const RECT frame = FrameAt(window->Handle(), dpi);
    RECT inside;
    GetClientRect(window->Handle(), &inside);
    EXPECT_EQ(outer.right - outer.left, inside.right + frame.right - frame.left);
    EXPECT_EQ(height, inside.bottom + frame.bottom - frame.top);
}

TEST_F(ScaledWindow, PicturesShowTheirSmoothScaledVersionOnTheScreen) {
    FreshWindow();
    PumpFor(50);
    const Picture globe = PictureForDpi(PictureId::Globe, dpi);
    HWND control = Control(kGlobe);
    RECT client;
    GetClientRect(control, &client);
    HDC dc = GetDC(control);
    const std::vector<COLORREF> shown = CopyPixels(dc, 0, 0, client.right, client.bottom);
    ReleaseDC(control, dc);
    int wrong = 0;
    for (int y = 0; y < client.bottom && y < globe.height; ++y)
        for (int x = 0; x < client.right && x < globe.width; ++x)
            wrong += shown[static_cast<std::size_t>(y * client.right + x)] != globe.At(x, y);
    EXPECT_EQ(wrong, 0);
}

// Positions stay in 96-DPI units: the banner turns at 96 and at C − 214 = 409 at every scale,
// one unit per tick, and sits where the rule puts each unit.
TEST_F(ScaledWindow, MarqueeTurnsAtTheSamePlacesInDesignUnits) {
    ASSERT_EQ(window->ClientWidth(), DesignClient().cx);
    const int c = window->ClientWidth();
    struct Case {
        int start;
        bool movingLeft;
        std::vector<std::pair<int, bool>> ticks;
    };
    const Case cases[] = {
        {99, true, {{98, true}, {97, true}, {96, false}, {97, false}}},
        {c - 216, false, {{c - 215, false}, {c - 214, true}, {c - 215, true}}},
    };
    for (const Case& k : cases) {
        window->SetLeft(kBanner, k.start);
        BannerMovingLeft = k.movingLeft ? 1 : 0;
        for (const auto& [left, movingLeft] : k.ticks) {
            SendMessageW(window->Handle(), WM_TIMER, 1, 0);
            EXPECT_EQ(window->Left(kBanner), left);
            EXPECT_EQ(BannerMovingLeft != 0, movingLeft);
            const RECT place = PlaceOf(kBanner);
            EXPECT_EQ(place.left, ScaleToDpi(left, dpi));
            EXPECT_EQ(place.right, ScaleToDpi(left + 195, dpi));
        }
    }
}

TEST_F(ScaledWindow, CastingGrowsTheFigureTheFormulasGiveForTheScaledCanvas) {
    CastHexagram42();
    EXPECT_TRUE(ShowsWholeFigure(Control(kCanvas), "110001", dpi));
    EXPECT_EQ(TextOf(ControlId::编辑框卦象描述), GbkToWide(EntryAt(HexagramDescriptions, 42)));
}

// A move to a screen of another scale rebuilds everything for it, shows a finished figure again
// at once at its new size, and leaves no GDI object behind when it moves back.
TEST_F(ScaledWindow, MovingToAnotherScaleRebuildsEverythingAndRedrawsTheFigure) {
    CastHexagram42();
    const std::int32_t other = dpi == 144 ? 192 : 144;
    window->SetLeft(kBanner, 300);
    const LiveObjectCounts before = LiveObjects();

    const RECT suggested{20, 10, 20 + 900, 10 + 1000};
    MoveToScale(other, suggested);
    ExpectLaidOutAt(other, false);
    EXPECT_EQ(window->Left(kBanner), 300);
    RECT outer;
    GetWindowRect(window->Handle(), &outer);
    EXPECT_EQ(outer.left, suggested.left);
    EXPECT_EQ(outer.top, suggested.top);
    EXPECT_TRUE(ShowsWholeFigure(Control(kCanvas), "110001", other));

    MoveToScale(dpi, suggested);
    Pump();
    ExpectLaidOutAt(dpi, false);
    EXPECT_TRUE(ShowsWholeFigure(Control(kCanvas), "110001", dpi));
    EXPECT_EQ(LiveObjects().gdi, before.gdi);
    EXPECT_EQ(LiveObjects().user, before.user);
}

// The move comes while the figure grows: it carries on at the new scale and ends as one whole
// figure there, with one description.
MainWindow* movedWindow = nullptr;
std::int32_t movedToDpi = 0;
const RECT kMovedTo{30, 0, 30 + 900, 1000};

void CALLBACK MoveDuringFigure(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    SendMessageW(movedWindow->Handle(), WM_DPICHANGED, MAKEWPARAM(movedToDpi, movedToDpi),
                 reinterpret_cast<LPARAM>(&kMovedTo));
}

TEST_F(ScaledWindow, AFigureStillGrowingCarriesOnAtTheNewScale) {
    movedWindow = window.get();
    movedToDpi = dpi == 120 ? 96 : 120;
    const std::int32_t newDpi = movedToDpi;
    const UINT_PTR timer = SetTimer(nullptr, 0, 2500, MoveDuringFigure);
    ASSERT_NE(timer, 0u);
    const std::uint32_t counter = ClockSeedCounter;
    CastHexagram42();
    KillTimer(nullptr, timer);
    EXPECT_EQ(window->Dpi(), newDpi) << "the move came during the figure";
    EXPECT_TRUE(ShowsWholeFigure(Control(kCanvas), "110001", newDpi));
    EXPECT_EQ(ClockSeedCounter, counter + ((clock.ticks + counter) & 0xFF) + 100) << "one casting only";
    EXPECT_EQ(TextOf(ControlId::编辑框卦象描述), GbkToWide(EntryAt(HexagramDescriptions, 42)));
    EXPECT_TRUE(IsWindowEnabled(Control(ControlId::按钮推演)));
}

}  // namespace
