// The desktop's shell as an elevated program reaches it. Wine's desktop has no folder view
// behind its shell windows, so here the path is missing and the system's own open is taken.
#include <objbase.h>

#include "ui/unelevated_shell.h"
#include "ui/win32/desktop_shell.h"
#include "window_fixture.h"

namespace {

TEST(DesktopShell, WhereTheDesktopHasNoFolderViewAnElevatedOpenFallsBackToTheSystemsOwn) {
    const bool com = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE));
    Win32DesktopShell desktop;
    const Text noParameters;
    EXPECT_FALSE(desktop.Open("http://www.xihuang.example/", &noParameters, nullptr, 1));

    FakeShell system;
    system.executeResult = 42;
    UnelevatedShell shell(system, desktop, true);
    EXPECT_EQ(shell.Execute("http://www.xihuang.example/", nullptr, nullptr, 1), 42);
    ASSERT_EQ(system.requests.size(), 1u);
    EXPECT_EQ(system.requests[0].file, "http://www.xihuang.example/");
    if (com) CoUninitialize();
}

}  // namespace
