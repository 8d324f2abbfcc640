/*
 * Holds what the self-drawn controls share: the traits made from a record at creation, and the
 * messages they answer alike. Each window procedure offers its messages to AnswerSelfDrawnMessage
 * before its own switch. kScaleChangedMessage is acted on here but reported unanswered, so the
 * control's own handling of it still runs.
 */
#include "ui/win32/self_drawn.h"

#include "ui/win32/accessible_control.h"
#include "ui/win32/gdi.h"
#include "ui/win32/screen_scale.h"
#include "ui/win32/text_codec.h"

HFONT SelfDrawnTraits::DrawingFont() const {
    // A null font means the stock default GUI font.
    return font ? font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

SelfDrawnTraits TraitsOf(const ControlRecord& record) {
    SelfDrawnTraits traits;
    traits.role = ReaderRoleOf(record);
    traits.fontSetting = record.font;
    // With an empty face the control has no font of its own, and font stays null, so it draws with
    // the default GUI font.
    if (!record.font.face.empty()) {
        traits.ownFont = CreateControlFont(GbkToWide(record.font.face).c_str(), record.font.height,
                                           record.font.weight, false);
    }
    // font equals ownFont's handle until WM_SETFONT replaces it. That equality is how a scale
    // change tells the control's own font from one handed over.
    traits.font = traits.ownFont.Get();
    return traits;
}

bool AnswerSelfDrawnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, SelfDrawnTraits& traits,
                            LRESULT& result) {
    switch (message) {
        case WM_SETTEXT:
            result = DefWindowProcW(window, message, wParam, lParam);
            // DefWindowProcW returns nonzero only when the text was set; only then are readers
            // told and the caption repainted.
            if (result) {
                NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window, OBJID_CLIENT, CHILDID_SELF);
                InvalidateRect(window, nullptr, FALSE);
            }
            return true;
        case WM_SETFONT:
            // A handed-over font is only pointed to; ownFont stays alive. The low word of lParam
            // is the redraw flag.
            traits.font = reinterpret_cast<HFONT>(wParam);
            if (LOWORD(lParam)) InvalidateRect(window, nullptr, FALSE);
            result = 0;
            return true;
        case WM_GETFONT:
            result = reinterpret_cast<LRESULT>(traits.DrawingFont());
            return true;
        case kScaleChangedMessage:
            // A font another window handed over stays: its owner scales it.
            if (!traits.fontSetting.face.empty() && traits.font == traits.ownFont.Get()) {
                traits.ownFont =
                    ScaledControlFont(traits.fontSetting, static_cast<std::int32_t>(wParam), false);
                traits.font = traits.ownFont.Get();
                InvalidateRect(window, nullptr, FALSE);
            }
            // Returns false so that the control's own case for this message still runs, for
            // example to rebuild pictures.
            return false;
        case WM_GETOBJECT:
            result = AnswerGetObject(window, wParam, lParam, traits.role);
            return true;
    }
    return false;
}

std::wstring CaptionOf(HWND window) {
    // The extra element makes room for the terminator. GetWindowTextW returns the count without
    // it, so the resize trims it, and a failure leaves the string empty.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

COLORREF PaintColour(Colour colour) {
    // kDefaultColour becomes the current system button-face colour.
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
            // None and Line give no extended style; a label draws Line with WS_BORDER.
            break;
    }
    return 0;
}

bool PointerInside(HWND window, LPARAM lParam) {
    // The casts through short keep negative coordinates, which a captured pointer left of or above
    // the window produces. For example, 0xFFFB becomes -5.
    POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    RECT client;
    GetClientRect(window, &client);
    if (!PtInRect(&client, point)) return false;
    ClientToScreen(window, &point);
    // The point must also reach this window and not one lying over it.
    return WindowFromPoint(point) == window;
}

RECT PaintBackground(HWND window, HDC dc, COLORREF paint) {
    RECT client;
    GetClientRect(window, &client);
    Brush fill(CreateGuiObject([paint] { return CreateSolidBrush(paint); }));
    // With no context or no brush nothing is filled, but the client rectangle is still returned.
    if (dc && fill) FillRect(dc, &client, fill.Get());
    return client;
}

LPCWSTR CursorOf(const ControlRecord& record) {
    // Every cursor kind other than Hand gets the arrow.
    return record.cursor == CursorKind::Hand ? IDC_HAND : IDC_ARROW;
}
