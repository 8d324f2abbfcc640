// The main window at the display's real scale: the frame, the places and fonts of the
// controls, the icons and the figure, laid out for the window's DPI by one rule, and again
// whenever the window moves to a screen of another scale. The handlers see every place in
// 96-DPI units.
#include <vector>

#include "figure/figure.h"
#include "ui/win32/main_window.h"
#include "ui/win32/screen_scale.h"
#include "ui/win32/sliding_move.h"
#include "ui/window_records.h"

namespace {

bool IsSystemControl(ControlKind kind) {
    return kind == ControlKind::EditBox || kind == ControlKind::Button;
}

// The kinds that paint every pixel of themselves on WM_PRINTCLIENT.
bool DrawsOnRequest(ControlKind kind) {
    return kind == ControlKind::PictureBox || kind == ControlKind::Label ||
           kind == ControlKind::PictureButton;
}

bool FontIsItalic(HFONT font) {
    LOGFONTW described{};
    return font && GetObjectW(font, sizeof described, &described) == sizeof described && described.lfItalic;
}

}  // namespace

void MainWindow::PlaceMainWindow(const RECT* suggested) {
    const DWORD style = static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_STYLE));
    const DWORD exStyle = static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_EXSTYLE));
    const SIZE size = OuterSizeForDpi(MainWindowRecord(), style, exStyle, dpi_);
    int left = 0;
    int top = 0;
    if (suggested) {
        left = suggested->left;
        top = suggested->top;
    } else {
        const RECT screen = PrimaryScreen();
        const RECT work = PrimaryWorkArea();
        left = CentredOrigin(screen.right - screen.left, size.cx);
        top = WindowTop(screen.bottom - screen.top, size.cy, work.top, work.bottom);
    }
    RECT outer;
    GetWindowRect(window_, &outer);
    if (outer.left != left || outer.top != top || outer.right - outer.left != size.cx ||
        outer.bottom - outer.top != size.cy) {
        SetWindowPos(window_, nullptr, left, top, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void MainWindow::LoadIcons() {
    // The sizes the title bar and the taskbar ask for at this scale; the system picks the
    // nearest image of the group and scales it.
    HINSTANCE instance = GetModuleHandleW(nullptr);
    const int large = SystemMetricForDpi(SM_CXICON, dpi_);
    const int small = SystemMetricForDpi(SM_CXSMICON, dpi_);
    const auto loadIcon = [instance](int size) {
        return CreateGuiObject([instance, size] {
            return static_cast<HICON>(LoadImageW(instance, L"DEFAULT_ICON", IMAGE_ICON, size, size, 0));
        });
    };
    Icon largeIcon(loadIcon(large));
    Icon smallIcon(loadIcon(small));
    if (largeIcon.Get())
        SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(largeIcon.Get()));
    if (smallIcon.Get())
        SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon.Get()));
    // The old icons go only once the window no longer shows them.
    largeIcon_ = std::move(largeIcon);
    smallIcon_ = std::move(smallIcon);
}

void MainWindow::ScaleControls(std::int32_t fromDpi) {
    for (const ControlRecord& record : ControlRecords()) {
        const std::size_t index = Index(record.id);
        HWND control = controls_[index];
        if (!control) continue;
        // Where the control is in 96-DPI units: the banner may have glided from its record.
        RECT outer;
        GetWindowRect(control, &outer);
        MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&outer), 2);
        const Edges place = ScaleEdges(ScaleFromDpi(outer.left, fromDpi), ScaleFromDpi(outer.top, fromDpi),
                                       record.width, record.height, dpi_);
        SetWindowPos(control, nullptr, place.left, place.top, place.Width(), place.Height(),
                     SWP_NOZORDER | SWP_NOACTIVATE);
        if (IsSystemControl(record.kind)) {
            if (record.font.face.empty()) continue;
            Font font = ScaledControlFont(record.font, dpi_, FontIsItalic(fonts_[index].Get()));
            SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font.Get()), TRUE);
            fonts_[index] = std::move(font);  // the old font goes once the control has let it go
        } else {
            SendMessageW(control, kScaleChangedMessage, static_cast<WPARAM>(dpi_), 0);
        }
    }
    // The canvas made a new image for its new size; a finished figure is drawn on it again
    // at once. A figure still growing redraws itself at its next step.
    if (canvas_ && figureComplete_) DrawCompleteFigure(figurePattern_, *canvas_);
}

