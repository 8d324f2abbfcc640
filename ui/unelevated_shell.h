#pragma once
// Opens pages at the user's normal rights. The program asks for administrator rights, and a
// browser started by it would inherit them: on the open web that is a needless risk. An
// elevated process therefore hands what it opens to the desktop's shell, which runs at the
// user's normal rights; only where that shell cannot be reached does it open them itself.
#include "ui/shell.h"

// The desktop's own shell, reached from another process.
class DesktopShell {
  public:
    virtual ~DesktopShell() = default;
    // Asks the desktop's shell to open a file with the verb "open"; false when the desktop's
    // shell cannot be reached or refuses the request.
    virtual bool Open(const Text& file, const Text* parameters, const Text* directory, int showCommand) = 0;
};

class UnelevatedShell : public Shell {
  public:
    UnelevatedShell(Shell& system, DesktopShell& desktop, bool elevated)
        : system_(system), desktop_(desktop), elevated_(elevated) {}

    std::intptr_t Execute(const Text& file, const Text* parameters, const Text* directory,
                          int showCommand) override;
    bool ReadClassesRootDefault(const Text& key, Text& value) override;
    std::uint32_t Run(const Text& commandLine, int showCommand) override;

  private:
    Shell& system_;
    DesktopShell& desktop_;
    bool elevated_;
};
