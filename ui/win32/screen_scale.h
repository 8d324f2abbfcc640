#pragma once
// What the layer asks the system about the display scale. The functions newer than Windows 7
// are looked up at run time; without them the window's scale is the screen's LOGPIXELSX.
#include <windows.h>

#include <cstdint>

#include "ui/display_scale.h"
#include "ui/win32/gdi.h"
#include "ui/window_records.h"

// Sent by the main window to its self-drawn controls when the scale changes; wParam is the
// new DPI. Each rebuilds what it made for the old scale (fonts, pictures, region).
constexpr UINT kScaleChangedMessage = WM_USER + 0x210;

// Not in the Windows 7 headers the layer builds with.
#ifndef WM_DPICHANGED
#define WM_DPICHANGED 0x02E0
#endif
#ifndef WM_GETDPISCALEDSIZE
#define WM_GETDPISCALEDSIZE 0x02E4
#endif

std::int32_t WindowDpi(HWND window);

// A system metric (an icon size, say) for a DPI.
int SystemMetricForDpi(int index, std::int32_t dpi);

// The outer size of a window whose client area is the 96-DPI client area of a window of the
// record's outer size, scaled by the rule, with the frame the system draws at that DPI.
SIZE OuterSizeForDpi(const WindowRecord& record, DWORD style, DWORD exStyle, std::int32_t dpi);

// The primary screen's size and work area, in the pixels of this process.
RECT PrimaryScreen();
RECT PrimaryWorkArea();

// A control's font at a DPI: the record's height scaled by the rule.
Font ScaledControlFont(const FontSetting& setting, std::int32_t dpi, bool italic);