void MainWindow::OnDpiChanged(WPARAM wParam, LPARAM lParam) {
    const std::int32_t dpi = LOWORD(wParam);
    if (dpi <= 0) return;
    const std::int32_t oldDpi = dpi_;
    dpi_ = dpi;
    PlaceMainWindow(reinterpret_cast<const RECT*>(lParam));
    LoadIcons();
    ScaleControls(oldDpi);
}

// Tells the system the size the window will take at the new DPI, so that the rectangle it
// suggests with WM_DPICHANGED already has that size.
bool MainWindow::OnGetDpiScaledSize(WPARAM wParam, LPARAM lParam) {
    auto* size = reinterpret_cast<SIZE*>(lParam);
    const std::int32_t dpi = static_cast<std::int32_t>(wParam);
    if (!size || dpi <= 0) return false;
    const DWORD style = static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_STYLE));
    const DWORD exStyle = static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_EXSTYLE));
    *size = OuterSizeForDpi(MainWindowRecord(), style, exStyle, dpi);
    return true;
}

// The system keeps a window within about the screen's size; at a large scale on a small screen
// the window is larger than that, and keeps its size (its title bar stays on the work area).
void MainWindow::OnGetMinMaxInfo(LPARAM lParam) {
    auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
    if (!limits || !window_) return;
    const DWORD style = static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_STYLE));
    const DWORD exStyle = static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_EXSTYLE));
    const SIZE size = OuterSizeForDpi(MainWindowRecord(), style, exStyle, dpi_);
    if (limits->ptMaxTrackSize.x < size.cx) limits->ptMaxTrackSize.x = size.cx;
    if (limits->ptMaxTrackSize.y < size.cy) limits->ptMaxTrackSize.y = size.cy;
}

// --- Positions in 96-DPI units -----------------------------------------------------------

Edges MainWindow::PlaceOf(ControlId control) {
    HWND window = Control(control);
    if (!window) return Edges{};
    RECT outer;
    GetWindowRect(window, &outer);
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&outer), 2);
    return Edges{outer.left, outer.top, outer.right, outer.bottom};
}

void MainWindow::Place(ControlId control, const Edges& edges) {
    HWND window = Control(control);
    if (!window) return;
    // The header's pictures and its strip draw every pixel on request, so a move among them is
    // drawn at once: the gliding banner moves every 20 ms.
    const ControlRecord& record = RecordOf(control);
    if (!record.parentIsWindow && DrawsOnRequest(record.kind)) {
        std::vector<HWND> siblings;
        for (const ControlRecord& other : ControlRecords()) {
            HWND sibling = Control(other.id);
            if (sibling && !other.parentIsWindow && other.id != control) siblings.push_back(sibling);
        }
        const RECT target{edges.left, edges.top, edges.right, edges.bottom};
        if (SlideDrawingAtOnce(window, target, siblings)) return;
    }
    SetWindowPos(window, nullptr, edges.left, edges.top, edges.Width(), edges.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

std::int32_t MainWindow::ClientWidthInPixels() {
    RECT client{};
    if (Exists()) GetClientRect(window_, &client);
    return client.right;
}

std::int32_t MainWindow::Left(ControlId control) {
    return LogicalLeft(*this, control, dpi_);
}

void MainWindow::SetLeft(ControlId control, std::int32_t left) {
    if (Control(control)) SetLogicalLeft(*this, control, left, dpi_);
}

std::int32_t MainWindow::Width(ControlId control) {
    return LogicalWidth(*this, control, dpi_);
}

std::int32_t MainWindow::ClientWidth() {
    return LogicalClientWidth(*this, dpi_);
}
