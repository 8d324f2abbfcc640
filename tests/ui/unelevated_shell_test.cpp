/*
 * Tests which shell an UnelevatedShell hands an open request to. Two recording fakes append to one
 * shared Calls list, so the list's order shows which shell was asked first and whether the other
 * was asked at all. The cases expect a process that is not elevated to use only the system shell,
 * an elevated one to use only the desktop shell, and an elevated one whose desktop shell is
 * unreachable to ask the desktop shell first and then the system shell.
 */
#include "ui/unelevated_shell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Both shells record what reached them, as "<who> <file> | <parameters> | <directory> <show>".
struct Calls {
    std::vector<std::string> made;
};

std::string Describe(const Text& file, const Text* parameters, const Text* directory, int show) {
    return file + " | " + (parameters ? *parameters : "(none)") + " | " +
           (directory ? *directory : "(none)") + " " + std::to_string(show);
}

class RecordingSystemShell : public Shell {
  public:
    explicit RecordingSystemShell(Calls& calls) : calls_(calls) {}
    std::intptr_t Execute(const Text& file, const Text* parameters, const Text* directory,
                          int show) override {
        calls_.made.push_back("system " + Describe(file, parameters, directory, show));
        // The default of 42 is above 32, which the test's EXPECT_GT requires of the result.
        return executeResult;
    }
    bool ReadClassesRootDefault(const Text&, Text&) override { return false; }
    std::uint32_t Run(const Text&, int) override { return 2; }
    std::intptr_t executeResult = 42;

  private:
    Calls& calls_;
};

class RecordingDesktopShell : public DesktopShell {
  public:
    explicit RecordingDesktopShell(Calls& calls) : calls_(calls) {}
    bool Open(const Text& file, const Text* parameters, const Text* directory, int show) override {
        calls_.made.push_back("desktop " + Describe(file, parameters, directory, show));
        // Setting reachable to false makes the desktop open fail, which is the case that should
        // fall back to the system shell.
        return reachable;
    }
    bool reachable = true;

  private:
    Calls& calls_;
};

TEST(UnelevatedShell, AnElevatedProcessOpensThroughTheDesktopsShellAndFallsBackWhereItIsMissing) {
    const struct {
        const char* name;
        bool elevated;
        bool desktopReachable;
        std::vector<std::string> calls;
    } cases[] = {
        {"not elevated", false, true, {"system http://a.example/ | (none) |  1"}},
        {"elevated", true, true, {"desktop http://a.example/ | (none) |  1"}},
        {"elevated, no desktop shell",
         true,
         false,
         {"desktop http://a.example/ | (none) |  1", "system http://a.example/ | (none) |  1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Calls calls;
        RecordingSystemShell system(calls);
        RecordingDesktopShell desktop(calls);
        desktop.reachable = c.desktopReachable;
        UnelevatedShell shell(system, desktop, c.elevated);
        // This is an empty string passed by pointer, so the directory is present but empty, while
        // the parameters are a null pointer.
        const Text noDirectory;
        EXPECT_GT(shell.Execute("http://a.example/", nullptr, &noDirectory, kShowNormal), 32);
        EXPECT_EQ(calls.made, c.calls);
    }
}

}  // namespace
