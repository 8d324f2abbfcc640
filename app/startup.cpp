#include "app/startup.h"

#include "core/hexagram_tables.h"
#include "ui/exit_routines.h"
#include "ui/unelevated_shell.h"
#include "ui/win32/com_apartment.h"
#include "ui/win32/desktop_shell.h"
#include "ui/win32/main_window.h"
#include "ui/win32/message_loop.h"
#include "ui/win32/win32_services.h"

int RunProgram() {
    ExitRoutines exitRoutines;
    CreateEmptyTables();
    exitRoutines.Register(&ReleaseTables);

    int status = 0;
    {
        // Pages open at the user's normal rights even though the program runs elevated.
        Win32Shell system;
        Win32DesktopShell desktop;
        UnelevatedShell shell(system, desktop, ProcessIsElevated());
        Win32Clock clock;
        MainWindow window(shell, clock);
        // The created event fills the tables and puts the prompt in before the window shows.
        // A window that could not be built (the system out of windows, say) leaves no loop to
        // run, and the program reports the failure in its status rather than a normal end.
        if (window.Build() && window.Exists()) {
            status = RunMessageLoop(window);
        } else {
            status = 1;
        }
    }

    LeaveComApartment();  // joined only if a page was opened or a reader asked
    exitRoutines.RunAll();
    return status;
}
