#include "ui/win32/main_window.h"

#include "figure/figure.h"
#include "ui/reader_names.h"
#include "ui/win32/accessible_control.h"
#include "ui/win32/contrast_colours.h"
#include "ui/win32/screen_scale.h"
#include "ui/win32/self_drawn.h"
#include "ui/win32/text_codec.h"
#include "ui/window_events.h"
#include "ui/window_records.h"

namespace {

const wchar_t kMainWindowClass[] = L"XihuangMainWindow";
constexpr UINT_PTR kTimerId = 1;
constexpr int kFirstControlId = 100;

ControlId IdOfControl(int dialogId) {
    return static_cast<ControlId>(dialogId - kFirstControlId);
}

bool CanTakeFocus(HWND control) {
    return control && IsWindow(control) && IsWindowEnabled(control) && IsWindowVisible(control);
}

bool IsControlId(int dialogId) {
    return dialogId >= kFirstControlId && dialogId < kFirstControlId + kControlCount;
}

// The system's EDIT and BUTTON windows are counted the way the layer's own windows count
// themselves: a subclass that sees their WM_NCDESTROY.
LRESULT CALLBACK CountedSystemControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto original = reinterpret_cast<WNDPROC>(GetPropW(window, L"XihuangOriginalProc"));
    // An edit box's text is its content: readers get its name from the record.
    if (message == WM_GETOBJECT && IsControlId(GetDlgCtrlID(window))) {
        const ControlRecord& record = RecordOf(IdOfControl(GetDlgCtrlID(window)));
        if (record.kind == ControlKind::EditBox) {
            const LRESULT answer = AnswerNamedObject(window, wParam, lParam, GbkToWide(ReaderNameOf(record)));
            if (answer) return answer;
        }
    }
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
        RemovePropW(window, L"XihuangOriginalProc");
        CountWindowDestroyed();
    }
    return CallWindowProcW(original, window, message, wParam, lParam);
}

void CountSystemControl(HWND window) {
    if (!window) return;
    CountWindowCreated();
    SetPropW(window, L"XihuangOriginalProc",
             reinterpret_cast<HANDLE>(GetWindowLongPtrW(window, GWLP_WNDPROC)));
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(CountedSystemControlProc));
}

}  // namespace

MainWindow::MainWindow(Shell& shell, TickClock& clock) : shell_(shell), clock_(clock), pump_(*this) {}

MainWindow::~MainWindow() {
    if (Exists()) DestroyWindow(window_);
}

