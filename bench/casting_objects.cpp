// Counts the GDI and USER objects the Win32 layer holds around a run of castings, inside one
// process with the real window. Wine's GetGuiResources always reports 0, so the layer's own
// count is the figure that means something here; both are printed.
//
//   casting_objects.exe [castings]      castings defaults to 20, about nine seconds each
#include <windows.h>

#include <cstdio>
#include <cwchar>

#include "core/hexagram_tables.h"
#include "no_shell.h"
#include "ui/win32/main_window.h"
#include "ui/win32/win32_services.h"

namespace {

void Print(const char* when, int castings) {
    HANDLE process = GetCurrentProcess();
    std::printf("%-28s layer: %ld GDI, %ld USER;  system: %lu GDI, %lu USER\n", when, LiveObjects().gdi,
                LiveObjects().user, GetGuiResources(process, GR_GDIOBJECTS),
                GetGuiResources(process, GR_USEROBJECTS));
    (void)castings;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const int castings = argc > 1 ? _wtoi(argv[1]) : 20;
    NoShell shell;
    Win32Clock clock;
    CreateEmptyTables();
    std::printf("GUI objects around %d castings (layer: counted by the Win32 layer)\n", castings);
    Print("before the window", castings);
    {
        MainWindow window(shell, clock);
        if (!window.Build()) return 1;
        ProcessPendingMessages(window);
        Print("window built", castings);
        window.WriteText(ControlId::编辑框占卜内容, "明年的事业如何？");
        HWND button = window.Control(ControlId::按钮推演);
        for (int i = 0; i < castings && window.Exists(); ++i) {
            SendMessageW(button, BM_CLICK, 0, 0);  // returns when the description is shown
        }
        ProcessPendingMessages(window);
        char label[64];
        std::snprintf(label, sizeof label, "after %d castings", castings);
        Print(label, castings);
    }
    Print("window closed", castings);
    ReleaseTables();
    std::fflush(stdout);
    return 0;
}
