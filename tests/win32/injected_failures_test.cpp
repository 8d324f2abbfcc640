// Every GDI and USER object the layer creates can fail to come: the window is built and used
// with the first, then the second, ... creation failing, and each time it carries on without
// that piece, never crashes, and frees everything it did make.
#include "figure/figure.h"
#include "ui/win32/gdi.h"
#include "window_fixture.h"

namespace {

// Waits that take no time; the window's messages are still dispatched.
class InstantPump : public EventPump {
  public:
    explicit InstantPump(MainWindow& window) : window_(window) {}
    void SleepSlice() override {}
    void ProcessPendingEvents() override { ProcessPendingMessages(window_); }

  private:
    MainWindow& window_;
};

void RedrawAll(HWND window) {
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

// Builds the window and uses every part that creates something: painting, the picture
// buttons' hover pictures and shapes, the prompt's italic font and back, the canvas's colours,
// rectangles and repaint, and the marquee's stop. Returns whether the window was built.
bool BuildAndUse(MainWindow& window) {
    if (!window.Build()) return false;
    ProcessPendingMessages(window);
    RedrawAll(window.Handle());
    HWND banner = window.Control(ControlId::图片溪篁软件);
    if (banner) {
        SendMessageW(banner, WM_MOUSEMOVE, 0, MAKELPARAM(90, 30));
        SendMessageW(banner, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(90, 30));
        SendMessageW(banner, WM_RBUTTONUP, 0, MAKELPARAM(90, 30));
    }
    if (HWND question = window.Control(ControlId::编辑框占卜内容)) SetFocus(question);
    if (HWND description = window.Control(ControlId::编辑框卦象描述)) SetFocus(description);
    if (Canvas* canvas = window.FigureCanvas()) {
        canvas->Clear();
        for (Colour colour : {kUnbrokenLineColour, kBrokenLineColour}) {
            canvas->SetPenColour(colour);
            canvas->SetBrushColour(canvas->PenColour());
            canvas->DrawRectangle(17, 17, 208, 34);
        }
    }
    RedrawAll(window.Handle());
    ProcessPendingMessages(window);
    return true;
}

void DrainQuit() {
    MSG message;
    while (PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
}

TEST(InjectedFailures, EachCreationInTurnFailsWithoutACrashOrALeak) {
    CreateEmptyTables();
    FakeShell shell;
    FixedClock clock;
    FailGuiCreation(0);
    {
        MainWindow window(shell, clock);
        ASSERT_TRUE(BuildAndUse(window));
    }
    DrainQuit();
    const long creations = GuiCreationsSinceFailureSet();
    // The window, its controls and icons, fonts, brushes, the canvas's image, pictures, regions.
    ASSERT_GT(creations, 30);
    RecordProperty("creations", static_cast<int>(creations));
    long canvasMissing = 0;  // a creation without which the window has no canvas

    for (long n = 1; n <= creations; ++n) {
        SCOPED_TRACE("creation " + std::to_string(n) + " of " + std::to_string(creations) + " failed");
        const LiveObjectCounts before = LiveObjects();
        FailGuiCreation(n);
        bool built = false;
        {
            MainWindow window(shell, clock);
            built = BuildAndUse(window);
            // The canvas's figure goes on to a complete casting as far as the window allows.
            Canvas* canvas = built ? window.FigureCanvas() : nullptr;
            if (built && !canvas) canvasMissing = n;
            if (canvas) {
                InstantPump pump(window);
                EXPECT_TRUE(DrawHexagramFigure("010101", *canvas, pump, window.ClosedFlag()));
            }
        }
        FailGuiCreation(0);
        DrainQuit();
        // Only the main window itself, the first creation, is the program.
        EXPECT_EQ(built, n != 1);
        EXPECT_EQ(LiveObjects().gdi, before.gdi);
        EXPECT_EQ(LiveObjects().user, before.user);
    }

    // A window without its canvas still casts: the description comes and the button returns.
    ASSERT_NE(canvasMissing, 0);
    FailGuiCreation(canvasMissing);
    {
        MainWindow window(shell, clock);
        ASSERT_TRUE(window.Build());
        FailGuiCreation(0);
        SetWindowTextW(window.Control(ControlId::编辑框占卜内容), L"abc");
        SendMessageW(window.Control(ControlId::按钮推演), BM_CLICK, 0, 0);
        ProcessPendingMessages(window);
        wchar_t description[8] = L"";
        GetWindowTextW(window.Control(ControlId::编辑框卦象描述), description, 8);
        EXPECT_EQ(description[0], L'第') << "the cast hexagram's description, which opens with its number";
        EXPECT_TRUE(IsWindowEnabled(window.Control(ControlId::按钮推演)));
    }
    DrainQuit();
    ReleaseTables();
}

}  // namespace
