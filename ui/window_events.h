#pragma once
// Runs the program's handler that a record binds to an event.
#include "core/casting.h"
#include "core/random_source.h"
#include "ui/main_window_controls.h"
#include "ui/shell.h"
#include "ui/window_records.h"

// Everything a bound handler may reach.
struct HandlerContext {
    MainWindowControls& controls;
    CastingWindow& casting;
    Shell& shell;
    TickClock& clock;
};

void RunHandler(Handler handler, HandlerContext& context);

// The window's created event: fill the tables, then put the prompt into the empty question
// box as if it had just lost the focus.
void OnWindowCreated(MainWindowControls& controls);
