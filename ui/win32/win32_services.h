#pragma once
// The shell, the registry and the clock as Windows provides them.
#include "core/random_source.h"
#include "ui/shell.h"

class Win32Shell : public Shell {
  public:
    std::intptr_t Execute(const Text& file, const Text* parameters, const Text* directory,
                          int showCommand) override;
    bool ReadClassesRootDefault(const Text& key, Text& value) override;
    std::uint32_t Run(const Text& commandLine, int showCommand) override;
};

class Win32Clock : public TickClock {
  public:
    std::uint32_t TickCount() override;
};
