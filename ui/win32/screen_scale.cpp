/*
 * Answers the layer's questions about display scale: a window's DPI, a system metric or a window
 * frame at a DPI, a window's outer size at a DPI, the primary screen and its work area, and a
 * control font at a DPI. User32 functions newer than Windows 7 are looked up by name once and kept
 * in function-local statics. Without them, values come from the screen's LOGPIXELSX and are scaled
 * with MulDiv. OuterSizeForDpi calls FrameForDpi twice, once at the design DPI and once at the
 * target DPI.
 */
#include "ui/win32/screen_scale.h"

#include "ui/win32/text_codec.h"

namespace {

using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
using GetSystemMetricsForDpiFunction = int(WINAPI*)(int, UINT);
using AdjustWindowRectExForDpiFunction = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);

template <typename Function>
Function User32Function(const char* name) {
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    // GetProcAddress gives null for an export this user32 lacks, so each caller takes its
    // fallback.
    return user32 ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(user32, name)))
                  : nullptr;
}

std::int32_t ScreenDpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSX) : kDesignDpi;
    if (screen) ReleaseDC(nullptr, screen);
    // A missing screen context or a non-positive answer counts as kDesignDpi, so the MulDiv calls
    // never divide by zero.
    return dpi > 0 ? dpi : kDesignDpi;
}

// The frame around a client area at a DPI. Windows 7 only knows the frame at the screen's DPI;
// the frame at another DPI is then scaled from that one.
RECT FrameForDpi(DWORD style, DWORD exStyle, std::int32_t dpi) {
    RECT frame{0, 0, 0, 0};
    static const auto adjustForDpi =
        User32Function<AdjustWindowRectExForDpiFunction>("AdjustWindowRectExForDpi");
    if (adjustForDpi && adjustForDpi(&frame, style, FALSE, exStyle, static_cast<UINT>(dpi))) return frame;
    // The failed call may have written into frame, so it starts again from an empty rectangle.
    frame = RECT{0, 0, 0, 0};
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    const std::int32_t screenDpi = ScreenDpi();
    if (screenDpi == dpi) return frame;
    // For example, a left edge of -8 at a screen DPI of 96, asked for at 144, becomes MulDiv(-8,
    // 144, 96) = -12.
    return RECT{MulDiv(frame.left, dpi, screenDpi), MulDiv(frame.top, dpi, screenDpi),
                MulDiv(frame.right, dpi, screenDpi), MulDiv(frame.bottom, dpi, screenDpi)};
}

}  // namespace

std::int32_t WindowDpi(HWND window) {
    static const auto forWindow = User32Function<GetDpiForWindowFunction>("GetDpiForWindow");
    // A null window, a missing function or an answer of 0 all fall through to the screen's DPI.
    const UINT dpi = forWindow && window ? forWindow(window) : 0;
    return dpi > 0 ? static_cast<std::int32_t>(dpi) : ScreenDpi();
}

int SystemMetricForDpi(int index, std::int32_t dpi) {
    static const auto forDpi = User32Function<GetSystemMetricsForDpiFunction>("GetSystemMetricsForDpi");
    if (forDpi) return forDpi(index, static_cast<UINT>(dpi));
    // For example, a metric of 32 at a screen DPI of 96, asked for at 120, gives 40.
    return MulDiv(GetSystemMetrics(index), dpi, ScreenDpi());
}

SIZE OuterSizeForDpi(const WindowRecord& record, DWORD style, DWORD exStyle, std::int32_t dpi) {
    const RECT designFrame = FrameForDpi(style, exStyle, kDesignDpi);
    const RECT frame = FrameForDpi(style, exStyle, dpi);
    const std::int32_t frameWidth96 = designFrame.right - designFrame.left;
    const std::int32_t frameHeight96 = designFrame.bottom - designFrame.top;
    // The record's size is an outer size at 96 DPI. The 96-DPI frame is taken off, only the client
    // part is scaled, and then the frame the system draws at the target DPI is added back.
    const Edges client = ScaleEdges(0, 0, record.width - frameWidth96, record.height - frameHeight96, dpi);
    return SIZE{client.Width() + (frame.right - frame.left), client.Height() + (frame.bottom - frame.top)};
}

RECT PrimaryScreen() {
    return RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

RECT PrimaryWorkArea() {
    RECT work{};
    // If the query fails, the whole screen stands in for the work area.
    if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0)) work = PrimaryScreen();
    return work;
}

Font ScaledControlFont(const FontSetting& setting, std::int32_t dpi, bool italic) {
    return CreateControlFont(GbkToWide(setting.face).c_str(), ScaleToDpi(setting.height, dpi), setting.weight,
                             italic);
}