bool MainWindow::Build() {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    if (!GetClassInfoExW(GetModuleHandleW(nullptr), kMainWindowClass, &windowClass)) {
        windowClass = WNDCLASSEXW{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = WindowProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        windowClass.lpszClassName = kMainWindowClass;
        RegisterClassExW(&windowClass);
    }

    const WindowRecord& record = MainWindowRecord();
    const int left = CentredOrigin(GetSystemMetrics(SM_CXSCREEN), record.width);
    const int top = CentredOrigin(GetSystemMetrics(SM_CYSCREEN), record.height);
    // A title bar with a fixed dialog frame: no sizing border, no maximise box.
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN |
                        (record.minimiseBox ? WS_MINIMIZEBOX : 0) | (record.maximiseBox ? WS_MAXIMIZEBOX : 0);
    const std::wstring title = GbkToWide(record.title);
    // On the primary screen; its final place and size follow once that screen's scale is known.
    window_ = CreateGuiObject([&] {
        return CreateWindowExW(WS_EX_APPWINDOW, kMainWindowClass, title.c_str(), style, left, top,
                               record.width, record.height, nullptr, nullptr, GetModuleHandleW(nullptr),
                               this);
    });
    if (!window_) return false;

    dpi_ = WindowDpi(window_);
    PlaceMainWindow(nullptr);
    LoadIcons();
    CreateControls();
    if (dpi_ != kDesignDpi) ScaleControls(kDesignDpi);

    eventsOn_ = true;
    RaiseWindowEvent(Event::Created);
    if (!Exists()) return false;
    ShowWindow(window_, SW_SHOW);
    SetForegroundWindow(window_);
    UpdateWindow(window_);
    return true;
}

void MainWindow::CreateControls() {
    for (const ControlRecord& record : ControlRecords()) {
        HWND control = CreateControl(record);
        controls_[Index(record.id)] = control;
        if (!control) continue;
        // Earlier records lie above later siblings.
        SetWindowPos(control, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    for (const ControlRecord& record : ControlRecords()) {
        HWND control = controls_[Index(record.id)];
        if (control && record.shown) ShowWindow(control, SW_SHOWNA);
        if (control && !record.enabled) EnableWindow(control, FALSE);
    }
}

HWND MainWindow::CreateControl(const ControlRecord& record) {
    HWND parent = record.parentIsWindow ? window_ : controls_[Index(ControlId::图片框1)];
    const std::size_t index = Index(record.id);
    textColours_[index] = record.textColour;
    // The self-drawn kinds make their own fonts; the window keeps those of the system controls.
    const bool systemControl = record.kind == ControlKind::EditBox || record.kind == ControlKind::Button;
    if (systemControl && !record.font.face.empty()) {
        fonts_[index] = CreateControlFont(GbkToWide(record.font.face).c_str(), record.font.height,
                                          record.font.weight, false);
    }
    HFONT font = fonts_[index] ? fonts_[index].Get() : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    HMENU id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstControlId + static_cast<int>(index)));

    HWND control = nullptr;
    switch (record.kind) {
        case ControlKind::PictureBox:
            return CreatePictureBoxWindow(parent, record);
        case ControlKind::Label:
            return CreateLabelWindow(parent, record);
        case ControlKind::PictureButton:
            return CreatePictureButtonWindow(parent, record, *this);
        case ControlKind::HyperlinkBox:
            return CreateHyperlinkWindow(parent, record, shell_);
        case ControlKind::Canvas:
            canvas_ = CanvasWindow::Create(parent, record);
            return canvas_ ? canvas_->Handle() : nullptr;
        case ControlKind::Timer:
            // A timer has no window; it ticks from now on, delivered only by the event loop.
            marqueePeriod_ = record.timerPeriod > 0 ? static_cast<UINT>(record.timerPeriod) : 0;
            StartMarqueeTimer();
            return nullptr;
        case ControlKind::EditBox: {
            backgrounds_[index] = Brush(
                CreateGuiObject([&record] { return CreateSolidBrush(PaintColour(record.backColour)); }));
            // Multi-line, wrapping at the box's width, Enter breaks the line; the selection
            // hides while the box is not focused.
            const DWORD style = WS_CHILD | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN |
                                ES_LEFT | (record.tabStop ? WS_TABSTOP : 0);
            control = CreateGuiObject([&] {
                return CreateWindowExW(BorderExStyle(record.border), L"EDIT", GbkToWide(record.text).c_str(),
                                       style, record.left, record.top, record.width, record.height, parent,
                                       id, GetModuleHandleW(nullptr), nullptr);
            });
            if (control) SendMessageW(control, EM_SETLIMITTEXT, 0, 0);  // no limit on the length
            break;
        }
        case ControlKind::Button: {
            const DWORD style = WS_CHILD | BS_PUSHBUTTON | BS_MULTILINE | BS_CENTER | BS_VCENTER |
                                (record.tabStop ? WS_TABSTOP : 0);
            control = CreateGuiObject([&] {
                return CreateWindowExW(BorderExStyle(record.border), L"BUTTON",
                                       GbkToWide(record.text).c_str(), style, record.left, record.top,
                                       record.width, record.height, parent, id, GetModuleHandleW(nullptr),
                                       nullptr);
            });
            break;
        }
    }
    if (control) {
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        CountSystemControl(control);
    }
    return control;
}

void MainWindow::RaiseWindowEvent(Event event) {
    Handler handler;
    if (!eventsOn_ || !BoundHandler(MainWindowRecord().events, event, handler)) return;
    HandlerContext context{*this, *this, shell_, clock_};
    RunHandler(handler, context);
}

void MainWindow::Raise(ControlId control, Event event) {
    Handler handler;
    if (!eventsOn_ || closed_ || !BoundHandler(RecordOf(control).events, event, handler)) return;
    HandlerContext context{*this, *this, shell_, clock_};
    RunHandler(handler, context);
}

bool MainWindow::IsOurs(HWND window) const {
    return window && (window == window_ || IsChild(window_, window));
}

bool MainWindow::PreTranslate(MSG& message) {
    if ((message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) || !Exists() ||
        !IsOurs(message.hwnd)) {
        return false;
    }
    // Without a focused control every key arrives as a system key; Alt+Esc stays the system's.
    const bool altHeld = (message.lParam & (1 << 29)) != 0;
    if (message.wParam == VK_ESCAPE && !altHeld) {
        SendMessageW(window_, WM_SYSCOMMAND, SC_CLOSE, 0);  // exactly as the close box
        return true;
    }
    if (message.wParam == VK_TAB && GetKeyState(VK_MENU) >= 0 && GetKeyState(VK_CONTROL) >= 0) {
        MoveFocusAlongTabStops(GetKeyState(VK_SHIFT) < 0);
        return true;
    }
    return false;
}

void MainWindow::MoveFocusAlongTabStops(bool backwards) {
    std::vector<HWND> stops;
    for (ControlId id : TabStops()) {
        HWND control = Control(id);
        if (CanTakeFocus(control)) stops.push_back(control);
    }
    if (stops.empty()) return;
    HWND focus = GetFocus();
    std::size_t next = 0;
    for (std::size_t i = 0; i < stops.size(); ++i) {
        if (stops[i] == focus) {
            next = backwards ? (i + stops.size() - 1) % stops.size() : (i + 1) % stops.size();
            break;
        }
    }
    SetFocus(stops[next]);
}

void MainWindow::SaveFocus() {
    HWND focus = GetFocus();
    if (IsOurs(focus) && focus != window_) lastFocus_ = focus;
}

// The control that had the focus last gets it back; at the first activation the first tab stop
// takes it.
void MainWindow::RestoreFocus() {
    if (!eventsOn_ || IsIconic(window_)) return;
    HWND target = lastFocus_;
    if (!CanTakeFocus(target)) {
        target = nullptr;
        for (ControlId id : TabStops()) {
            if (CanTakeFocus(Control(id))) {
                target = Control(id);
                break;
            }
        }
    }
    if (target && GetFocus() != target) SetFocus(target);
}

void MainWindow::OnActivate(WPARAM wParam) {
    if (LOWORD(wParam) == WA_INACTIVE) {
        SaveFocus();
    } else {
        RestoreFocus();
    }
}

void MainWindow::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int dialogId = LOWORD(wParam);
    if (!lParam || !IsControlId(dialogId)) return;
    const ControlId control = IdOfControl(dialogId);
    switch (HIWORD(wParam)) {
        case EN_CHANGE:
            // A program write raises its own event once, after the text is in place.
            if (programWrites_ == 0) Raise(control, Event::TextChanged);
            break;
        case EN_SETFOCUS:
            Raise(control, Event::GotFocus);
            break;
        case EN_KILLFOCUS:
            Raise(control, Event::LostFocus);
            break;
        case BN_CLICKED:
            // A disabled button still reports a click that another program posts or sends to
            // it (BM_CLICK, or a button press and release); a disabled button has no click.
            if (RecordOf(control).kind == ControlKind::Button &&
                IsWindowEnabled(reinterpret_cast<HWND>(lParam)))
                Raise(control, Event::Clicked);
            break;
    }
}

