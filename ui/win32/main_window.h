#pragma once
// The main window, built from its records. It is the control operations the handlers use,
// the window the casting works on, and the sink of the controls' events.
#include <windows.h>

#include <array>
#include <cstdint>

#include "core/casting.h"
#include "ui/logical_placement.h"
#include "ui/main_window_controls.h"
#include "ui/shell.h"
#include "ui/win32/canvas_window.h"
#include "ui/win32/control_events.h"
#include "ui/win32/gdi.h"
#include "ui/win32/message_loop.h"

class MainWindow : public MainWindowControls,
                   public CastingWindow,
                   public ControlEventSink,
                   public MessagePreTranslator,
                   private ScreenPlacement {
  public:
    MainWindow(Shell& shell, TickClock& clock);
    ~MainWindow() override;
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // Creates the window and its controls from the records, raises the created event, then
    // shows and activates the window. False when the window could not be created.
    bool Build();
    bool Exists() const { return window_ != nullptr && IsWindow(window_); }
    HWND Handle() const { return window_; }
    HWND Control(ControlId id) const { return controls_[Index(id)]; }
    // The canvas the figure is drawn on; null once the window is gone.
    Canvas* FigureCanvas() const { return canvas_; }
    // The DPI the window is laid out for.
    std::int32_t Dpi() const { return dpi_; }
    // Set when the window is destroyed; a growing figure stops on it.
    const std::int32_t& ClosedFlag() const { return closed_; }

    // MessagePreTranslator: Esc closes, Tab and Shift+Tab move between the tab stops.
    bool PreTranslate(MSG& message) override;

    // ControlEventSink
    void Raise(ControlId control, Event event) override;

    // MainWindowControls
    Text ReadText(ControlId editBox) override;
    void WriteText(ControlId editBox, const Text& text) override;
    void SetItalic(ControlId editBox, bool italic) override;
    void SetTextColour(ControlId editBox, Colour colour) override;
    void SetCaption(ControlId button, const Text& caption) override;
    void SetEnabled(ControlId control, bool enabled) override;
    void Focus(ControlId control) override;
    std::int32_t Left(ControlId control) override;
    void SetLeft(ControlId control, std::int32_t left) override;
    std::int32_t Width(ControlId control) override;
    std::int32_t ClientWidth() override;
    void SetTimerPeriod(ControlId timer, std::int32_t milliseconds) override;
    Text WebAddress(ControlId hyperlinkBox) override;
    void ShowMessage(const Text& text, const Text& caption) override;

    // CastingWindow
    Text ReadQuestion() override;
    void SetCastButtonEnabled(bool enabled) override;
    void SetCastButtonCaption(const Text& caption) override;
    void WriteDescription(const Text& description) override;
    void FocusQuestionBox() override;
    bool DrawFigure(const Text& pattern) override;

  private:
    static std::size_t Index(ControlId id) { return static_cast<std::size_t>(id); }
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void CreateControls();
    HWND CreateControl(const struct ControlRecord& record);
    void OnCommand(WPARAM wParam, LPARAM lParam);
    void OnActivate(WPARAM wParam);
    void SaveFocus();
    void RestoreFocus();
    LRESULT OnEditColours(HDC dc, HWND edit);
    void OnDestroy();
    void OnFinalDestroy();
    bool IsOurs(HWND window) const;
    void MoveFocusAlongTabStops(bool backwards);
    void RaiseWindowEvent(Event event);
    void StartMarqueeTimer();
    void RestMarqueeTimer();

    // The display scale (main_window_scale.cpp). The window is built at 96 DPI and then, like
    // on a change of scale, laid out again for the DPI of its screen.
    void PlaceMainWindow(const RECT* suggested);
    void LoadIcons();
    void ScaleControls(std::int32_t fromDpi);
    void OnDpiChanged(WPARAM wParam, LPARAM lParam);
    bool OnGetDpiScaledSize(WPARAM wParam, LPARAM lParam);
    void OnGetMinMaxInfo(LPARAM lParam);
    Edges PlaceOf(ControlId control) override;
    void Place(ControlId control, const Edges& edges) override;
    std::int32_t ClientWidthInPixels() override;

    Shell& shell_;
    TickClock& clock_;
    Win32EventPump pump_;
    HWND window_ = nullptr;
    std::array<HWND, kControlCount> controls_{};
    CanvasWindow* canvas_ = nullptr;
    std::array<Font, kControlCount> fonts_;
    std::array<Brush, kControlCount> backgrounds_;
    std::array<Colour, kControlCount> textColours_{};
    Icon largeIcon_;
    Icon smallIcon_;
    HWND lastFocus_ = nullptr;
    bool eventsOn_ = false;
    int programWrites_ = 0;
    std::int32_t closed_ = 0;
    bool marqueeTicking_ = false;
    std::int32_t dpi_ = kDesignDpi;
    // The last figure, kept so that a change of scale can draw it again at the new size.
    Text figurePattern_;
    bool figureComplete_ = false;
    // The marquee's period while it runs, 0 once stopped; a minimised window keeps it but lets
    // the timer rest, since nothing of the banner can be seen.
    UINT marqueePeriod_ = 0;
};
