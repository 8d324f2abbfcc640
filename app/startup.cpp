#include "app/startup.h"

#include "core/hexagram_tables.h"
#include "ui/exit_routines.h"
#include "ui/win32/main_window.h"
#include "ui/win32/message_loop.h"
#include "ui/win32/win32_services.h"

int RunProgram() {
    ExitRoutines exitRoutines;
    CreateEmptyTables();
    exitRoutines.Register(&ReleaseTables);

    int status = 0;
    {
        Win32Shell shell;
        Win32Clock clock;
        MainWindow window(shell, clock);
        // The created event fills the tables and puts the prompt in before the window shows.
        // A window that could not be built leaves no loop to run.
        window.Build();
        if (window.Exists()) status = RunMessageLoop(window);
    }

    exitRoutines.RunAll();
    return status;
}