LRESULT MainWindow::OnEditColours(HDC dc, HWND edit) {
    const int dialogId = GetDlgCtrlID(edit);
    if (!IsControlId(dialogId)) return 0;
    const std::size_t index = Index(IdOfControl(dialogId));
    SetTextColor(dc, ShownColour(textColours_[index], COLOR_WINDOWTEXT));
    SetBkColor(dc, ShownColour(RecordOf(IdOfControl(dialogId)).backColour, COLOR_WINDOW));
    // A brush that could not be made leaves the box on the system's own background.
    HBRUSH own = backgrounds_[index] ? backgrounds_[index].Get() : GetSysColorBrush(COLOR_WINDOW);
    return reinterpret_cast<LRESULT>(ShownBrush(own, COLOR_WINDOW));
}

void MainWindow::OnDestroy() {
    // A figure still growing stops here and never addresses the canvas again.
    closed_ = 1;
    canvas_ = nullptr;
    marqueePeriod_ = 0;
    RestMarqueeTimer();
    PostQuitMessage(0);
}

void MainWindow::OnFinalDestroy() {
    // The controls are gone now; their fonts and brushes can go too, and the frame's icons.
    for (Font& font : fonts_) font.Reset();
    for (Brush& brush : backgrounds_) brush.Reset();
    largeIcon_.Reset();
    smallIcon_.Reset();
    controls_.fill(nullptr);
    lastFocus_ = nullptr;
    window_ = nullptr;
}

