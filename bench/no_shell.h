#pragma once
#include "ui/shell.h"

// The shell is never asked by the benchmarks, but the window needs one; it opens nothing.
class NoShell : public Shell {
  public:
    std::intptr_t Execute(const Text&, const Text*, const Text*, int) override { return 2; }
    bool ReadClassesRootDefault(const Text&, Text&) override { return false; }
    std::uint32_t Run(const Text&, int) override { return 2; }
};
