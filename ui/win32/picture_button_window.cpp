// The picture button: paints black, then its current picture at the picture's own size; takes
// the mouse capture while the pointer is over it so that it sees the pointer leave.
#include <array>
#include <memory>
#include <vector>

#include "ui/picture_button.h"
#include "ui/picture_scaling.h"
#include "ui/win32/accessible_control.h"
#include "ui/win32/screen_scale.h"
#include "ui/win32/self_drawn.h"
#include "ui/win32/text_codec.h"
#include "ui/win32/window_state.h"

namespace {

const wchar_t kPictureButtonClass[] = L"XihuangPictureButton";

// The shown picture's pixels as a 32-bit top-down DIB, made once per picture shown: a paint
// copies them straight to the screen, however small the part it repaints.
struct DevicePicture {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::uint32_t> pixels;
};

DevicePicture DevicePictureOf(const Picture& picture) {
    DevicePicture device;
    device.width = picture.width;
    device.height = picture.height;
    device.pixels.resize(picture.pixels.size());
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        const Colour c = picture.pixels[i];  // 0x00BBGGRR; a DIB pixel is 0x00RRGGBB
        device.pixels[i] = ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
    }
    return device;
}

struct PictureButtonState {
    ControlId id = ControlId::图片溪篁软件;
    PictureSet pictures;
    Colour transparent = kDefaultColour;
    ControlEventSink* events = nullptr;
    PictureButtonPointer pointer;
    PictureId shown = PictureId::None;
    DevicePicture device;  // the shown picture, ready to paint
    Region shape;          // a copy of the window region, for drawing on request
    bool releasingCapture = false;
    SelfDrawnTraits traits;
    // At another scale than 96 DPI the pictures are made for that scale on first use.
    std::int32_t dpi = kDesignDpi;
    std::array<Picture, 5> scaled;
    std::array<bool, 5> made{};
};

const Picture& PictureOf(PictureButtonState& state, PictureId id) {
    if (state.dpi == kDesignDpi) return LoadedPicture(id);
    const auto slot = static_cast<std::size_t>(id);
    if (!state.made[slot]) {
        state.scaled[slot] = PictureForDpi(id, state.dpi);
        state.made[slot] = true;
    }
    return state.scaled[slot];
}

bool Enabled(HWND window) {
    return IsWindowEnabled(window) != FALSE;
}

// The window region: exactly the pixels of the shown picture not in the transparent colour.
void ApplyRegion(HWND window, PictureButtonState& state) {
    if (state.transparent == kDefaultColour) return;
    const std::vector<PixelRun> runs = OpaqueRuns(PictureOf(state, state.shown), state.transparent);
    std::vector<char> buffer(sizeof(RGNDATAHEADER) + runs.size() * sizeof(RECT));
    auto* data = reinterpret_cast<RGNDATA*>(buffer.data());
    data->rdh.dwSize = sizeof(RGNDATAHEADER);
    data->rdh.iType = RDH_RECTANGLES;
    data->rdh.nCount = static_cast<DWORD>(runs.size());
    data->rdh.nRgnSize = static_cast<DWORD>(runs.size() * sizeof(RECT));
    RECT bounds{0, 0, 0, 0};
    auto* rects = reinterpret_cast<RECT*>(data->Buffer);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        rects[i] = RECT{runs[i].left, runs[i].y, runs[i].right, runs[i].y + 1};
        UnionRect(&bounds, &bounds, &rects[i]);
    }
    data->rdh.rcBound = bounds;
    Region region(CreateGuiObject(
        [&buffer, data] { return ExtCreateRegion(nullptr, static_cast<DWORD>(buffer.size()), data); }));
    if (!region) return;  // without one the window stays as it was
    // A copy stays here, so that drawing on request clips to the shape without asking the
    // system for it: the gliding banner is drawn that way every 20 ms.
    Region copy(CreateGuiObject([] { return CreateRectRgn(0, 0, 0, 0); }));
    if (copy && CombineRgn(copy.Get(), region.Get(), nullptr, RGN_COPY) == ERROR) copy.Reset();
    // The window owns the region from here on.
    if (SetWindowRgn(window, region.Release(), TRUE)) state.shape = std::move(copy);
}

void ShowPicture(HWND window, PictureButtonState& state) {
    const PictureId wanted = PictureShown(state.pictures, state.pointer.State(), Enabled(window));
    if (wanted == state.shown) return;
    state.shown = wanted;
    state.device = DevicePictureOf(PictureOf(state, state.shown));
    ApplyRegion(window, state);
}

void Draw(HWND window, HDC dc, const PictureButtonState& state) {
    RECT client;
    GetClientRect(window, &client);
    const DevicePicture& picture = state.device;
    if (!dc) return;
    if (picture.width > 0) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = picture.width;
        info.bmiHeader.biHeight = -picture.height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(picture.width), static_cast<DWORD>(picture.height), 0,
                          0, 0, static_cast<UINT>(picture.height), picture.pixels.data(), &info,
                          DIB_RGB_COLORS);
        // The black goes only where the picture does not reach.
        ExcludeClipRect(dc, 0, 0, picture.width, picture.height);
    }
    FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
}

// Drawing on request into another window's context: only the shape shows, as on the screen.
// Without a copy of the shape the whole rectangle is drawn.
void DrawShaped(HWND window, HDC dc, PictureButtonState& state) {
    const int saved = SaveDC(dc);
    if (state.shape) {
        POINT origin{0, 0};
        LPtoDP(dc, &origin, 1);
        OffsetRgn(state.shape.Get(), origin.x, origin.y);
        ExtSelectClipRgn(dc, state.shape.Get(), RGN_AND);
        OffsetRgn(state.shape.Get(), -origin.x, -origin.y);
    }
    Draw(window, dc, state);
    RestoreDC(dc, saved);
}

