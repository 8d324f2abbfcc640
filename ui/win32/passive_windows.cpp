// The picture box and the label: rectangles that paint themselves and react to nothing.
#include <memory>
#include <string>

#include "ui/win32/contrast_colours.h"
#include "ui/win32/self_drawn.h"
#include "ui/win32/text_codec.h"
#include "ui/win32/window_state.h"

namespace {

const wchar_t kPictureBoxClass[] = L"XihuangPictureBox";
const wchar_t kLabelClass[] = L"XihuangLabel";

struct PanelState {
    Colour background = kDefaultColour;
    Colour textColour = 0;
    bool wordWrap = false;
    bool drawsCaption = false;  // a picture box's window text is only its name
    // The system colours that take the place of the program's under high contrast.
    int systemBackground = COLOR_WINDOW;
    int systemText = COLOR_WINDOWTEXT;
    SelfDrawnTraits traits;
};

void DrawPanel(HWND window, HDC dc, PanelState& state) {
    RECT client = PaintBackground(window, dc, ShownColour(state.background, state.systemBackground));
    const std::wstring text = state.drawsCaption ? CaptionOf(window) : std::wstring();
    if (!text.empty()) {
        SelectionGuard font(dc, state.traits.DrawingFont());
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, ShownColour(state.textColour, state.systemText));
        const UINT format =
            DT_LEFT | DT_TOP | DT_NOCLIP | DT_NOPREFIX | (state.wordWrap ? DT_WORDBREAK : DT_SINGLELINE);
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &client, format);
    }
}

LRESULT CALLBACK PanelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    PanelState* state = AttachedState<PanelState>(window, message, lParam);
    LRESULT answer = 0;
    if (state && AnswerSelfDrawnMessage(window, message, wParam, lParam, state->traits, answer))
        return answer;
    switch (message) {
        case WM_ERASEBKGND:
            return 1;  // the paint fills every pixel
        case WM_PAINT:
            if (state) {
                PAINTSTRUCT paint;
                HDC dc = BeginPaint(window, &paint);
                DrawPanel(window, dc, *state);
                EndPaint(window, &paint);
                return 0;
            }
            break;
        case WM_PRINTCLIENT:
            if (state) {
                DrawPanel(window, reinterpret_cast<HDC>(wParam), *state);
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
    state->traits = TraitsOf(record);
    // Its children are the header's controls: painting white must not wipe them.
    return CreateStatefulChild(kPictureBoxClass, BorderExStyle(record.border), WS_CLIPCHILDREN, parent,
                               record.left, record.top, record.width, record.height, std::move(state),
                               GbkToWide(ReaderNameOf(record)).c_str());
}

HWND CreateLabelWindow(HWND parent, const ControlRecord& record) {
    RegisterOnce(kLabelClass, PanelProc, IDC_ARROW);
    auto state = std::make_unique<PanelState>();
    state->background = record.backColour;
    state->textColour = record.textColour;
    state->wordWrap = record.wordWrap;
    state->drawsCaption = true;
    // Labels lie on the window's face, the header's white strip aside.
    state->systemBackground = COLOR_BTNFACE;
    state->systemText = COLOR_BTNTEXT;
    state->traits = TraitsOf(record);
    // A shallow sunken edge on a two-pixel label is the etched line: shadow row over highlight row.
    return CreateStatefulChild(kLabelClass, BorderExStyle(record.border),
                               record.border == BorderStyle::Line ? WS_BORDER : 0, parent, record.left,
                               record.top, record.width, record.height, std::move(state),
                               GbkToWide(ReaderNameOf(record)).c_str());
}
