// The desktop's shell as an elevated program reaches it. Whether a desktop offers a folder view
// behind its shell windows depends on the desktop: Wine's plain virtual desktop has none, while
// one that shows a shell has. So the test opens a harmless command, one that only leaves a mark
// file, and checks that the request goes exactly one way: through the desktop's shell, which
// must then really run it, or, where that path is missing, through the system's own open.
#include <objbase.h>

#include <string>

#include "ui/unelevated_shell.h"
#include "ui/win32/desktop_shell.h"
#include "window_fixture.h"

namespace {

std::string MarkFilePath() {
    char folder[MAX_PATH];
    const DWORD length = GetTempPathA(MAX_PATH, folder);
    return std::string(folder, length) + "xs-desktop-shell-mark.txt";
}

bool FileExists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The desktop's shell starts what it opens on its own and reports nothing back.
bool WaitForFile(const std::string& path) {
    for (int i = 0; i < 100 && !FileExists(path); ++i) Sleep(100);
    return FileExists(path);
}

TEST(DesktopShell, AnElevatedOpenTakesExactlyOneWayAndTheDesktopsShellReallyRunsIt) {
    const bool com = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE));
    const std::string mark = MarkFilePath();
    DeleteFileA(mark.c_str());
    const Text command = "cmd.exe";
    const Text parameters = "/c echo opened>\"" + mark + "\"";

    Win32DesktopShell desktop;
    FakeShell system;
    system.executeResult = 42;
    UnelevatedShell shell(system, desktop, true);
    const std::intptr_t result = shell.Execute(command, &parameters, nullptr, SW_HIDE);

    EXPECT_GT(result, 32);
    if (system.requests.empty()) {
        // The desktop's shell took the request: the command must really have run.
        RecordProperty("path", "desktop shell");
        EXPECT_TRUE(WaitForFile(mark)) << "the desktop's shell took the request but ran nothing";
    } else {
        // The path is missing: the system's own open got the request, unchanged, and only it.
        RecordProperty("path", "system's own open");
        ASSERT_EQ(system.requests.size(), 1u);
        EXPECT_EQ(system.requests[0].file, command);
        EXPECT_TRUE(system.requests[0].hasParameters);
        EXPECT_EQ(system.requests[0].showCommand, SW_HIDE);
        Sleep(500);
        EXPECT_FALSE(FileExists(mark)) << "both ways opened the request";
    }
    DeleteFileA(mark.c_str());
    if (com) CoUninitialize();
}

}  // namespace
