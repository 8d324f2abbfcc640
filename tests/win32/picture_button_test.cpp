// The banner and the home-page picture under the real pointer: the picture each state shows on
// the screen, the clicks that open the maker's pages, and the right button stopping the banner.
#include "screen_input.h"
#include "ui/maker.h"
#include "ui/picture.h"
#include "ui/win32/control_events.h"
#include "ui/win32/self_drawn.h"
#include "window_fixture.h"

namespace {

struct ButtonCase {
    ControlId id;
    const char* name;
    PictureId normal;
    PictureId hover;
};
const ButtonCase kButtons[] = {
    {ControlId::图片溪篁软件, "banner", PictureId::Banner, PictureId::BannerHover},
    {ControlId::图片软件主页, "home-page picture", PictureId::Globe, PictureId::GlobeHover},
};

class PictureButtons : public WindowTest {
  protected:
    void SetUp() override {
        ParkPointer();  // off the window: nothing hovers when it is built
        WindowTest::SetUp();
        PumpFor(30);
    }
    void TearDown() override {
        SendMouse(MOUSEEVENTF_LEFTUP);
        ParkPointer();
        WindowTest::TearDown();
    }

    void PointAt(HWND control, int x, int y) {
        MovePointer(ScreenPoint(control, x, y), [this] { PumpFor(10); });
    }
    // A white spot of the header that no control covers.
    void PointAtHeader() { PointAt(Control(ControlId::图片框1), 600, 5); }
    void Press() {
        SendMouse(MOUSEEVENTF_LEFTDOWN);
        PumpFor(40);
    }
    void Release() {
        SendMouse(MOUSEEVENTF_LEFTUP);
        PumpFor(40);
    }

