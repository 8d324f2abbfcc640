#include "ui/unelevated_shell.h"

namespace {
// The desktop's shell opens asynchronously and reports no result of its own; it took the
// request, which counts as success the way a result above 32 does.
constexpr std::intptr_t kDesktopTookIt = 42;
}  // namespace

std::intptr_t UnelevatedShell::Execute(const Text& file, const Text* parameters, const Text* directory,
                                       int showCommand) {
    if (elevated_ && desktop_.Open(file, parameters, directory, showCommand)) return kDesktopTookIt;
    return system_.Execute(file, parameters, directory, showCommand);
}

bool UnelevatedShell::ReadClassesRootDefault(const Text& key, Text& value) {
    return system_.ReadClassesRootDefault(key, value);
}

std::uint32_t UnelevatedShell::Run(const Text& commandLine, int showCommand) {
    // Reached only when neither shell opened the page: the desktop's shell is missing then too.
    return system_.Run(commandLine, showCommand);
}
