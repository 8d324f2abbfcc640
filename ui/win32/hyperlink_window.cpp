// The hyperlink box: its caption centred in the normal, visited or hover colour; it opens its
// address as soon as the left button goes down on it.
#include <memory>
#include <string>

#include "ui/hyperlink_box.h"
#include "ui/win32/accessible_control.h"
#include "ui/win32/contrast_colours.h"
#include "ui/win32/self_drawn.h"
#include "ui/win32/text_codec.h"
#include "ui/win32/window_state.h"

namespace {

const wchar_t kHyperlinkClass[] = L"XihuangHyperlink";

// Each window's own state, handed to the window at creation and detached at its WM_NCDESTROY;
// shell is borrowed from the caller of CreateHyperlinkWindow and must outlive the window.
struct HyperlinkState {
    LinkKind kind = LinkKind::Web;
    Text webAddress;
    Text emailAddress;
    LinkColours colours{0, 0, 0};
    Colour background = kDefaultColour;
    SelfDrawnTraits traits;
    Shell* shell = nullptr;
    bool hover = false;
    // Set only after an open succeeds, and never cleared.
    bool visited = false;
};

void Paint(HWND window, const HyperlinkState& state) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    // Under high contrast the link takes the system's link colour, and while hovered the
    // selection's colours, so the hover still shows.
    const bool hoverHighlight = state.hover && HighContrastOn();
    // The background, and the rectangle the caption is centred in, come from PaintBackground;
    // under high contrast a hovered box takes the selection colour.
    RECT client = PaintBackground(
        window, dc, ShownColour(state.background, hoverHighlight ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    // An empty caption shows the address instead.
    const std::wstring caption = CaptionOf(window);
    const std::wstring text = caption.empty() ? GbkToWide(state.webAddress) : caption;
    SelectionGuard font(dc, state.traits.DrawingFont());
    SetBkMode(dc, TRANSPARENT);
    // HyperlinkTextColour picks the normal, visited or hover colour; high contrast replaces it
    // with the system's link colour, or the selection's text colour while hovered.
    SetTextColor(dc, ShownColour(HyperlinkTextColour(state.colours, state.hover, state.visited),
                                 hoverHighlight ? COLOR_HIGHLIGHTTEXT : COLOR_HOTLIGHT));
    // DT_NOPREFIX shows an ampersand as itself, and DT_VCENTER works only together with
    // DT_SINGLELINE.
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &client,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP | DT_NOPREFIX);
    EndPaint(window, &paint);
}

void SetHover(HWND window, HyperlinkState& state, bool hover) {
    // Repeated moves in the same state change nothing, so the capture is taken once per entry.
    if (state.hover == hover) return;
    state.hover = hover;
    if (hover) {
        // The capture lets the box hear the move that leaves it, which clears the hover.
        SetCapture(window);
    } else if (GetCapture() == window) {
        ReleaseCapture();
    }
    InvalidateRect(window, nullptr, FALSE);
}

// What pressing the box does, and what a reader's default action does: open the link.
void Open(HWND window, HyperlinkState& state) {
    const Text target = HyperlinkTarget(state.kind, state.webAddress, state.emailAddress);
    // The window is checked again because it may no longer exist once the open returns; only if it
    // does are the flag and repaint applied.
    if (OpenHyperlink(*state.shell, target) && IsWindow(window)) {
        state.visited = true;
        InvalidateRect(window, nullptr, FALSE);
    }
}

LRESULT CALLBACK HyperlinkProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    HyperlinkState* state = AttachedState<HyperlinkState>(window, message, lParam);
    // Messages before the state is attached, and after it is detached, get the default handling.
    if (!state) return DefWindowProcW(window, message, wParam, lParam);
    LRESULT answer = 0;
    // The messages every self-drawn control shares are answered before the box's own.
    if (AnswerSelfDrawnMessage(window, message, wParam, lParam, state->traits, answer)) return answer;
    switch (message) {
        case WM_ERASEBKGND:
            // Paint fills the whole background itself, so erasing is reported as done.
            return 1;
        case WM_PAINT:
            Paint(window, *state);
            return 0;
        case WM_MOUSEMOVE:
            SetHover(window, *state, PointerInside(window, lParam));
            return 0;
        case WM_CAPTURECHANGED:
            // lParam is the window taking the capture; the capture is already gone, so only the
            // hover is cleared, without ReleaseCapture.
            if (reinterpret_cast<HWND>(lParam) != window && state->hover) {
                state->hover = false;
                InvalidateRect(window, nullptr, FALSE);
            }
            return 0;
        case WM_LBUTTONDOWN: {
            // The hover capture also brings presses made elsewhere: only one over the box opens.
            if (!PointerInside(window, lParam)) {
                SetHover(window, *state, false);
                return 0;
            }
            Open(window, *state);
            return 0;
        }
        case kReaderActionMessage:
            Open(window, *state);
            return 0;
        case kReaderStateMessage:
            return (state->hover ? STATE_SYSTEM_HOTTRACKED : 0) |
                   (state->visited ? STATE_SYSTEM_TRAVERSED : 0);
        case WM_NCDESTROY:
            DetachState(window, state);
            // Breaks instead of returning so the default handling still runs for WM_NCDESTROY.
            break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

HWND CreateHyperlinkWindow(HWND parent, const ControlRecord& record, Shell& shell) {
    RegisterOnce(kHyperlinkClass, HyperlinkProc, CursorOf(record));
    auto state = std::make_unique<HyperlinkState>();
    state->kind = record.linkKind;
    state->webAddress = record.webAddress;
    state->emailAddress = record.emailAddress;
    state->colours = record.linkColours;
    state->background = record.backColour;
    state->shell = &shell;
    state->traits = TraitsOf(record);
    return CreateStatefulChild(kHyperlinkClass, BorderExStyle(record.border), 0, parent, record.left,
                               record.top, record.width, record.height, std::move(state),
                               GbkToWide(ReaderNameOf(record)).c_str());
}

Text HyperlinkWebAddress(HWND hyperlink) {
    // The state is read straight from the window's user data; a window without it gives an empty
    // address here, and false from HyperlinkVisited.
    auto* state = reinterpret_cast<HyperlinkState*>(GetWindowLongPtrW(hyperlink, GWLP_USERDATA));
    return state ? state->webAddress : Text();
}

bool HyperlinkVisited(HWND hyperlink) {
    auto* state = reinterpret_cast<HyperlinkState*>(GetWindowLongPtrW(hyperlink, GWLP_USERDATA));
    return state && state->visited;
}