LRESULT MainWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            OnCommand(wParam, lParam);
            return 0;
        case WM_TIMER:
            // Anyone may post a timer message: only the running timer's own tick moves the banner.
            if (wParam == kTimerId && lParam == 0 && marqueeTicking_) Raise(ControlId::时钟官网, Event::Tick);
            return 0;
        case WM_CTLCOLOREDIT:
            return OnEditColours(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
        case WM_ACTIVATE:
            OnActivate(wParam);
            return 0;
        case WM_SETFOCUS:
            // The frame itself got the focus (after a restore, say): hand it on to a control.
            RestoreFocus();
            return 0;
        case WM_SYSCOMMAND:
            // A minimised window may never be deactivated, so remember the focus now.
            if ((wParam & 0xFFF0) == SC_MINIMIZE) SaveFocus();
            break;
        case WM_SIZE:
            if (wParam == SIZE_MINIMIZED) {
                RestMarqueeTimer();  // the banner waits where it is
            } else if (wParam == SIZE_RESTORED || wParam == SIZE_MAXIMIZED) {
                StartMarqueeTimer();  // and carries on from there
            }
            if (wParam == SIZE_RESTORED && GetActiveWindow() == window_) RestoreFocus();
            break;
        case WM_SETTINGCHANGE:
        case WM_SYSCOLORCHANGE:
            FollowSystemColours(window_);  // a high-contrast scheme may have come or gone
            break;
        case WM_DPICHANGED:
            OnDpiChanged(wParam, lParam);
            return 0;
        case WM_GETDPISCALEDSIZE:
            return OnGetDpiScaledSize(wParam, lParam) ? TRUE : FALSE;
        case WM_GETMINMAXINFO:
            OnGetMinMaxInfo(lParam);
            return 0;
        case WM_DESTROY:
            OnDestroy();
            return 0;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

LRESULT CALLBACK MainWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<MainWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        CountWindowCreated();
    }
    auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self) return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        CountWindowDestroyed();
        self->OnFinalDestroy();
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return self->OnMessage(message, wParam, lParam);
}

// --- Control operations -------------------------------------------------------------------

Text MainWindow::ReadText(ControlId editBox) {
    HWND control = Control(editBox);
    if (!control) return Text();
    const int length = GetWindowTextLengthW(control);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(control, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return WideToGbk(text);
}

void MainWindow::WriteText(ControlId editBox, const Text& text) {
    HWND control = Control(editBox);
    if (!control) return;
    // A multi-line EDIT does not notify a program's write, and other systems might: the layer
    // ignores whatever the write itself says and raises text-changed exactly once, afterwards.
    ++programWrites_;
    SetWindowTextW(control, GbkToWide(text).c_str());
    --programWrites_;
    Raise(editBox, Event::TextChanged);
}

void MainWindow::SetItalic(ControlId editBox, bool italic) {
    const ControlRecord& record = RecordOf(editBox);
    HWND control = Control(editBox);
    if (!control || record.font.face.empty()) return;
    Font font = ScaledControlFont(record.font, dpi_, italic);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font.Get()), TRUE);
    fonts_[Index(editBox)] = std::move(font);  // the old font is freed once the box no longer uses it
}

