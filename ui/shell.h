#pragma once
// The system shell and the registry, as the header's links use them.
#include <cstdint>

#include "core/text.h"

constexpr int kShowNormal = 1;  // SW_SHOWNORMAL
constexpr int kShow = 5;        // SW_SHOW

class Shell {
public:
    virtual ~Shell() = default;
    // ShellExecute with no owner window and the verb "open". A null parameters or directory
    // passes a null pointer. Returns the shell's result: above 32 is success.
    virtual std::intptr_t Execute(const Text& file, const Text* parameters, const Text* directory,
                                  int showCommand) = 0;
    // The default value of a key under HKEY_CLASSES_ROOT; false when the key is missing.
    virtual bool ReadClassesRootDefault(const Text& key, Text& value) = 0;
    // WinExec; above 32 is success.
    virtual std::uint32_t Run(const Text& commandLine, int showCommand) = 0;
};