void Apply(HWND window, PictureButtonState& state, const PointerActions& actions) {
    if (actions.takeCapture) SetCapture(window);
    if (actions.releaseCapture && GetCapture() == window) {
        state.releasingCapture = true;
        ReleaseCapture();
        state.releasingCapture = false;
    }
    if (actions.repaint) {
        ShowPicture(window, state);
        InvalidateRect(window, nullptr, FALSE);
        UpdateWindow(window);
    }
    // Last: the handler may do anything, even close the window.
    if (actions.clicked) state.events->Raise(state.id, Event::Clicked);
    if (actions.rightButton) state.events->Raise(state.id, Event::RightButtonDown);
}

// Windows usually follows a window's move with a mouse move of its own, but nothing promises
// it: a banner that glides out from under a still pointer must notice by itself that the
// pointer has left (and one that glides under it, that it has come).
// The pointer's place is the one the current message carries (the timer's tick, for the gliding
// banner), which costs no query of the display; a pointer that is nowhere near a resting button
// needs nothing more.
void RecheckPointer(HWND window, PictureButtonState& state) {
    const DWORD place = GetMessagePos();
    POINT point{static_cast<short>(LOWORD(place)), static_cast<short>(HIWORD(place))};
    ScreenToClient(window, &point);
    const LPARAM where = MAKELPARAM(static_cast<short>(point.x), static_cast<short>(point.y));
    const bool inside = PointerInside(window, where);
    if (!inside && state.pointer.State() == ButtonState::Normal && !state.pointer.Captured()) return;
    Apply(window, state, state.pointer.MouseMoved(inside, GetKeyState(VK_LBUTTON) < 0, Enabled(window)));
}

LRESULT CALLBACK PictureButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    PictureButtonState* state = AttachedState<PictureButtonState>(window, message, lParam);
    if (!state) return DefWindowProcW(window, message, wParam, lParam);
    LRESULT answer = 0;
    if (AnswerSelfDrawnMessage(window, message, wParam, lParam, state->traits, answer)) return answer;
    switch (message) {
        case WM_CREATE:
            ShowPicture(window, *state);
            return 0;
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(window, &paint);
            Draw(window, dc, *state);
            EndPaint(window, &paint);
            return 0;
        }
        case WM_PRINTCLIENT:
            DrawShaped(window, reinterpret_cast<HDC>(wParam), *state);
            return 0;
        case WM_MOUSEMOVE:
            Apply(window, *state,
                  state->pointer.MouseMoved(PointerInside(window, lParam), (wParam & MK_LBUTTON) != 0,
                                            Enabled(window)));
            return 0;
        case WM_LBUTTONDOWN:
            Apply(window, *state, state->pointer.LeftPressed(PointerInside(window, lParam), Enabled(window)));
            return 0;
        case WM_LBUTTONUP:
            Apply(window, *state,
                  state->pointer.LeftReleased(PointerInside(window, lParam), Enabled(window)));
            return 0;
        case WM_RBUTTONDOWN:
            // With the capture held, presses anywhere arrive here; only one over the button counts.
            if (PointerInside(window, lParam)) Apply(window, *state, state->pointer.RightPressed());
            return 0;
        case WM_CAPTURECHANGED:
            if (!state->releasingCapture && reinterpret_cast<HWND>(lParam) != window) {
                Apply(window, *state, state->pointer.CaptureLost());
            }
            return 0;
        case WM_WINDOWPOSCHANGED:
            if (!(reinterpret_cast<const WINDOWPOS*>(lParam)->flags & SWP_NOMOVE) &&
                IsWindowVisible(window)) {
                RecheckPointer(window, *state);
            }
            break;
        case kReaderStateMessage:
            switch (state->pointer.State()) {
                case ButtonState::Hover:
                    return STATE_SYSTEM_HOTTRACKED;
                case ButtonState::Pressed:
                    return STATE_SYSTEM_PRESSED;
                case ButtonState::Normal:
                    break;
            }
            return 0;
        case kReaderActionMessage:
            // A reader's default action is a click, as long as the button takes clicks.
            if (Enabled(window)) state->events->Raise(state->id, Event::Clicked);
            return 0;
        case kScaleChangedMessage:
            state->dpi = static_cast<std::int32_t>(wParam);
            state->made.fill(false);
            state->shown = PictureId::None;  // shown again, and its region cut again, at the new size
            ShowPicture(window, *state);
            InvalidateRect(window, nullptr, FALSE);
            return 0;
        case WM_ENABLE:
            ShowPicture(window, *state);
            InvalidateRect(window, nullptr, FALSE);
            return 0;
        case WM_NCDESTROY:
            DetachState(window, state);
            break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

HWND CreatePictureButtonWindow(HWND parent, const ControlRecord& record, ControlEventSink& events) {
    RegisterOnce(kPictureButtonClass, PictureButtonProc, CursorOf(record));
    auto state = std::make_unique<PictureButtonState>();
    state->id = record.id;
    state->pictures = record.pictures;
    state->transparent = record.transparentColour;
    state->events = &events;
    state->traits = TraitsOf(record);
    return CreateStatefulChild(kPictureButtonClass, BorderExStyle(record.border), 0, parent, record.left,
                               record.top, record.width, record.height, std::move(state),
                               GbkToWide(ReaderNameOf(record)).c_str());
}