void MainWindow::SetTextColour(ControlId editBox, Colour colour) {
    textColours_[Index(editBox)] = colour;
    if (HWND control = Control(editBox)) InvalidateRect(control, nullptr, TRUE);
}

void MainWindow::SetCaption(ControlId button, const Text& caption) {
    if (HWND control = Control(button)) SetWindowTextW(control, GbkToWide(caption).c_str());
}

void MainWindow::SetEnabled(ControlId control, bool enabled) {
    HWND window = Control(control);
    if (!window) return;
    // Disabling the focused control leaves no control with the focus (the casting button while
    // a figure grows). When it comes back and nothing else took the focus meanwhile, it gets
    // the focus again, so the keyboard keeps working.
    const bool hadFocus = !enabled && GetFocus() == window;
    if (hadFocus) lastFocus_ = window;
    EnableWindow(window, enabled ? TRUE : FALSE);
    if (enabled && lastFocus_ == window && GetFocus() == nullptr && GetActiveWindow() == window_) {
        SetFocus(window);
    }
}

void MainWindow::Focus(ControlId control) {
    if (HWND window = Control(control)) SetFocus(window);
}

void MainWindow::SetTimerPeriod(ControlId, std::int32_t milliseconds) {
    if (!Exists()) return;
    marqueePeriod_ = milliseconds > 0 ? static_cast<UINT>(milliseconds) : 0;
    RestMarqueeTimer();
    StartMarqueeTimer();
}

// The timer ticks only while the marquee runs and the window is not minimised.
void MainWindow::StartMarqueeTimer() {
    if (marqueeTicking_ || marqueePeriod_ == 0 || IsIconic(window_)) return;
    marqueeTicking_ =
        CreateGuiObject([this] { return SetTimer(window_, kTimerId, marqueePeriod_, nullptr); }) != 0;
}

void MainWindow::RestMarqueeTimer() {
    KillTimer(window_, kTimerId);
    marqueeTicking_ = false;
}

Text MainWindow::WebAddress(ControlId hyperlinkBox) {
    HWND window = Control(hyperlinkBox);
    return window ? HyperlinkWebAddress(window) : Text();
}

void MainWindow::ShowMessage(const Text& text, const Text& caption) {
    // Task-modal with no owner: every top-level window of the program is disabled meanwhile.
    MessageBoxW(nullptr, GbkToWide(text).c_str(), GbkToWide(caption).c_str(), MB_OK | MB_TASKMODAL);
    // The box has no owner, and while it closes this window is still disabled, so the system
    // activates some other top-level window, a taskbar say, and typing would go there. The
    // user's own key or click on the box lets the program take the foreground back.
    if (Exists()) SetForegroundWindow(window_);
}

// --- The casting's window -----------------------------------------------------------------

Text MainWindow::ReadQuestion() {
    return ReadText(ControlId::编辑框占卜内容);
}

void MainWindow::SetCastButtonEnabled(bool enabled) {
    SetEnabled(ControlId::按钮推演, enabled);
}

void MainWindow::SetCastButtonCaption(const Text& caption) {
    SetCaption(ControlId::按钮推演, caption);
}

void MainWindow::WriteDescription(const Text& description) {
    WriteText(ControlId::编辑框卦象描述, description);
    if (canvas_) canvas_->FigureCast(description);
}

void MainWindow::FocusQuestionBox() {
    Focus(ControlId::编辑框占卜内容);
}

bool MainWindow::DrawFigure(const Text& pattern) {
    if (closed_) return false;
    if (!canvas_) return true;  // a window built without its canvas still shows the description
    FineTimerResolution resolution;
    canvas_->FigureGrowing(pattern);
    pump_.StartFigure();
    figurePattern_ = pattern;
    figureComplete_ = false;
    figureComplete_ = DrawHexagramFigure(pattern, *canvas_, pump_, closed_);
    return figureComplete_;
}
