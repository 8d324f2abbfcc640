// The cheapest window that glides like the banner: a 195 x 64 block moving one pixel every 20 ms
// across a white strip, moved without the system's repaint and drawn with the strip it uncovers
// in one context. What it costs while idle is what any window costs for such a glide on this
// system: the floor under the program's idle figure.
#include <windows.h>

namespace {

constexpr int kStripHeight = 90;
constexpr int kBlockWidth = 195;
constexpr int kBlockHeight = 64;
constexpr int kBlockTop = 12;
constexpr UINT_PTR kTick = 1;

HWND strip = nullptr;
HWND block = nullptr;
// The block's left edge in the strip's coordinates, and the pixels it moves at each tick; Glide
// turns the sign of step at either end.
int left = 264;
int step = 1;

// Paints both children, the block grey and the strip white, each over its whole client area.
// WM_PRINTCLIENT brings its context in wParam, so Glide can have either one draw into a context of
// its own; only WM_PAINT begins and ends a paint.
LRESULT CALLBACK PaintedProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT || message == WM_PRINTCLIENT) {
        PAINTSTRUCT paint{};
        HDC dc = message == WM_PAINT ? BeginPaint(window, &paint) : reinterpret_cast<HDC>(wParam);
        RECT client;
        GetClientRect(window, &client);
        FillRect(dc, &client,
                 static_cast<HBRUSH>(GetStockObject(window == block ? GRAY_BRUSH : WHITE_BRUSH)));
        if (message == WM_PAINT) EndPaint(window, &paint);
        return 0;
    }
    // Nothing is erased: each paint fills the whole client area, so an erase would only draw it
    // twice.
    if (message == WM_ERASEBKGND) return 1;
    return DefWindowProcW(window, message, wParam, lParam);
}

void Glide(HWND frame) {
    RECT client;
    GetClientRect(frame, &client);
    // The block turns at either end. Its left edge stays at 97 or more, and its right edge stays
    // at least 20 pixels inside the frame's client area. With a client area 600 wide, it turns
    // once left would pass 385.
    if (left + step < 97 || left + step + kBlockWidth > client.right - 20) step = -step;
    const int before = left;
    left += step;
    // The system neither repaints nor copies bits for the move; the strip and the block are both
    // drawn below, in one context.
    SetWindowPos(block, nullptr, left, kBlockTop, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW | SWP_NOCOPYBITS);
    // Without DCX_CLIPCHILDREN, the block's area is not clipped out of the strip's context, so the
    // block can be drawn through it as well.
    HDC dc = GetDCEx(strip, nullptr, DCX_CACHE | DCX_CLIPSIBLINGS);
    const int from = before < left ? before : left;
    // The old and new places together. A step of one makes this one block width plus one pixel:
    // 264 to 460 when left goes from 264 to 265.
    IntersectClipRect(dc, from, kBlockTop, from + kBlockWidth + 1, kBlockTop + kBlockHeight);
    // Saved after the clip, so the restore undoes whatever the strip's painting changed but keeps
    // that rectangle.
    const int saved = SaveDC(dc);
    SendMessageW(strip, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    RestoreDC(dc, saved);
    IntersectClipRect(dc, left, kBlockTop, left + kBlockWidth, kBlockTop + kBlockHeight);
    // The block paints from its own origin, so moving the origin puts its first pixel at left, 12
    // in the strip.
    SetViewportOrgEx(dc, left, kBlockTop, nullptr);
    SendMessageW(block, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    ReleaseDC(strip, dc);
}

LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_TIMER:
            if (wParam == kTick) Glide(window);
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    WNDCLASSW frameClass{};
    frameClass.lpfnWndProc = FrameProc;
    frameClass.hInstance = instance;
    frameClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    frameClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    frameClass.lpszClassName = L"XihuangGlidingWindow";
    RegisterClassW(&frameClass);
    WNDCLASSW paintedClass{};
    paintedClass.lpfnWndProc = PaintedProc;
    paintedClass.hInstance = instance;
    paintedClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    paintedClass.lpszClassName = L"XihuangGlidingPart";
    RegisterClassW(&paintedClass);

    HWND frame =
        CreateWindowExW(0, frameClass.lpszClassName, L"gliding", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                        CW_USEDEFAULT, CW_USEDEFAULT, 640, 480, nullptr, nullptr, instance, nullptr);
    if (!frame) return 1;
    strip = CreateWindowExW(0, paintedClass.lpszClassName, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0,
                            1000, kStripHeight, frame, nullptr, instance, nullptr);
    block = CreateWindowExW(0, paintedClass.lpszClassName, L"", WS_CHILD | WS_VISIBLE, left, kBlockTop,
                            kBlockWidth, kBlockHeight, strip, nullptr, instance, nullptr);
    // A 20 ms timer gives the glide 50 steps a second.
    if (!strip || !block || !SetTimer(frame, kTick, 20, nullptr)) return 1;
    ShowWindow(frame, show);
    UpdateWindow(frame);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