    // Pixels of the button on the screen that differ from the picture, over the rows it shows.
    int Mismatches(ControlId id, PictureId pictureId) {
        HWND button = Control(id);
        const RECT outer = ScreenRectOf(button);
        const ScreenShot shot(outer);
        const Picture& picture = LoadedPicture(pictureId);
        int differing = 0;
        for (int y = 0; y < outer.bottom - outer.top; ++y) {
            for (int x = 0; x < outer.right - outer.left; ++x) {
                const bool inPicture = x < picture.width && y < picture.height;
                if (shot.At(outer.left + x, outer.top + y) != (inPicture ? picture.At(x, y) : 0)) ++differing;
            }
        }
        return differing;
    }
};

TEST_F(PictureButtons, HoverShowsTheHoverPictureAndPressingOrLeavingTheNormalOne) {
    window->SetTimerPeriod(ControlId::时钟官网, 0);  // a still banner for the pixel comparison
    for (const ButtonCase& c : kButtons) {
        SCOPED_TRACE(c.name);
        HWND button = Control(c.id);
        ASSERT_EQ(Mismatches(c.id, c.normal), 0);
        ASSERT_GT(Mismatches(c.id, c.hover), 1000);  // the two pictures tell apart on the screen

        PointAt(button, 30, 30);
        EXPECT_EQ(Mismatches(c.id, c.hover), 0) << "hovering";
        EXPECT_EQ(GetCapture(), button);

        Press();
        EXPECT_EQ(Mismatches(c.id, c.normal), 0) << "held down";
        Release();

        PointAt(button, 31, 30);
        EXPECT_EQ(Mismatches(c.id, c.hover), 0) << "hovering after the click";
        PointAtHeader();
        EXPECT_EQ(Mismatches(c.id, c.normal), 0) << "left";
        EXPECT_NE(GetCapture(), button);
    }
}

TEST_F(PictureButtons, AWindowOverTheButtonEndsTheHover) {
    window->SetTimerPeriod(ControlId::时钟官网, 0);
    HWND globe = Control(ControlId::图片软件主页);
    PointAt(globe, 30, 30);
    ASSERT_EQ(GetCapture(), globe);
    const POINT point = ScreenPoint(globe, 30, 30);
    // A small push button right under the pointer (a static window would let the pointer through).
    HWND cover =
        CreateWindowExW(WS_EX_TOPMOST, L"BUTTON", L"", WS_POPUP | WS_VISIBLE | BS_PUSHBUTTON, point.x - 5,
                        point.y - 5, 10, 10, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(cover, nullptr);
    PointAt(globe, 31, 31);
    EXPECT_NE(GetCapture(), globe);
    EXPECT_LE(Mismatches(ControlId::图片软件主页, PictureId::Globe), 10 * 10) << "normal round the cover";
    DestroyWindow(cover);
    PointAt(globe, 30, 30);
    EXPECT_EQ(GetCapture(), globe);
    EXPECT_EQ(Mismatches(ControlId::图片软件主页, PictureId::GlobeHover), 0) << "hovered again";
}

TEST_F(PictureButtons, ClickOpensTheMakersPage) {
    struct Case {
        ControlId id;
        const char* name;
        Text address;
        int x;  // near the banner's middle: it moves a pixel every 20 ms under the pointer
    };
    const Case cases[] = {{ControlId::图片溪篁软件, "banner", HomePageAddress(), 97},
                          {ControlId::图片软件主页, "home-page picture", LinkAddress(), 32}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shell.requests.clear();
        PointAt(Control(c.id), c.x, 30);
        Press();
        EXPECT_TRUE(shell.requests.empty()) << "opens on the release, not the press";
        Release();
        ASSERT_EQ(shell.requests.size(), 1u);
        const FakeShell::Request& request = shell.requests[0];
        EXPECT_EQ(request.file, c.address);
        EXPECT_FALSE(request.hasParameters);
        EXPECT_TRUE(request.hasDirectory);
        EXPECT_EQ(request.directory, "");
        EXPECT_EQ(request.showCommand, 1);  // SW_SHOWNORMAL
        PointAtHeader();
    }
    EXPECT_EQ(HomePageAddress(), "http://www.xihuang.example");
    EXPECT_EQ(LinkAddress(), "http://www.xihuang.example/info.asp?id=205");
}

TEST_F(PictureButtons, APressAndReleaseInDifferentPlacesOpensNothing) {
    window->SetTimerPeriod(ControlId::时钟官网, 0);
    for (const ButtonCase& c : kButtons) {
        SCOPED_TRACE(c.name);
        HWND button = Control(c.id);
        // Pressed on the button, released off it.
        PointAt(button, 30, 30);
        Press();
        PointAtHeader();
        Release();
        EXPECT_TRUE(shell.requests.empty()) << "released outside";
        EXPECT_NE(GetCapture(), button);
        EXPECT_EQ(Mismatches(c.id, c.normal), 0);
        // Pressed off it, released on it.
        Press();
        PointAt(button, 30, 30);
        Release();
        EXPECT_TRUE(shell.requests.empty()) << "pressed outside";
        PointAtHeader();
    }
}

TEST_F(PictureButtons, RightButtonOnTheBannerStopsItAndKeepsItsPicture) {
    HWND banner = Control(ControlId::图片溪篁软件);
    PointAt(banner, 97, 30);
    const LONG movingFrom = PlaceOf(ControlId::图片溪篁软件).left;
    PumpFor(200);
    ASSERT_NE(PlaceOf(ControlId::图片溪篁软件).left, movingFrom) << "the banner glides before";

    PointAt(banner, 97, 30);  // aim again where the banner is now
    ASSERT_EQ(Mismatches(ControlId::图片溪篁软件, PictureId::BannerHover), 0);
    SendMouse(MOUSEEVENTF_RIGHTDOWN);
    PumpFor(40);
    SendMouse(MOUSEEVENTF_RIGHTUP);
    PumpFor(40);

    const LONG stoppedAt = PlaceOf(ControlId::图片溪篁软件).left;
    PumpFor(200);
    EXPECT_EQ(PlaceOf(ControlId::图片溪篁软件).left, stoppedAt);
    EXPECT_EQ(Mismatches(ControlId::图片溪篁软件, PictureId::BannerHover), 0);
    EXPECT_TRUE(shell.requests.empty());
}

TEST_F(PictureButtons, RightButtonOnTheHomePagePictureLeavesTheBannerGliding) {
    PointAt(Control(ControlId::图片软件主页), 30, 30);
    SendMouse(MOUSEEVENTF_RIGHTDOWN);
    SendMouse(MOUSEEVENTF_RIGHTUP);
    PumpFor(40);
    const LONG from = PlaceOf(ControlId::图片溪篁软件).left;
    PumpFor(200);
    EXPECT_NE(PlaceOf(ControlId::图片溪篁软件).left, from);
    EXPECT_TRUE(shell.requests.empty());
}

TEST_F(PictureButtons, TheBannerDropsItsHoverWhenItGlidesFromUnderAStillPointer) {
    // Windows usually follows a window's move with a mouse move of its own, Wine does not, and
    // nothing promises it: the banner has to notice by itself that the pointer is no longer over it.
    HWND banner = Control(ControlId::图片溪篁软件);
    ASSERT_EQ(BannerMovingLeft, 0);  // it glides right first: its left edge passes the pointer
    const POINT point = ScreenPoint(banner, 20, 30);
    MovePointer(point, [this] { PumpFor(10); });
    ASSERT_EQ(GetCapture(), banner);

    PumpFor(600);  // thirty steps: well past the pointer
    window->SetTimerPeriod(ControlId::时钟官网, 0);
    Pump();
    ASSERT_GT(ScreenRectOf(banner).left, point.x) << "the pointer is no longer over the banner";
    EXPECT_NE(GetCapture(), banner);
    EXPECT_EQ(Mismatches(ControlId::图片溪篁软件, PictureId::Banner), 0) << "the normal picture shows";
}

TEST_F(PictureButtons, TheBannerTakesTheHoverWhenItGlidesUnderAStillPointer) {
    // The pointer rests on the header thirty pixels right of the banner, which glides right first.
    HWND banner = Control(ControlId::图片溪篁软件);
    ASSERT_EQ(BannerMovingLeft, 0);
    const POINT point = ScreenPoint(banner, 195 + 30, 30);
    MovePointer(point, [this] { PumpFor(10); });
    ASSERT_NE(GetCapture(), banner);

    PumpFor(800);  // forty steps: the banner now lies under the pointer
    window->SetTimerPeriod(ControlId::时钟官网, 0);
    Pump();
    ASSERT_LT(ScreenRectOf(banner).left, point.x);
    ASSERT_GT(ScreenRectOf(banner).right, point.x);
    EXPECT_EQ(GetCapture(), banner);
    EXPECT_EQ(Mismatches(ControlId::图片溪篁软件, PictureId::BannerHover), 0) << "the hover picture shows";
}

// Drawn on request into another window's context (as the gliding banner is drawn), a button
// with a window region shows only the pixels inside it, wherever in that context it is put.
TEST(PictureButtonPrint, OnlyThePixelsInsideTheShapeAreDrawnAtAnyPlaceInTheContext) {
    struct NoEvents : ControlEventSink {
        void Raise(ControlId, Event) override {}
    } events;
    ControlRecord record = RecordOf(ControlId::图片溪篁软件);
    record.transparentColour = 0xFFFFFF;  // the banner's white ground: a shape full of holes
    const Picture& picture = LoadedPicture(record.pictures.normal);
    HWND parent =
        CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 400, 200, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(parent);
    HWND button = CreatePictureButtonWindow(parent, record, events);
    ASSERT_TRUE(button);

    const int width = 300;
    const int height = 100;
    const POINT place{37, 11};
    constexpr COLORREF kUntouched = RGB(1, 2, 3);
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP target = CreateCompatibleBitmap(screen, width, height);
    ReleaseDC(nullptr, screen);
    ASSERT_TRUE(dc && target);
    HGDIOBJ old = SelectObject(dc, target);
    HBRUSH ground = CreateSolidBrush(kUntouched);
    const RECT all{0, 0, width, height};
    FillRect(dc, &all, ground);
    SetViewportOrgEx(dc, place.x, place.y, nullptr);
    SendMessageW(button, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    SetViewportOrgEx(dc, 0, 0, nullptr);
    const std::vector<COLORREF> shown = CopyPixels(dc, 0, 0, width, height);

    RECT client;
    GetClientRect(button, &client);
    int holes = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int px = x - place.x;
            const int py = y - place.y;
            const bool onButton = px >= 0 && py >= 0 && px < client.right && py < client.bottom;
            const bool inShape = onButton && px < picture.width && py < picture.height &&
                                 picture.At(px, py) != record.transparentColour;
            holes += onButton && !inShape;
            ASSERT_EQ(shown[y * width + x], inShape ? picture.At(px, py) : kUntouched) << px << "," << py;
        }
    }
    EXPECT_GT(holes, 1000);  // the fixture really has a shape with holes
    SelectObject(dc, old);
    DeleteObject(ground);
    DeleteObject(target);
    DeleteDC(dc);
    DestroyWindow(parent);
}

}  // namespace
