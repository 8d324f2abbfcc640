#include "ui/win32/self_drawn.h"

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
