// The picture box and the label: rectangles that paint themselves and react to nothing.
#include <memory>
#include <string>

#include "ui/win32/self_drawn.h"
#include "ui/win32/text_codec.h"
#include "ui/win32/window_state.h"

namespace {

const wchar_t kPictureBoxClass[] = L"XihuangPictureBox";
const wchar_t kLabelClass[] = L"XihuangLabel";

struct PanelState {
    Colour background = kDefaultColour;
    Colour textColour = 0;
    std::wstring text;
    bool wordWrap = false;
    Font font;  // empty: the default GUI font
};

void PaintPanel(HWND window, PanelState& state) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT client = FillClient(window, dc, state.background);
    if (!state.text.empty()) {
        SelectionGuard font(
            dc, state.font ? static_cast<HGDIOBJ>(state.font.Get()) : GetStockObject(DEFAULT_GUI_FONT));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, PaintColour(state.textColour));
        const UINT format =
            DT_LEFT | DT_TOP | DT_NOCLIP | DT_NOPREFIX | (state.wordWrap ? DT_WORDBREAK : DT_SINGLELINE);
        DrawTextW(dc, state.text.c_str(), static_cast<int>(state.text.size()), &client, format);
    }
    EndPaint(window, &paint);
}

LRESULT CALLBACK PanelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    PanelState* state = AttachedState<PanelState>(window, message, lParam);
    switch (message) {
        case WM_ERASEBKGND:
            return 1;  // the paint fills every pixel
        case WM_PAINT:
            if (state) {
                PaintPanel(window, *state);
                return 0;
            }
            break;
        case WM_NCDESTROY:
            DetachState(window, state);
            break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

HWND CreatePictureBoxWindow(HWND parent, const ControlRecord& record) {
    RegisterOnce(kPictureBoxClass, PanelProc, IDC_ARROW);
    auto state = std::make_unique<PanelState>();
    state->background = record.backColour;
    // Its children are the header's controls: painting white must not wipe them.
    return CreateStatefulChild(kPictureBoxClass, BorderExStyle(record.border), WS_CLIPCHILDREN, parent,
                               record.left, record.top, record.width, record.height, std::move(state));
}

HWND CreateLabelWindow(HWND parent, const ControlRecord& record) {
    RegisterOnce(kLabelClass, PanelProc, IDC_ARROW);
    auto state = std::make_unique<PanelState>();
    state->background = record.backColour;
    state->textColour = record.textColour;
    state->text = GbkToWide(record.text);
    state->wordWrap = record.wordWrap;
    if (!record.font.face.empty()) {
        state->font = CreateControlFont(GbkToWide(record.font.face).c_str(), record.font.height,
                                        record.font.weight, false);
    }
    // A shallow sunken edge on a two-pixel label is the etched line: shadow row over highlight row.
    return CreateStatefulChild(kLabelClass, BorderExStyle(record.border),
                               record.border == BorderStyle::Line ? WS_BORDER : 0, parent, record.left,
                               record.top, record.width, record.height, std::move(state));
}
