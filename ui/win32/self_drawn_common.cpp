#include "ui/win32/self_drawn.h"

#include "ui/win32/gdi.h"

COLORREF PaintColour(Colour colour) {
    return colour == kDefaultColour ? GetSysColor(COLOR_BTNFACE) : static_cast<COLORREF>(colour);
}

DWORD BorderExStyle(BorderStyle border) {
    switch (border) {
        case BorderStyle::Sunken:
            return WS_EX_CLIENTEDGE;
        case BorderStyle::Raised:
            return WS_EX_DLGMODALFRAME;
        case BorderStyle::ShallowSunken:
            return WS_EX_STATICEDGE;
        case BorderStyle::SunkenRaised:
            return WS_EX_CLIENTEDGE | WS_EX_DLGMODALFRAME;
        case BorderStyle::None:
        case BorderStyle::Line:
            break;
    }
    return 0;
}

bool PointerInside(HWND window, LPARAM lParam) {
    POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    RECT client;
    GetClientRect(window, &client);
    if (!PtInRect(&client, point)) return false;
    ClientToScreen(window, &point);
    return WindowFromPoint(point) == window;
}

RECT FillClient(HWND window, HDC dc, Colour colour) {
    RECT client;
    GetClientRect(window, &client);
    Brush fill(CreateSolidBrush(PaintColour(colour)));
    FillRect(dc, &client, fill.Get());
    return client;
}

LPCWSTR CursorOf(const ControlRecord& record) {
    return record.cursor == CursorKind::Hand ? IDC_HAND : IDC_ARROW;
}
