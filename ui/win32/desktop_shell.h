#pragma once
// The desktop's shell as Windows provides it, and whether this process runs elevated.
#include "ui/unelevated_shell.h"

// Reaches the shell through the desktop's folder view: the shell windows' list names the
// desktop, its browser shows the view, the view's automation object leads to the shell
// application, whose ShellExecute runs in the desktop's process at the user's rights.
class Win32DesktopShell : public DesktopShell {
  public:
    bool Open(const Text& file, const Text* parameters, const Text* directory, int showCommand) override;
};

// True when the process token is elevated (run as administrator with UAC on).
bool ProcessIsElevated();
